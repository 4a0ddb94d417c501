#pragma once
// The slot list of the save and load screens: each of the six slots' comment
// and time stamp, read from SAVELIST.DAT, and the save into one slot.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/session_state.h"

#include "forms/ui.h"

namespace morvask {
struct Game;
}

namespace morvask::collection {

inline constexpr const char* SaveListFile = "SAVELIST.DAT";
inline constexpr const char* EmptySlotComment = "(None)";

// Reads SAVELIST.DAT into Session.SaveSlotList, after finishing or undoing a
// save that stopped half way. The slots a missing, short or damaged list
// does not describe are rebuilt from their saved games: "Save Game n" and
// the file's time for a slot file that loads, "(None)" otherwise.
void ReadSaveList(Game& g);

// "12-31-2004, 23:59:07": the date and time of a save.
std::string SaveStampText(const forms::ClockReading& clock);

// A slot's button caption: its comment, ", " and its stamp.
std::string SlotCaption(const Game& g, int16_t slot);

// Asks for a comment and saves the career into the slot. Returns whether it
// was saved; a save that cannot be written says so and leaves the slot list
// as it was, in memory and on disk.
bool SaveToSlot(Game& g, int16_t& slot);

// ---- The slot list as text, and a save stopped half way ----

// The entries of the list's text, slot 1 first, as far as the list holds
// well-formed slot lines: a line of two quoted fields, comma between them.
std::vector<campaign::SaveSlotEntry> ParseSaveList(std::string_view text);

// A save writes the slot file and the list beside the old ones and renames
// the slot file first (see SaveGame). A list left waiting with no slot file
// waiting belongs to a save that happened and is put in place; anything
// else left waiting is removed. Returns the list file to read: the waiting
// one if it could not be put in place.
std::filesystem::path FinishInterruptedSave(Game& g);

}  // namespace morvask::collection
