#pragma once
// Resolves game file names inside the program folder the way ResolveInFolder
// does (base/paths.h), but keeps what it learnt, so that a name looked up
// again, found or not, costs no file-system call. A name spelt exactly as it
// lies on disk is taken after one look at that name; a folder's listing is
// read (once) only for a name that is not, so the title's "TITLELOGO.JPG"
// does not list the 2,000 card pictures beside it.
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

  // How many folder listings this index has read since it was made.
  uint64_t ListingsRead() const { return listingsRead_; }

 private:
  struct Folder {
    bool listed = false;  // the listing below was read
    std::unordered_map<std::string, std::string> firstByLowerName;  // in listing order
    // Entries known to exist: all of them once listed, before that the
    // names found by a look at the name itself.
    std::unordered_map<std::string, bool> exactNames;
  };
  // The entry of `folder` that `part` names: the exact spelling when there
  // is such an entry, else the first entry equal ignoring case, else `part`.
  const std::string& EntryFor(const std::filesystem::path& folder, const std::string& part);
  void List(const std::filesystem::path& folder, Folder& known);

  std::unordered_map<std::string, Folder> folders_;
  uint64_t seenChanges_ = 0;
  uint64_t listingsRead_ = 0;
};

}  // namespace morvask::base
