#include "collection/save_slots.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "collection/save_game.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::collection {

namespace {

// One slot line: "comment","stamp", blanks allowed around the fields.
std::optional<campaign::SaveSlotEntry> SlotLine(std::string_view line) {
  size_t i = 0;
  auto blanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  auto quoted = [&]() -> std::optional<std::string> {
    blanks();
    if (i >= line.size() || line[i] != '"') return std::nullopt;
    size_t end = line.find('"', i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string field(line.substr(i + 1, end - i - 1));
    i = end + 1;
    blanks();
    return field;
  };
  std::optional<std::string> comment = quoted();
  if (!comment || i >= line.size() || line[i] != ',') return std::nullopt;
  ++i;
  std::optional<std::string> stamp = quoted();
  if (!stamp || i != line.size()) return std::nullopt;
  return campaign::SaveSlotEntry{BoundedSlotText(*comment), BoundedSlotText(*stamp)};
}

// The entry of a slot the list does not describe, from its saved game.
campaign::SaveSlotEntry RebuiltEntry(Game& g, int16_t slot) {
  std::filesystem::path file = ResolveOwnFile(g, SaveGameFileName(slot));
  std::optional<std::string> bytes = base::ReadRegularFile(file, SaveFileSize, base::FinalLink::Follow);
  if (!bytes) return {};
  std::optional<DecodedSave> decoded = DecodeSaveGame(*bytes, CampaignState{});
  if (!decoded || !decoded->totalsCovered) return {};
  struct stat info {};
  std::tm when{};
  forms::ClockReading clock;
  if (::stat(file.c_str(), &info) == 0 && ::localtime_r(&info.st_mtime, &when) != nullptr) {
    clock.year = when.tm_year + 1900;
    clock.month = when.tm_mon + 1;
    clock.day = when.tm_mday;
    clock.secondsSinceMidnight = when.tm_hour * 3600 + when.tm_min * 60 + when.tm_sec;
  }
  return {"Save Game " + std::to_string(slot), SaveStampText(clock)};
}

// What the screens show for a slot, from its line in the list (if that
// line is well formed) and its file: a slot without a file to load is empty,
// and a slot file is never hidden behind a missing or "(None)" line.
campaign::SaveSlotEntry ShownEntry(Game& g, int16_t slot, const std::optional<campaign::SaveSlotEntry>& listed) {
  const bool fileThere = base::IsRegularFileWithin(ResolveOwnFile(g, SaveGameFileName(slot)), SaveFileSize);
  const bool listedEmpty = listed && listed->Comment == EmptySlotComment;
  if (!fileThere) return listedEmpty ? *listed : campaign::SaveSlotEntry{};
  if (listed && !listedEmpty) return *listed;
  return RebuiltEntry(g, slot);
}

bool IsWaitingFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

std::string BoundedSlotText(std::string_view text) { return base::HeadWithin(text, SlotTextMaxBytes); }

ParsedSaveList ParseSaveList(std::string_view text) {
  ParsedSaveList entries;
  // The first line is the header; then one line per slot, each read on its
  // own, so a damaged line costs only its own slot.
  std::vector<std::string> lines = base::SplitLines(text);
  for (size_t slot = 1; slot <= entries.size() && slot < lines.size(); ++slot) entries[slot - 1] = SlotLine(lines[slot]);
  return entries;
}

std::filesystem::path FinishInterruptedSave(Game& g) {
  // The names a save writes to (see SaveGame), so its waiting files are found.
  std::filesystem::path list = ResolveForWriting(g, SaveListFile);
  if (list.empty()) return {};
  std::filesystem::path waitingList = base::TempPathFor(list);
  std::vector<std::filesystem::path> waitingSlots;
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot) {
    std::filesystem::path file = ResolveForWriting(g, SaveGameFileName(slot));
    if (!file.empty() && IsWaitingFile(base::TempPathFor(file))) waitingSlots.push_back(base::TempPathFor(file));
  }
  std::error_code ec;
  bool listWaiting = std::filesystem::is_regular_file(std::filesystem::symlink_status(waitingList, ec));
  if (listWaiting && waitingSlots.empty()) {
    // The slot file was renamed: this list describes it.
    if (base::CanReplace(list) && base::RenameOver(waitingList, list)) {
      base::SyncFolder(list.parent_path());
      return list;
    }
    return waitingList;
  }
  // The save stopped before its slot file replaced the old one: undone.
  base::RemoveStaleFile(waitingList);
  for (const std::filesystem::path& file : waitingSlots) base::RemoveStaleFile(file);
  return list;
}

void ReadSaveList(Game& g) {
  auto& slots = g.Session.SaveSlotList;
  std::filesystem::path file = FinishInterruptedSave(g);
  // Never read through a link out of the program folder.
  if (!file.empty() && base::LeavesFolderByLink(g.programFolder, file)) file.clear();
  ParsedSaveList entries;
  if (std::optional<std::string> text = base::ReadRegularFile(file, base::TextFileMaxBytes, base::FinalLink::Follow))
    entries = ParseSaveList(*text);
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot)
    slots[static_cast<size_t>(slot)] = ShownEntry(g, slot, entries[static_cast<size_t>(slot - 1)]);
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
  if (!CareerLoadsBack(g.Campaign)) {
    g.ui.MsgBox("The game could not be saved.  The career holds a number that a saved game cannot load back.",
                forms::Exclamation, "Can't");
    return false;
  }
  campaign::SaveSlotEntry& entry = g.Session.SaveSlotList[static_cast<size_t>(slot)];
  std::string offered = entry.Comment == EmptySlotComment ? "Save Game " + std::to_string(slot) : entry.Comment;
  // A pasted comment of any length is kept to the slot's bound.
  std::string comment = BoundedSlotText(g.ui.InputBox("Enter A Comment For The Saved Game", "Save a Game", offered));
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
