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

// The folder the link out leads to: a small one of the target's own beside
// the program folder. A link to the machine's /tmp had the fuzzer walk
// whatever other programs keep there (its own work folder among them), so
// each input's work, and the run's memory, grew with those folders.
class OutsideFolder {
 public:
  explicit OutsideFolder(const std::filesystem::path& programFolder) {
    std::string pattern = (programFolder.parent_path() / "morvask-fuzz-out-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    std::error_code ec;
    std::filesystem::create_directories(path_ / "Elsewhere", ec);
    std::ofstream(path_ / "Elsewhere" / "Other.txt") << "x";
  }
  ~OutsideFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A small folder: names differing in case, a subfolder, links in and out.
void MakeFolder(const std::filesystem::path& root, const std::filesystem::path& outside) {
  std::error_code ec;
  std::filesystem::create_directories(root / "Card_Pic" / "deeper", ec);
  std::ofstream(root / "Card_Pic" / "Np_Nor.jpg") << "x";
  std::ofstream(root / "SAVE0001.DAT") << "x";
  std::filesystem::create_symlink(outside, root / "OUT", ec);
  std::filesystem::create_symlink("SAVE0001.DAT", root / "IN.DAT", ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  static OutsideFolder outside(f.folder());
  static const bool made = (MakeFolder(f.folder(), outside.path()), true);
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
  // The folders on both sides of the link out stay as they are, so the
  // game's index must answer as the resolver does everywhere.
  base::FolderIndex index;
  fuzz::Require(index.Resolve(f.folder(), name) == resolved);
  std::filesystem::path own = ResolveOwnFile(f.game(), name);
  if (!own.empty()) fuzz::Require(!base::LeavesFolderByLink(f.folder(), own));
  return 0;
}
