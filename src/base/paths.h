#pragma once
// Resolving the game's Windows-style file names ("\card_pic\bg_vosk2.jpg",
// "NP_NOR.JPG") inside the program folder, case-insensitively, with either
// separator, and never outside that folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvask::base {

// The path of `name` inside `root`. Each part of the name is matched against
// the folder's entries ignoring letter case; a part that does not exist yet
// keeps its spelling (so a new file can be created), and so do all the parts
// after it, which cannot exist below a missing folder. Returns nothing when the
// name would leave the folder ("..", an absolute drive path) or is empty.
std::optional<std::filesystem::path> ResolveInFolder(const std::filesystem::path& root,
                                                     std::string_view name);

// The longest game file name: the system names no file by a longer path,
// and every lookup of a name costs work for each of its parts.
inline constexpr size_t GameNameMaxBytes = 4096;

// The parts of a game file name, split at either separator, "." parts
// dropped; nothing when the name is empty, longer than GameNameMaxBytes,
// names a drive, steps out with ".." or holds a NUL.
std::optional<std::vector<std::string>> SplitGamePath(std::string_view name);

// Joins a folder text and a file name the way the game's code does
// ("\CARD_PIC\" + "NP_NOR.JPG"), tolerating a missing or doubled separator.
std::string JoinGamePath(std::string_view folder, std::string_view file);

// ---- Links that lead out of the program folder ----
// Whether some part of `path` (a path inside `root`, as ResolveInFolder
// gives) is a symbolic link whose target lies outside `root`. The game never
// writes through such a link, nor reads its own files (saved games, lists,
// settings) through one; pictures and music may be links a player made.
bool LeavesFolderByLink(const std::filesystem::path& root, const std::filesystem::path& path);

}  // namespace morvask::base
