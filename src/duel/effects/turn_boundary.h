#pragma once
// The standby step, the end of a turn, and the recomputation of every
// monster's level, attack and defence.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The end-of-turn effects and the per-turn resets of the side whose turn ends.
void EndTurn(Game& g, int16_t side);
// The side's standby step.
void RunStandbyPhase(Game& g, int16_t side);
// Rebuilds both sides' effective levels, attacks and defences from the base values.
void RecalcMonsterStats(Game& g);

}  // namespace morvask::duel
