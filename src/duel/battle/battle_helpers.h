#pragma once
// Small pieces the battle routines and the board clicks share: sound 16-bit
// arithmetic and the zone scans. Card names, the case-blind text test and
// the halving are the core's and the base's (core/duel_access.h,
// base/files.h, base/numbers.h).

#include <cstdint>
#include <string>

#include "core/duel_access.h"
#include "core/duel_state.h"
#include "game/game.h"

namespace morvask::duel {

// Adds a wide change to a 16-bit word, kept within the word's range.
inline void AddClamped(int16_t& word, int64_t change) { word = core::StoreClamped(int64_t{word} + change); }

// Whether the magic/trap card of `side` in `slot` is occupied, not face-down
// and not locked (a card in force), and carries `code`.
bool InForceWithCode(Game& g, int16_t side, int16_t slot, int16_t code);
// Whether the side's magic/trap zone holds an occupied, face-up card of that code.
bool FaceUpMagicTrapWithCode(Game& g, int16_t side, int16_t code);

// The monster is occupied and face-up.
using core::IsFaceUpMonster;
inline bool IsInZone(int16_t slot) { return slot >= 1 && slot <= core::ZoneSlots; }

// "Your " for the player's side, "Your opponent's " for the opponent's.
inline std::string Whose(int16_t side) { return side == core::PlayerSide ? "Your " : "Your opponent's "; }

}  // namespace morvask::duel
