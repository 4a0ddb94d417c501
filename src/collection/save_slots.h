#pragma once
// The slot list of the save and load screens: each of the six slots' comment
// and time stamp, read from SAVELIST.DAT, and the save into one slot.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "campaign/session_state.h"
#include "collection/save_game.h"

#include "forms/ui.h"

namespace morvask {
struct Game;
}

namespace morvask::collection {

inline constexpr const char* SaveListFile = "SAVELIST.DAT";
inline constexpr const char* EmptySlotComment = "(None)";

// Reads SAVELIST.DAT into Session.SaveSlotList, after finishing or undoing a
// save that stopped half way. Each slot stands on its own line: a slot whose
// file is missing (or is no regular file of a saved game's size) is
// "(None)", so it cannot be chosen for loading; a slot whose file is there
// shows its line, or, when its line is missing, damaged or says "(None)",
// an entry rebuilt from the file: "Save Game n" and the file's time for a
// file that loads, "(None)" otherwise.
void ReadSaveList(Game& g);

// The longest comment or stamp a slot keeps, in bytes. The comment is cut to
// it when typed, read and written, so that the list the game writes stays a
// few KiB and always reads back whole.
inline constexpr size_t SlotTextMaxBytes = 255;

// The text cut to SlotTextMaxBytes, never inside a UTF-8 sequence.
std::string BoundedSlotText(std::string_view text);

// "12-31-2004, 23:59:07": the date and time of a save.
std::string SaveStampText(const forms::ClockReading& clock);

// A slot's button caption: its comment, ", " and its stamp.
std::string SlotCaption(const Game& g, int16_t slot);

// Asks for a comment and saves the career into the slot. Returns whether it
// was saved; a save that cannot be written says so and leaves the slot list
// as it was, in memory and on disk.
bool SaveToSlot(Game& g, int16_t& slot);

// ---- The slot list as text, and a save stopped half way ----

// The entries of the list's text, slot 1 first: slot n's entry when the
// list's line n + 1 (after the header) is a well-formed slot line, a line of
// two quoted fields with a comma between them; nothing for that slot alone
// otherwise. The fields are cut to SlotTextMaxBytes.
using ParsedSaveList = std::array<std::optional<campaign::SaveSlotEntry>, static_cast<size_t>(SaveSlotCount)>;
ParsedSaveList ParseSaveList(std::string_view text);

// A save writes the slot file and the list beside the old ones and renames
// the slot file first (see SaveGame). A list left waiting with no slot file
// waiting belongs to a save that happened and is put in place; anything
// else left waiting is removed. Returns the list file to read: the waiting
// one if it could not be put in place.
std::filesystem::path FinishInterruptedSave(Game& g);

}  // namespace morvask::collection
