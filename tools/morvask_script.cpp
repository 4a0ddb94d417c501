// morvask-script FILE...: runs scenario scripts against the headless game and
// exits non-zero on the first failed expectation. Each script runs in a fresh
// temporary program folder holding a copy of the shipped files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

#include "forms/headless_ui.h"
#include "game/game.h"
#include "script/runner.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0);
  return self.parent_path();
}

// A fresh program folder with the shipped files (everything beside the
// program except programs).
fs::path MakeProgramFolder(const fs::path& shipped) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("morvask-script-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(dir);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(shipped, ec)) {
    if (entry.is_directory()) {
      // Folders are linked file by file where the file system allows it:
      // the card pictures alone are thousands of files, and a script never
      // changes a shipped file in place.
      fs::path target = dir / entry.path().filename();
      fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
      if (ec) {
        ec.clear();
        fs::remove_all(target, ec);
        fs::copy(entry.path(), target, fs::copy_options::recursive, ec);
      }
    } else if (entry.is_regular_file()) {
      auto perms = entry.status().permissions();
      if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;
      fs::copy_file(entry.path(), dir / entry.path().filename(), ec);
    }
  }
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  bool print_transcript = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--transcript") print_transcript = true;
    else if (a == "--help" || a == "-h") {
      std::cout << "usage: morvask-script [--transcript] FILE...\n";
      return 0;
    } else files.push_back(a);
  }
  if (files.empty()) {
    std::cerr << "usage: morvask-script [--transcript] FILE...\n";
    return 2;
  }
  fs::path shipped = ExecutableFolder(argv[0]);
  int failures = 0;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << file << ": cannot be read\n";
      ++failures;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    fs::path folder = MakeProgramFolder(shipped);
    bool ok = false;
    {
      morvask::forms::HeadlessUi ui;
      morvask::Game game(ui, folder);
      morvask::script::Runner runner(game, ui);
      ok = runner.Run(text.str(), file);
      std::cout << runner.Output();
      if (print_transcript)
        for (const auto& line : ui.Transcript()) std::cout << line << "\n";
      if (!ok) std::cerr << runner.Error();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!ok) ++failures;
  }
  int passed = static_cast<int>(files.size()) - failures;
  std::cout << passed << " passed, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
