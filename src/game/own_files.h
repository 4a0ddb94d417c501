#pragma once
// The files the game keeps or writes itself: saved games, the slot list, the
// settings, index and reading files, reports and resource copies.

#include <filesystem>
#include <string>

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

}  // namespace morvask
