#pragma once
// The opponent characters' data: each character's dialogue resource (72
// lines read by position) and three deck resources (two comment lines and
// 40 card numbers), read from memory.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "campaign/world_state.h"

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// The character number of the second appearance of character 28.
inline constexpr int16_t SecondAppearanceNumber = 99;
inline constexpr int DialogueLineCount = 72;
inline constexpr int DeckLineCount = 42;

// 1 to 64 for a character's code word (exact and case-sensitive), 99 for the
// second-appearance word (character 28's word and "2"), 0 for anything else.
int16_t CharacterNumberFromCode(std::string_view code);

// The resource ids of a code number's dialogue and of its decks 1 to 3.
inline int DialogueResourceId(int16_t number) { return 100 + number; }
inline int DeckResourceId(int16_t number, int deck) { return 10 * number + 1000 + deck; }

// A character read from its resources, not yet put on the area screen.
struct LoadedCharacter {
  int16_t OpponentCharacter = 0;
  CharacterDialogue Dialogue;
  std::array<int16_t, 41> Deck{};  // the chosen deck, positions 1 to 40
};

// Reads the character of a code word: the greeting and the opponent-lost
// text by `wins`, the deck by the records of the character the dialogue
// names (5 or 50 in all: the second, 15 or 100: the third). A deck line
// names the deck of its code word's character ("MORGRA.DC1": character 28's
// first deck). Nothing when the word names nobody or a resource is missing
// or does not have its layout (too few lines, a number out of range).
std::optional<LoadedCharacter> ReadCharacterData(Game& g, std::string_view code, int16_t wins);

// Puts a read character in place (dialogue, OpponentCharacter, the
// opponent's next-duel deck) and shows its greeting on the area screen.
void ApplyCharacterData(Game& g, const LoadedCharacter& character);

// Both in one; false (and nothing changed) when the character cannot be read.
bool LoadCharacterData(Game& g, std::string_view code, int16_t wins);

// The 40 cards of an opponent deck resource's text; nothing when the text
// does not hold 42 lines with 40 card numbers.
std::optional<std::array<int16_t, 41>> ParseOpponentDeck(std::string_view text);

}  // namespace morvask::campaign
