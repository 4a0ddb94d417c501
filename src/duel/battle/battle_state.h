#pragma once
// The battle's state: the values valid while one attack is resolved and the
// marks battle keeps for the whole duel.

#include <cstdint>

namespace morvask::duel {

struct BattleState {
  // -1 once a monster of effect 979 attacked directly in this duel, which
  // doubles the points of a won duel; the duel's set-up clears it.
  int16_t DoubleRewardMark = 0;
};

}  // namespace morvask::duel
