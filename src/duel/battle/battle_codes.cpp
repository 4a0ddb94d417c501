// The effect codes the damage step tests on the two battling monsters and on
// the cards attached to them, by the moment at which they apply: the
// removal marks, piercing, what follows a direct attack, a destruction and a
// win, and the defender's effects after the battle.

#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "duel/battle/attack_run.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

// One row of the removal marks: whose code ('A' the attacker, 'D' the
// defender, 'E' either), the code, and the marks it sets ('D' the
// defender's, 'A' the attacker's, 'B' both).
struct MarkRule {
  char who;
  int16_t code;
  char marks;
};

using Rules = std::initializer_list<MarkRule>;

// The player's attack and the opponent's attack test the codes in their own orders.
Rules MarkRules(MarkMoment moment, bool playerAttacks) {
  // The lists are static because an initializer_list does not own its elements. Copies returned
  // from here point into the static arrays; with local lists they would dangle as soon as the
  // function returned.
  static const Rules playerDefenceBefore = {{'E', 36, 'B'},  {'A', 354, 'D'}, {'D', 354, 'A'}, {'A', 505, 'D'},
                                            {'D', 505, 'A'}, {'A', 510, 'B'}, {'D', 510, 'B'}};
  // The lists of the two sides differ in their rows as well as in their order. Code 354, for one,
  // is tested at this moment only when the player attacks, so a change to one list does not carry
  // over to the other.
  static const Rules opponentDefenceBefore = {{'E', 36, 'B'}, {'D', 510, 'B'}, {'A', 510, 'B'}, {'A', 505, 'D'}};
  static const Rules playerDefenceWin = {{'A', 551, 'D'}, {'D', 551, 'B'}};
  static const Rules opponentDefenceWin = {{'A', 551, 'D'}, {'D', 722, 'B'}};
  static const Rules playerAttackBefore = {{'E', 36, 'B'},  {'A', 354, 'D'}, {'D', 354, 'A'}, {'A', 510, 'B'},
                                           {'D', 510, 'B'}};
  static const Rules opponentAttackBefore = {{'E', 36, 'B'}, {'D', 510, 'B'}, {'A', 510, 'B'}};
  static const Rules attackWin = {{'A', 505, 'D'}, {'A', 551, 'D'}, {'D', 722, 'B'}};
  static const Rules playerEven = {{'A', 505, 'D'}, {'D', 505, 'A'}, {'A', 551, 'D'},
                                   {'D', 551, 'A'}, {'A', 722, 'B'}, {'D', 722, 'B'}};
  static const Rules opponentEven = {{'A', 505, 'D'}, {'D', 505, 'A'}, {'A', 551, 'D'}, {'D', 551, 'A'},
                                     {'D', 354, 'A'}, {'A', 354, 'D'}, {'D', 722, 'B'}, {'A', 722, 'B'},
                                     {'E', 36, 'B'},  {'D', 510, 'B'}, {'A', 510, 'B'}};
  static const Rules playerLoss = {{'D', 505, 'A'}, {'D', 551, 'A'}, {'E', 36, 'B'},
                                   {'A', 510, 'B'}, {'D', 510, 'B'}, {'A', 722, 'B'}};
  static const Rules opponentLoss = {{'D', 505, 'A'}, {'D', 551, 'A'}, {'A', 722, 'B'},
                                     {'E', 36, 'B'},  {'D', 510, 'B'}, {'A', 510, 'B'}};
  switch (moment) {
    // Each moment picks the list of the attacking side, except AttackWin, which both sides share.
    case MarkMoment::DefenceBefore: return playerAttacks ? playerDefenceBefore : opponentDefenceBefore;
    case MarkMoment::DefenceWin: return playerAttacks ? playerDefenceWin : opponentDefenceWin;
    case MarkMoment::AttackBefore: return playerAttacks ? playerAttackBefore : opponentAttackBefore;
    case MarkMoment::AttackWin: return attackWin;
    case MarkMoment::AttackEven: return playerAttacks ? playerEven : opponentEven;
    case MarkMoment::AttackLoss: return playerAttacks ? playerLoss : opponentLoss;
  }
  return {};
}

// Whether the monster carries a card that lets its damage pass defence
// position (a monster of code 747 never does by this test).
bool HasEquipEffect(Game& g, int16_t side, int16_t slot) {
  const core::MonsterSlot& m = Mon(g, side, slot);
  // Code 747 is excluded from this test alone; SetPierceFlag can still find another reason for
  // such a monster.
  if (m.CardNumber <= 0 || m.EffectCode == 747) return false;
  for (int16_t s : {side, core::OtherSide(side)}) {
    // A card on the monster's own side stores the plain slot, one on the other side the slot plus
    // 6. For a monster in slot 3 the loop looks for 3 on its own side and for 9 across the field.
    const int16_t attachedTo = s == side ? slot : static_cast<int16_t>(slot + 6);
    for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
      const core::MagicTrapSlot& t = MagicTrap(g, s, i);
      if (t.CardNumber > 0 && t.AttachedTo == attachedTo &&
          core::OneOf(t.EffectCode, {182, 183, 355, 382, 435, 478, 511, 573, 583, 895}))
        return true;
    }
  }
  return false;
}

}  // namespace

void AttackRun::SetRemovalMarks(MarkMoment moment) {
  // Marks are only ever set here, never cleared, so those of an earlier moment of the same attack
  // remain. When the player's attacker has code 551, for example, the DefenceWin list sets
  // RemoveDefenderMark and leaves RemoveAttackerMark as it was.
  for (const MarkRule& rule : MarkRules(moment, playerAttacks)) {
    bool applies = false;
    int16_t askSide = 0;
    int16_t askCard = 0;
    const bool attackerHas = AttackerPresent() && Attacker().EffectCode == rule.code;
    const bool defenderHas = DefenderPresent() && Defender().EffectCode == rule.code;
    // For an 'E' row the attacker is tested first. If both monsters have the code, the row still
    // applies once, with the attacker's card as the one to ask about.
    if (rule.who == 'A' || rule.who == 'E') {
      if (attackerHas) applies = true, askSide = A, askCard = Attacker().CardNumber;
    }
    if (!applies && (rule.who == 'D' || rule.who == 'E')) {
      if (defenderHas) applies = true, askSide = D, askCard = Defender().CardNumber;
    }
    if (!applies) continue;
    // The player's own effect-510 monster asks first; the opponent's always acts.
    if (rule.code == 510 && askSide == core::PlayerSide &&
        !core::AskAbout(g, askCard, "Would you like to activate this card's effect?", "Confirmation"))
      continue;
    if (rule.marks == 'D' || rule.marks == 'B') RemoveDefenderMark = true;
    if (rule.marks == 'A' || rule.marks == 'B') RemoveAttackerMark = true;
  }
}

void AttackRun::SetPierceFlag() {
  const core::MonsterSlot& a = Attacker();
  // Code 382 pierces by itself only while its EffectParam2 is 1, and its PiercingMark is not
  // consulted. Other codes outside the list can still pierce through the mark.
  if (core::OneOf(a.EffectCode, {182, 355, 478, 511, 583}) || (a.EffectCode == 382 && a.EffectParam2 == 1)) PierceFlag = true;
  else if (a.EffectCode != 382 && a.PiercingMark == 1) PierceFlag = true;
  // This loop looks only at the attacking side's own cards and is the one place where code 572
  // counts. HasEquipEffect then searches both sides with a different list, so a code belongs in
  // the list that matches where its card may lie.
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& t = MagicTrap(g, A, i);
    if (t.CardNumber > 0 && t.AttachedTo == attackerSlot && core::OneOf(t.EffectCode, {183, 435, 572, 573})) PierceFlag = true;
  }
  if (!PierceFlag && HasEquipEffect(g, A, attackerSlot)) PierceFlag = true;
  if (!PierceFlag && core::PiercesBesideSubTypeLeader(g, A, attackerSlot)) PierceFlag = true;
}

void AttackRun::AfterDirectAttack() {
  // The attacker may have left the field by now, and an empty slot has no effect to follow the
  // attack.
  if (!AttackerPresent()) return;
  core::MonsterSlot& a = Attacker();
  switch (a.EffectCode) {
    case 181:
    case 355:
    case 420:
      // The attacker is turned to position 1 first, then EffectParam1 is set, and the board is
      // settled last so that it sees both changes.
      SetBattlePosition(g, A, attackerSlot, 1, 0);
      Attacker().EffectParam1 = 2;
      SettleBoard(g, 1, 0);
      break;
    case 477:
      a.BaseAttack = 0;
      SettleBoard(g, 1, 0);
      break;
    case 489:
    case 499:
      // The lock is set only if the defending side has no monsters; after a direct attack past
      // existing monsters, these codes leave it alone.
      if (core::CountMonsters(g, D) == 0) a.AttackLock = 1;
      break;
    case 706:
      // Its mark to attack every monster this turn is EffectParam2; the
      // opponent's locks only while it is set.
      if (core::CountMonsters(g, D) == 0 && (playerAttacks || a.EffectParam2 == 1)) a.AttackLock = 1;
      break;
    // The gain is permanent and adds up. With EffectParam1 200, a BaseAttack of 1000 becomes 1200
    // after one direct attack and 1400 after two.
    case 892: AddClamped(a.BaseAttack, a.EffectParam1); break;
    default: break;
  }
}

void AttackRun::AfterDestroying(int16_t winnerSide, int16_t winnerSlot, int16_t loserSlot, BattleOutcome outcome) {
  // The winner can itself have been removed by the battle, and then nothing follows.
  if (!IsInZone(winnerSlot) || Mon(g, winnerSide, winnerSlot).CardNumber <= 0) return;
  core::BattleState& b = g.Battle;
  const int16_t code = Mon(g, winnerSide, winnerSlot).EffectCode;
  if (winnerSide == A && outcome == BattleOutcome::DefenceWin && core::OneOf(code, {503, 865, 866})) {
    // The opponent's three effects all take the destroyed monster's full attack.
    if (code == 503 || !playerAttacks) b.BattleDamage = defenderBaseAttack;
    else if (code == 865) b.BattleDamage = core::HalfToEven(defenderBaseAttack);
    else b.BattleDamage = core::HalfToEven(defenderBaseDefense);
    ResolveMonsterEffect(g, A, code, winnerSlot, 0);
  }
  // The winner is looked up again because the effect just resolved may have changed its slot. Code
  // 399 counts its victories in EffectParam2, and an even battle does not count.
  if (outcome != BattleOutcome::Even && IsInZone(winnerSlot) && Mon(g, winnerSide, winnerSlot).EffectCode == 399)
    AddClamped(Mon(g, winnerSide, winnerSlot).EffectParam2, 1);
  if (Mon(g, winnerSide, winnerSlot).CardNumber <= 0) return;
  const int16_t union_ = core::AttachedUnionBattleEffect(g, winnerSide, winnerSlot);
  if (union_ == 650 || union_ == 652) {
    ResolveMonsterEffect(g, winnerSide, union_, winnerSlot, loserSlot);
    // The pending slot is cleared so that it does not carry over from this effect into the next
    // one.
    g.Targeting.PendingMagicTrapSlot = 0;
  }
}

void AttackRun::AfterWinning(int16_t winnerSide, int16_t winnerSlot, int16_t loserSlot, BattleOutcome outcome,
                             bool onlyStandingLoss) {
  if (!IsInZone(winnerSlot) || Mon(g, winnerSide, winnerSlot).CardNumber <= 0) return;
  core::MonsterSlot& w = Mon(g, winnerSide, winnerSlot);
  const int16_t code = w.EffectCode;
  // This loss is the one result that also applies when onlyStandingLoss is set, so it comes before
  // that test. A BaseAttack of 1900 with EffectParam1 200 drops to 1700 after a win and stays at
  // 1900 after an even battle.
  if (code == 345) {
    if (outcome != BattleOutcome::Even) AddClamped(w.BaseAttack, -int64_t{w.EffectParam1});
    return;
  }
  if (onlyStandingLoss) return;
  switch (code) {
    case 358:
    case 579:
    case 723: ResolveMonsterEffect(g, winnerSide, code, winnerSlot, loserSlot); break;
    case 778:
      // The level of the monster it beat, taken before that monster left.
      g.Targeting.EffectChoiceValue = winnerSide == A ? defenderLevel : attackerLevel;
      ResolveMonsterEffect(g, winnerSide, 778, winnerSlot, loserSlot);
      break;
    case 835:
    case 836:
    case 840:
    case 841:
    // These codes only leave a mark on the winner; no effect is resolved for them at this point.
    case 843: w.EffectParam3 = 1; break;
    default: break;
  }
}

void AttackRun::PostBattle() {
  const std::string text = Whose(D) + "Monster's effect is activated!";
  if (DefenderPresent() && Defender().EffectCode == 514) {
    // The monster is moved to attack position whatever the result, provided it survived the
    // battle.
    Defender().Position = 0;
    SettleBoard(g, 1, 0);
    core::Announce(g, Defender().CardNumber, text, "Effect");
  }
  const cards::CardRecord& record = core::CardOf(g, DefenderCard);
  // Uses the remembered card and its record, so the attacking side loses life points even if the
  // defender was destroyed. It applies only if this attack turned the monster face-up.
  if (DefenderCard > 0 && record.EffectCode == 657 && DefenderRevealed == 1) {
    core::Announce(g, DefenderCard, text, "Effect");
    core::LoseLifePoints(g, A, record.EffectParam1, 1, 0);
  }
  // Destroys the defender only if it stands in attack position at this point; in defence position
  // it stays.
  if (DefenderPresent() && Defender().EffectCode == 582 && Defender().Position == 0) {
    core::Announce(g, Defender().CardNumber, text, "Effect");
    DestroyMonster(g, D, targetSlot, 0);
  }
}

void AttackRun::ClearRevealForSilencers() {
  if (!AttackerPresent()) return;
  const int16_t code = Attacker().EffectCode;
  // A count of 1 is the attacker itself. Clearing the flag stops the reverse effect in
  // EndOfAttack, and also the code 657 loss if PostBattle runs afterwards.
  if ((code == 461 && core::CountMonsters(g, A) == 1) || code == 890) DefenderRevealed = 0;
}

}  // namespace morvask::duel
