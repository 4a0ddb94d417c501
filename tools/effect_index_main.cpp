// effect-index: writes the index of the effect codes (docs/effect_codes.md)
// from the sources and the card rows, or checks that the index is current.
//   effect-index SOURCE_ROOT            writes the index to standard output
//   effect-index SOURCE_ROOT --write    rewrites SOURCE_ROOT/docs/effect_codes.md
//   effect-index SOURCE_ROOT --check [INDEX]
//                                       fails when that file (or INDEX) is not what it would write

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "effect_index/effect_index.h"

namespace fs = std::filesystem;
using namespace morvask::tools;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: effect-index SOURCE_ROOT [--write | --check [INDEX]]\n";
    return 2;
  }
  const fs::path root = argv[1];
  const std::string mode = argc >= 3 ? argv[2] : "";
  if (argc == 4 && mode != "--check") {
    std::cerr << "usage: effect-index SOURCE_ROOT [--write | --check [INDEX]]\n";
    return 2;
  }
  const std::vector<SourceFile> sources = ReadSourceTree(root.string());
  std::vector<fs::path> cardFiles;
  for (const auto& entry : fs::directory_iterator(root / "data" / "cards"))
    if (entry.path().extension() == ".cards") cardFiles.push_back(entry.path());
  std::sort(cardFiles.begin(), cardFiles.end());
  std::vector<CardRow> cards;
  for (const fs::path& p : cardFiles) {
    std::vector<CardRow> rows = ReadCardRows(ReadFile(p));
    cards.insert(cards.end(), rows.begin(), rows.end());
  }
  const std::string index = WriteEffectIndex(sources, cards);
  const fs::path target = argc == 4 ? fs::path(argv[3]) : root / "docs" / "effect_codes.md";
  if (mode == "--write") {
    std::ofstream(target, std::ios::binary) << index;
    return 0;
  }
  if (mode == "--check") {
    if (ReadFile(target) == index) return 0;
    std::cerr << target.generic_string() << " is not what the sources make of it; regenerate it with\n"
                 "  cmake --build build/test --target effect_codes_index\n"
                 "(or: effect-index . --write, from the source root) and commit it.\n";
    return 1;
  }
  if (!mode.empty()) {
    std::cerr << "unknown option " << mode << "\n";
    return 2;
  }
  std::cout << index;
  return 0;
}
