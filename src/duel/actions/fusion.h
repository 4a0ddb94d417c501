#pragma once
// The fusion selection: after a fusion magic card (effect 5) the player
// clicks two or three own monsters; the fusion monster they make together
// comes from the hand or the deck, and the materials are destroyed.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// One click on the own monster in `slot` while code 5 waits.
void CollectFusionMaterials(Game& g, int16_t& slot);

// The fusion monster the chosen materials make (the recipes are the fusion
// fields of the first material's card), 0 when none: with two materials
// the second must be one of the first's partners and share the result;
// a third must be exactly the partner that goes with that result. When
// both results of the first card match, the second wins.
int16_t FusionResultOf(const Game& g, int16_t first, int16_t second, int16_t third);

}  // namespace morvask::duel
