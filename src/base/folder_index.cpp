#include "base/folder_index.h"

#include <atomic>
#include <system_error>

#include "base/files.h"
#include "base/paths.h"

namespace morvask::base {

namespace {
std::atomic<uint64_t> changes{0};
}  // namespace

uint64_t FolderChangeCount() { return changes.load(std::memory_order_acquire); }

void NoteFolderChanged() { changes.fetch_add(1, std::memory_order_acq_rel); }

bool FolderIndex::Current() {
  uint64_t now = FolderChangeCount();
  if (now == seenChanges_) return true;
  folders_.clear();
  seenChanges_ = now;
  return false;
}

void FolderIndex::Forget() {
  folders_.clear();
  seenChanges_ = FolderChangeCount();
}

void FolderIndex::List(const std::filesystem::path& folder, Folder& known) {
  known.listed = true;
  ++listingsRead_;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    known.firstByLowerName.try_emplace(ToLower(name), name);
    known.exactNames.emplace(name, true);
  }
}

const std::string& FolderIndex::EntryFor(const std::filesystem::path& folder, const std::string& part) {
  Folder& known = folders_[folder.string()];
  if (known.exactNames.count(part) != 0) return part;
  if (!known.listed) {
    // An entry of that exact spelling, whatever it is (a link leading
    // nowhere too), is what the listing would find first.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / part, ec))) {
      known.exactNames.emplace(part, true);
      return part;
    }
    List(folder, known);
    if (known.exactNames.count(part) != 0) return part;
  }
  auto match = known.firstByLowerName.find(ToLower(part));
  return match == known.firstByLowerName.end() ? part : match->second;
}

std::optional<std::filesystem::path> FolderIndex::Resolve(const std::filesystem::path& root, std::string_view name) {
  Current();
  std::optional<std::vector<std::string>> parts = SplitGamePath(name);
  if (!parts) return std::nullopt;
  std::filesystem::path current = root;
  // Below a part that is not there nothing is: the rest keeps its spelling
  // without a look at the disk, and no folder is remembered for it.
  bool missing = false;
  for (const std::string& part : *parts) {
    if (missing) {
      current /= part;
      continue;
    }
    const std::string& entry = EntryFor(current, part);
    missing = !folders_[current.string()].exactNames.count(entry);
    current /= entry;
  }
  return current;
}

}  // namespace morvask::base
