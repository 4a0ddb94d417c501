/*
 * Turns Windows-style game names into paths below a root folder and checks those paths for links
 * that lead out. SplitGamePath is the textual gate: ResolveInFolder walks only the parts it
 * accepts, so ".." never reaches the file system. ResolveInFolder does not look at where links
 * point; LeavesFolderByLink does that as a separate step on the finished path.
 */
#include "base/paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace morvask::base {

namespace {

// Letters are compared byte by byte; the casts matter because tolower is undefined for negative
// char values other than EOF.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> SplitGamePath(std::string_view name) {
  if (name.size() > GameNameMaxBytes) return std::nullopt;
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;  // a drive letter
  std::vector<std::string> parts;
  std::string current;
  // Empty parts count as success, so leading, doubled and trailing separators vanish:
  // "\card_pic\\a.jpg" gives "card_pic" and "a.jpg".
  auto take = [&]() -> bool {
    if (current.empty() || current == ".") return true;
    if (current == ".." || current.find('\0') != std::string::npos) return false;
    parts.push_back(current);
    return true;
  };
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!take()) return std::nullopt;
      current.clear();
    } else {
      current += c;
    }
  }
  // The last part has no separator after it, so it is taken here; a name such as "\" or "." leaves
  // no parts and is refused.
  if (!take() || parts.empty()) return std::nullopt;
  return parts;
}

std::optional<std::filesystem::path> ResolveInFolder(const std::filesystem::path& root,
                                                     std::string_view name) {
  std::optional<std::vector<std::string>> parts = SplitGamePath(name);
  if (!parts) return std::nullopt;
  std::filesystem::path current = root;
  bool missing = false;  // a part before was not found: nothing below it exists
  for (const std::string& part : *parts) {
    if (missing) {
      current /= part;
      continue;
    }
    std::filesystem::path exact = current / part;
    std::error_code ec;
    // An exact spelling wins over entries that differ only in case, and it spares listing the
    // folder.
    if (std::filesystem::exists(exact, ec)) {
      current = std::move(exact);
      continue;
    }
    std::filesystem::path match;
    if (std::filesystem::is_directory(current, ec)) {
      for (const auto& entry : std::filesystem::directory_iterator(current, ec)) {
        // When several entries differ only in case, the first one listed is used, and the listing
        // order is unspecified.
        if (EqualsIgnoreCase(entry.path().filename().string(), part)) {
          match = entry.path();
          break;
        }
      }
    }
    missing = match.empty();
    current = missing ? std::move(exact) : std::move(match);
  }
  return current;
}

// Puts one separator at the seam: "\CARD_PIC" and "NP_NOR.JPG" gain one, "\CARD_PIC\" and
// "\NP_NOR.JPG" lose one. An empty side adds none.
std::string JoinGamePath(std::string_view folder, std::string_view file) {
  std::string result(folder);
  bool folder_ends = !result.empty() && (result.back() == '\\' || result.back() == '/');
  bool file_starts = !file.empty() && (file.front() == '\\' || file.front() == '/');
  if (folder_ends && file_starts) {
    result.append(file.substr(1));
  } else if (!folder_ends && !file_starts && !result.empty() && !file.empty()) {
    result += '\\';
    result.append(file);
  } else {
    result.append(file);
  }
  return result;
}

namespace {

// Compares whole path parts, so "/a/bc" is not within "/a/b"; the folder itself gives "." and
// counts as inside. The caller passes a canonical folder, since no link is resolved here.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::filesystem::path rel = path.lexically_normal().lexically_relative(folder);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

bool LeavesFolderByLink(const std::filesystem::path& root, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
  // A root or link that cannot be resolved counts as leading out.
  if (ec) return true;
  std::filesystem::path rel = path.lexically_normal().lexically_relative(root.lexically_normal());
  if (rel.empty() || *rel.begin() == "..") return true;
  std::filesystem::path current = root;
  for (const std::filesystem::path& part : rel) {
    if (part == ".") continue;
    current /= part;
    std::filesystem::file_status status = std::filesystem::symlink_status(current, ec);
    // The status is that of the link itself, so a link to a missing target still gets past this
    // test and has its target checked.
    if (!std::filesystem::exists(status)) return false;  // nothing further exists to lead anywhere
    if (!std::filesystem::is_symlink(status)) continue;
    std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return true;
    // A relative target starts from the folder holding the link, not from the working directory.
    if (target.is_relative()) target = current.parent_path() / target;
    target = std::filesystem::weakly_canonical(target, ec);
    if (ec || !IsWithin(base, target)) return true;
  }
  return false;
}

}  // namespace morvask::base
