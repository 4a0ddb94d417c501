#pragma once
// Resolves game file names inside the program folder the way ResolveInFolder
// does (base/paths.h), but reads each folder's listing once and keeps it, so
// that a name looked up again, found or not, costs no file-system call.
//
// A folder of the program changes only through the game's own writes, which
// go through base/files.h and count as changes (FolderChangeCount), and
// through the picture set-up's checks, which call Forget() to read the
// folders afresh. An index that sees the change count move forgets what it
// read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvask::base {

// How many times the game has written, replaced or deleted a file since the
// program started (all games of the process together).
uint64_t FolderChangeCount();
// Counts one change; the file layer calls it on every write and deletion.
void NoteFolderChanged();

class FolderIndex {
 public:
  // The same path ResolveInFolder(root, name) gives for the folders as they
  // were when this index read them.
  std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view name);

  // True while nothing changed since the index read its folders; an index that
  // sees a change forgets everything and answers false once.
  bool Current();

  // Drops every listing, so the next lookups read the folders again.
  void Forget();

 private:
  struct Listing {
    std::unordered_map<std::string, std::string> firstByLowerName;  // in listing order
    std::unordered_map<std::string, bool> exactNames;
  };
  const Listing& ListingOf(const std::filesystem::path& folder);

  std::unordered_map<std::string, Listing> listings_;
  uint64_t seenChanges_ = 0;
};

}  // namespace morvask::base
