#pragma once
// The cast of the campaign: the 64 opponent characters by CharacterNumber,
// and the people who hand out the introduction's reference codes.
//
// Every screen that names a character (the area screen, the battle ratings,
// the debug screen's unlock questions, the picture table) reads it from here,
// so the cast is written once.

#include <cstdint>
#include <string_view>

namespace morvask::campaign {

inline constexpr int CastSize = 64;

struct CastMember {
  int16_t number = 0;          // CharacterNumber, 1 to 64
  std::string_view name;       // display name: one word of 3 to 8 letters
  std::string_view codeWord;   // the name in capitals; names its dialogue and deck files
  int16_t area = 0;            // the area where the player meets the character (0: none fixed)
  std::string_view persona;    // who the character is, in a line
  std::string_view deckTheme;  // what the character's three decks play
};

// The member of a character number 1 to 64; an empty member (number 0, empty
// texts) for any other number.
const CastMember& CastMemberOf(int character);

// The display name and the code word of a character number; empty outside 1 to 64.
std::string_view CharacterDisplayName(int character);
std::string_view CharacterCodeWord(int character);

// The referrer of reference code row 1 to 29 of the introduction; empty outside.
std::string_view ReferrerNameOfRow(int row);

}  // namespace morvask::campaign
