// The path resolver: any name resolves to a path inside the program folder
// or to nothing, the game's folder index gives the same path as the resolver
// that reads the disk every time, and a file the game owns never lies behind
// a link out of it.
#include "base/files.h"
#include "base/folder_index.h"
#include "base/paths.h"
#include "fuzz_game.h"
#include "game/own_files.h"

namespace {

bool Inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::filesystem::path rel = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}

// A small folder: names differing in case, a subfolder, links in and out.
void MakeFolder(const std::filesystem::path& root) {
  std::error_code ec;
  std::filesystem::create_directories(root / "Card_Pic" / "deeper", ec);
  std::ofstream(root / "Card_Pic" / "Np_Nor.jpg") << "x";
  std::ofstream(root / "SAVE0001.DAT") << "x";
  std::filesystem::create_symlink("/tmp", root / "OUT", ec);
  std::filesystem::create_symlink("SAVE0001.DAT", root / "IN.DAT", ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  static const bool made = (MakeFolder(f.folder()), true);
  (void)made;
  // Each input starts from a fresh cache: the game keeps every name it
  // resolved, which over millions of distinct names would grow without end.
  f.game().ForgetFolderListings();
  std::string name(fuzz::Bytes(data, size));
  std::optional<std::filesystem::path> resolved = base::ResolveInFolder(f.folder(), name);
  if (resolved) {
    fuzz::Require(Inside(f.folder(), *resolved));
    base::LeavesFolderByLink(f.folder(), *resolved);
  }
  // Past the link out to /tmp the entries come and go under other programs,
  // so the two answers are compared inside the folder only.
  std::filesystem::path first = resolved ? *resolved->lexically_relative(f.folder()).begin() : "";
  if (base::ToLower(first.string()) != "out") {
    base::FolderIndex index;
    fuzz::Require(index.Resolve(f.folder(), name) == resolved);
  }
  std::filesystem::path own = ResolveOwnFile(f.game(), name);
  if (!own.empty()) fuzz::Require(!base::LeavesFolderByLink(f.folder(), own));
  return 0;
}
