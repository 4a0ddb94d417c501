#include "collection/save_game.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/files.h"
#include "campaign/time_of_day.h"
#include "collection/save_slots.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::collection {

namespace {

using cards::CardCount;

// A text cut to the field's length without splitting a character of more
// than one byte; the writer pads it with blanks.
std::string FieldText(const std::string& text) { return base::HeadWithin(text, SaveTextLength); }

// Withdraws a flag together with its companion word.
void Withdraw(CampaignState& s, int flag, int word) {
  s.UnlockFlags[flag] = 0;
  s.FlagCompanionValues[word] = 0;
}

int CharactersWithWins(const CampaignState& s, int first, int last, int wins) {
  int count = 0;
  for (int c = first; c <= last; ++c)
    if (s.CharacterWins[c] >= wins) ++count;
  return count;
}

bool AllCountsSound(const CampaignState& s) {
  if (s.DuelistLevel < 1 || s.DuelistLevel > 10) return false;
  if (s.TotalWins < 0 || s.TotalLosses < 0 || s.TotalDraws < 0) return false;
  for (int card = 1; card <= CardCount; ++card)
    if (s.OwnedCount[card] < 0 || s.PasswordBuyCount[card] < 0) return false;
  for (int d = 1; d <= DeckCountSaved; ++d)
    for (int p = 1; p <= DeckSize; ++p)
      if (s.DeckCards[d][p] < 0 || s.DeckCards[d][p] > CardCount) return false;
  for (int c = 1; c <= CharacterCount; ++c)
    if (s.CharacterWins[c] < 0 || s.CharacterLosses[c] < 0 || s.CharacterDraws[c] < 0) return false;
  return true;
}

// Whether a saved game's bytes load into a career with its totals covered.
bool BytesLoadBack(std::string_view bytes) {
  std::optional<DecodedSave> decoded = DecodeSaveGame(bytes, CampaignState{});
  return decoded && decoded->totalsCovered;
}

[[noreturn]] void RefuseDamagedFile(Game& g) {
  g.ui.MsgBox("Error Loading This File!", forms::Critical, "ERROR");
  forms::EndProgram(g);
}

}  // namespace

void KeepToSaveText(forms::Control& box) { box.maxLength = static_cast<int>(SaveTextLength); }

std::string SaveGameFileName(int16_t slot) {
  char name[32];
  std::snprintf(name, sizeof name, "SAVE000%d.DAT", static_cast<int>(slot));
  return name;
}

std::string EncodeSaveGame(const CampaignState& s) {
  base::BinaryWriter w;
  w.FixedText(campaign::ProgramRevision, SaveTextLength);
  w.Int16(CardCount);
  w.Int16(DeckSize);
  w.Int16(DeckExtraSize);
  w.Int16(CharacterCount);
  w.Int16(SaveFlagRevision);
  w.Int16(SaveLastHeaderWord);
  w.FixedText(FieldText(s.PlayerName), SaveTextLength);
  w.Int16(s.DuelistLevel);
  w.Int32(s.DuelPoints);
  w.Int32(s.TotalDuelPoints);
  w.Int16(s.TotalWins);
  w.Int16(s.TotalLosses);
  w.Int16(s.TotalDraws);
  for (int card = 1; card <= CardCount; ++card) w.Int16(s.PasswordBuyCount[card]);
  for (int card = 1; card <= CardCount; ++card) w.Int16(s.OwnedCount[card]);
  for (int d = 1; d <= DeckCountSaved; ++d) {
    w.Int16(s.DeckSaved[d]);
    w.FixedText(FieldText(s.DeckName[d]), SaveTextLength);
    for (int p = 1; p <= DeckSize; ++p) w.Int16(s.DeckCards[d][p]);
    for (int e = 1; e <= DeckExtraSize; ++e) w.Int16(s.DeckExtraList[d][e]);
  }
  for (int c = 1; c <= CharacterCount; ++c) w.Int16(s.CharacterWins[c]);
  for (int c = 1; c <= CharacterCount; ++c) w.Int16(s.CharacterLosses[c]);
  for (int c = 1; c <= CharacterCount; ++c) w.Int16(s.CharacterDraws[c]);
  for (int f = 1; f <= UnlockFlagCount; ++f) w.Int16(s.UnlockFlags[f]);
  for (int i = 1; i <= CompanionWordCount; ++i) w.Int16(s.FlagCompanionValues[i]);
  for (int i = 1; i <= StoryProgressCount; ++i) w.Int16(s.StoryProgress[i]);
  w.Int16(s.StoryActive);
  w.Int16(s.StoryChapterCounter);
  return w.Bytes();
}

std::optional<DecodedSave> DecodeSaveGame(std::string_view bytes, const CampaignState& before) {
  base::BinaryReader r(bytes);
  std::string stamp = base::Trim(r.FixedText(SaveTextLength));
  int16_t cardCount = r.Int16();
  int16_t deckSize = r.Int16();
  int16_t extraSize = r.Int16();
  int16_t characterCount = r.Int16();
  int16_t revision = r.Int16();
  r.Int16();  // the last header word is not used
  if (r.Failed()) return std::nullopt;
  // Lengths the career cannot hold are refused before anything is read.
  if (cardCount < 0 || cardCount > CardCount || deckSize < 0 || deckSize > DeckSize || extraSize < 0 ||
      extraSize > DeckExtraSize || characterCount < 0 || characterCount > CharacterCount)
    return std::nullopt;

  // Older revisions of the file hold fewer flags; those not stored keep
  // their values.
  struct FlagGroup {
    int first, last, revision;
  };
  static constexpr FlagGroup kGroups[] = {{1, 1, 1},    {2, 4, 3},    {5, 7, 6},    {8, 9, 8}, {10, 10, 9},
                                          {11, 11, 10}, {12, 13, 12}, {14, 15, 14}, {16, 18, 17}};
  // No revision below the first exists; reading one would take every word
  // after the flags from the wrong place.
  if (revision < 1) return std::nullopt;
  size_t flagsStored = 0;
  for (const FlagGroup& group : kGroups)
    if (revision >= group.revision) flagsStored += static_cast<size_t>(group.last - group.first + 1);
  const bool storyStored = stamp.compare(0, 2, "20") == 0;
  // The file must be exactly as long as its header's counts and revision
  // make it: a longer or shorter one is damaged.
  const size_t expected = 52 + SaveTextLength + 16 + 4 * static_cast<size_t>(cardCount) +
                          3 * (2 + SaveTextLength + 2 * static_cast<size_t>(deckSize) + 2 * static_cast<size_t>(extraSize)) +
                          6 * static_cast<size_t>(characterCount) + 2 * flagsStored + 2 * CompanionWordCount +
                          (storyStored ? 2 * StoryProgressCount + 4 : 0);
  if (bytes.size() != expected) return std::nullopt;

  DecodedSave out{before, true};
  CampaignState& s = out.state;
  s.PlayerName = base::Trim(r.FixedText(SaveTextLength));
  s.DuelistLevel = r.Int16();
  s.DuelPoints = r.Int32();
  s.TotalDuelPoints = r.Int32();
  s.TotalWins = r.Int16();
  s.TotalLosses = r.Int16();
  s.TotalDraws = r.Int16();
  // Remainders of the totals once every character's record is taken off.
  int64_t wins = s.TotalWins, losses = s.TotalLosses, draws = s.TotalDraws;

  for (int card = 1; card <= CardCount; ++card) s.PasswordBuyCount[card] = card <= cardCount ? r.Int16() : 0;
  for (int card = 1; card <= CardCount; ++card) s.OwnedCount[card] = card <= cardCount ? r.Int16() : 0;

  for (int d = 1; d <= DeckCountSaved; ++d) {
    s.DeckSaved[d] = r.Int16();
    s.DeckName[d] = base::Trim(r.FixedText(SaveTextLength));
    for (int p = 1; p <= deckSize; ++p) s.DeckCards[d][p] = r.Int16();
    for (int e = 1; e <= extraSize; ++e) s.DeckExtraList[d][e] = r.Int16();
  }

  for (int c = 1; c <= characterCount; ++c) wins -= (s.CharacterWins[c] = r.Int16());
  for (int c = 1; c <= characterCount; ++c) losses -= (s.CharacterLosses[c] = r.Int16());
  for (int c = 1; c <= characterCount; ++c) draws -= (s.CharacterDraws[c] = r.Int16());

  for (const FlagGroup& group : kGroups)
    if (revision >= group.revision)
      for (int f = group.first; f <= group.last; ++f) s.UnlockFlags[f] = r.Int16();

  for (int i = 1; i <= CompanionWordCount; ++i) s.FlagCompanionValues[i] = r.Int16();

  if (storyStored) {
    for (int i = 1; i <= StoryProgressCount; ++i) s.StoryProgress[i] = r.Int16();
    s.StoryActive = r.Int16();
    s.StoryChapterCounter = r.Int16();
  } else {
    s.StoryProgress.fill(0);
    s.StoryActive = 0;
    s.StoryChapterCounter = 0;
  }

  if (r.Failed() || !AllCountsSound(s)) return std::nullopt;
  out.totalsCovered = wins <= 0 && losses <= 0 && draws <= 0;
  return out;
}

bool CareerLoadsBack(const CampaignState& state) { return BytesLoadBack(EncodeSaveGame(state)); }

bool SaveGame(Game& g, int16_t slot, SaveFailure* failure) {
  if (slot < 1 || slot > SaveSlotCount) return false;
  // A career the loader would refuse (and end the program over) is never
  // written: the slot keeps the save it holds.
  const std::string bytes = EncodeSaveGame(g.Campaign);
  if (!BytesLoadBack(bytes)) return false;
  // This slot gets the entry in memory, and never "(None)" once it holds a
  // saved game; the other slots keep their entries as the files on disk have
  // them (read once this save has happened, below).
  campaign::SaveSlotEntry entry = g.Session.SaveSlotList[static_cast<size_t>(slot)];
  if (entry.Comment.empty() || entry.Comment == EmptySlotComment)
    entry = {"Save Game " + std::to_string(slot), SaveStampText(g.ui.Clock())};
  g.Session.SaveSlotList[static_cast<size_t>(slot)] = entry;

  auto fail = [&](const std::string& file, const std::string& reason) {
    if (failure != nullptr) *failure = {file, reason};
    return false;
  };
  const std::filesystem::path slotFile = ResolveForWriting(g, SaveGameFileName(slot));
  const std::filesystem::path listFile = ResolveForWriting(g, SaveListFile);
  if (slotFile.empty()) return fail(SaveGameFileName(slot), "");
  if (listFile.empty()) return fail(SaveListFile, "");
  const std::filesystem::path lineFile = SlotLineFile(slotFile, bytes);
  for (const std::filesystem::path& file : {slotFile, listFile, lineFile})
    if (!base::CanReplace(file)) return fail(file.string(), base::Written::Failed(EISDIR).Reason());
  const std::filesystem::path slotTemp = base::OwnTempPathFor(slotFile);
  const std::filesystem::path folder = slotFile.parent_path();
  // The same saved game saved before with another comment has this line
  // file already; a save that gives up puts that line back.
  const std::optional<std::string> lineBefore = base::ReadRegularFile(lineFile, base::TextFileMaxBytes);
  bool lineWritten = false;
  auto giveUp = [&](const std::filesystem::path& file, const base::Written& why) {
    base::RemoveStaleFile(slotTemp);
    if (lineWritten) {
      if (lineBefore) base::WriteFileReplacing(lineFile, *lineBefore);
      else base::RemoveStaleFile(lineFile);
    }
    return fail(file.string(), why.Reason());
  };
  // The new saved game, written and synced beside the old one.
  if (base::Written written = base::WriteTempFile(slotTemp, bytes); !written) return giveUp(slotFile, written);
  // Its line, in place before the slot file is: whenever this saved game
  // stands in the slot, its line is there to be read.
  lineWritten = true;
  if (base::Written written = base::WriteFileReplacing(lineFile, SlotLineFileText(entry)); !written)
    return giveUp(lineFile, written);
  // The rename of the slot file is the moment the save happens.
  if (base::Written renamed = base::RenameOver(slotTemp, slotFile); !renamed) return giveUp(slotFile, renamed);
  base::SyncFolder(folder);
  // The list, from every slot's line (this one's just put in place), with
  // what saves stopped half way left cleared away. Should it not be written,
  // or another copy's list go over it, the next reading mends it.
  ReadAndMendSaveList(g);
  return true;
}

void LoadGame(Game& g, int16_t slot) {
  std::optional<std::string> bytes;
  // A saved game is read only as far as the longest one there can be.
  if (slot >= 1 && slot <= SaveSlotCount)
    bytes = base::ReadRegularFile(ResolveOwnFile(g, SaveGameFileName(slot)), SaveFileSize,
                                  base::FinalLink::Follow);
  if (!bytes) RefuseDamagedFile(g);
  std::optional<DecodedSave> decoded = DecodeSaveGame(*bytes, g.Campaign);
  if (!decoded) RefuseDamagedFile(g);
  ValidateUnlockFlags(decoded->state);
  CapOwnedCards(g.CardLibrary, decoded->state);
  if (!decoded->totalsCovered) RefuseDamagedFile(g);
  g.Campaign = std::move(decoded->state);

  // The play begins anew on the map.
  if (forms::Form* map = g.windows.Find("GameMapForm")) forms::Unload(g, *map);
  if (forms::Form* load = g.windows.Find("LoadForm")) {
    forms::Hide(g, *load);
    forms::Unload(g, *load);
  }
  g.Session.PlayStartTime = campaign::TimeOfDayText(g.ui.Clock().secondsSinceMidnight);
  if (forms::Form* map = FormByName(g, "GameMapForm")) forms::Show(g, *map);
}

void ValidateUnlockFlags(CampaignState& s) {
  auto& flag = s.UnlockFlags;
  auto& word = s.FlagCompanionValues;
  if (flag[4] == 1 && s.CharacterWins[2] < 10) flag[4] = 0;
  if (flag[5] == 1 && flag[1] == 0) flag[5] = 0;
  if (flag[6] == 1 && CharactersWithWins(s, 15, 19, 20) < 5) flag[6] = 0;
  if (flag[6] == 1 && flag[1] == 0) flag[6] = 0;
  if (flag[7] == 1 && flag[6] == 0) flag[7] = 0;
  if (flag[7] == 1 && s.CharacterWins[32] < 15) flag[7] = 0;
  if (flag[8] == 1 && (flag[7] == 0 || s.CharacterWins[33] < 30 || s.CharacterWins[2] < 30)) flag[8] = 0;
  if (flag[9] == 1) {
    int bought = 0;
    for (int card = 1; card <= CardCount; ++card)
      if (s.PasswordBuyCount[card] > 0) ++bought;
    if (bought < 100) flag[9] = 0;
  }
  if (flag[10] == 1 && s.TotalLosses < 20) flag[10] = 0;
  if (flag[11] == 1 && word[1] != Flag11Marker) Withdraw(s, 11, 1);
  if (flag[12] == 1 && word[2] != Flag12Marker) Withdraw(s, 12, 2);
  if (flag[13] == 1 && word[3] != Flag13Marker) Withdraw(s, 13, 3);
  if (flag[14] == 1 && word[5] != Flag14Marker && word[5] != Flag15Marker) Withdraw(s, 14, 5);
  if (flag[15] == 1 && word[5] != Flag15Marker) Withdraw(s, 15, 5);
  if (flag[16] == 1 && word[6] != Flag16Marker && word[6] != Flag17Marker) Withdraw(s, 16, 6);
  if (flag[17] == 1 && word[6] != Flag16Marker && word[6] != Flag17Marker) Withdraw(s, 17, 6);
  if (flag[18] == 1 && word[7] != Flag18Marker) Withdraw(s, 18, 7);
}

void ValidateUnlockFlags(Game& g) { ValidateUnlockFlags(g.Campaign); }

bool IsNotCollectable(const cards::CardTable& table, int16_t card) {
  if (card < 1 || card > CardCount) return false;
  if (card == 1087 || card == 1088) return true;
  switch (table[card].EffectCode) {
    case 42:
    case 480:
    case 552:
    case 553:
    case 665:
    case 731:
      return true;
    default:
      return false;
  }
}

void CapOwnedCards(const cards::CardTable& table, CampaignState& s) {
  auto& owned = s.OwnedCount;
  for (int16_t card = 1; card <= CardCount; ++card)
    if (IsNotCollectable(table, card)) owned[card] = 0;
  // Cards the game hands out once: the characters' gifts and the
  // storyline's cards; two storyline cards are never kept at all.
  for (int card : {254, 255, 256, 903, 1153, 1154, 1155, 1156, 1157, 1158, 1159, 1160})
    owned[card] = std::min<int16_t>(owned[card], 1);
  owned[1151] = std::min<int16_t>(owned[1151], 0);
  owned[1152] = std::min<int16_t>(owned[1152], 0);
  int16_t story = s.StoryProgress[1];
  if (story != StoryFinishedMarker && story != StoryReplayMarker) {
    if (s.StoryActive == 1) {
      if (s.StoryChapterCounter < 11) owned[1154] = 0;
      if (s.StoryChapterCounter < 71) owned[1155] = 0;
    }
    owned[1153] = 0;
    for (int card = 1156; card <= 1160; ++card) owned[card] = 0;
  }
}

void CapOwnedCards(Game& g) { CapOwnedCards(g.CardLibrary, g.Campaign); }

std::string EncodeSaveList(Game& g) {
  std::string out = "// Save File Header Listing\r\n";
  for (int slot = 1; slot <= SaveSlotCount; ++slot) out += SlotLineText(g.Session.SaveSlotList[slot]);
  return out;
}

bool WriteSaveList(Game& g) {
  std::filesystem::path path = ResolveForWriting(g, SaveListFile);
  return !path.empty() && base::WriteFileReplacing(path, EncodeSaveList(g));
}

}  // namespace morvask::collection
