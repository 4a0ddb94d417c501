#include "collection/save_slots.h"

#include <cstdio>
#include <vector>

#include "base/files.h"
#include "collection/save_game.h"
#include "game/game.h"

namespace morvask::collection {

void ReadSaveList(Game& g) {
  auto& slots = g.Session.SaveSlotList;
  for (int slot = 1; slot <= SaveSlotCount; ++slot) slots[static_cast<size_t>(slot)] = campaign::SaveSlotEntry{};
  std::optional<std::string> text = base::ReadWholeFile(g.Resolve(SaveListFile));
  if (!text) return;
  // The first field is the header line; then a comment and a stamp per slot.
  std::vector<std::string> fields = base::ReadListFields(*text);
  for (int slot = 1; slot <= SaveSlotCount; ++slot) {
    size_t comment = static_cast<size_t>(2 * slot - 1);
    if (comment >= fields.size()) break;
    slots[static_cast<size_t>(slot)].Comment = fields[comment];
    if (comment + 1 < fields.size()) slots[static_cast<size_t>(slot)].Stamp = fields[comment + 1];
  }
}

std::string SaveStampText(const forms::ClockReading& clock) {
  int seconds = static_cast<int>(clock.secondsSinceMidnight);
  if (seconds < 0) seconds = 0;
  seconds %= 24 * 60 * 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d, %02d:%02d:%02d", clock.month, clock.day, clock.year, seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}

std::string SlotCaption(const Game& g, int16_t slot) {
  const campaign::SaveSlotEntry& entry = g.Session.SaveSlotList[static_cast<size_t>(slot)];
  return entry.Comment + ", " + entry.Stamp;
}

bool SaveToSlot(Game& g, int16_t& slot) {
  if (slot < 1 || slot > SaveSlotCount) return false;
  campaign::SaveSlotEntry& entry = g.Session.SaveSlotList[static_cast<size_t>(slot)];
  std::string offered = entry.Comment == EmptySlotComment ? "Save Game " + std::to_string(slot) : entry.Comment;
  std::string comment = g.ui.InputBox("Enter A Comment For The Saved Game", "Save a Game", offered);
  if (comment.empty()) return false;
  campaign::SaveSlotEntry before = entry;
  entry.Comment = comment;
  entry.Stamp = SaveStampText(g.ui.Clock());
  if (!SaveGame(g, slot)) {
    entry = before;
    g.ui.MsgBox("The game could not be saved.  Check that the game's folder can be written to.", forms::Exclamation,
                "Can't");
    return false;
  }
  return true;
}

}  // namespace morvask::collection
