#pragma once
// Activating one of the player's placed magic/trap cards: turning it face-up
// as a lasting card, paying a cost first, arming the choice of an attachment
// target, putting a trap monster onto the field, a few effects of its own,
// or handing it to the played-card effects.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Activates the card in the player's magic/trap slot `slot` (1 to 5). The
// caller has checked the timing rule (MayActivateMagicTrap).
void ActivatePlacedCard(Game& g, int16_t& slot);

}  // namespace morvask::duel
