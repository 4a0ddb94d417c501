#pragma once
// A left click on one of the player's own magic/trap cards: it completes an
// effect that waits for such a card, or offers to activate a set card, or
// uses a face-up card's own ability.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the player's magic/trap zone `slot` (1 to 5, empty
// slots included): the duel window's ClickOwnMagicTrap.
void RunOwnMagicTrapClick(Game& g, int16_t& slot);

}  // namespace morvask::duel
