#pragma once
// A left click on one of the opponent's magic/trap cards: it only completes
// an effect that waits for such a card, after the opponent's answer window;
// the finishes are the codes' rows (pending_completion.h).

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the opponent's magic/trap zone `slot` (1 to 5, empty
// slots included): the duel window's ClickOpponentMagicTrap.
void RunOpponentMagicTrapClick(Game& g, int16_t& slot);

}  // namespace morvask::duel
