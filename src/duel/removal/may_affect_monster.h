#pragma once
// Whether the effect being carried out may target, destroy or change a monster.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// False for the acting codes that the target's own protections do not stop
// on the player's monsters; true for every other code.
bool IsProtectableEffect(int16_t effectCode);
// True when the effect in PendingEffect, carried out by a card of
// `sourceKind` (1 monster, 2 magic, 3 trap), may touch that monster. A
// monster destroyed instead, or an equipment card that destroys the magic
// card aimed at its monster, has already spent the pending card when the
// player acts; the caller only abandons the action.
bool MayAffectMonster(Game& g, int16_t side, int16_t slot, int16_t sourceKind);

}  // namespace morvask::duel
