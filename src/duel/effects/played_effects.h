#pragma once
// The effects of the magic and trap cards the player plays or activates.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Carries out the played card by its effect code; the card comes from hand
// entry `handIndex` or magic/trap slot `slot` (0 = not from there).
void PlayEffect(Game& g, int16_t side, int16_t card, int16_t handIndex, int16_t slot);

}  // namespace morvask::duel
