#pragma once
// Losing and gaining life points, with the damage-time answers of both sides.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// Takes life points from a side. Damage kind 1 meets every damage-time
// answer, 0 only the life-gain answer of effect 67, any other value none; a
// non-zero noReflect forbids the reflection (effect 643). A loss never
// carries a total below -32000. Then the panels, the duel-end test and,
// while the duel goes on, both sides' effect-246 offers. Does nothing once
// the duel is over.
void LoseLifePoints(Game& g, int16_t side, int16_t amount, int16_t damageKind, int16_t noReflect);
// Adds life points (a total never passes 32000), then every face-up
// effect-213 monster of the side strikes the other side.
void GainLifePoints(Game& g, int16_t side, int16_t amount);

}  // namespace morvask::core
