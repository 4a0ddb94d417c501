#pragma once
// The files the game keeps or writes itself: saved games, the slot list, the
// settings, index and reading files, reports and resource copies.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvask {

struct Game;

// Resolves like Game::Resolve, and gives an empty path also when a symbolic
// link on the way leads out of the program folder: the game never writes
// through such a link, nor reads its own files through one (pictures and
// music, resolved with Game::Resolve, may be links a player made).
std::filesystem::path ResolveOwnFile(const Game& g, const std::string& name);

// The path a file is written to: empty when a link among the folders on the
// way leads out of the program folder. A link in the file's own place is
// allowed: the write renames a new file over it and never follows it.
std::filesystem::path ResolveForWriting(const Game& g, const std::string& name);

// The box every writer of the game shows when a file could not be written:
// "The file NAME could not be written." and the system's reason (as
// base::Written::Reason words it, "No space left on device"), titled "Can't".
void SayNotWritten(Game& g, const std::string& shownName, const std::string& reason);

// The text of that box.
std::string NotWrittenText(const std::string& shownName, const std::string& reason);

// ---- The game's own small files, held when they cannot be written ----
// The picture index files and the reading record say what the player has
// done (the checks run, the documents read). In a folder that cannot be
// written (read-only, or a full disk) the game says so and keeps the file's
// new contents for the rest of the run, so that the player can go on.

// Writes the file carefully (base::WriteFileReplacing). On failure it says
// which file could not be written and where, and holds the contents in
// memory; on success a held copy is dropped. Returns whether it was written.
bool WriteOwnFile(Game& g, const std::string& name, std::string_view bytes);

// The file's contents: the copy held for this run if there is one, else the
// bytes on disk (a regular file of at most maxBytes, never through a link
// out of the program folder).
std::optional<std::string> ReadOwnFile(Game& g, const std::string& name, size_t maxBytes);

// Whether the file is held for this run or lies on disk.
bool OwnFileExists(Game& g, const std::string& name);

}  // namespace morvask
