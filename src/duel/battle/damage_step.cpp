// The damage step of an attack that passed its gate: the values that meet,
// the comparison, the outcome by the defender's position, the battle damage
// and the monsters destroyed, removed or shielded.

#include <algorithm>
#include <initializer_list>

#include "base/numbers.h"
#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/attack_run.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/reactions/battle_triggers.h"
#include "duel/removal/battle_destruction.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

}  // namespace

// Finds a monster card that lies in the magic/trap zone attached to the given monster. The scan
// does not stop at a match, so with shields in slots 2 and 4 the answer is 4; 0 means none.
int16_t AttackRun::ShieldOf(int16_t side, int16_t monsterSlot) const {
  int16_t found = 0;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& t = MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.AttachedTo == monsterSlot && core::CardOf(g, t.CardNumber).Kind == cards::KindMonster)
      found = i;
  }
  return found;
}

// The shield's box is titled with the absorbed card that takes the blow,
// read from the magic/trap slot that holds it.
std::string AttackRun::ShieldTitle(int16_t side) const {
  // Needs ShieldSlot set, and must run before RemoveMagicTrap takes the card out of that slot.
  return core::CardName(g, MagicTrap(g, side, ShieldSlot).CardNumber) + " Shield";
}

// DestroyMonster normally runs with BattleInProgress at -1. If the protector negates the effects
// of destroyed monsters, it runs with 0 instead and DefenderRevealed is cleared for good;
// BattleInProgress returns to -1 either way. A defender beaten outright is given the attacker as
// protector, while the other calls pass the falling monster itself.
void AttackRun::DestroyLoser(int16_t side, int16_t slot, int16_t protectorSide, int16_t protectorSlot) {
  core::BattleState& b = g.Battle;
  b.BattleInProgress = -1;
  if (core::NegatesDestroyedMonsterEffects(g, protectorSide, protectorSlot)) {
    b.BattleInProgress = 0;
    DefenderRevealed = 0;
  }
  DestroyMonster(g, side, slot, 1);
  b.BattleInProgress = -1;
}

void AttackRun::DamageStep() {
  if (!Attacker().AttackName.empty()) title = Attacker().AttackName;
  Preamble();
  // The Preamble costs life points and resolves monster effects, so the duel may be over or the
  // attacker gone before any values meet.
  if (core::DuelOver(g) || !AttackerPresent()) return;
  // Counted after the Preamble: an attack declared at a monster turns into a direct one if the
  // defending side has no monsters left.
  if (directFlag == 1 || core::CountMonsters(g, D) == 0) DirectDamage();
  else MonsterBattle();
}

// Cards a player may pay for with life points in the battle (effect 699):
// the player is asked, the opponent uses it when it pays off.
void AttackRun::Preamble() {
  // The attacker's cards are handled before the defender's, and the board is settled after each
  // change, so a later decision is made on the updated board.
  const bool dOwnsPlayer = D == core::PlayerSide;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    core::MagicTrapSlot& t = MagicTrap(g, A, i);
    if (t.CardNumber <= 0 || t.AttachedTo != attackerSlot || !AttackerPresent()) continue;
    if (t.EffectCode == 54) {
      // Half of the defender's attack is rounded half to even and added to whatever modifier is
      // already there: 1900 gives 950, 1501 gives 750. Without a defender it adds 0.
      const int64_t sum = base::RoundHalfEven(DefenderPresent() ? Defender().Attack / 2.0 : 0.0) +
                          int64_t{Attacker().BattleAttackModifier};
      Attacker().BattleAttackModifier = core::StoreClamped(sum);
      SettleBoard(g, 0, 0);
    } else if (t.EffectCode == 699) {
      if (playerAttacks) {
        // The player may pay the last points, while the opponent's test below needs more than the
        // cost. With 500 points left and a cost of 500, the player is asked but the opponent does
        // not pay.
        if (g.Duel.LifePoints[A] >= t.EffectParam1) {
          if (core::AskAbout(g, t.CardNumber, "Would you like to activate this card's effect?", "Confirmation")) {
            core::LoseLifePoints(g, A, t.EffectParam1, 0, 0);
            AddClamped(Attacker().BattleAttackModifier, t.EffectParam2);
          }
          SettleBoard(g, 0, 0);
        }
      } else if (g.Duel.LifePoints[A] > t.EffectParam1 && Attacker().Position == 0 &&
                 int32_t{t.EffectParam2} + Attacker().Attack >= (DefenderPresent() ? Defender().Attack : 0)) {
        // Reached when the raised attack at least equals the defender's: 1300 + 700 against 2000
        // is enough. A defender in defence position is still measured by its attack here.
        core::Announce(g, t.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        core::LoseLifePoints(g, A, t.EffectParam1, 0, 0);
        AddClamped(Attacker().BattleAttackModifier, t.EffectParam2);
        SettleBoard(g, 0, 0);
      }
    }
  }
  // Stops as soon as the defender is gone, since the cards are matched to its slot and raise its
  // attack.
  for (int16_t i = 1; i <= core::ZoneSlots && DefenderPresent(); ++i) {
    core::MagicTrapSlot& t = MagicTrap(g, D, i);
    if (t.CardNumber <= 0 || t.EffectCode != 699 || t.AttachedTo != targetSlot) continue;
    if (dOwnsPlayer) {
      // A face-down card is not offered to the player.
      if (t.FaceDown == 0 && g.Duel.LifePoints[D] >= t.EffectParam1) {
        if (core::AskYesNo(g, "Would you like to activate this card's effect?", "Confirmation")) {
          core::LoseLifePoints(g, D, t.EffectParam1, 0, 0);
          AddClamped(Defender().BattleAttackModifier, t.EffectParam2);
        }
        SettleBoard(g, 0, 0);
      }
    } else if (g.Duel.LifePoints[D] > t.EffectParam1 && Defender().Position == 0 &&
               int32_t{t.EffectParam2} + Defender().Attack >= Attacker().Attack) {
      // The opponent pays only for a defender in attack position, because the bonus goes to attack
      // and would not help its defence.
      core::Announce(g, t.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
      core::LoseLifePoints(g, D, t.EffectParam1, 0, 0);
      AddClamped(Defender().BattleAttackModifier, t.EffectParam2);
      SettleBoard(g, 0, 0);
    }
  }
  if (core::CountMonsters(g, D) > 0 && DefenderPresent()) {
    // Each side adds the other's base attack, so two code-496 monsters do not feed on each other's
    // gain: bases of 1000 and 1500 give +1500 to the first and +1000 to the second.
    if (Attacker().EffectCode == 496) {
      core::Announce(g, AttackerCard, Whose(A) + "Monster's effect is activated!", "Effect");
      AddClamped(Attacker().BattleAttackModifier, Defender().BaseAttack);
      SettleBoard(g, 0, 0);
    }
    if (Defender().EffectCode == 496) {
      core::Announce(g, DefenderCard, Whose(D) + "Monster's effect is activated!", "Effect");
      AddClamped(Defender().BattleAttackModifier, Attacker().BaseAttack);
      SettleBoard(g, 0, 0);
    }
  }
  // An effect-349 attacker facing its Sub-Type is only announced here.
  if (Attacker().EffectCode == 349 && DefenderPresent() && Defender().SubType == Attacker().EffectParam1)
    core::Announce(g, AttackerCard, Whose(A) + "Monster's effect is activated!", "Effect");
  if (DefenderPresent()) {
    // The effect may take the defender off the field, which is why its presence is tested again
    // before the next code.
    if (Defender().EffectCode == 240) ResolveMonsterEffect(g, D, 240, targetSlot, 0);
    if (DefenderPresent() && Defender().EffectCode == 582 && Defender().Position == 0)
      ResolveMonsterEffect(g, D, 582, targetSlot, attackerSlot);
  }
}

void AttackRun::DirectDamage() {
  core::BattleState& b = g.Battle;
  if (playerAttacks) {
    core::Say(g, AttackerName() + " attacks your opponent directly!", title);
  } else {
    // This mark is kept only for the opponent's attacks: it is set here, and MonsterBattle clears
    // it.
    b.DirectAttack = -1;
    core::Say(g, AttackerName() + " attacks you directly " + "for " + core::Num(Attacker().Attack) + " damage!", title);
  }
  // No defender takes anything off, so the attacker's whole attack is passed as the damage, with 0
  // as the target slot.
  BattleTriggers(g, A, attackerSlot, Attacker().Attack, A, 0);
  AfterDirectAttack();
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    core::MagicTrapSlot& t = MagicTrap(g, A, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 590) {
      // Counts the direct attack on the first face-up code-590 card of the attacking side; the
      // break leaves further copies unchanged.
      AddClamped(t.EffectParam2, 1);
      break;
    }
  }
}

// Sets the attack marks, lets field and monster effects change the values, then fixes the
// difference and hands over to one of six outcomes by position and sign. The removal marks must be
// set before an outcome runs, and the two trigger calls and PostBattle come after it.
void AttackRun::MonsterBattle() {
  core::BattleState& b = g.Battle;
  if (!playerAttacks) b.DirectAttack = 0;
  // Both marks are written before any effect below can take a monster out of its slot.
  Defender().AttackLock = 1;
  Attacker().AttackedSlot[static_cast<size_t>(targetSlot)] = 1;
  {
    const core::MonsterSlot& a = Attacker();
    // These codes are locked here only when the target is the defending side's sole monster; with
    // two or more on the field the attacker's lock is left as it is.
    const bool locksAlone = a.EffectCode == 489 || a.EffectCode == 499 || (a.EffectCode == 706 && a.EffectParam2 == 1);
    if (locksAlone && core::CountMonsters(g, D) == 1) Attacker().AttackLock = 1;
  }

  // A field card of effect 947 helps the weaker monster its text names, the attacker first.
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  if (field.CardNumber > 0 && field.EffectCode == 947) {
    for (int16_t side : {A, D}) {
      core::MonsterSlot& me = side == A ? Attacker() : Defender();
      core::MonsterSlot& other = side == A ? Defender() : Attacker();
      // The monster's name may stand anywhere in the field card's text, and letter case does not
      // matter.
      if (me.CardNumber <= 0 || !base::ContainsNoCase(field.EffectTextParam, core::CardName(g, me.CardNumber))) continue;
      // Equal attacks get no help. The defender is compared after the attacker's help has been
      // settled, so when both are named the second may be helped in turn.
      if (!(me.Attack < other.Attack)) continue;
      core::Announce(g, field.CardNumber,
                     side == core::PlayerSide ? "The Field card's effect is Triggered by your Monster!"
                                              : "The Field card's effect is Triggered by your opponent's Monster!",
                     "Triggered Effect");
      AddClamped(me.BattleAttackModifier, field.EffectParam1);
      SettleBoard(g, 0, 0);
    }
  }
  // The help and the settling may have removed either monster, and everything below reads both.
  if (!DefenderPresent() || !AttackerPresent()) return;

  // The value the attack meets.
  const bool defence = Defender().Position != 0;
  // Any position other than 0 counts as defence.
  DefenderValue = defence ? Defender().Defense : Defender().Attack;
  // Against this attacker the lower of the two values counts, whatever the position: 1800 attack
  // and 1200 defence are met at 1200.
  if (Attacker().EffectCode == 681) DefenderValue = std::min(Defender().Attack, Defender().Defense);
  if (Defender().EffectCode == 349 && Defender().EffectParam1 == Attacker().SubType) {
    core::Announce(g, DefenderCard, Whose(D) + "monster's effect is activated!", "Effect");
    // Only the value for this comparison is raised; the defender's own attack and defence stay as
    // they are.
    AddClamped(DefenderValue, Defender().EffectParam2);
  }
  if (Defender().EffectCode == 26) {
    // The opponent's defender uses the effect without a choice; only the player may decline.
    bool used = true;
    if (playerAttacks) {
      core::ShowCard(g, DefenderCard);
      core::Say(g, "Your opponent activates this Monster's effect!", "Effect Activation");
    } else {
      used = core::AskAbout(g, DefenderCard, "Would you like to activate this Monster's effect?", "Confirmation");
      if (used) core::ShowCard(g, DefenderCard);
    }
    if (used) {
      // The modifier is replaced, not added to: an attack of 1800 writes -1800.
      Attacker().TurnAttackModifier = core::StoreClamped(-int64_t{Attacker().Attack});
      // Uses the effect up while the monster stays in its slot. The copy in defenderCode is taken
      // later and is then 0 too.
      Defender().EffectCode = 0;
      SettleBoard(g, 0, 0);
      core::ShowCard(g, 0);
    }
  }

  // Positive means the attacker wins: 1800 against 1500 gives 300, against 2000 gives -200. It
  // must come after all the changes above, since the outcomes are chosen by its sign.
  BattleDifference = core::StoreClamped(int64_t{Attacker().Attack} - DefenderValue);
  // Copied now because an outcome may empty the slots. The outcome methods rely on defenderCode
  // after the defender could be gone.
  defenderBaseAttack = Defender().BaseAttack;
  defenderBaseDefense = Defender().BaseDefense;
  defenderLevel = Defender().Level;
  attackerLevel = Attacker().Level;
  defenderCode = Defender().EffectCode;

  if (defence) {
    // The first call is made whatever the difference, the second only for a win. Piercing is
    // looked at only here, as a defender in attack position passes on the difference anyway.
    SetRemovalMarks(MarkMoment::DefenceBefore);
    if (BattleDifference > 0) SetRemovalMarks(MarkMoment::DefenceWin);
    SetPierceFlag();
    if (BattleDifference > 0) DefenceWin();
    else if (BattleDifference == 0) DefenceEven();
    else DefenceLoss();
  } else {
    SetRemovalMarks(MarkMoment::AttackBefore);
    if (BattleDifference > 0) SetRemovalMarks(MarkMoment::AttackWin);
    else if (BattleDifference == 0) SetRemovalMarks(MarkMoment::AttackEven);
    else SetRemovalMarks(MarkMoment::AttackLoss);
    if (BattleDifference > 0) AttackWin();
    else if (BattleDifference == 0) AttackEven();
    else AttackLoss();
  }
  // The cards are passed by the numbers noted earlier, so an effect-165 defender can still answer
  // after it has left its slot.
  AttackTimeTrigger(g, A, AttackerCard, attackerSlot, targetSlot);
  AttackTimeTrigger(g, D, DefenderCard, attackerSlot, targetSlot);
  PostBattle();
}

void AttackRun::DefenceWin() {
  core::Say(g, Whose(D) + "Monster is destroyed!", "Battle");
  if (core::OneOf(defenderCode, {51, 151})) ShieldSlot = ShieldOf(D, targetSlot);
  if (ShieldSlot > 0) {
    title = ShieldTitle(D);
    core::Say(g,
              Whose(D) + DefenderName() + " shields itself " +
                  "with it's absorbed creature!  It is prevented from being destroyed!",
              title);
    // The shield is used up in the monster's place. The return also skips the piercing damage and
    // AfterWinning.
    RemoveMagicTrap(g, D, ShieldSlot);
    SettleBoard(g, 1, 1);
    return;
  }
  // The opponent's attack asks right away whether the player's monster falls.
  bool survived = false;
  // In the opponent's attack this question comes before the removal marks, so a spared monster is
  // not removed by them either. In the player's attack the marks come first and the question is
  // asked only if the defender is not removed.
  if (!playerAttacks && CheckBattleDestruction(g, D, targetSlot, attackerSlot) == 0) {
    survived = true;
    core::Announce(g, DefenderCard, "Your Monster is not destroyed!", "Effect");
  }
  if (!survived) {
    if (RemoveAttackerMark) SayRemovedByMark(A, attackerSlot);
    if (RemoveDefenderMark) {
      // A removed defender does not pass through DestroyLoser or AfterDestroying, so a code-505
      // attacker gets its effect here.
      core::RemoveMonsterAndEquipment(g, D, targetSlot);
      if (AttackerPresent() && Attacker().EffectCode == 505) ResolveMonsterEffect(g, A, 505, attackerSlot, 0);
    } else {
      ClearRevealForSilencers();
      // The opponent's attack has already asked above; the short circuit keeps it from asking
      // twice. A result of -1 means the monster falls.
      if (!playerAttacks || CheckBattleDestruction(g, D, targetSlot, attackerSlot) == -1) {
        if (DefenderPresent()) {
          DestroyLoser(D, targetSlot, A, attackerSlot);
          AfterDestroying(A, attackerSlot, targetSlot, BattleOutcome::DefenceWin);
        }
      }
    }
  }
  // Applies even when the defender survived: 1800 against a defence of 1500 passes on 300.
  // Defenders of code 472 and 495 block it, and the attacker may have been removed by its own
  // mark.
  if (PierceFlag && !core::OneOf(defenderCode, {472, 495}) && AttackerPresent())
    BattleTriggers(g, A, attackerSlot, BattleDifference, A, targetSlot);
  AfterWinning(A, attackerSlot, targetSlot, BattleOutcome::DefenceWin);
}

void AttackRun::SayRemovedByMark(int16_t side, int16_t slot) {
  core::Say(g, Whose(side) + "Monster is removed from the game!", "Effect");
  core::RemoveMonsterAndEquipment(g, side, slot);
}

void AttackRun::AnnounceRemovedByMark(int16_t side, int16_t slot, int16_t card) {
  core::Announce(g, card, Whose(side) + "Monster is removed from the game!", "Triggered Effect");
  core::RemoveMonsterAndEquipment(g, side, slot);
}

// Used where a defending monster holds, so neither side falls in battle but the marks still count.
// Presence is tested because a mark can outlast its monster.
void AttackRun::RemovalsByMarks() {
  if (RemoveAttackerMark && AttackerPresent()) SayRemovedByMark(A, attackerSlot);
  if (RemoveDefenderMark && DefenderPresent()) SayRemovedByMark(D, targetSlot);
}

void AttackRun::DefenceEven() {
  core::Say(g, playerAttacks ? "The Defending monster defends!  Nothing happens!" : "Your monster defends!  Nothing happens!",
            "Battle");
  if (Attacker().EffectCode == 197) {
    const std::string amount = core::Num(Attacker().EffectParam1);
    core::Say(g,
              playerAttacks ? "Your opponent's " + DefenderName() + "'s Attack is reduced by " + amount + "!"
                            : "Your monster's Attack is reduced by " + amount + "!",
              "Effect");
    // Lowers the attack for the turn, not the defence that just held.
    AddClamped(Defender().TurnAttackModifier, -int64_t{Attacker().EffectParam1});
  }
  RemovalsByMarks();
}

// The rebound of an attack that fell short, by the attacker's code: none,
// turned back onto the defending side, or dealt by the defender (doubled by
// an effect-653 defender).
void AttackRun::Rebound() {
  // Both callers have already turned the difference positive. Code 473 passes it on as the
  // attacker's own damage, just as a win would, and the other codes pass it on from the defender.
  const int16_t code = Attacker().EffectCode;
  if (code == 472 || code == 495) return;
  if (code == 473) {
    BattleTriggers(g, A, attackerSlot, BattleDifference, A, targetSlot);
    return;
  }
  // Doubled in the field itself, so 200 becomes 400 for later readers too.
  if (defenderCode == 653) BattleDifference = core::StoreClamped(2 * int64_t{BattleDifference});
  BattleTriggers(g, D, targetSlot, BattleDifference, A, attackerSlot);
}

void AttackRun::DefenceLoss() {
  // The player's attacker of this code takes no rebound, and the difference stays negative. The
  // opponent's attacker of the same code goes through the ordinary branch.
  if (playerAttacks && Attacker().EffectCode == 197) {
    core::Say(g,
              "Your opponent's " + DefenderName() + "'s attack is reduced by " + core::Num(Attacker().EffectParam1) + "!",
              "Effect");
    AddClamped(Defender().TurnAttackModifier, -int64_t{Attacker().EffectParam1});
  } else {
    // Turns a shortfall of -200 into 200, the form Rebound expects.
    BattleDifference = core::StoreClamped(-int64_t{BattleDifference});
    core::Say(g, Whose(D) + "Monster defends!", "Battle");
    Rebound();
  }
  RemovalsByMarks();
}

void AttackRun::AttackWin() {
  core::Say(g, Whose(D) + "Monster is destroyed!", playerAttacks ? "Battle" : "Battle Result");
  if (core::OneOf(defenderCode, {51, 151})) ShieldSlot = ShieldOf(D, targetSlot);
  if (ShieldSlot > 0) {
    title = ShieldTitle(D);
    core::Say(g,
              Whose(D) + DefenderName() + " shields itself " +
                  "with it's absorbed creature!  It is prevented from being destroyed, and " + "you both lose " +
                  core::Num(BattleDifference) + (playerAttacks ? " Life Points!" : " Life Points instead!"),
              title);
    // Both sides lose the full difference, 300 each for 1800 against 1500. The shield then goes,
    // and the return leaves out the destruction and the effects of winning.
    core::LoseLifePoints(g, A, BattleDifference, 1, 1);
    core::LoseLifePoints(g, D, BattleDifference, 1, 1);
    RemoveMagicTrap(g, D, ShieldSlot);
    SettleBoard(g, 1, 1);
    return;
  }
  // Damage is settled before the destruction test, so a defender that survives does not prevent
  // it. Code 480 sends it to the attacking side, codes 472 and 495 cancel it.
  if (defenderCode == 480) {
    core::Announce(g, DefenderCard,
                   playerAttacks ? "You receive the Battle Damage instead!" : "Your opponent receives the Battle Damage instead!",
                   "Effect");
    core::LoseLifePoints(g, A, BattleDifference, 1, 0);
  } else if (!core::OneOf(defenderCode, {472, 495})) {
    BattleTriggers(g, A, attackerSlot, BattleDifference, A, targetSlot);
  }
  // Any result but -1 spares the defender, and AfterWinning is then not run, unlike in DefenceWin.
  if (CheckBattleDestruction(g, D, targetSlot, attackerSlot) != -1) {
    if (!playerAttacks) core::Announce(g, DefenderCard, "Your Monster is not destroyed!", "Effect");
    return;
  }
  if (playerAttacks) {
    if (RemoveAttackerMark) SayRemovedByMark(A, attackerSlot);
    // In the player's attack a removal ends the method here, without AfterDestroying or
    // AfterWinning.
    if (RemoveDefenderMark) {
      core::RemoveMonsterAndEquipment(g, D, targetSlot);
      if (AttackerPresent() && Attacker().EffectCode == 505) ResolveMonsterEffect(g, A, 505, attackerSlot, 0);
      return;
    }
    ClearRevealForSilencers();
    if (DefenderPresent()) {
      DestroyLoser(D, targetSlot, A, attackerSlot);
      AfterDestroying(A, attackerSlot, targetSlot, BattleOutcome::AttackWin);
    }
    AfterWinning(A, attackerSlot, targetSlot, BattleOutcome::AttackWin);
    return;
  }
  // The opponent's attacker of code 254 takes the player's monster out
  // without a cemetery and without its destruction effects.
  if (AttackerPresent() && Attacker().EffectCode == 254) {
    // The number must be read before the slot is cleared, because RemoveFromGame needs it. The
    // equipment goes first, while the monster still holds the slot it is attached to.
    const int16_t taken = core::Mon(g, D, targetSlot).CardNumber;
    core::DestroyEquipment(g, D, targetSlot);
    core::ClearMonsterSlot(g, D, targetSlot);
    core::RemoveFromGame(g, D, taken);
    AfterWinning(A, attackerSlot, targetSlot, BattleOutcome::AttackWin, true);
    return;
  }
  // The defender's mark comes before the attacker's here. A defender taken by its mark is not
  // destroyed again, but both calls at the end still run, unlike in the player's branch.
  if (RemoveDefenderMark && DefenderPresent()) AnnounceRemovedByMark(D, targetSlot, DefenderCard);
  if (RemoveAttackerMark && AttackerPresent()) AnnounceRemovedByMark(A, attackerSlot, AttackerCard);
  ClearRevealForSilencers();
  if (DefenderPresent()) DestroyLoser(D, targetSlot, A, attackerSlot);
  AfterDestroying(A, attackerSlot, targetSlot, BattleOutcome::AttackWin);
  AfterWinning(A, attackerSlot, targetSlot, BattleOutcome::AttackWin);
}

// The attacker's half of a draw. A mark on the attacker replaces its destruction and ends this
// half; a mark on the defender takes effect before the attacker is destroyed, and the defender's
// side is then treated as the winner.
void AttackRun::EvenAttackerFalls() {
  if (CheckBattleDestruction(g, A, attackerSlot, targetSlot) != -1) return;
  if (RemoveAttackerMark) {
    core::RemoveMonsterAndEquipment(g, A, attackerSlot);
    return;
  }
  ClearRevealForSilencers();
  if (RemoveDefenderMark && DefenderPresent()) AnnounceRemovedByMark(D, targetSlot, DefenderCard);
  if (AttackerPresent()) {
    DestroyLoser(A, attackerSlot, A, attackerSlot);
    AfterDestroying(D, targetSlot, attackerSlot, BattleOutcome::Even);
    AfterWinning(D, targetSlot, attackerSlot, BattleOutcome::Even);
  }
}

void AttackRun::EvenDefenderFalls() {
  // The defender's half mirrors the attacker's, and the attacking side is treated as the winner.
  // Only the player is told that a monster survived.
  if (CheckBattleDestruction(g, D, targetSlot, attackerSlot) != -1) {
    if (!playerAttacks) core::Announce(g, DefenderCard, "Your Monster is not destroyed!", "Effect");
    return;
  }
  if (RemoveDefenderMark) {
    core::RemoveMonsterAndEquipment(g, D, targetSlot);
    return;
  }
  if (RemoveAttackerMark && AttackerPresent()) AnnounceRemovedByMark(A, attackerSlot, AttackerCard);
  if (DefenderPresent()) {
    DestroyLoser(D, targetSlot, D, targetSlot);
    AfterDestroying(A, attackerSlot, targetSlot, BattleOutcome::Even);
    AfterWinning(A, attackerSlot, targetSlot, BattleOutcome::Even);
  }
}

// Equal values in attack position: both monsters are tested for
// destruction, and no life points are lost.
void AttackRun::AttackEven() {
  // An attacker of this code does not fall in a draw, so only the defender is tested.
  const bool holds = Attacker().EffectCode == 197;
  if (playerAttacks) {
    core::Say(g, holds ? "Your opponent's Monster is destroyed!" : "Both monsters are destroyed!", "Battle");
    // In both branches the player's monster is tested first: it is the attacker here and the
    // defender in the other branch. The second half still runs when the first one spared its
    // monster.
    if (!holds) EvenAttackerFalls();
    EvenDefenderFalls();
  } else {
    core::Say(g, holds ? "Your monster is destroyed!" : "Both monsters are destroyed!  No Life Points are lost!", "Battle");
    EvenDefenderFalls();
    if (!holds) EvenAttackerFalls();
  }
}

void AttackRun::AttackLoss() {
  // An attacker of this code that falls short is neither destroyed nor costs life points.
  if (Attacker().EffectCode == 197) return;
  // From here on the difference is the positive shortfall: 1500 against 1800 gives 300.
  BattleDifference = core::StoreClamped(-int64_t{BattleDifference});
  core::Say(g, Whose(A) + "Monster is destroyed!", "Battle");
  if (core::OneOf(Attacker().EffectCode, {51, 151})) ShieldSlot = ShieldOf(A, attackerSlot);
  if (ShieldSlot > 0) {
    title = ShieldTitle(A);
    core::Say(g,
              Whose(A) + AttackerName() + " shields itself " +
                  "with it's absorbed creature!  It is prevented from being destroyed, and " + "you both lose " +
                  core::Num(BattleDifference) + " Life Points instead!",
              title);
    if (playerAttacks) {
      core::LoseLifePoints(g, D, BattleDifference, 1, 1);
      SettleBoard(g, 1, 1);
    } else {
      core::LoseLifePoints(g, A, BattleDifference, 1, 1);
      core::LoseLifePoints(g, D, BattleDifference, 1, 1);
      RemoveMagicTrap(g, A, ShieldSlot);
      SettleBoard(g, 1, 1);
      return;
    }
  }
  // Must come before the attacker can leave its slot, because Rebound reads its code. The damage
  // therefore also counts when the attacker turns out to survive.
  Rebound();
  if (CheckBattleDestruction(g, A, attackerSlot, targetSlot) != -1) {
    if (!playerAttacks) core::Announce(g, AttackerCard, "Your opponent's Monster is not destroyed!", "Effect");
    return;
  }
  // The defender's removal comes first, so the code-505 test below has to check that the defender
  // is still there.
  if (RemoveDefenderMark && DefenderPresent()) SayRemovedByMark(D, targetSlot);
  if (RemoveAttackerMark) {
    core::RemoveMonsterAndEquipment(g, A, attackerSlot);
    if (DefenderPresent() && Defender().EffectCode == 505) ResolveMonsterEffect(g, D, 505, targetSlot, 0);
    // The defender's side is still treated as the winner, though the attacker was removed and not
    // destroyed; the return skips DestroyLoser and AfterDestroying.
    AfterWinning(D, targetSlot, attackerSlot, BattleOutcome::DefenderWins, true);
    return;
  }
  ClearRevealForSilencers();
  if (AttackerPresent()) {
    // The falling attacker is passed as its own protector, so its own slot decides whether its
    // destruction effects are negated, not the winning defender's.
    DestroyLoser(A, attackerSlot, A, attackerSlot);
    AfterDestroying(D, targetSlot, attackerSlot, BattleOutcome::DefenderWins);
    AfterWinning(D, targetSlot, attackerSlot, BattleOutcome::DefenderWins);
  }
}

}  // namespace morvask::duel
