/*
 * Builds an opponent from a code word: the word gives a character number, the number a dialogue
 * resource, and the dialogue the opponent's number and three deck names, one of which leads to a
 * deck resource. Reading gathers everything in a local LoadedCharacter and gives up at the first
 * bad value. Only a complete result reaches ApplyCharacterData, which writes it to the session,
 * world and duel state, so a failed load leaves the current opponent in place.
 */
#include "campaign/character_data.h"

#include <cmath>
#include <vector>

#include "base/files.h"
#include "base/numbers.h"
#include "base/resources.h"
#include "campaign/cast.h"
#include "campaign/dialogue.h"
#include "cards/card_record.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// A number line: read as a decimal number, an empty line as 0; nothing when
// it is outside low to high.
std::optional<int16_t> NumberLine(const std::string& line, int low, int high) {
  double value = base::LeadingNumber(line);
  if (!std::isfinite(value) || value < low || value > high) return std::nullopt;
  // The range is tested before the fraction is dropped: 12.7 gives 12, but 64.5 fails against a
  // high of 64.
  return static_cast<int16_t>(value);
}

// Lines first to first + 4 (1-based) of the file.
std::array<std::string, 6> Block(const std::vector<std::string>& lines, int first) {
  std::array<std::string, 6> block{};
  // Slot 0 stays empty so that lines count from 1. There is no bounds check here; callers pass
  // files already known to hold 72 lines.
  for (int i = 0; i < 5; ++i) block[i + 1] = lines[first - 1 + i];
  return block;
}

std::optional<std::vector<std::string>> ResourceLines(Game& g, int id, size_t atLeast) {
  std::optional<std::string_view> text = base::GetTextResource(g.ResourceFixtures, id);
  if (!text) return std::nullopt;
  std::vector<std::string> lines = base::SplitLines(*text);
  if (lines.size() < atLeast) return std::nullopt;
  return lines;
}

}  // namespace

int16_t CharacterNumberFromCode(std::string_view code) {
  for (int16_t n = 1; n <= CastSize; ++n)
    if (code == CharacterCodeWord(n)) return n;
  if (!code.empty() && code == std::string(CharacterCodeWord(28)) + "2") return SecondAppearanceNumber;
  return 0;
}

std::optional<std::array<int16_t, 41>> ParseOpponentDeck(std::string_view text) {
  std::vector<std::string> lines = base::SplitLines(text);
  if (lines.size() < DeckLineCount) return std::nullopt;
  std::array<int16_t, 41> deck{};
  for (int position = 1; position <= 40; ++position) {
    // Two comment lines come first, so position 1 reads index 2 and position 40 reads index 41,
    // the last of the required 42.
    std::optional<int16_t> card = NumberLine(lines[position + 1], 1, cards::CardCount);
    if (!card) return std::nullopt;
    deck[position] = *card;
  }
  return deck;
}

std::optional<LoadedCharacter> ReadCharacterData(Game& g, std::string_view code, int16_t wins) {
  const int16_t number = CharacterNumberFromCode(code);
  if (number == 0) return std::nullopt;
  std::optional<std::vector<std::string>> file = ResourceLines(g, DialogueResourceId(number), DialogueLineCount);
  if (!file) return std::nullopt;
  const std::vector<std::string>& lines = *file;

  LoadedCharacter loaded;
  // The third line gives the opponent's number, limited to 1 to 64 because it indexes
  // CharacterWins below. The second appearance (99) therefore also plays under a cast number.
  std::optional<int16_t> opponent = NumberLine(lines[2], 1, CastSize);
  if (!opponent) return std::nullopt;
  loaded.OpponentCharacter = *opponent;
  CharacterDialogue& d = loaded.Dialogue;
  d.GreetingLines = Block(lines, wins < 6 ? 4 : wins < 15 ? 10 : 16);
  d.PlayerLostLines = Block(lines, 22);
  d.OpponentLostLines = Block(lines, wins < 10 ? 28 : wins < 15 ? 34 : 40);
  d.DeclineLines = Block(lines, 46);
  d.TradeLines = Block(lines, 52);
  for (int i = 1; i <= 5; ++i) {
    std::optional<int16_t> wanted = NumberLine(lines[57 + i - 1], 0, cards::CardCount);
    std::optional<int16_t> offered = NumberLine(lines[63 + i - 1], 0, cards::CardCount);
    if (!wanted || !offered) return std::nullopt;
    d.TradeWants[i] = *wanted;
    d.TradeGives[i] = *offered;
  }
  for (int k = 1; k <= 3; ++k) d.DeckFileNames[k] = lines[69 + k - 1];

  // The deck follows the records of the character the dialogue names.
  const int16_t characterWins = g.Campaign.CharacterWins[loaded.OpponentCharacter];
  const int16_t totalWins = g.Campaign.TotalWins;
  int chosen = 1;
  if (characterWins >= 5 || totalWins >= 50) chosen = 2;
  // Tested last so that it overrides the second deck: 3 wins over this character but 100 in all
  // gives deck 3.
  if (characterWins >= 15 || totalWins >= 100) chosen = 3;

  // "CODE.DCk" names deck k of the character of CODE.
  const std::string& name = d.DeckFileNames[chosen];
  if (name.size() < 5 || name.compare(name.size() - 4, 3, ".DC") != 0) return std::nullopt;
  const char digit = name.back();
  if (digit < '1' || digit > '3') return std::nullopt;
  const int16_t owner = CharacterNumberFromCode(std::string_view(name).substr(0, name.size() - 4));
  // Code 99 is refused here, so a second appearance has to name a deck of a cast member.
  if (owner < 1 || owner > CastSize) return std::nullopt;
  std::optional<std::string_view> deckText = base::GetTextResource(g.ResourceFixtures, DeckResourceId(owner, digit - '0'));
  if (!deckText) return std::nullopt;
  std::optional<std::array<int16_t, 41>> deck = ParseOpponentDeck(*deckText);
  if (!deck) return std::nullopt;
  loaded.Deck = *deck;
  return loaded;
}

void ApplyCharacterData(Game& g, const LoadedCharacter& character) {
  g.Session.OpponentCharacter = character.OpponentCharacter;
  g.World.Dialogue = character.Dialogue;
  for (int position = 1; position <= 40; ++position)
    g.Duel.NextDuelDeck[core::OpponentSide][position] = character.Deck[position];
  // Comes after the dialogue is stored, because the page is read from g.World.Dialogue.
  ShowDialoguePage(g, AreaWindow);
}

bool LoadCharacterData(Game& g, std::string_view code, int16_t wins) {
  std::optional<LoadedCharacter> character = ReadCharacterData(g, code, wins);
  if (!character) return false;
  ApplyCharacterData(g, *character);
  return true;
}

}  // namespace morvask::campaign
