#pragma once
// What the content tools (the deck drafter and the content checker) ask of
// the built card table: which cards an opponent's deck may hold and how
// strong a deck is.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "cards/card_record.h"

namespace morvask {
struct Game;
}

namespace morvask::content {

// Why a card may not stand in an opponent's deck; Usable when it may.
enum class DeckCardFault {
  Usable,
  OutOfRange,      // not a card number 1 to CardCount
  Fusion,          // a fusion monster: the computer never fuses
  NotProgrammed,   // its text is the not-programmed text
  NotCollectable,  // a card no collection may hold
  RarityZero,      // a rarity-0 card (story decks may hold 1153 to 1156)
};

const char* DeckCardFaultText(DeckCardFault fault);

// The verdict on one card of a character deck (storyDeck false) or a story
// deck (true). Ritual monsters are judged with the whole deck, see
// RitualMonsterUnmatched.
DeckCardFault JudgeDeckCard(Game& g, int card, bool storyDeck);

bool IsFusionMonster(const cards::CardRecord& c);
bool IsRitualMonster(const cards::CardRecord& c);

// The ritual monster a ritual magic card names (its second parameter), 0 for
// any other card.
int RitualMonsterNamed(const cards::CardRecord& c);

// The first ritual monster of the deck without a ritual magic card naming it
// beside it in the deck; 0 when every ritual monster has its card.
int RitualMonsterUnmatched(Game& g, std::span<const int16_t> deck);

// A deck's strength: the mean value in Duel Points of its cards.
double DeckStrength(Game& g, std::span<const int16_t> deck);

// The restricted list as the game ships it: the most copies a deck may hold
// of each card, 3 for cards not on the list (a level-10 duelist's limit).
using CopyLimits = std::array<int, cards::CardCount + 1>;
CopyLimits ReadCopyLimits(const std::string& restrictedListText);

// The characters who give a card after losing, and the card they give.
struct CharacterGift {
  int character;
  int card;
};
inline constexpr CharacterGift CharacterGifts[] = {{28, 903}, {32, 254}, {33, 255}, {34, 256}};

// Cards that are handed out once (the characters' gifts and the story's
// cards) and so are neither traded nor put in a character's deck.
bool IsHandedOutOnce(int card);

}  // namespace morvask::content
