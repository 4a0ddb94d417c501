#pragma once
// The ritual selection: after a ritual magic card (effect 29) the player
// clicks own monsters until their printed levels reach the card's total;
// the ritual monster then comes from the hand or the deck.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// One click on the own monster in `slot`, whose card's printed level is `level`.
void CollectRitualSacrifices(Game& g, int16_t& slot, int16_t& level);

}  // namespace morvask::duel
