/*
 * Resolves the answers a side can give to a declared attack from its magic/trap row and its hand.
 * The two functions at the end, one for each side, build an AttackAnswerPass in which own is the
 * answering side and other the opposite one, then run PassA, a walk over the slots that dispatches
 * on effect code, and HandPass. PassA runs whichever side attacks, while the other two steps run
 * only when the opposite side attacks. The answers are linked through AttackContinues: storing 0
 * stops the attack, and later slots read that value, so slot order matters. The player is asked
 * before a card is used, whereas the opponent decides from conditions on the board.
 */
#include "duel/reactions/attack_answers.h"

#include <algorithm>
#include <string>

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/attack_answer_parts.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

// The range test comes first so that an out-of-range slot is not looked up. The slot is read
// afresh on each call, so an attacker removed by an earlier answer counts as absent for the next
// one.
bool AttackAnswerPass::AttackerPresent() const {
  return attackerSlot >= 1 && attackerSlot <= core::ZoneSlots && core::Mon(g, other, attackerSlot).CardNumber > 0;
}

namespace {

using core::Announce;
using core::CardOf;
using core::Num;
using core::Say;

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// ---- Effects shared by both sides (own side answers, other side attacks) ----

int16_t AttackerAttack(AttackAnswerPass& p) { return p.AttackerPresent() ? core::Mon(p.g, p.other, p.attackerSlot).Attack : int16_t{0}; }

// Works on the attacking side. Position 1 is defence, and FaceDown is not tested, so face-down
// monsters in defence go as well.
void ClearDefendingMonsters(AttackAnswerPass& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(p.g, p.other, s);
    // The monster is removed with everything attached to it.
    if (m.CardNumber > 0 && m.Position == 1) core::RemoveMonsterAndEquipment(p.g, p.other, s);
  }
}

// Empties the rows of both sides. The card being activated sits in one of these rows and is
// removed along with the rest.
void ClearBothZones(Game& g, int16_t first, int16_t second) {
  for (int16_t side : {first, second})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      if (core::MagicTrap(g, side, s).CardNumber > 0) RemoveMagicTrap(g, side, s);
}

// Swaps attack (0) and defence (1) for the attacking side's face-up monsters. Face-down ones keep
// their position, since turning them would amount to a flip.
void TogglePositions(AttackAnswerPass& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(p.g, p.other, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
    SetBattlePosition(p.g, p.other, s, m.Position == 0 ? int16_t{1} : int16_t{0}, 0);
  }
}

// Code 290: every monster of the attacking side turns face up in attack
// position with its attack lowered.
void ExposeAttackers(AttackAnswerPass& p, int16_t lower) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(p.g, p.other, s);
    if (m.CardNumber <= 0) continue;
    m.Position = 0;
    m.FaceDown = 0;
    // The subtraction is done in 64 bits so it cannot overflow before StoreClamped brings it back
    // to the field's size. With a modifier of 200 and lower at 500, the stored result is -300.
    m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} - lower);
    SettleBoard(p.g, 1, 0);
    // Written inside the loop, so the value changes only if the attacking side has at least one
    // monster.
    p.g.Duel.ForcedAttackPending = -1;
  }
}

// Searches the answering side, not the attacker's. The text may occur anywhere in the name and
// letter case is ignored; a face-down monster does not count.
bool OwnFaceUpMonsterNamed(AttackAnswerPass& p, const std::string& text) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(p.g, p.own, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && base::ContainsNoCase(CardOf(p.g, m.CardNumber).Name, text)) return true;
  }
  return false;
}

// The target stands on the answering side, because that is the side under attack. A target slot
// outside 1..ZoneSlots gives false before any zone is looked up.
bool TargetInDefence(AttackAnswerPass& p) {
  return p.targetSlot >= 1 && p.targetSlot <= core::ZoneSlots && core::Mon(p.g, p.own, p.targetSlot).CardNumber > 0 &&
         core::Mon(p.g, p.own, p.targetSlot).Position == 1;
}

// Same check without the position. Code 130 uses it to decide whether its card has a monster to
// stay attached to.
bool TargetPresent(AttackAnswerPass& p) {
  return p.targetSlot >= 1 && p.targetSlot <= core::ZoneSlots && core::Mon(p.g, p.own, p.targetSlot).CardNumber > 0;
}

// ---- The player's side ----

void RemoveAndRedraw(Game& g, int16_t side, int16_t slot, bool redraw) {
  RemoveMagicTrap(g, side, slot);
  // Callers that pass false leave the board unsettled after the removal; codes 116, 194 and 800 do
  // so.
  if (redraw) SettleBoard(g, 1, 1);
}

// The player's question about a set card; true on Yes.
bool PlayerAccepts(Game& g, int16_t card, bool ownQuestion) {
  // Only code 859 asks with the short wording; the other callers name the set card in the
  // question.
  const std::string question =
      ownQuestion ? "Would you like to activate this card?"
                  : "You have a Set [" + CardOf(g, card).Name + "].  Would you like to activate it now?";
  return core::AskAbout(g, card, question, "Confirmation");
}

// One of the player's slots in the answer pass.
void PlayerAnswer(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  // A live reference, so writes such as t.FaceDown = 0 reach the board. The number, code,
  // face-down state and first parameter are copied below before any question or reaction window
  // can alter the slot.
  core::MagicTrapSlot& t = core::MagicTrap(g, Player, slot);
  const int16_t card = t.CardNumber;
  const int16_t code = t.EffectCode;
  const bool set = t.FaceDown == 1;
  // Taken once per slot, before this card's own window opens. If an earlier slot stored 0, this is
  // false here and the cards that need a running attack are not offered.
  const bool going = AttackContinues(g) == 1;
  const bool mayUse = core::MayActivateMagicTrap(g, Player, CardOf(g, card).Kind, slot);
  const int16_t param1 = t.EffectParam1;

  // The common protocol of the codes that need no choice: the question, the
  // opponent's window, the card removed when negated.
  auto use = [&](int16_t eventKind, bool redrawOnNegation) -> bool {
    // True means accepted and not negated. A refusal leaves the card where it is, while a negation
    // removes it here, so a caller has nothing left to do on false.
    if (!PlayerAccepts(g, card, false)) return false;
    ReactionWindow(g, Opponent, eventKind, 0);
    if (!Negated(g)) return true;
    RemoveAndRedraw(g, Player, slot, redrawOnNegation);
    return false;
  };

  // In the conditions below, use() stands last behind the || operators. It asks the player and
  // opens a window, so the cheaper tests must fail first for a card that cannot be played to stay
  // silent.
  switch (code) {
    case 39:
      if (!mayUse || !going || !use(3, true)) break;
      p.ActingForOwnSide([&] { DestroyAllByTrap(g, Opponent, 39); });
      AttackContinues(g) = 0;
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 615:
      if (!mayUse || !going || !p.AttackerPresent() || !use(3, true)) break;
      p.ActingForOwnSide([&] { DestroyMonster(g, Opponent, p.attackerSlot, 0); });
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 767:
      if (!mayUse || !going || !p.AttackerPresent() || !use(3, true)) break;
      p.ActingForOwnSide([&] { core::ReturnMonsterToHand(g, Opponent, p.attackerSlot); });
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 642:
      if (!mayUse || !going || !use(3, true)) break;
      ClearDefendingMonsters(p);
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 912:
      if (!mayUse || !going || !use(3, true)) break;
      // The row clearing takes this card too, so only the redraw remains and RemoveAndRedraw is
      // not needed.
      ClearBothZones(g, Player, Opponent);
      SettleBoard(g, 1, 1);
      break;
    case 336:
      // Beyond a present attacker, this code needs one whose SummonKind is 7. The presence test
      // has to precede the lookup, since it is what proves the slot is in range.
      if (!mayUse || !going || !p.AttackerPresent() || core::Mon(g, Opponent, p.attackerSlot).SummonKind != 7 ||
          !use(3, true))
        break;
      p.ActingForOwnSide([&] { DestroyAllByTrap(g, Opponent, 336); });
      core::LoseLifePoints(g, Opponent, param1, 1, 0);
      AttackContinues(g) = 0;
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 116:
      if (!mayUse || !going || !use(3, false)) break;
      AttackContinues(g) = 0;
      // Besides stopping the current attack, this changes the attacking side's phase.
      g.Duel.OpponentPhase = 5;
      RemoveAndRedraw(g, Player, slot, false);
      break;
    case 194: {
      if (!mayUse || !going || !use(3, false)) break;
      // Read once so that the message and the loss agree: an attacker with 1800 gives "You do 1800
      // damage" and a loss of 1800. Without an attacker the amount is 0.
      const int16_t amount = AttackerAttack(p);
      AttackContinues(g) = 0;
      Say(g, "You do " + Num(amount) + " damage to your opponent!", "Damage");
      core::LoseLifePoints(g, Opponent, amount, 1, 0);
      RemoveAndRedraw(g, Player, slot, false);
      break;
    }
    case 800:
      if (!mayUse || !going || !use(3, false)) break;
      AttackContinues(g) = 0;
      core::GainLifePoints(g, Player, AttackerAttack(p));
      RemoveAndRedraw(g, Player, slot, false);
      break;
    case 178:
    case 427:
    case 439:
      // Offered after a stopped attack too, but not once the attacker has left
      // the field: the card would hang on an empty slot.
      if (!mayUse || !set || !p.AttackerPresent() || !use(3, true)) break;
      t.FaceDown = 0;
      // The offset of 6 keeps the attacking side's slots apart from the card owner's own, which
      // codes 153 and 130 store unshifted. An attacker in slot 2 is recorded as 8, whereas an own
      // monster in slot 2 is recorded as 2.
      t.AttachedTo = static_cast<int16_t>(p.attackerSlot + 6);
      AttackContinues(g) = 0;
      SettleBoard(g, 1, 1);
      break;
    case 191:
      if (!mayUse || !going || !use(3, true)) break;
      t.FaceDown = 0;
      AttackContinues(g) = 0;
      core::DrawCards(g, Player, param1);
      RemoveAndRedraw(g, Player, slot, true);
      break;
    // For codes 111, 255, 217, 542 and 137 only the permission is tested here; 248 also needs a
    // set card. The handlers receive the pass and the slot and carry out the rest.
    case 111:
      if (mayUse) PlayerDestroysStrongest(p, slot);
      break;
    case 255:
      if (mayUse) PlayerTurnsAttackAround(p, slot);
      break;
    case 248:
      if (mayUse && set) PlayerSacrificesAndPoisons(p, slot);
      break;
    case 217:
      if (mayUse) PlayerMovesAttackToNamed(p, slot);
      break;
    case 81: {
      if (!mayUse || !p.AttackerPresent() || !use(3, true)) break;
      // Must be read before the attacker is destroyed, because AttackerAttack returns 0 for an
      // empty slot. Both sides then lose the same figure.
      const int16_t amount = AttackerAttack(p);
      Say(g, Num(amount) + " damage is done to each player!", "Effect");
      core::LoseLifePoints(g, Player, amount, 1, 0);
      core::LoseLifePoints(g, Opponent, amount, 1, 0);
      p.ActingForOwnSide([&] { DestroyMonster(g, Opponent, p.attackerSlot, 0); });
      RemoveAndRedraw(g, Player, slot, true);
      break;
    }
    case 542:
      if (mayUse) PlayerDiscardsToDestroy(p, slot);
      break;
    case 153:
      // Needs a target in defence, since the effect is to turn that monster to attack position.
      // The card then stays face up, attached to it.
      if (!mayUse || core::CountMonsters(g, Player) < 1 || !set || !TargetInDefence(p) || !use(3, true)) break;
      t.FaceDown = 0;
      t.AttachedTo = p.targetSlot;
      core::Mon(g, Player, p.targetSlot).Position = 0;
      SettleBoard(g, 1, 1);
      break;
    case 130:
      if (!mayUse || core::CountMonsters(g, Player) < 1 || !set || !use(3, true)) break;
      SetBattlePosition(g, Opponent, p.attackerSlot, 1, 0);
      // The attacker has already been turned to defence. The card stays only if there is a monster
      // to attach it to; with no target it is used up and removed.
      if (TargetPresent(p)) {
        core::MagicTrapSlot& stays = core::MagicTrap(g, Player, slot);
        stays.FaceDown = 0;
        stays.AttachedTo = p.targetSlot;
      } else {
        RemoveMagicTrap(g, Player, slot);
      }
      SettleBoard(g, 1, 1);
      break;
    case 519:
      // A face-down attacker is excluded because the effect is to turn it face down in defence.
      // This window is opened with event kind 2, not the 3 used by the other trap codes here.
      if (!mayUse || core::CountMagicTraps(g, Player) < 1 || !set || !p.AttackerPresent() ||
          core::Mon(g, Opponent, p.attackerSlot).FaceDown != 0 || !use(2, true))
        break;
      core::Mon(g, Opponent, p.attackerSlot).FaceDown = 1;
      SetBattlePosition(g, Opponent, p.attackerSlot, 1, 0);
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 137:
      if (mayUse) PlayerMovesAttackToOwn(p, slot);
      break;
    case 271:
      if (!mayUse || !use(3, true)) break;
      TogglePositions(p);
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 310:
      if (!mayUse || core::CountMonsters(g, Opponent) < 1 || !set || !use(3, true)) break;
      // The attack is not stopped, unlike code 800, which also gives life points equal to the
      // attacker's attack.
      core::GainLifePoints(g, Player, AttackerAttack(p));
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 290:
      if (!mayUse || !set || !OwnFaceUpMonsterNamed(p, t.EffectTextParam) || !use(3, true)) break;
      ExposeAttackers(p, param1);
      RemoveAndRedraw(g, Player, slot, true);
      break;
    case 859: {
      // Depends neither on mayUse nor on the attack still running, only on the card being set. The
      // window gets the card's own Kind as its event, and on success the card remains in play face
      // up.
      if (!set || !PlayerAccepts(g, card, true)) break;
      ReactionWindow(g, Opponent, CardOf(g, card).Kind, 0);
      if (Negated(g)) {
        RemoveMagicTrap(g, Player, slot);
        break;
      }
      core::MagicTrap(g, Player, slot).FaceDown = 0;
      SettleBoard(g, 0, 1);
      break;
    }
    default: break;
  }
}

// ---- The opponent's side ----

enum class Flip { None, MagicTrapRow, BothRows };

// The opponent's protocol: the card turned face up where its row says, the
// announcement, the player's window; false when the use was negated (the
// card then leaves play).
bool OpponentUses(Game& g, int16_t slot, Flip flip, const std::string& text, const std::string& title,
                  int16_t eventKind, bool redrawOnNegation) {
  // The number is read before the flip and the window, while the slot still surely holds this
  // card; the announcement shows it.
  const int16_t card = core::MagicTrap(g, Opponent, slot).CardNumber;
  if (flip != Flip::None) {
    core::MagicTrap(g, Opponent, slot).FaceDown = 0;
    SettleBoard(g, flip == Flip::BothRows ? 1 : 0, 1);
  }
  Announce(g, card, text, title);
  ReactionWindow(g, Player, eventKind, 0);
  // On false the card has already left the zone, so callers must not remove it again or apply the
  // effect.
  if (!Negated(g)) return true;
  RemoveAndRedraw(g, Opponent, slot, redrawOnNegation);
  return false;
}

std::string ActivatesA(Game& g, int16_t card) { return "Your opponent activates a " + CardOf(g, card).Name + "!"; }

// One of the opponent's slots; true when the pass ends here.
bool OpponentAnswer(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  // A copy, unlike the reference on the player's side. EffectParam1 and the text stay readable
  // after the window, but changes to the board have to go through a fresh core::MagicTrap lookup,
  // as the stays references below do.
  const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
  const int16_t card = t.CardNumber;
  const int16_t code = t.EffectCode;
  const bool set = t.FaceDown == 1;
  const bool going = AttackContinues(g) == 1;
  const bool mayUse = core::MayActivateMagicTrap(g, Opponent, CardOf(g, card).Kind, slot);
  const std::string named = ActivatesA(g, card);

  // An attack-ending card leaves play, negated or not, and ends the pass.
  auto ending = [&](bool used) {
    // A negated card was already taken out by OpponentUses, so only a successful one is removed
    // here. The result is true either way.
    if (used) RemoveAndRedraw(g, Opponent, slot, true);
    return true;
  };

  // Returning true ends the slot walk, so the opponent plays no further set card against this
  // attack. Codes that return false let the next slot answer as well, and a condition that is not
  // met also returns false.
  switch (code) {
    case 39: {
      if (!mayUse || !going) return false;
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) {
        p.ActingForOwnSide([&] { DestroyAllByTrap(g, Player, 39); });
        AttackContinues(g) = 0;
      }
      return ending(used);
    }
    case 615: {
      if (!mayUse || !going || !p.AttackerPresent()) return false;
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) p.ActingForOwnSide([&] { DestroyMonster(g, Player, p.attackerSlot, 0); });
      return ending(used);
    }
    case 767: {
      if (!mayUse || !going || !p.AttackerPresent()) return false;
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) p.ActingForOwnSide([&] { core::ReturnMonsterToHand(g, Player, p.attackerSlot); });
      return ending(used);
    }
    case 642: {
      // The opponent holds this card back until the player has a monster in defence, whereas the
      // player may use it with nothing to clear.
      bool defender = false;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s)
        if (core::Mon(g, Player, s).CardNumber > 0 && core::Mon(g, Player, s).Position == 1) defender = true;
      if (!mayUse || !going || !defender) return false;
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) ClearDefendingMonsters(p);
      return ending(used);
    }
    case 912: {
      // Since the effect clears both rows, the opponent plays it only when this card is the sole
      // one in its own row and the player has something to lose. With one own card against three
      // it goes ahead; with two own cards it does not.
      if (!mayUse || !going || core::CountMagicTraps(g, Opponent) >= 2 || core::CountMagicTraps(g, Player) < 1) return false;
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) ClearBothZones(g, Player, Opponent);
      return ending(used);
    }
    case 336: {
      if (!mayUse || !going || !p.AttackerPresent() || core::Mon(g, Player, p.attackerSlot).SummonKind != 7) return false;
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) {
        p.ActingForOwnSide([&] { DestroyAllByTrap(g, Player, 336); });
        core::LoseLifePoints(g, Player, t.EffectParam1, 1, 0);
        AttackContinues(g) = 0;
      }
      return ending(used);
    }
    case 111:
      if (!mayUse || core::CountMonsters(g, Player) < 1) return false;
      // The pass ends after this call whatever its outcome, as no result is passed back.
      OpponentDestroysStrongest(p, slot);
      return true;
    case 217:
      return mayUse && OpponentMovesAttackToNamed(p, slot);
    case 81: {
      // The opponent must have more life points than the damage it will share. At 1800 against an
      // attack of 1800 it declines; at 1900 it goes ahead.
      if (!mayUse || core::CountMonsters(g, Player) < 1 || !p.AttackerPresent() ||
          g.Duel.LifePoints[Opponent] <= AttackerAttack(p))
        return false;
      // Fixed before the player's window opens, so the figure checked against the life points
      // above is also the one dealt.
      const int16_t amount = AttackerAttack(p);
      const bool used = OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Activation", 3, true);
      if (used) {
        Say(g, Num(amount) + " damage is done to each player!", "Trap Activation");
        core::LoseLifePoints(g, Player, amount, 1, 0);
        core::LoseLifePoints(g, Opponent, amount, 1, 0);
        p.ActingForOwnSide([&] { DestroyMonster(g, Player, p.attackerSlot, 0); });
      }
      return ending(used);
    }
    case 542:
      if (mayUse) OpponentDiscardsToDestroy(p, slot);
      return false;
    case 116:
      if (!mayUse || !going) return false;
      if (OpponentUses(g, slot, Flip::MagicTrapRow, named, "Trap Card", 3, false)) {
        AttackContinues(g) = 0;
        g.Duel.PlayerPhase = 5;
        // The player's phase has just been changed, so the display is brought up to date at once.
        core::ShowPhase(g);
        RemoveMagicTrap(g, Opponent, slot);
      }
      return false;
    case 153:
      if (!mayUse || core::CountMonsters(g, Opponent) < 1 || !set || !TargetInDefence(p)) return false;
      if (OpponentUses(g, slot, Flip::None, named, "Trap Activation", 3, true)) {
        // Looked up again because t is only a copy; writing to the board needs the live slot.
        core::MagicTrapSlot& stays = core::MagicTrap(g, Opponent, slot);
        stays.FaceDown = 0;
        stays.AttachedTo = p.targetSlot;
        core::Mon(g, Opponent, p.targetSlot).Position = 0;
        SettleBoard(g, 1, 1);
      }
      return false;
    case 194:
      if (!mayUse || !going) return false;
      if (OpponentUses(g, slot, Flip::None, named, "Trap Activation", 3, false)) {
        // Read after the window, so a reaction that changes or removes the attacker is reflected
        // in the damage.
        const int16_t amount = AttackerAttack(p);
        AttackContinues(g) = 0;
        Say(g, "Your opponent does " + Num(amount) + " damage to you!", "Damage");
        core::LoseLifePoints(g, Player, amount, 1, 0);
        RemoveMagicTrap(g, Opponent, slot);
      }
      return false;
    case 800:
      if (!mayUse || !going) return false;
      if (OpponentUses(g, slot, Flip::None, named, "Trap Activation", 3, false)) {
        AttackContinues(g) = 0;
        core::GainLifePoints(g, Opponent, AttackerAttack(p));
        RemoveMagicTrap(g, Opponent, slot);
      }
      return false;
    case 130:
      if (!mayUse || core::CountMonsters(g, Opponent) < 1 || !set) return false;
      if (OpponentUses(g, slot, Flip::None, named, "Trap Activation", 3, true)) {
        SetBattlePosition(g, Player, p.attackerSlot, 1, 0);
        if (TargetPresent(p)) {
          core::MagicTrapSlot& stays = core::MagicTrap(g, Opponent, slot);
          stays.FaceDown = 0;
          stays.AttachedTo = p.targetSlot;
        } else {
          RemoveMagicTrap(g, Opponent, slot);
        }
        SettleBoard(g, 1, 1);
      }
      return false;
    case 519:
      if (!mayUse || core::CountMagicTraps(g, Opponent) < 1 || !set || !p.AttackerPresent() ||
          core::Mon(g, Player, p.attackerSlot).FaceDown != 0)
        return false;
      if (OpponentUses(g, slot, Flip::None, named, "Trap Activation", 2, true)) {
        core::Mon(g, Player, p.attackerSlot).FaceDown = 1;
        SetBattlePosition(g, Player, p.attackerSlot, 1, 0);
        RemoveAndRedraw(g, Opponent, slot, true);
      }
      return false;
    case 178:
    case 427:
    case 439:
      if (!mayUse || !set || !p.AttackerPresent()) return false;
      if (OpponentUses(g, slot, Flip::BothRows, named, "Trap Card", 3, true)) {
        core::MagicTrapSlot& stays = core::MagicTrap(g, Opponent, slot);
        stays.FaceDown = 0;
        // Same encoding as on the player's side: the attacker's slot plus 6.
        stays.AttachedTo = static_cast<int16_t>(p.attackerSlot + 6);
        AttackContinues(g) = 0;
        SettleBoard(g, 1, 1);
      }
      return false;
    case 191:
      if (!mayUse || !going) return false;
      if (OpponentUses(g, slot, Flip::BothRows, named, "Trap Card", 3, true)) {
        AttackContinues(g) = 0;
        core::DrawCards(g, Opponent, t.EffectParam1);
        RemoveAndRedraw(g, Opponent, slot, true);
      }
      return false;
    case 271:
      if (!mayUse) return false;
      if (OpponentUses(g, slot, Flip::BothRows, named, "Trap Card", 3, true)) {
        TogglePositions(p);
        AttackContinues(g) = 0;
        RemoveAndRedraw(g, Opponent, slot, true);
      }
      return false;
    case 310:
      if (!mayUse || !set) return false;
      if (OpponentUses(g, slot, Flip::BothRows, named, "Trap Card", 3, true)) {
        core::GainLifePoints(g, Opponent, AttackerAttack(p));
        RemoveAndRedraw(g, Opponent, slot, true);
      }
      return false;
    case 290:
      if (!mayUse || !set || !OwnFaceUpMonsterNamed(p, t.EffectTextParam)) return false;
      if (OpponentUses(g, slot, Flip::None, "Your opponent activates this card!", "Trap Card", 3, true)) {
        ExposeAttackers(p, t.EffectParam1);
        RemoveAndRedraw(g, Opponent, slot, true);
      }
      return false;
    case 859:
      // The opponent wants at least one monster of its own before turning this card up, a
      // condition the player's version does not have.
      if (!set || core::CountMonsters(g, Opponent) < 1) return false;
      if (OpponentUses(g, slot, Flip::None, "Your opponent activates this card!", "Card Activation",
                       CardOf(g, card).Kind, false)) {
        core::MagicTrap(g, Opponent, slot).FaceDown = 0;
        SettleBoard(g, 0, 1);
      }
      return false;
    default: return false;
  }
}

// ---- Both sides: pass A and the hand pass ----

void PassA(AttackAnswerPass& p) {
  Game& g = p.g;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, p.own, slot);
    // Handles only set cards of code 149. Neither branch looks at who is attacking or whether the
    // attack still runs.
    if (t.CardNumber <= 0 || t.EffectCode != 149 || t.FaceDown != 1) continue;
    const int16_t card = t.CardNumber;
    if (!core::MayActivateMagicTrap(g, p.own, CardOf(g, card).Kind, slot)) continue;
    if (p.own == Player) {
      if (!PlayerAccepts(g, card, false)) continue;
      ReactionWindow(g, Opponent, 3, 0);
      // The player's card is turned face up only once the window has passed without a negation.
      // The opponent's is shown face up before its window and taken away afterwards if negated.
      if (Negated(g))
        RemoveMagicTrap(g, Player, slot);
      else
        core::MagicTrap(g, Player, slot).FaceDown = 0;
      SettleBoard(g, 0, 1);
    } else {
      // With no monster on the player's side the opponent keeps the card set.
      if (core::CountMonsters(g, Player) < 1) continue;
      core::ShowCard(g, card);
      core::MagicTrap(g, Opponent, slot).FaceDown = 0;
      SettleBoard(g, 0, 1);
      core::ShowCard(g, 0);
      Say(g, ActivatesA(g, card), "Trap Activation");
      ReactionWindow(g, Player, 3, 0);
      if (Negated(g)) RemoveMagicTrap(g, Opponent, slot);
    }
  }
}

// A hand card of effect 671 stops a direct attack.
void HandPass(AttackAnswerPass& p) {
  Game& g = p.g;
  core::DuelState& d = g.Duel;
  // The starting hand size limits the number of looks, so the loop ends even though the hand can
  // shrink while it runs. The clamp guards against a count outside the hand's capacity.
  const int16_t start = std::clamp<int16_t>(d.HandCount[p.own], 0, core::HandCapacity);
  // Hand positions count from 1. The index moves on only past cards that are kept.
  int16_t index = 1;
  for (int16_t seen = 0; seen < start && index <= d.HandCount[p.own]; ++seen) {
    // Tested before each card, so at most one is spent: using it stores 0 in AttackContinues and
    // the next round returns. With the card third in a hand of five, two are skipped, the third is
    // used and the rest are not looked at.
    if (AttackContinues(g) != 1 || DirectAttack(g) != -1) return;
    const int16_t card = d.Hand[p.own][index];
    if (CardOf(g, card).EffectCode != 671) {
      ++index;
      continue;
    }
    if (p.own == Player) {
      if (!core::AskAbout(g, card, "Would you like to activate this card's effect?", "Confirmation")) {
        ++index;
        continue;
      }
    } else {
      Announce(g, card, "Your opponent activates this card's effect.", "Effect");
    }
    // The card number was copied above, so it can still be sent to the cemetery after its place in
    // the hand is gone.
    core::RemoveHandCard(g, p.own, index);
    core::SendToCemetery(g, p.own, card);
    AttackContinues(g) = 0;
  }
}

}  // namespace

void PlayerSetCardResponses(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t& targetSlot) {
  AttackAnswerPass p{g, Player, Opponent, attackerSlot, targetSlot};
  PassA(p);
  if (attackingSide != Opponent) return;
  // Each slot is checked when its turn comes, so cards cleared by an earlier answer, as code 912
  // does, are passed over.
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot)
    if (core::MagicTrap(g, Player, slot).CardNumber > 0) PlayerAnswer(p, slot);
  HandPass(p);
}

void OpponentSetTrapResponses(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t& targetSlot) {
  AttackAnswerPass p{g, Opponent, Player, attackerSlot, targetSlot};
  PassA(p);
  if (attackingSide != Player) return;
  // The break leaves only this loop; HandPass still runs and checks for itself whether a direct
  // attack is under way.
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot)
    if (core::MagicTrap(g, Opponent, slot).CardNumber > 0 && OpponentAnswer(p, slot)) break;
  HandPass(p);
}

}  // namespace morvask::duel
