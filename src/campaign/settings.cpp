#include "campaign/settings.h"

#include "base/files.h"
#include "base/numbers.h"
#include "campaign/character_pictures.h"
#include "campaign/setup_form.h"
#include "cards/card_library.h"
#include "forms/windows.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

namespace {

using cards::CardCount;

// A whole number with blanks around it ("-1", " 1434 "); nothing for any
// other text. Read in place: an index file has a line for each of 1,434
// cards.
std::optional<int32_t> WholeNumber(std::string_view untrimmed) {
  const std::string_view line = base::TrimView(untrimmed);
  size_t begin = 0;
  const size_t end = line.size();
  const bool negative = begin < end && line[begin] == '-';
  if (begin < end && (line[begin] == '-' || line[begin] == '+')) ++begin;
  if (begin == end || end - begin > 9) return std::nullopt;
  int32_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    value = value * 10 + (line[i] - '0');
  }
  return negative ? -value : value;
}

// The game's own small text files: a regular file of a few KiB, never
// through a link leading out of the program folder (or the copy held for
// this run when it could not be written).
std::optional<std::string> OwnTextFile(Game& g, const std::string& fileName) {
  return ReadOwnFile(g, fileName, base::TextFileMaxBytes);
}

std::vector<std::string> FileLines(Game& g, const std::string& fileName) {
  std::optional<std::string> bytes = OwnTextFile(g, fileName);
  if (!bytes) return {};
  return base::SplitLines(*bytes);
}

// A file start-up creates because it was missing: every line -1, so its
// line 1 marks it as not initialised. One that cannot be written is held
// for the run, so a later title load does not ask again.
void WriteStub(Game& g, const std::string& fileName, int lines) {
  if (OwnFileExists(g, fileName)) return;
  WriteIndexFile(g, fileName, -1, std::vector<int32_t>(lines - 1, -1));
}

void ShowSetupWindow(Game& g) { forms::Show(g, g.windows.Get<frmSetup>(g), true); }

// What LoadPictureIndexes does (settings.h), but for a card table that was
// built just before: that one is built again only after a set-up window.
void ApplyPictureIndexes(Game& g, bool tableJustBuilt) {
  WriteStub(g, CardIndexFileName, CardCount);
  WriteStub(g, CharacterIndexFileName, CharacterPictureCount);
  // Both questions are decided by the state read here, so a set-up window
  // opened for the card file does not cancel the character file's turn.
  bool cardsReady = IndexFileInitialized(g, CardIndexFileName);
  bool charactersReady = IndexFileInitialized(g, CharacterIndexFileName);
  const bool setupShown = !cardsReady || !charactersReady;
  if (!cardsReady && !charactersReady) {
    g.ui.MsgBox("The Card Picture and Character Picture files have not been initialized.  You must initialize them now.",
                forms::OkOnly, "Initialize");
    ShowSetupWindow(g);
  } else {
    if (!cardsReady) {
      g.ui.MsgBox("The Card Picture file has not been initialized.  You must initialize it now.", forms::OkOnly,
                  "Initialize");
      ShowSetupWindow(g);
    }
    if (!charactersReady) {
      g.ui.MsgBox("The Character Picture file has not been initialized.  You must initialize it now.",
                  forms::OkOnly, "Initialize");
      ShowSetupWindow(g);
    }
  }

  // Every card gets its built picture names back before the index is applied.
  // A table built just before, with no set-up window shown since, has them
  // already: a second build would give the same table.
  if (!tableJustBuilt || setupShown) cards::BuildCardLibrary(g);
  std::vector<int32_t> cardEntries = ReadIndexEntries(g, CardIndexFileName, CardCount);
  for (int16_t card = 1; card <= CardCount; ++card)
    if (cardEntries[card - 1] == 0) cards::EmptyCardPictureNames(g, card);

  FillCharacterPictures(g);
  std::vector<int32_t> characterEntries = ReadIndexEntries(g, CharacterIndexFileName, CharacterPictureCount);
  for (int character = 1; character <= CharacterPictureCount; ++character)
    if (characterEntries[character - 1] == 0) g.Session.CharacterPictures[character].clear();
}

}  // namespace

std::optional<int32_t> ReadIndexHeader(Game& g, const std::string& fileName) {
  std::optional<std::string> bytes = OwnTextFile(g, fileName);
  if (!bytes) return std::nullopt;
  std::optional<std::string_view> first = base::LineReader(*bytes).Next();
  if (!first) return std::nullopt;
  return WholeNumber(*first);
}

bool IndexFileInitialized(Game& g, const std::string& fileName) {
  std::optional<int32_t> header = ReadIndexHeader(g, fileName);
  return header.has_value() && *header != -1;
}

std::vector<int32_t> ReadIndexEntries(Game& g, const std::string& fileName, int count) {
  // Only the header and the entries are read, however long the file.
  const std::string bytes = OwnTextFile(g, fileName).value_or(std::string());
  base::LineReader lines(bytes);
  std::optional<std::string_view> line = lines.Next();
  int32_t last = line ? WholeNumber(*line).value_or(-1) : -1;
  std::vector<int32_t> entries;
  entries.reserve(count);
  for (int i = 1; i <= count; ++i) {
    if (line) line = lines.Next();
    if (line) last = WholeNumber(*line).value_or(last);
    entries.push_back(last);
  }
  return entries;
}

bool WriteIndexFile(Game& g, const std::string& fileName, int32_t firstLine, const std::vector<int32_t>& entries) {
  std::string text = std::to_string(firstLine) + "\r\n";
  for (int32_t value : entries) text += std::to_string(value) + "\r\n";
  return WriteOwnFile(g, fileName, text);
}

void ReadSettingsFile(Game& g) {
  SessionState& s = g.Session;
  std::vector<std::string> lines = FileLines(g, SettingsFileName);
  // A missing or short settings file plays without music and without debug
  // mode.
  s.MusicOn = 0;
  if (lines.size() >= 4) {
    s.MusicOn = base::Saturate16(base::RoundHalfEven(base::LeadingNumber(lines[2])));
    std::string keyword = base::ToLower(lines[3]);
    if (keyword == DebugOnKeyword) s.DebugMode = 1;
    if (keyword == DebugArmedKeyword) s.DebugMode = 2;
  }
}

void ReadSettings(Game& g) {
  SessionState& s = g.Session;
  ReadSettingsFile(g);
  s.CardPicFolder = "\\CARD_PIC\\";
  s.CharDatFolder = "\\CHAR_DAT\\";
  s.MusDatFolder = "\\MUS_DAT\\";
  s.CharPicFolder = "\\CHAR_PIC\\";
  g.Duel.DeckCount[1] = 40;
  g.Duel.DeckCount[2] = 40;
  if (g.StartupTablesReady) return;
  cards::BuildCardLibrary(g);
  ApplyPictureIndexes(g, true);
}

void LoadPictureIndexes(Game& g) { ApplyPictureIndexes(g, false); }

void FillCharacterPictures(Game& g) {
  for (int16_t character = 0; character <= CharacterPictureCount; ++character)
    g.Session.CharacterPictures[character] = character == 0 ? "" : std::string(CharacterPictureName(character));
}

}  // namespace morvask::campaign
