/*
 * Judges cards and whole decks against the built card table: whether a card may go into a deck,
 * whether ritual monsters have their magic card, and how strong a deck is on average. It also
 * turns the restricted list's text into copy limits per card. The functions keep no state, so the
 * card library in Game must be filled before the deck checks run.
 */
#include "content/content_cards.h"

#include <sstream>

#include "cards/card_text.h"
#include "cards/card_value.h"
#include "collection/save_game.h"
#include "game/game.h"

namespace morvask::content {

namespace {

constexpr int16_t kSubKindFusion = 2;
constexpr int16_t kSubKindRitual = 3;
constexpr int16_t kSubKindEffectRitual = 10;
constexpr int16_t kSubKindEffectFusion = 12;
constexpr int16_t kRitualMagicCode = 29;

}  // namespace

// The 1434 is spelled out here while JudgeDeckCard tests CardCount, so both must change together.
const char* DeckCardFaultText(DeckCardFault fault) {
  switch (fault) {
    case DeckCardFault::Usable: return "usable";
    case DeckCardFault::OutOfRange: return "a card number 1 to 1434";
    case DeckCardFault::Fusion: return "no fusion monster";
    case DeckCardFault::NotProgrammed: return "no card with the not-programmed text";
    case DeckCardFault::NotCollectable: return "no card that cannot be collected";
    case DeckCardFault::RarityZero: return "no rarity-0 card";
  }
  return "";
}

bool IsFusionMonster(const cards::CardRecord& c) {
  return c.Kind == cards::KindMonster && (c.SubKind == kSubKindFusion || c.SubKind == kSubKindEffectFusion);
}

bool IsRitualMonster(const cards::CardRecord& c) {
  return c.Kind == cards::KindMonster && (c.SubKind == kSubKindRitual || c.SubKind == kSubKindEffectRitual);
}

// Gives the card number held in EffectParam2, or 0 for any other card; 0 never matches a real
// card.
int RitualMonsterNamed(const cards::CardRecord& c) {
  return c.Kind == cards::KindMagic && c.EffectCode == kRitualMagicCode ? c.EffectParam2 : 0;
}

// The first fault found wins, and the range test must lead because the number then indexes the
// library.
DeckCardFault JudgeDeckCard(Game& g, int card, bool storyDeck) {
  if (card < 1 || card > cards::CardCount) return DeckCardFault::OutOfRange;
  const auto number = static_cast<int16_t>(card);
  const cards::CardRecord& c = g.CardLibrary[number];
  if (IsFusionMonster(c)) return DeckCardFault::Fusion;
  if (collection::IsNotCollectable(g.CardLibrary, number)) return DeckCardFault::NotCollectable;
  // Card 1154 with rarity 0 passes this test for a story deck but is RarityZero for any other.
  if (c.Rarity == 0 && !(storyDeck && card >= 1153 && card <= 1156)) return DeckCardFault::RarityZero;
  if (cards::BuildEffectText(g, number) == cards::EffectNotProgrammedText) return DeckCardFault::NotProgrammed;
  return DeckCardFault::Usable;
}

// Returns the first ritual monster no card in the deck names, or 0. One magic card covers every
// copy of its monster.
int RitualMonsterUnmatched(Game& g, std::span<const int16_t> deck) {
  for (int16_t card : deck) {
    if (card < 1 || card > cards::CardCount || !IsRitualMonster(g.CardLibrary[card])) continue;
    bool named = false;
    for (int16_t other : deck)
      if (other >= 1 && other <= cards::CardCount && RitualMonsterNamed(g.CardLibrary[other]) == card) named = true;
    if (!named) return card;
  }
  return 0;
}

double DeckStrength(Game& g, std::span<const int16_t> deck) {
  // Avoids dividing by zero.
  if (deck.empty()) return 0;
  double sum = 0;
  for (int16_t card : deck) sum += cards::CardPointValue(g, card, 0);
  return sum / static_cast<double>(deck.size());
}

// Cards without a valid row keep 3. A row "12,1" sets card 12 to 1, and a later row for the same
// card replaces it.
CopyLimits ReadCopyLimits(const std::string& restrictedListText) {
  CopyLimits limits;
  limits.fill(3);
  std::istringstream in(restrictedListText);
  std::string line;
  std::getline(in, line);  // the comment line
  while (std::getline(in, line)) {
    int card = 0, limit = 0;
    char comma = 0;
    std::istringstream row(line);
    if (row >> card >> comma >> limit && comma == ',' && card >= 1 && card <= cards::CardCount)
      limits[static_cast<size_t>(card)] = limit;
  }
  return limits;
}

bool IsHandedOutOnce(int card) {
  return (card >= 254 && card <= 256) || card == 903 || (card >= 1151 && card <= 1160);
}

}  // namespace morvask::content
