#pragma once
// The card texts that say the same whatever their card holds: the texts a
// player reads as the card's whole rule.

#include <cstdint>
#include <set>
#include <string_view>

#include "game/game.h"

namespace morvask::testing {

// Whether a template prints the same whatever its card holds.
bool IsFixedText(const Game& g, std::string_view text);

// The effect codes of the built card table `g` holds whose template is a
// fixed text (the two-effect choice texts left out): every code a card
// carries whose text the card's own numbers cannot change.
std::set<int16_t> CardedFixedTextCodes(const Game& g);

}  // namespace morvask::testing
