/*
 * Turns a click on one of the player's own monsters into an action that depends on the phase. In
 * phases 3 and 5 the monster completes a waiting effect or uses its own ability; in phase 4 it
 * attacks, or serves a code that waits for it. What waits is kept in g.Targeting: a click that
 * needs another one stores a code and a slot there and returns, and the next click reads them. The
 * board is settled at the end, except after code 81 is completed or when the slot is empty.
 */
#include "duel/actions/own_monster_click.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/actions/action_helpers.h"
#include "duel/actions/own_monster_abilities.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/actions/targeting.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

core::MonsterSlot& Own(Game& g, int16_t slot) { return core::Mon(g, core::PlayerSide, slot); }

bool IsAttackSacrificeCode(int16_t code) { return code == 120 || code == 59 || code == 708; }

// Code 81 in the battle phase: both players lose the chosen monster's
// attack, then the monster is destroyed. False when the click is over.
bool CompleteMutualDamage(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  if (m.FaceDown != 0) {
    core::Say(g, "That target is illegal.", "Can't");
    return true;
  }
  // The attack is copied before the monster is destroyed, and both sides lose the same amount: an
  // attack of 1800 costs each player 1800.
  const int16_t amount = m.Attack;
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  core::LoseLifePoints(g, core::PlayerSide, amount, 1, 0);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
  return false;
}

// Codes 120, 59 and 708: the sacrifice a monster needs before it may attack.
void CompleteAttackSacrifice(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  // EffectChoice holds the slot of the monster that wants to attack, put there by DeclareAttack.
  // Choosing it is refused with the code still armed, so another monster can be clicked; answering
  // No below drops the wait.
  if (slot == t.EffectChoice) {
    core::Say(g, "You cannot sacrifice that monster to itself.", "Can't");
    return;
  }
  if (!core::AskYesNo(g, "Would you like to sacrifice this monster?", "Confirmation")) {
    t.PendingEffect = 0;
    return;
  }
  SacrificeMonster(g, core::PlayerSide, slot, 1);
  t.SelectionRemaining -= 1;
  if (t.SelectionRemaining > 0) return;
  const int16_t attacker = t.EffectChoice;
  // The attacker is looked up again after the sacrifice, and an empty slot gets no permission.
  if (attacker >= 1 && attacker <= core::ZoneSlots && Own(g, attacker).CardNumber > 0) {
    core::MonsterSlot& a = Own(g, attacker);
    core::Say(g, "Your " + core::CardName(g, a.CardNumber) + " can now attack during this turn!", "Effect");
    // This mark is what DeclareAttack tests for the three codes. The player has to click the
    // attacker again, and that click passes without another sacrifice.
    a.EffectParam3 = 1;
  }
  t.PendingEffect = 0;
}

bool AskDirect(Game& g, const char* question) { return core::AskYesNo(g, question, "Confirmation"); }

// Whether the monster goes for the life points by a rule of its own (each
// test may ask the player).
bool ChoosesDirectAttack(Game& g, int16_t slot) {
  core::MonsterSlot& m = Own(g, slot);
  bool direct = false;
  if (OfferDirectAttack(g, core::PlayerSide, slot)) direct = true;
  if (m.DirectAttackThisTurn == 1 && AskDirect(g, "This monster can attack your opponent directly.  Would you like to?"))
    direct = true;
  if ((m.EffectCode == 101 || m.EffectCode == 538) &&
      AskDirect(g, "This Monster can attack your opponent directly.  Would you like to?"))
    direct = true;
  if (m.EffectCode == 150) {
    // One opposing monster of either main type named by the two parameters closes the way. With no
    // such monster, an empty field included, the player is asked.
    bool open = true;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& o = core::Mon(g, core::OpponentSide, s);
      if (o.CardNumber > 0 && (o.MainType == m.EffectParam1 || o.MainType == m.EffectParam2)) open = false;
    }
    if (open) direct = AskDirect(g, "This monster can attack your opponent directly.  Would you like to?");
  }
  if (m.EffectCode == 128 || m.EffectCode == 380) {
    g.Duel.FoundSlot = 0;
    // Codes 128 and 380 need the named card to be absent from the opponent's zone, while 418 to
    // 421 below need theirs to be present in the player's own.
    if (!HasMagicTrapCard(g, core::OpponentSide, m.EffectParam1) &&
        AskDirect(g, "This Monster can attack your opponent directly.  Would you like to?"))
      direct = true;
  }
  if (m.EffectCode >= 418 && m.EffectCode <= 421) {
    g.Duel.FoundSlot = 0;
    if (HasMagicTrapCard(g, core::PlayerSide, m.EffectParam2) &&
        AskDirect(g, "This Monster can attack your opponent directly.  Would you like to?"))
      direct = true;
  }
  if (m.EffectCode == 487) direct = true;
  return direct;
}

// The attack declaration of the clicked monster.
void DeclareAttack(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  if (m.FaceDown == 1 && m.TurnsInPlay == 0) {
    core::Say(g, "That monster cannot attack this turn.", "Can't");
    return;
  }
  bool mayAttack = m.AttackLock == 0;
  if (m.FaceDown == 1 || (m.Position != 0 && m.EffectCode != 319)) mayAttack = false;
  // EffectParam3 counts this monster's direct attacks and EffectParam1 is their limit, which lifts
  // the lock set by the previous one. With a limit of 2, counts 0 and 1 pass here; at 2 the
  // ordinary lock applies.
  if (m.EffectCode == 189 && m.EffectParam3 < m.EffectParam1) mayAttack = true;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, s);
    if (c.CardNumber > 0 && c.FaceDown == 0 && c.EffectCode == 590 && c.EffectParam2 < 2) mayAttack = true;
  }
  if (!mayAttack) return;
  // An opponent's code-33 monster holding this one back.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& o = core::Mon(g, core::OpponentSide, s);
    if (o.CardNumber > 0 && o.EffectCode == 33 && o.EffectParam3 == slot) mayAttack = false;
  }
  // The call with false tests whether the cost can be met; the one with true further down pays it.
  // A monster that fails CanAttack is therefore turned away before anything is paid.
  if (!PayAttackCost(g, core::PlayerSide, slot, false) || !CanAttack(g, core::PlayerSide, slot)) {
    core::Say(g, "That monster cannot attack.", "Can't");
    return;
  }
  // The cost is paid now, before the remaining tests.
  PayAttackCost(g, core::PlayerSide, slot, true);
  if (IsAttackSacrificeCode(m.EffectCode)) {
    if (m.EffectParam3 != 0) {
      mayAttack = true;
    } else {
      if (core::AskYesNo(g, std::string("This monster cannot attack unless you sacrifice a monster. ") + "Would you like to?",
                         "Confirmation")) {
        core::Say(g, "Choose a monster to sacrifice.", "Effect");
        // The armed code sends the next battle-phase click to CompleteAttackSacrifice, which finds
        // the attacker's slot in EffectChoice.
        t.PendingEffect = m.EffectCode;
        t.SelectionRemaining = 1;
        t.EffectChoice = slot;
      }
      // The attack is declared again once the sacrifice is made.
      mayAttack = false;
    }
  }
  if (!mayAttack) return;
  const bool direct = ChoosesDirectAttack(g, slot);
  // An empty opposing field makes the attack direct whatever was answered. The lock is set before
  // the battle starts, so the monster is already marked as having attacked while it runs.
  if (core::CountMonsters(g, core::OpponentSide) == 0 || direct) {
    t.DeclaredAttackerSlot = slot;
    if (m.EffectCode == 482) {
      // A TurnMark of 2 drops to 1 and then meets the next test, so 0, 1 and 2 all end with the
      // lock at 4. Any value but 0 fails the lock test of a later declaration.
      if (m.TurnMark == 2) m.TurnMark = 1;
      if (m.TurnMark == 0 || m.TurnMark == 1) m.AttackLock = 4;
    } else {
      m.AttackLock = 1;
    }
    PlayerAttack(g, slot, 0, 1);
    // The slot is read again because the battle may have changed it; the attack is counted only if
    // a monster with code 189 is there.
    if (Own(g, slot).EffectCode == 189) Own(g, slot).EffectParam3 += 1;
    return;
  }
  core::Say(g, "Choose a target to attack.", "Choose");
  t.PendingEffect = 0;
  // The attacker is remembered for the click on an opponent's monster. Its lock is not set yet, as
  // no attack has been made.
  t.ChoosingAttackTarget = 1;
  t.DeclaredAttackerSlot = slot;
  SettleBoard(g, 1, 0);
}

}  // namespace

void CompleteOnOwnMonster(Game& g, int16_t& slot) {
  if (CompletePendingEffect(g, SlotChoice::OwnMonster, slot)) return;
  // A card that has a second stage, only not on the player's own monsters,
  // was aimed at the wrong card: the wait stays for a right one.
  if (FindCompletion(g.Targeting.PendingEffect) != nullptr) RefuseTarget(g, "That target is invalid.");
  else core::Say(g, "This effect not yet implemented.", "Not Implemented");
}

bool OwnMonsterBattleClick(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const core::DuelState& d = g.Duel;
  // A turn count of 1 is refused and 2 passes. The rule comes before the waiting codes, so neither
  // 81 nor an attack sacrifice can be completed in that turn.
  if (d.StartingPlayer == core::PlayerSide && d.TurnCount[core::PlayerSide] < 2) {
    core::Say(g, "The first player cannot attack during the first turn.", "Can't");
    return true;
  }
  if (t.PendingEffect == 81 && !CompleteMutualDamage(g, slot)) return false;
  if (IsAttackSacrificeCode(t.PendingEffect)) {
    CompleteAttackSacrifice(g, slot);
    return true;
  }
  DeclareAttack(g, slot);
  return true;
}

void RunOwnMonsterClick(Game& g, int16_t& slot) {
  core::DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  if (slot < 1 || slot > core::ZoneSlots || Own(g, slot).CardNumber <= 0) return;
  if (d.PlayerPhase == 3 || d.PlayerPhase == 5) {
    // The monster is asked whether it may be affected only when something
    // waits for it: a monster clicked for its own ability is not a target.
    if (t.PendingEffect > 0 && MayAffectMonster(g, core::PlayerSide, slot, EffectSourceKind(g))) {
      CompleteOnOwnMonster(g, slot);
    } else if (Own(g, slot).CardNumber > 0) {
      const core::MonsterSlot& m = Own(g, slot);
      // A monster whose TurnMark is set, or that lies face down, is not offered its ability.
      if (m.EffectCode > 0 && m.TurnMark == 0 && m.FaceDown == 0) UseOwnMonsterAbility(g, slot);
    }
  } else if (d.PlayerPhase == 4) {
    if (!OwnMonsterBattleClick(g, slot)) return;
    SettleBoard(g, 0, 0);
  }
  // The preview and the hand text are brought back to the selected hand card, since the click may
  // have changed the hand or shown another card.
  core::ShowCardPreview(g, core::SelectedHandCard(g));
  ShowHandText(g);
  SettleBoard(g, 0, 0);
}

}  // namespace morvask::duel
