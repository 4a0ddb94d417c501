#include "collection/save_slots.h"

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The name of a slot file's line files starts with the slot file's name and
// a dot, and ends with this.
constexpr const char* LineFileEnding = ".LIN";
// 64 bits of the saved game's contents, as 16 hexadecimal digits.
constexpr size_t ContentsDigits = 16;

// FNV-1a over the saved game's bytes: two different careers in one slot get
// different line files.
std::string ContentsName(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char text[ContentsDigits + 1];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(hash));
  return text;
}

// A slot as it lies on disk: its file's path, where the game reads it, and
// its bytes when it is a regular file of at most a saved game's size.
struct SlotOnDisk {
  std::filesystem::path file;     // for reading; empty behind a link out of the folder
  std::filesystem::path written;  // where a save writes it, and its line files lie
  std::optional<std::string> bytes;
};

SlotOnDisk ReadSlot(Game& g, int16_t slot) {
  SlotOnDisk disk;
  disk.file = ResolveOwnFile(g, SaveGameFileName(slot));
  disk.written = ResolveForWriting(g, SaveGameFileName(slot));
  disk.bytes = base::ReadRegularFile(disk.file, SaveFileSize, base::FinalLink::Follow);
  return disk;
}

// The entry of a slot the list does not describe, from its saved game.
campaign::SaveSlotEntry RebuiltEntry(const SlotOnDisk& disk, int16_t slot) {
  std::optional<DecodedSave> decoded = DecodeSaveGame(*disk.bytes, CampaignState{});
  if (!decoded || !decoded->totalsCovered) return {};
  struct stat info {};
  std::tm when{};
  forms::ClockReading clock;
  if (::stat(disk.file.c_str(), &info) == 0 && ::localtime_r(&info.st_mtime, &when) != nullptr) {
    clock.year = when.tm_year + 1900;
    clock.month = when.tm_mon + 1;
    clock.day = when.tm_mday;
    clock.secondsSinceMidnight = when.tm_hour * 3600 + when.tm_min * 60 + when.tm_sec;
  }
  return {"Save Game " + std::to_string(slot), SaveStampText(clock)};
}

// What the screens show for a slot without a line file of its own, from its
// line in the list (if that line is well formed) and its file: a slot
// without a file to load is empty, and a slot file is never hidden behind a
// missing or "(None)" line.
campaign::SaveSlotEntry ShownEntry(const SlotOnDisk& disk, int16_t slot,
                                   const std::optional<campaign::SaveSlotEntry>& listed) {
  const bool listedEmpty = listed && listed->Comment == EmptySlotComment;
  if (!disk.bytes) return listedEmpty ? *listed : campaign::SaveSlotEntry{};
  if (listed && !listedEmpty) return *listed;
  return RebuiltEntry(disk, slot);
}

bool IsWaitingFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The contents part of a line file's name ("SAVE0001.DAT.<contents>.LIN"
// after `start`), or "" for any other name.
std::string ContentsInName(const std::string& name, const std::string& start) {
  if (!StartsWith(name, start) || !EndsWith(name, LineFileEnding)) return "";
  std::string contents = name.substr(start.size(), name.size() - start.size() - std::strlen(LineFileEnding));
  return contents.size() == ContentsDigits ? contents : "";
}

// The names in a folder that start with the name of one of `files` (all in
// that folder) and a dot: the waiting and line files of saves.
std::vector<std::string> NamesBeside(const std::vector<std::filesystem::path>& files) {
  std::vector<std::string> names;
  if (files.empty()) return names;
  std::vector<std::string> starts;
  for (const std::filesystem::path& file : files) starts.push_back(file.filename().string() + ".");
  std::error_code ec;
  for (std::filesystem::directory_iterator entry(files.front().parent_path(), ec), end; !ec && entry != end;
       entry.increment(ec)) {
    std::string name = entry->path().filename().string();
    if (std::any_of(starts.begin(), starts.end(), [&](const std::string& start) { return StartsWith(name, start); }))
      names.push_back(std::move(name));
  }
  return names;
}

// Removes the line files of a slot file whose saved game the slot no longer
// holds, once the save that wrote them is over: a line file of a save still
// going on in another copy is kept, for its slot file may follow.
void RemoveLeftOverLines(const std::filesystem::path& slotFile, const std::optional<std::string>& bytes,
                         const std::vector<std::string>& names) {
  if (slotFile.empty()) return;
  const std::string start = slotFile.filename().string() + ".";
  const std::string current = bytes ? ContentsName(*bytes) : "";
  for (const std::string& name : names) {
    const std::string contents = ContentsInName(name, start);
    if (contents.empty() || contents == current) continue;
    const std::filesystem::path file = slotFile.parent_path() / name;
    std::optional<std::string> text = base::ReadRegularFile(file, base::TextFileMaxBytes);
    std::vector<std::string> lines = base::SplitLines(text.value_or(""));
    long owner = lines.size() >= 2 ? std::atol(lines[1].c_str()) : 0;
    // A damaged line file has no owner to wait for.
    if (!text || owner <= 0 || base::WriterGone(owner, file)) base::RemoveStaleFile(file);
  }
}

// Removes the temporary files of saves that are over: names of their own
// beside the slot files and the list (their line files' too).
void RemoveLeftOverSaveTemps(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (base::OwnerInName(name) > 0 && base::IsLeftOver(folder / name)) base::RemoveStaleFile(folder / name);
}

}  // namespace

std::string BoundedSlotText(std::string_view text) { return base::HeadWithin(text, SlotTextMaxBytes); }

std::optional<campaign::SaveSlotEntry> ParseSlotLine(std::string_view line) {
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

std::string SlotLineText(const campaign::SaveSlotEntry& entry) {
  // A double quote would end the field early when the list is read back, so
  // it is written as a single quote; a line break would break the list's
  // one line per slot, so it becomes a blank. Each field is kept to its
  // bound, so the list always stays within what the list reader reads.
  auto field = [](std::string_view whole) {
    std::string text = BoundedSlotText(whole);
    std::replace(text.begin(), text.end(), '"', '\'');
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "\"" + text + "\"";
  };
  return field(entry.Comment) + "," + field(entry.Stamp) + "\r\n";
}

ParsedSaveList ParseSaveList(std::string_view text) {
  ParsedSaveList entries;
  // The first line is the header; then one line per slot, each read on its
  // own, so a damaged line costs only its own slot.
  std::vector<std::string> lines = base::SplitLines(text);
  for (size_t slot = 1; slot <= entries.size() && slot < lines.size(); ++slot)
    entries[slot - 1] = ParseSlotLine(lines[slot]);
  return entries;
}

std::filesystem::path SlotLineFile(const std::filesystem::path& slotFile, std::string_view bytes) {
  std::filesystem::path file = slotFile;
  file += "." + ContentsName(bytes) + LineFileEnding;
  return file;
}

std::string SlotLineFileText(const campaign::SaveSlotEntry& entry) {
  return SlotLineText(entry) + std::to_string(static_cast<long>(::getpid())) + "\r\n";
}

std::optional<campaign::SaveSlotEntry> ReadSlotLineFile(const std::filesystem::path& lineFile) {
  std::optional<std::string> text = base::ReadRegularFile(lineFile, base::TextFileMaxBytes);
  if (!text) return std::nullopt;
  base::LineReader lines(*text);
  std::optional<std::string_view> line = lines.Next();
  if (!line) return std::nullopt;
  std::optional<campaign::SaveSlotEntry> entry = ParseSlotLine(*line);
  // A line file always holds a saved game's own comment.
  if (!entry || entry->Comment.empty() || entry->Comment == EmptySlotComment) return std::nullopt;
  return entry;
}

std::filesystem::path FinishInterruptedSave(Game& g) {
  // The names a save writes to (see SaveGame), so its waiting files are found.
  std::filesystem::path list = ResolveForWriting(g, SaveListFile);
  if (list.empty()) return {};
  std::vector<std::filesystem::path> written = {list};
  std::filesystem::path waitingList = base::TempPathFor(list);
  std::vector<std::filesystem::path> waitingSlots;
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot) {
    std::filesystem::path file = ResolveForWriting(g, SaveGameFileName(slot));
    if (file.empty()) continue;
    written.push_back(file);
    if (IsWaitingFile(base::TempPathFor(file))) waitingSlots.push_back(base::TempPathFor(file));
  }
  RemoveLeftOverSaveTemps(list.parent_path(), NamesBeside(written));
  // What the older game left at its fixed temporary names.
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

bool ReadAndMendSaveList(Game& g) {
  auto& slots = g.Session.SaveSlotList;
  std::filesystem::path file = FinishInterruptedSave(g);
  // Never read through a link out of the program folder.
  if (!file.empty() && base::LeavesFolderByLink(g.programFolder, file)) file.clear();
  ParsedSaveList entries;
  if (std::optional<std::string> text = base::ReadRegularFile(file, base::TextFileMaxBytes, base::FinalLink::Follow))
    entries = ParseSaveList(*text);
  bool listWrong = false;
  std::vector<SlotOnDisk> disks;
  std::vector<std::filesystem::path> slotFiles;
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot) {
    disks.push_back(ReadSlot(g, slot));
    if (!disks.back().written.empty()) slotFiles.push_back(disks.back().written);
  }
  const std::vector<std::string> beside = NamesBeside(slotFiles);
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot) {
    const SlotOnDisk& disk = disks[static_cast<size_t>(slot - 1)];
    const std::optional<campaign::SaveSlotEntry>& listed = entries[static_cast<size_t>(slot - 1)];
    RemoveLeftOverLines(disk.written, disk.bytes, beside);
    // The line of the very saved game the slot holds, where its save left one.
    std::optional<campaign::SaveSlotEntry> own;
    if (disk.bytes && !disk.written.empty()) own = ReadSlotLineFile(SlotLineFile(disk.written, *disk.bytes));
    slots[static_cast<size_t>(slot)] = own ? *own : ShownEntry(disk, slot, listed);
    if (own && listed != own) listWrong = true;
  }
  // A save stopped before it wrote the list, or a list another copy wrote
  // from what it read before this save: the list is mended.
  return listWrong && WriteSaveList(g);
}

void ReadSaveList(Game& g) { ReadAndMendSaveList(g); }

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
  SaveFailure failure;
  if (!SaveGame(g, slot, &failure)) {
    entry = before;
    g.ui.MsgBox("The game could not be saved.  " + NotWrittenText(failure.file, failure.reason), forms::Exclamation,
                "Can't");
    return false;
  }
  return true;
}

}  // namespace morvask::collection
