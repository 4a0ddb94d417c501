#pragma once
// The battle's state: the values valid while one attack is resolved and the
// marks battle keeps for the whole duel.

#include <cstdint>

namespace morvask::core {

struct BattleState {
  // -1 once a monster of effect 979 attacked directly in this duel, which
  // doubles the points of a won duel; the duel's set-up clears it.
  int16_t DoubleRewardMark = 0;

  // -1 from the start of an attack to its end, 0 otherwise. It drops to 0
  // only around the destruction of a monster whose on-destruction effects
  // the winner cancels.
  int16_t BattleInProgress = 0;
  // The player's and the opponent's monster slots of the current battle
  // (0 for the side a direct attack hits); they keep their values until the
  // next attack.
  int16_t PlayerBattleSlot = 0;
  int16_t OpponentBattleSlot = 0;
  // -1 while the attack is direct, 0 while a monster is attacked.
  int16_t DirectAttack = 0;
  // The amount handed to the monster effects 503, 865 and 866 after a win.
  int16_t BattleDamage = 0;

  // The player's monster slot whose sacrifice ability (waiting codes 220 and
  // 221) waits for the monster it sacrifices. It is the acting monster's own
  // word, so nothing else that keeps a slot (the area screen's slot among
  // them) is disturbed by it.
  int16_t AbilityUserSlot = 0;
};

}  // namespace morvask::core
