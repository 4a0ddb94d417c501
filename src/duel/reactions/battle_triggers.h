#pragma once
// The second half of the damage step: the receiving side may reduce or
// cancel the battle damage, the dealing monster pays its cost or halves it,
// the damage is dealt, and what the damage sets off on the dealing side runs.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// side: the side whose monster in `slot` deals `damage` (taken by value);
// mode: the side whose attack this is; otherSlot: the receiving side's
// monster in this battle, 0 for a direct attack.
void BattleTriggers(Game& g, int16_t side, int16_t slot, int16_t damage, int16_t mode, int16_t otherSlot);

}  // namespace morvask::duel
