#pragma once
// What the two set-card answer routines share: the answering pass over the
// own magic/trap slots and the answers that pick monsters or cards.

#include <cstdint>

#include "game/game.h"

namespace morvask::duel {

struct AttackAnswerPass {
  Game& g;
  int16_t own;  // the answering side
  int16_t other;  // the attacking side
  int16_t attackerSlot;
  int16_t& targetSlot;

  bool AttackerPresent() const;
  // Carries out a destruction or return on behalf of the answering side;
  // the acting side is the side whose turn it is again afterwards.
  template <class Action>
  void ActingForOwnSide(Action action) {
    g.Duel.ActingSide = own;
    action();
    g.Duel.ActingSide = g.Duel.WhoseTurn;
  }
};

// Whether the chained window cancelled the answer.
inline bool Negated(const Game& g) { return g.Duel.NegatedFlag != 0; }

// The answers that pick monsters or cards. Each returns true when the card
// of that slot was put to use (for the opponent, whether the pass ends is
// told by `endsPass`).
bool PlayerDestroysStrongest(AttackAnswerPass& p, int16_t slot);     // 111
bool PlayerTurnsAttackAround(AttackAnswerPass& p, int16_t slot);     // 255
bool PlayerSacrificesAndPoisons(AttackAnswerPass& p, int16_t slot);  // 248
bool PlayerMovesAttackToNamed(AttackAnswerPass& p, int16_t slot);    // 217
bool PlayerDiscardsToDestroy(AttackAnswerPass& p, int16_t slot);     // 542
bool PlayerMovesAttackToOwn(AttackAnswerPass& p, int16_t slot);      // 137
bool OpponentDestroysStrongest(AttackAnswerPass& p, int16_t slot);   // 111, always ends the pass
// 217: true when used and not negated, which ends the pass.
bool OpponentMovesAttackToNamed(AttackAnswerPass& p, int16_t slot);
void OpponentDiscardsToDestroy(AttackAnswerPass& p, int16_t slot);   // 542

}  // namespace morvask::duel
