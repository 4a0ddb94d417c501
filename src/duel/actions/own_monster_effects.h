#pragma once
// The waiting effects completed on one of the player's own monsters: attack
// and defence changes, destruction, returns, flips, removals, and the
// sacrifices that strengthen another monster.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Completes the waiting code on the own monster in `slot`; false when the
// code is not one of these effects.
bool CompleteEffectOnOwnMonster(Game& g, int16_t& slot);

}  // namespace morvask::duel
