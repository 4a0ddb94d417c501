#include "base/program_folder.h"

#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "base/files.h"

namespace morvask::base {

namespace fs = std::filesystem;

namespace {

// The record of what was copied, so a newer install can be told apart.
constexpr const char* ShippedRecordName = ".shipped";

// Files that belong to the player once they exist: the settings file ships
// with the game but is the player's to change; the others never ship but are
// guarded all the same.
bool PlayerOwned(const fs::path& relative) {
  if (relative.has_parent_path()) return false;
  std::string name = ToUpper(relative.filename().string());
  if (name == "QELVOSK.INI" || name == "SAVELIST.DAT" || name == "READCHEK.DAT") return true;
  return name.size() > 8 && name.rfind("SAVE", 0) == 0 && name.substr(name.size() - 4) == ".DAT";
}

// A signal that reaches the process during the copy (a timer, a child that
// ends) makes the system calls under copy_file give up with EINTR: that is
// no failure of the file, so the copy is tried again.
void CopyOver(const fs::path& from, const fs::path& to, std::error_code& ec) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec != std::errc::interrupted) return;
  }
}

// What a shipped file looked like: its size and time of change.
std::string Signature(const fs::directory_entry& entry, std::error_code& ec) {
  auto size = entry.file_size(ec);
  if (ec) return "";
  auto time = entry.last_write_time(ec);
  if (ec) return "";
  return std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
}

// A record that cannot be read (missing, no regular file, a link, larger
// than any record of a real install) is taken as empty: every shipped file is
// copied again, and the player's own files are still never overwritten.
std::map<std::string, std::string> ReadRecord(const fs::path& user) {
  std::map<std::string, std::string> record;
  std::optional<std::string> text = ReadRegularFile(user / ShippedRecordName, TextFileMaxBytes);
  if (!text) return record;
  for (const std::string& line : SplitLines(*text)) {
    size_t tab = line.find('\t');
    if (tab != std::string::npos) record[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return record;
}

}  // namespace

std::optional<fs::path> InstalledDataFolder(const fs::path& executableFolder) {
  if (executableFolder.empty()) return std::nullopt;
  fs::path data = executableFolder.parent_path() / "share" / InstalledName;
  std::error_code ec;
  if (executableFolder.filename() == "bin" && fs::is_directory(data, ec)) return data;
  return std::nullopt;
}

std::optional<fs::path> UserProgramFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && *xdgDataHome != '\0' && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / InstalledName;
  if (home != nullptr && *home != '\0' && fs::path(home).is_absolute())
    return fs::path(home) / ".local" / "share" / InstalledName;
  return std::nullopt;
}

std::string LayOutUserFolder(const fs::path& shipped, const fs::path& user) {
  std::error_code ec;
  fs::create_directories(user, ec);
  if (ec || !fs::is_directory(user, ec)) return "The folder " + user.string() + " cannot be created.";
  std::map<std::string, std::string> copied = ReadRecord(user);
  std::map<std::string, std::string> record;
  std::string failed;
  std::error_code walk;
  fs::recursive_directory_iterator it(shipped, fs::directory_options::none, walk);
  if (walk) return "The game's files in " + shipped.string() + " cannot be read.";
  for (; !walk && it != fs::recursive_directory_iterator(); it.increment(walk)) {
    const fs::directory_entry& entry = *it;
    // Only plain files and folders are laid out; a link is never followed.
    if (entry.is_symlink(ec)) {
      if (entry.is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    fs::path relative = entry.path().lexically_relative(shipped);
    fs::path target = user / relative;
    if (entry.is_directory(ec)) {
      fs::create_directories(target, ec);
      continue;
    }
    if (!entry.is_regular_file(ec)) continue;
    std::string key = relative.generic_string();
    std::string signature = Signature(entry, ec);
    bool present = fs::exists(fs::symlink_status(target, ec));
    bool copy = !present || (!PlayerOwned(relative) && copied[key] != signature);
    if (copy) {
      // Copied beside the old file and then put in its place, so an
      // interrupted copy never leaves half a file.
      fs::path temp = target;
      temp += ".new";
      CopyOver(entry.path(), temp, ec);
      if (!ec) fs::rename(temp, target, ec);
      if (ec) {
        fs::remove(temp, ec);
        failed = target.string();
        ec.clear();
        continue;
      }
    }
    record[key] = signature;
  }
  if (walk) return "The game's files in " + shipped.string() + " cannot be read.";
  std::string text;
  for (const auto& [key, signature] : record) text += key + "\t" + signature + "\n";
  if (!WriteFileReplacing(user / ShippedRecordName, text) && failed.empty()) failed = (user / ShippedRecordName).string();
  if (!failed.empty()) return "The file " + failed + " cannot be written.";
  return "";
}

ProgramFolderChoice FindProgramFolder(const fs::path& executableFolder, const char* xdgDataHome, const char* home) {
  std::optional<fs::path> shipped = InstalledDataFolder(executableFolder);
  if (!shipped) return {executableFolder, "", std::nullopt};
  std::optional<fs::path> user = UserProgramFolder(xdgDataHome, home);
  if (!user)
    return {executableFolder, "Neither XDG_DATA_HOME nor HOME names a folder for the game's files.", std::nullopt};
  std::error_code ec;
  fs::create_directories(*user, ec);
  if (ec || !fs::is_directory(*user, ec))
    return {*user, "The folder " + user->string() + " cannot be created.", shipped};
  return {*user, "", shipped};
}

ProgramFolderChoice ChooseProgramFolder(const fs::path& executableFolder, const char* xdgDataHome, const char* home) {
  ProgramFolderChoice choice = FindProgramFolder(executableFolder, xdgDataHome, home);
  if (choice.error.empty() && choice.shipped) choice.error = LayOutUserFolder(*choice.shipped, choice.folder);
  return choice;
}

}  // namespace morvask::base
