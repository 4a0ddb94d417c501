#pragma once
// The recomputation of every monster's effective attack, defence, level and
// Sub-Type from the standing values of its slot and the continuous effects in
// play. It is split into a computation that only reads the board and an
// application that writes the results (and the two lasting writes the
// computation asks for) into the slots, so the rules can be tested as a
// function. The slots' Attack and Defense hold the results of the last
// refresh until the next one: many effects read those values.

#include <array>
#include <cstdint>

#include "core/duel_state.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The rebuilt values of one monster slot.
struct SlotStats {
  int16_t Attack = 0;   // clamped to 0 .. 32000
  int16_t Defense = 0;  // clamped to 0 .. 32000
  int16_t Level = 0;
  int16_t SubType = 0;
};

// Everything one recomputation decides, for slots 1 to 5 of both sides.
struct MonsterStatsResult {
  core::PerSide<std::array<SlotStats, 6>> slots{};
  // Effect 728: the standing attack the monster takes from now on (shown
  // from the next refresh on); hasNewBaseAttack tells which slots get one.
  core::PerSide<std::array<bool, 6>> hasNewBaseAttack{};
  core::PerSide<std::array<int16_t, 6>> newBaseAttack{};
  // The attack lock whose locking slot has emptied, to be cleared.
  core::PerSide<std::array<bool, 6>> clearLock{};
};

// The effective values for the board as it stands. Reads the duel and the
// card table only; changes nothing.
MonsterStatsResult ComputeMonsterStats(Game& g);
// Writes a computed result into both monster zones.
void ApplyMonsterStats(Game& g, const MonsterStatsResult& result);

// Takes the board's words the recomputation may read or write, for comparing
// two boards (core::MonsterStatsInputs).
void TakeMonsterStatsInputs(const core::DuelState& d, core::MonsterStatsInputs& in);
// Whether the board is the one the last recomputation kept, nothing it reads
// or writes changed since, so the next settling leaves the stats as they are.
bool MonsterStatsKept(const Game& g);

// The highest attack or defence a refresh leaves on a monster.
inline constexpr int16_t StatCeiling = 32000;

}  // namespace morvask::duel
