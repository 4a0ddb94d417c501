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
  listings_.clear();
  seenChanges_ = now;
  return false;
}

void FolderIndex::Forget() {
  listings_.clear();
  seenChanges_ = FolderChangeCount();
}

const FolderIndex::Listing& FolderIndex::ListingOf(const std::filesystem::path& folder) {
  auto [it, added] = listings_.try_emplace(folder.string());
  if (!added) return it->second;
  Listing& listing = it->second;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return listing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    listing.firstByLowerName.try_emplace(ToLower(name), name);
    listing.exactNames.emplace(name, true);
  }
  return listing;
}

std::optional<std::filesystem::path> FolderIndex::Resolve(const std::filesystem::path& root, std::string_view name) {
  Current();
  std::optional<std::vector<std::string>> parts = SplitGamePath(name);
  if (!parts) return std::nullopt;
  std::filesystem::path current = root;
  for (const std::string& part : *parts) {
    const Listing& listing = ListingOf(current);
    if (listing.exactNames.count(part) != 0) {
      current /= part;
      continue;
    }
    auto match = listing.firstByLowerName.find(ToLower(part));
    current /= match == listing.firstByLowerName.end() ? part : match->second;
  }
  return current;
}

}  // namespace morvask::base
