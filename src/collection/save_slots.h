#pragma once
// The slot list of the save and load screens: each of the six slots' comment
// and time stamp, read from SAVELIST.DAT, and the save into one slot.

#include <cstdint>
#include <string>

#include "forms/ui.h"

namespace morvask {
struct Game;
}

namespace morvask::collection {

inline constexpr const char* SaveListFile = "SAVELIST.DAT";
inline constexpr const char* EmptySlotComment = "(None)";

// Reads SAVELIST.DAT into Session.SaveSlotList. A missing list, or one that
// ends early or is damaged, leaves the slots it does not reach empty.
void ReadSaveList(Game& g);

// "12-31-2004, 23:59:07": the date and time of a save.
std::string SaveStampText(const forms::ClockReading& clock);

// A slot's button caption: its comment, ", " and its stamp.
std::string SlotCaption(const Game& g, int16_t slot);

// Asks for a comment and saves the career into the slot. Returns whether it
// was saved; a save that cannot be written says so and leaves the slot list
// as it was, in memory and on disk.
bool SaveToSlot(Game& g, int16_t& slot);

}  // namespace morvask::collection
