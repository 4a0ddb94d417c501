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

// One slot line as the list holds it: "comment","stamp", blanks allowed
// around the fields; nothing for any other line. The fields are cut to
// SlotTextMaxBytes.
std::optional<campaign::SaveSlotEntry> ParseSlotLine(std::string_view line);

// The slot line the game writes for an entry, CR LF included: double quotes
// become single ones and line breaks blanks, so that it reads back whole.
std::string SlotLineText(const campaign::SaveSlotEntry& entry);

// ---- Each saved game's own line ----
// Every copy of the game that saves rewrites the whole list, so two copies
// on one folder (one from before the folder lock, or on a network folder
// where locks do not hold) could put back another slot's old line, or the
// line of a save whose slot file the other copy has just replaced. So each
// save also keeps its line in a file of its own beside the slot file, named
// by the saved game's contents and written before the slot file is
// replaced: "SAVE0001.DAT.<contents>.LIN", the slot line and the id of the
// process that wrote it. Whichever save's slot file stands, the line of that
// very file is there, and the list is mended from it.

// The line file of the saved game `bytes` in the slot file `slotFile`.
std::filesystem::path SlotLineFile(const std::filesystem::path& slotFile, std::string_view bytes);
// A line file's contents.
std::string SlotLineFileText(const campaign::SaveSlotEntry& entry);
// The entry a line file holds; nothing when it is missing or damaged.
std::optional<campaign::SaveSlotEntry> ReadSlotLineFile(const std::filesystem::path& lineFile);

// A save writes its files beside the old ones, each under a name of its own,
// and the rename of the slot file is the moment it happens (see SaveGame).
// This clears away what saves that are over left waiting: their temporary
// files, and the line files of saved games no slot file holds any more.
// (The older game's fixed temporary names are handled as that game wrote
// them: a list left waiting with no slot file waiting belongs to a save that
// happened and is put in place; anything else left waiting is removed.)
// Returns the list file to read: the waiting one if it could not be put in
// place.
std::filesystem::path FinishInterruptedSave(Game& g);

// ReadSaveList, and then, when the line of a slot's saved game says
// otherwise than the list on disk, the list written anew from the slots'
// entries. Returns whether it wrote the list.
bool ReadAndMendSaveList(Game& g);

}  // namespace morvask::collection
