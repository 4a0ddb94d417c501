#pragma once
// A left click on one of the opponent's monsters: it gives the player's
// declared attack its target, then completes the effect that waits for an
// opponent's monster.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the opponent's monster zone `slot` (1 to 5, empty
// slots included): the duel window's ClickOpponentMonster.
void RunOpponentMonsterClick(Game& g, int16_t& slot);

}  // namespace morvask::duel
