#pragma once
// Which folder the game runs in. Started from its build tree (or any folder
// that holds its shipped files beside it) the program folder is the folder of
// the executable. Started from an installed location (<prefix>/bin, with the
// shipped folders in <prefix>/share/morvask), where it may not write, it runs
// from a per-user program folder that it lays out from the shipped folders.

#include <filesystem>
#include <optional>
#include <string>

namespace morvask::base {

inline constexpr const char* InstalledName = "morvask";

// The shipped folders of an installed game seen from its executable's
// folder: <bin>/../share/morvask, when that folder exists.
std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& executableFolder);

// The per-user program folder: $XDG_DATA_HOME/morvask, or
// $HOME/.local/share/morvask when XDG_DATA_HOME is unset, empty or not an
// absolute path. Nothing when neither gives a folder. Either text may be null.
std::optional<std::filesystem::path> UserProgramFolder(const char* xdgDataHome, const char* home);

// Lays out `user` from `shipped`: on the first start every shipped file is
// copied; on a later start every shipped file that changed since it was last
// copied (a newer install) is copied again. The player's own files are never
// overwritten: the settings file, SAVELIST.DAT, the saved games and the
// reading record are copied only when absent, and files the install does not
// ship are never touched. Returns an error text, empty on success.
std::string LayOutUserFolder(const std::filesystem::path& shipped, const std::filesystem::path& user);

struct ProgramFolderChoice {
  std::filesystem::path folder;  // where the game runs
  std::string error;             // why the per-user folder could not be laid out
  // The shipped folders the per-user folder is laid out from; nothing when
  // the game runs in the folder of its executable.
  std::optional<std::filesystem::path> shipped;
};

// The program folder for an executable in `executableFolder`, given the
// environment's XDG_DATA_HOME and HOME, made if it is missing but not yet
// laid out, so that the game can make sure it is the only copy running
// there before it writes anything into it.
ProgramFolderChoice FindProgramFolder(const std::filesystem::path& executableFolder, const char* xdgDataHome,
                                      const char* home);

// FindProgramFolder, and the per-user folder laid out (LayOutUserFolder).
ProgramFolderChoice ChooseProgramFolder(const std::filesystem::path& executableFolder, const char* xdgDataHome,
                                        const char* home);

}  // namespace morvask::base
