// One attack of either side from its announcement to the gate of the damage
// step, and the end of the attack that closes every attack.

#include "core/announcements.h"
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
#include "duel/reactions/attack_answers.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::Mon;

// Moves a monster into its side's first free magic/trap slot as a card
// attached to the other side's monster in `attachTo` (effects 164 and 270).
void AttachMonsterToOpponent(Game& g, int16_t side, int16_t slot, int16_t attachTo) {
  // The slot is copied by value because the original is emptied further down. With no free
  // magic/trap slot the function returns before it has changed anything, and the monster stays
  // where it stands.
  const core::MonsterSlot m = Mon(g, side, slot);
  const int16_t free = core::FirstFreeMagicTrapSlot(g, side);
  if (free == 0) return;
  core::MagicTrapSlot& t = core::MagicTrap(g, side, free);
  t.CardNumber = m.CardNumber;
  t.EffectCode = m.EffectCode;
  t.EffectParam1 = m.EffectParam1;
  t.EffectParam2 = m.EffectParam2;
  t.EffectParam3 = m.EffectParam3;
  t.EffectParam4 = m.EffectParam4;
  t.EffectTextParam = m.EffectTextParam;
  t.FaceDown = 0;
  t.TurnsInPlay = 0;
  // A plain slot number in AttachedTo means a monster on the card's own side; 6 is added to point
  // across the field, so a monster in slot 2 is stored as 8. HasEquipEffect tests for the same
  // form, and the two must stay in step.
  t.AttachedTo = static_cast<int16_t>(attachTo + 6);
  t.Owner = 1;
  t.Guard = 0;
  Mon(g, side, slot).CardNumber = 0;
  core::ClearMonsterSlot(g, side, slot);
  core::DestroyEquipment(g, side, slot);
}

}  // namespace

// A target outside the zone is stored as 0, so the rest of the attack has a single value to test
// for "no defender".
AttackRun::AttackRun(Game& game, int16_t attackingSide, int16_t attacker, int16_t target, int16_t direct)
    : g(game),
      A(attackingSide),
      D(core::OtherSide(attackingSide)),
      attackerSlot(attacker),
      targetSlot(IsInZone(target) ? target : int16_t{0}),
      directFlag(direct),
      playerAttacks(attackingSide == core::PlayerSide) {}

// The accessors look the slot up on each call and keep nothing, since effects and traps can empty
// or change a slot between two steps of the attack.
core::MonsterSlot& AttackRun::Attacker() const { return Mon(g, A, attackerSlot); }
core::MonsterSlot& AttackRun::Defender() const { return Mon(g, D, targetSlot); }
bool AttackRun::AttackerPresent() const { return Attacker().CardNumber > 0; }
// The slot number is tested first, so a direct attack with targetSlot 0 never looks up a monster
// in slot 0.
bool AttackRun::DefenderPresent() const { return targetSlot > 0 && Defender().CardNumber > 0; }
const std::string& AttackRun::AttackerName() const { return core::CardName(g, Attacker().CardNumber); }
const std::string& AttackRun::DefenderName() const { return core::CardName(g, Defender().CardNumber); }

void AttackRun::Run() {
  // A false result means the defender was dealt with before any battle. The closing steps still
  // have to run, or BattleInProgress would stay at -1.
  if (!AttackStep()) {
    EndOfAttack();
    return;
  }
  // The gate of the damage step.
  const core::MonsterSlot& a = Attacker();
  // The reference shows the slot as it is after the attack step, so an attacker turned to position
  // 1 on the way is held back here. Code 319 passes in another position too, but only when the
  // player attacks.
  const bool inAttack = a.Position == 0 || (playerAttacks && a.EffectCode == 319);
  if (AttackerPresent() && inAttack && AttackContinues(g) == 1 && g.Duel.DuelResult == 0 && !core::DuelOver(g))
    DamageStep();
  EndOfAttack();
}

// Works in a fixed order: announcement, effects of both monsters, instant finishes, attachments,
// answers of the defending side, then reveal and battle traps. Each stage tests again which
// monsters are present, because the stage before may have removed one.
bool AttackRun::AttackStep() {
  core::BattleState& b = g.Battle;
  ApplyBattleModifiers(g);
  b.BattleInProgress = -1;
  b.PlayerBattleSlot = playerAttacks ? attackerSlot : targetSlot;
  b.OpponentBattleSlot = playerAttacks ? targetSlot : attackerSlot;
  // Both card numbers are kept because the slots may be empty by the time EndOfAttack and
  // PostBattle need to show the card or look up its record.
  AttackerCard = Attacker().CardNumber;
  DefenderCard = targetSlot > 0 ? Defender().CardNumber : int16_t{0};
  title = playerAttacks && !Attacker().AttackName.empty() ? Attacker().AttackName : "Attack";
  AttackContinues(g) = 1;
  DefenderRevealed = 0;

  // The announcement.
  if (directFlag != 0 || core::CountMonsters(g, D) < 1) {
    core::Say(g, Whose(A) + AttackerName() + " attacks!", title);
    b.DirectAttack = -1;
    if (Attacker().EffectCode == 979) b.DoubleRewardMark = -1;
  } else {
    // When the player attacks, the text leaves the target unnamed, as it may still be face-down.
    // The opponent's attack names the player's own monster.
    const std::string target = playerAttacks ? std::string("opponent's Monster") : DefenderName();
    core::Say(g, Whose(A) + AttackerName() + " attacks your " + target + "!", title);
    b.DirectAttack = 0;
  }

  // The attacker's on-attack effects.
  switch (Attacker().EffectCode) {
    case 224:
    case 241:
    case 243:
    case 528: ResolveMonsterEffect(g, A, Attacker().EffectCode, attackerSlot, 0); break;
    case 382:
      // This effect needs a real defender out of attack position; a direct attack or a defender in
      // position 0 leaves it unused.
      if (directFlag == 0 && core::CountMonsters(g, D) >= 1 && DefenderPresent() && Defender().Position != 0)
        ResolveMonsterEffect(g, A, 382, attackerSlot, 0);
      break;
    case 384:
      // The bonus applies only against one kind of monster. With EffectParam1 4 and EffectParam2
      // 500, a defender of MainType 4 adds 500 to the attacker's battle modifier, and other types
      // add nothing.
      if (DefenderPresent() && Defender().MainType == Attacker().EffectParam1)
        AddClamped(Attacker().BattleAttackModifier, Attacker().EffectParam2);
      break;
    case 391:
      // The player is asked, while the opponent acts only if its life points exceed EffectParam1.
      // With EffectParam1 at 1000, the opponent holds back at exactly 1000 and acts from 1001.
      if (playerAttacks) {
        if (core::AskAbout(g, AttackerCard, "Would you like to activate this Monster's effect?", "Confirmation", true))
          ResolveMonsterEffect(g, A, 391, attackerSlot, 0);
      } else if (g.Duel.LifePoints[A] > Attacker().EffectParam1) {
        ResolveMonsterEffect(g, A, 391, attackerSlot, 0);
      }
      break;
    default: break;
  }

  // The defender's effects against the attack.
  if (DefenderPresent()) {
    // The same codes as above, seen from the other side. When the player attacks, this monster
    // belongs to the opponent, so here the life point rule goes with playerAttacks and the
    // question with the other branch.
    switch (Defender().EffectCode) {
      case 384:
        if (AttackerPresent() && Attacker().MainType == Defender().EffectParam1)
          AddClamped(Defender().BattleAttackModifier, Defender().EffectParam2);
        break;
      case 391:
        if (playerAttacks) {
          if (g.Duel.LifePoints[D] > Defender().EffectParam1) ResolveMonsterEffect(g, D, 391, targetSlot, 0);
        } else if (core::AskAbout(g, DefenderCard, "Would you like to activate this Monster's effect?", "Confirmation",
                                  true)) {
          ResolveMonsterEffect(g, D, 391, targetSlot, 0);
        }
        break;
      default: break;
    }
  }

  // Attackers that finish the defender at once. The end of the attack still
  // runs after them, so no battle word and no modifier outlives the attack.
  if (DefenderPresent() && AttackerPresent()) {
    const int16_t code = Attacker().EffectCode;
    const bool faceDown = Defender().FaceDown == 1;
    // Code 848 needs a face-up defender out of attack position, while the five other codes need a
    // face-down one in either position.
    const bool ends = (code == 848 && !faceDown && Defender().Position != 0) ||
                      (faceDown && (code == 509 || code == 559 || code == 840 || code == 841 || code == 882));
    if (ends) {
      core::Announce(g, AttackerCard, Whose(A) + "Monster's effect is activated!", "Effect");
      // Code 882 can return the monster to the deck instead of destroying it. The player may
      // refuse, and the monster is then destroyed; the opponent always returns it.
      if (code == 882) {
        bool toDeck = true;
        if (playerAttacks) {
          toDeck = core::AskYesNo(g, "Would you like to put your opponent's Monster on top of his or her deck?",
                                  "Confirmation");
        } else {
          core::Say(g, "Your opponent puts the Monster on top of your deck.", "Effect");
        }
        if (toDeck) core::ReturnMonsterToDeck(g, D, targetSlot, 1);
        else DestroyMonster(g, D, targetSlot, 0);
      } else {
        DestroyMonster(g, D, targetSlot, 0);
      }
      // DefenderRevealed is still 0 here, so EndOfAttack runs no reverse effect for a monster
      // finished this way.
      return false;
    }
  }

  // Monsters that attach themselves to the other side's face-down monster.
  if (DefenderPresent() && Defender().FaceDown == 1) {
    // With five magic/trap cards on its side the monster does not attach and the attack goes on.
    // Once it has attached, its monster slot is empty, which skips the reveal and closes the gate
    // of the damage step in Run.
    if (AttackerPresent() && Attacker().EffectCode == 164 && core::CountMagicTraps(g, A) < 5) {
      if (playerAttacks) {
        core::Say(g, "Your monster attaches to your opponent's monster!", "Effect Activation");
        AttachMonsterToOpponent(g, A, attackerSlot, targetSlot);
      } else {
        core::ShowCard(g, AttackerCard);
        core::Say(g, "Your opponent's monster attaches to your monster!", "Effect Activation");
        AttachMonsterToOpponent(g, A, attackerSlot, targetSlot);
        core::ShowCard(g, 0);
      }
    }
    if (DefenderPresent() && Defender().FaceDown == 1 && Defender().EffectCode == 270 &&
        core::CountMagicTraps(g, D) < 5) {
      core::ShowCard(g, DefenderCard);
      core::Say(g,
                playerAttacks ? "Your opponent's monster attaches to your monster!"
                              : "Your monster attaches to your opponent's monster!",
                "Effect Activation");
      AttachMonsterToOpponent(g, D, targetSlot, attackerSlot);
      core::ShowCard(g, 0);
      // The attacker is still on the field in this case, so the attack has to be stopped by the
      // flag; an empty defender slot alone would not stop it.
      AttackContinues(g) = 0;
    }
  }

  // The defending side's answers to the declared attack.
  TrapWindowByCode(g, D, 234, 0, 1);
  // The declared target is remembered because the answers below can change targetSlot, and the
  // comparison afterwards is the only sign that the attack was moved.
  const int16_t declaredTarget = targetSlot;
  if (playerAttacks) OpponentSetTrapResponses(g, 1, attackerSlot, targetSlot);
  else PlayerSetCardResponses(g, 2, attackerSlot, targetSlot);
  // Brings a changed slot back to the constructor's rule, a valid slot or 0, before anything looks
  // the defender up again.
  if (!IsInZone(targetSlot)) targetSlot = 0;
  // An answer that moved the attack onto another monster makes that monster
  // the defender of this battle, for its reveal and its effects at the end.
  if (targetSlot != declaredTarget) {
    DefenderCard = targetSlot > 0 ? Defender().CardNumber : int16_t{0};
    (playerAttacks ? b.OpponentBattleSlot : b.PlayerBattleSlot) = targetSlot;
  }

  // The reveal and the battle cards.
  if (AttackerPresent() && AttackContinues(g) == 1) {
    if (targetSlot > 0) {
      // The face-down state must be read before the next line clears it. EndOfAttack and the code
      // 657 test in PostBattle both depend on this record.
      DefenderRevealed = Defender().FaceDown == 1 ? 1 : 0;
      Defender().FaceDown = 0;
    }
    SettleBoard(g, 0, 1);
    if (DefenderRevealed == 1 && DefenderPresent()) {
      const int16_t code = Defender().EffectCode;
      // Both codes stop the attack, which also keeps EndOfAttack from running a reverse effect.
      // Code 708 turns the attacker to position 1 and raises its own BaseAttack by EffectParam2;
      // code 709 costs the attacking side life points equal to the attacker's Attack.
      if (code == 708 || code == 709) {
        core::Announce(g, DefenderCard, Whose(D) + "Monster's effect is activated!", "Effect Activation");
        AttackContinues(g) = 0;
        if (code == 708) {
          SetBattlePosition(g, A, attackerSlot, 1, 0);
          AddClamped(Defender().BaseAttack, Defender().EffectParam2);
        } else if (AttackerPresent()) {
          core::LoseLifePoints(g, A, Attacker().Attack, 1, 0);
        }
      }
    }
    if (playerAttacks) {
      if (targetSlot > 0) {
        // The display target is set only while this card is shown and cleared straight after, so
        // later announcements do not point at this slot.
        g.Targeting.DisplaySide = 2;
        g.Targeting.DisplaySlot = targetSlot;
        core::Announce(g, Defender().CardNumber, "This is your opponent's Monster.", "Reverse");
        g.Targeting.DisplaySide = 0;
        g.Targeting.DisplaySlot = 0;
      }
      // The attacking side's traps come first in both branches, so the two calls are in opposite
      // order for the two sides.
      PlayerBattleTraps(g, 1, attackerSlot, targetSlot);
      OpponentBattleTraps(g, 1, attackerSlot, targetSlot);
    } else if (AttackContinues(g) == 1) {
      OpponentBattleTraps(g, 2, attackerSlot, targetSlot);
      PlayerBattleTraps(g, 2, attackerSlot, targetSlot);
    }
  }
  // True does not mean that the attack goes on. A stopped attack also returns true, and Run reads
  // AttackContinues to decide on the damage step.
  return true;
}

void AttackRun::EndOfAttack() {
  core::DuelState& d = g.Duel;
  if (!core::DuelOver(g) && AttackerPresent()) {
    const int16_t code = Attacker().EffectCode;
    // Needs both monsters to have survived. The parameter is widened before it is negated, so even
    // the lowest 16-bit value can be negated without overflow.
    if (code == 197 && DefenderPresent()) {
      core::Announce(g, AttackerCard, Whose(A) + "Monster's effect is activated!", "Effect");
      AddClamped(Defender().TurnAttackModifier, -int64_t{Attacker().EffectParam1});
    } else if (code == 387) {
      core::Announce(g, AttackerCard, Whose(A) + "Monster's effect is activated!", "Effect");
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        if (core::MagicTrap(g, A, s).CardNumber > 0) RemoveMagicTrap(g, A, s);
        if (core::MagicTrap(g, D, s).CardNumber > 0) RemoveMagicTrap(g, D, s);
      }
      // The life points are taken before the attacker is destroyed, because the amount is read
      // from its slot.
      core::LoseLifePoints(g, A, Attacker().EffectParam1, 1, 0);
      DestroyMonster(g, A, attackerSlot, 0);
      SettleBoard(g, 1, 0);
    }
  }
  g.Targeting.ChoosingAttackTarget = 0;
  if (DefenderRevealed == 1 && AttackContinues(g) == 1 && !core::DuelOver(g)) {
    // The effect code comes from the card record, not from the slot, so a monster destroyed in
    // this battle still gets its reverse effect.
    ResolveReverseEffect(g, D, DefenderCard, core::CardOf(g, DefenderCard).EffectCode, attackerSlot, targetSlot);
    SettleBoard(g, 1, 0);
  }
  ApplyBattleModifiers(g);
  g.Battle.BattleInProgress = 0;
  // A duel decided during the attack is closed by the duel's own end.
  if (d.DuelResult == 0 && !core::DuelOver(g)) SettleBoard(g, 1, 1);
}

void PlayerAttack(Game& g, int16_t attackerSlot, int16_t targetSlot, int16_t directFlag) {
  // An attacker outside the zone or a finished duel makes the call do nothing. A target outside
  // the zone is accepted and becomes 0 in the constructor.
  if (!IsInZone(attackerSlot) || core::DuelOver(g)) return;
  AttackRun(g, core::PlayerSide, attackerSlot, targetSlot, directFlag).Run();
}

void OpponentAttack(Game& g, int16_t attackerSlot, int16_t targetSlot, int16_t directFlag) {
  if (!IsInZone(attackerSlot) || core::DuelOver(g)) return;
  AttackRun(g, core::OpponentSide, attackerSlot, targetSlot, directFlag).Run();
}

}  // namespace morvask::duel
