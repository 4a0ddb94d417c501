#include "duel/effects/turn_boundary.h"

#include "core/duel_access.h"
#include "game/game.h"

namespace morvask::duel {

// The end-of-turn effects come with the turn-boundary rules; the per-turn
// words of both sides are reset here already.
void EndTurn(Game& g, int16_t side) {
  (void)side;
  for (int sd = 1; sd <= 2; ++sd) {
    for (int s = 1; s <= 5; ++s) {
      core::MonsterSlot& m = core::Mon(g, sd, s);
      if (m.EffectCode != 496) {
        m.AttackLock = 0;
        for (int j = 1; j <= 5; ++j) m.AttackedSlot[j] = 0;
      }
      m.ActedThisTurn = 0;
      m.EnteredThisTurn = 0;
      m.DirectAttackThisTurn = 0;
      m.PiercingMark = 0;
      if (m.CardNumber > 0) m.TurnsInPlay = core::Store16(int64_t{m.TurnsInPlay} + 1);
    }
    for (int s = 1; s <= 5; ++s) {
      core::MagicTrapSlot& t = core::MagicTrap(g, sd, s);
      t.Placed = 0;
      t.Guard = 0;
      t.Spare = 0;
      if (t.CardNumber > 0) t.TurnsInPlay = core::Store16(int64_t{t.TurnsInPlay} + 1);
      if (t.CardNumber > 0 && t.EffectCode == 437) t.EffectParam1 = 0;
    }
  }
}

// No standby effect runs yet.
void RunStandbyPhase(Game& g, int16_t side) {
  (void)g;
  (void)side;
}

}  // namespace morvask::duel
