#pragma once
// The boundaries of a turn: the standby step, the end of a turn with the set
// cards that fire at the change of turn, and the recomputation of every
// monster's level, attack and defence on each settling of the board.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The end of the turn of side 1 or 2: per-turn resets, returns of borrowed
// monsters, end-phase effects, turns in play, timed records and countdowns,
// spirit returns and battle-triggered summons; ends with
// RunTurnChangeEffects and a refresh. The caller begins the next turn.
void EndTurn(Game& g, int16_t side);
// The set cards that fire when the turn of side 1 or 2 ends, and the piece chains.
void RunTurnChangeEffects(Game& g, int16_t side);
// The standby step of side 1 or 2: its fixed passes in order, the last of
// which may run the whole step once more. Any other side only reseeds.
void RunStandbyPhase(Game& g, int16_t side);
// Rebuilds both sides' effective levels, Sub-Types, attacks and defences
// from the standing values and the continuous effects in play. Called by
// the board's settling only (board_settling.h), which paints them after.
// When nothing the rebuild reads or writes has changed since it last ran, and
// that run left a board it would leave as it is, it is skipped: the result
// would be what the slots hold (continuous_stats.h, MonsterStatsKept).
void RecalcMonsterStats(Game& g);

}  // namespace morvask::duel
