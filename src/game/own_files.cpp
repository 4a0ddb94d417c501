/*
 * Reads and writes the game's own files by name, with HeldOwnFiles standing in for the disk after
 * a failed write. A write either drops the held copy or replaces it, and reads and existence
 * checks consult that copy too.
 */
#include "game/own_files.h"

#include "base/files.h"
#include "base/paths.h"
#include "game/game.h"

namespace morvask {

std::filesystem::path ResolveOwnFile(const Game& g, const std::string& name) {
  std::filesystem::path path = g.Resolve(name);
  if (path.empty() || base::LeavesFolderByLink(g.programFolder, path)) return {};
  return path;
}

std::filesystem::path ResolveForWriting(const Game& g, const std::string& name) {
  std::filesystem::path path = g.Resolve(name);
  // Only the parent folder is checked, unlike in ResolveOwnFile, since the file's own link is
  // replaced and not followed.
  if (path.empty() || base::LeavesFolderByLink(g.programFolder, path.parent_path())) return {};
  return path;
}

std::string NotWrittenText(const std::string& shownName, const std::string& reason) {
  std::string text = "The file " + shownName + " could not be written.";
  if (!reason.empty()) text += "  " + reason + ".";
  return text;
}

void SayNotWritten(Game& g, const std::string& shownName, const std::string& reason) {
  g.ui.MsgBox(NotWrittenText(shownName, reason), forms::Exclamation, "Can't");
}

bool WriteOwnFile(Game& g, const std::string& name, std::string_view bytes) {
  std::filesystem::path path = ResolveForWriting(g, name);
  base::Written written;
  if (!path.empty() && (written = base::WriteFileReplacing(path, bytes))) {
    // Without this, ReadOwnFile would go on returning the contents of an earlier failed write.
    g.HeldOwnFiles.erase(name);
    return true;
  }
  // Held before the message box is shown; a later failure for the same name overwrites it.
  g.HeldOwnFiles[name] = std::string(bytes);
  // Where it should have gone: the path in the program folder, or the name
  // alone when the name leads nowhere the game may write.
  SayNotWritten(g, path.empty() ? name : path.string(), written.Reason());
  return false;
}

std::optional<std::string> ReadOwnFile(Game& g, const std::string& name, size_t maxBytes) {
  // The held copy comes first because the disk lacks those contents.
  auto held = g.HeldOwnFiles.find(name);
  if (held != g.HeldOwnFiles.end()) return held->second;
  return base::ReadRegularFile(ResolveOwnFile(g, name), maxBytes, base::FinalLink::Follow);
}

bool OwnFileExists(Game& g, const std::string& name) {
  return g.HeldOwnFiles.count(name) != 0 || base::FileExists(g.Resolve(name));
}

}  // namespace morvask
