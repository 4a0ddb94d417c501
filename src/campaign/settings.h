#pragma once
// The start-up sequence the title screen runs at every load: the settings
// file QELVOSK.INI, the four data folders, the card table, and the picture
// index files CARDPIC.DAT and CHARPIC.DAT that say which card and character
// pictures exist.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// The settings file's line 4, compared in lower case: the first keyword
// switches debug mode on, the second arms it (a hidden key then switches it
// on). They are compared only, never shown or written anywhere.
inline constexpr const char* DebugOnKeyword = "xqnor_vilt_1";
inline constexpr const char* DebugArmedKeyword = "xqnor_vilt_2";

inline constexpr const char* SettingsFileName = "QELVOSK.INI";
inline constexpr const char* CardIndexFileName = "CARDPIC.DAT";
inline constexpr const char* CharacterIndexFileName = "CHARPIC.DAT";

// Reads the settings file, sets the data folders and both duel deck counts,
// builds the card table and applies the picture index files as
// LoadPictureIndexes does, without building the table a second time unless
// the picture set-up window was shown (unless the game's StartupTablesReady
// says a tool has put them in place already).
void ReadSettings(Game& g);

// Makes sure both index files exist and are initialised (opening the
// picture set-up window when they are not), builds the card table again and
// empties the picture names of cards and characters whose pictures the last
// check did not find.
void LoadPictureIndexes(Game& g);

// Fills the characters' picture names from the fixed table.
void FillCharacterPictures(Game& g);

// ---- The index files ----
// Line 1 of an index file as a number: -1 while the file is not initialised,
// else the count of pictures the last check found. Nothing when the file is
// missing or its line 1 is not a whole number.
std::optional<int32_t> ReadIndexHeader(Game& g, const std::string& fileName);
// Whether the file exists and its line 1 is a number other than -1.
bool IndexFileInitialized(Game& g, const std::string& fileName);
// The entries of lines 2 to count+1. A missing or unreadable entry repeats
// the value read before it (line 1's value for the first).
std::vector<int32_t> ReadIndexEntries(Game& g, const std::string& fileName, int count);
// Writes an index file: line 1, then one line per entry. One that cannot be
// written says so and is held for the run (WriteOwnFile).
bool WriteIndexFile(Game& g, const std::string& fileName, int32_t firstLine, const std::vector<int32_t>& entries);

// ---- The settings file alone ----
// Reads QELVOSK.INI into MusicOn and DebugMode (the first steps of
// ReadSettings); a missing, short or unreadable file gives music off and
// leaves DebugMode as it is.
void ReadSettingsFile(Game& g);

}  // namespace morvask::campaign
