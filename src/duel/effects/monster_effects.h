#pragma once
// The monster effects of either side and the effects of monsters turned face up.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Carries out a monster effect by code for that side.
void ResolveMonsterEffect(Game& g, int16_t side, int16_t effectCode, int16_t first, int16_t second);
// Carries out the effect of a monster turned face up.
void ResolveReverseEffect(Game& g, int16_t side, int16_t cardOrSlot, int16_t effectCode, int16_t causingSlot,
                          int16_t flippedSlot);

}  // namespace morvask::duel
