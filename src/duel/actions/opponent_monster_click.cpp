// A left click on one of the opponent's monsters: first the declared
// attack's target, then the waiting effect, each with its own tests.

#include "duel/actions/opponent_monster_click.h"

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/actions/targeting.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"

namespace morvask::duel {

namespace {

using core::Mon;

// The declared attack gets its target: the attacker is marked and locked
// first, then the attack runs, then what the attacker counts for it.
void GiveAttackItsTarget(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  const int16_t attacker = t.DeclaredAttackerSlot;
  if (!IsInZone(attacker) || Mon(g, core::PlayerSide, attacker).CardNumber <= 0) return;
  if (!CanBeAttacked(g, core::OpponentSide, slot)) {
    core::Say(g, "That Monster cannot be attacked.", "Can't");
    return;
  }
  core::MonsterSlot& a = Mon(g, core::PlayerSide, attacker);
  a.ActedThisTurn = 1;
  SettleBoard(g, 1, 0);
  if (a.EffectCode == 482) {
    if (a.TurnMark == 0 || a.TurnMark == 1) a.AttackLock = 3;
    else if (a.TurnMark == 2) a.TurnMark = 1;
  } else if (a.EffectCode != 489 && a.EffectCode != 499 && a.EffectCode != 706) {
    a.AttackLock = 1;
  }
  if (a.AttackedSlot[static_cast<size_t>(slot)] != 0) {
    core::Say(g, "You have already attacked that Monster.", "Can't");
    return;
  }
  PlayerAttack(g, attacker, slot, 0);
  core::MonsterSlot& after = Mon(g, core::PlayerSide, attacker);
  if (after.CardNumber > 0 && after.EffectCode == 189) AddClamped(after.EffectParam3, 1);
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, i);
    if (c.CardNumber > 0 && c.FaceDown == 0 && c.EffectCode == 590) {
      AddClamped(c.EffectParam2, 1);
      break;
    }
  }
  if (after.CardNumber <= 0) return;
  if (after.EffectCode == 181 || after.EffectCode == 355 || after.EffectCode == 420) {
    SetBattlePosition(g, core::PlayerSide, attacker, 1, 0);
    SettleBoard(g, 1, 0);
  } else if (after.EffectCode == 477) {
    after.BaseAttack = 0;
    SettleBoard(g, 1, 0);
  }
}

// The hand card at the selection, for the closing preview.
int16_t SelectedCard(const Game& g) {
  const int16_t i = g.Targeting.SelectedHandIndex;
  if (i < 1 || i > g.Duel.HandCount[core::PlayerSide] || i > core::HandCapacity) return 0;
  return g.Duel.Hand[core::PlayerSide][static_cast<size_t>(i)];
}

}  // namespace

void RunOpponentMonsterClick(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  if (IsInZone(slot) && Mon(g, core::OpponentSide, slot).CardNumber > 0) {
    if (t.ChoosingAttackTarget == 1) GiveAttackItsTarget(g, slot);
    // The monster's own protections act on every click on it.
    if (Mon(g, core::OpponentSide, slot).CardNumber > 0 && !core::DuelOver(g) &&
        MayAffectMonster(g, core::OpponentSide, slot, EffectSourceKind(g)) && t.PendingEffect > 0) {
      // A waiting card that is never aimed at an opponent's monster is told
      // so, and the opponent gets no window against a click that targets nothing.
      const CompletionRow* row = FindCompletion(t.PendingEffect);
      if (row != nullptr && row->onOpponentMonster == nullptr) {
        RefuseTarget(g, "That target is invalid.");
        core::ShowCardPreview(g, SelectedCard(g));
        return;
      }
      ReactionWindow(g, core::OpponentSide, WaitingCardKind(g), 0);
      if (g.Duel.NegatedFlag != 0) {
        SpendWaitingCard(g, KeepSelection);
        t.PendingEffect = 0;
      } else if (!CompletePendingEffect(g, SlotChoice::OpponentMonster, slot)) {
        core::Say(g, "This effect not yet implemented.", "Can't");
      }
    }
  }
  core::ShowCardPreview(g, SelectedCard(g));
}

}  // namespace morvask::duel
