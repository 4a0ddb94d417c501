// The placed battle cards both sides use after the attacked monster is
// revealed: the attacking side's first. The player is asked about each
// usable card; the opponent uses its cards by fixed rules. Each card changes
// the attack or defence of monsters for the rest of the turn, or (effect 54)
// becomes an equipment card; none ends the attack.

#include <algorithm>

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

// One pass over one side's placed battle cards. Run walks the zone, Usable filters, and Use asks
// or announces, opens the other side's reaction window, lets Apply change the monsters and clears
// the card away. The fields owner and opponent are seen from the card, while attackingSide tells
// who attacks, so the same code serves a card in its owner's attack and in its owner's defence.
struct BattleCardUse {
  Game& g;
  int16_t owner;          // the side whose zone is scanned
  int16_t opponent;       // the other side
  int16_t attackingSide;  // the side whose monster attacks
  int16_t attackerSlot;
  int16_t targetSlot;  // 0 in a direct attack

  bool PlayerOwns() const { return owner == core::PlayerSide; }
  // The side's monster slot in this battle; 0 for the side a direct attack hits.
  int16_t InBattle(int16_t side) const { return side == attackingSide ? attackerSlot : targetSlot; }
  // Gives null when the side has no monster in this battle, either because a direct attack has
  // target slot 0 or because the monster has left its slot since. Callers must test the pointer; a
  // card used without such a monster then changes nothing.
  core::MonsterSlot* MonsterInBattle(int16_t side) const {
    const int16_t s = InBattle(side);
    if (!IsInZone(s) || Mon(g, side, s).CardNumber <= 0) return nullptr;
    return &Mon(g, side, s);
  }
  int16_t Count(int16_t side) const { return core::CountMonsters(g, side); }

  // The other occupied, face-up monsters of the owner beside the target
  // that a code-910 card may borrow the attack of.
  bool IsSupporter(int16_t j) const {
    if (j == targetSlot) return false;
    const core::MonsterSlot& m = Mon(g, owner, j);
    if (!IsFaceUpMonster(m)) return false;
    // The player may pick any other face-up monster. The opponent needs one that brings the target
    // at least level with the attacker: 1200 + 800 meets an attack of 2000, 1200 + 700 does not. A
    // monster missing from the battle counts as 0.
    if (PlayerOwns()) return true;
    const core::MonsterSlot* attacker = MonsterInBattle(attackingSide);
    const core::MonsterSlot* target = MonsterInBattle(owner);
    const int32_t attack = attacker ? attacker->Attack : 0;
    const int32_t own = target ? target->Attack : 0;
    return own + int32_t{m.Attack} >= attack;
  }
  bool AnySupporter() const {
    for (int16_t j = 1; j <= core::ZoneSlots; ++j)
      if (IsSupporter(j)) return true;
    return false;
  }

  // Cemetery entries start at index 1. The second bound keeps the scan inside the capacity even if
  // the count were larger.
  int16_t MonsterCardsInCemetery() const {
    const core::DuelState& d = g.Duel;
    int16_t n = 0;
    for (int i = 1; i <= d.CemeteryCount[owner] && i <= core::CemeteryCapacity; ++i)
      if (core::CardOf(g, d.Cemetery[owner][static_cast<size_t>(i)]).Kind == cards::KindMonster) ++n;
    return n;
  }

  // Whether the card in slot i may be used now by its code's conditions.
  bool Usable(int16_t i) const;
  // The player's question or the opponent's announcement with its title.
  std::string Question(int16_t code, const std::string& name) const;
  void Announcement(int16_t code, const std::string& name, std::string& text, std::string& title) const;
  void Apply(int16_t i, int16_t code);
  void Use(int16_t i);
  void Run() {
    for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
      // Tested before each slot, because a card used in an earlier slot opens reactions that may
      // end the duel. The slot is also read afresh, so a card removed meanwhile is passed over.
      if (core::DuelOver(g)) return;
      if (MagicTrap(g, owner, i).CardNumber > 0 && Usable(i)) Use(i);
    }
  }
};

// The switch holds the conditions of each code, and a card that passes them must still pass the
// core's activation test at the end. Codes 132 and 133 need not be set; 360, 73 and 84 must be set
// only for the player, since the opponent has tests of its own there. A code not listed is never
// used in this step.
bool BattleCardUse::Usable(int16_t i) const {
  const core::MagicTrapSlot& c = MagicTrap(g, owner, i);
  const bool set = c.FaceDown == 1;
  const bool player = PlayerOwns();
  const int16_t code = c.EffectCode;
  switch (code) {
    case 54: if (!(Count(owner) > 0 && set)) return false; break;
    case 132: if (!player && Count(owner) <= 0) return false; break;
    case 133: if (Count(opponent) <= 0) return false; break;
    case 169: if (!(Count(opponent) > 0 && set)) return false; break;
    case 360:
      if (Count(owner) <= 0) return false;
      if (player ? !set : MonsterCardsInCemetery() < 1) return false;
      break;
    case 73:
      if (Count(owner) <= 0 || (player && !set)) return false;
      if (!player) {
        if (attackingSide == owner) {
          // An attacker fights with its attack, so only the attack bonus counts here.
          if (c.EffectParam1 <= 0) return false;
        } else {
          // The opponent's own monster under attack decides: in defence
          // position its defence bonus matters, in attack position its attack bonus.
          const core::MonsterSlot* own = MonsterInBattle(owner);
          const bool defending = own && own->Position != 0;
          if (defending ? c.EffectParam2 <= 0 : c.EffectParam1 <= 0) return false;
        }
      }
      break;
    case 84:
      if (Count(opponent) <= 0 || (player && !set)) return false;
      if (!player) {
        if (attackingSide == owner) {
          // The opponent uses the card only if the attack then reaches the target's lowered value.
          // Attack 1500 against defence 1900 with EffectParam2 500 passes, as 1500 >= 1400; with
          // 300 it fails against 1600. An attack that is already high enough passes too, as long
          // as the reduction is positive.
          const core::MonsterSlot& attacker = Mon(g, owner, attackerSlot);
          const core::MonsterSlot& target = Mon(g, opponent, IsInZone(targetSlot) ? targetSlot : 0);
          if (target.Position == 1) {
            if (!(int32_t{attacker.Attack} >= int32_t{target.Defense} - c.EffectParam2 && c.EffectParam2 > 0)) return false;
          } else if (!(int32_t{attacker.Attack} >= int32_t{target.Attack} - c.EffectParam1 && c.EffectParam1 > 0)) {
            return false;
          }
        } else if (c.EffectParam1 <= 0) {
          return false;
        }
      }
      break;
    case 309: if (!(Count(owner) > 0 && set)) return false; break;
    case 656: if (!(Count(opponent) > 0 && set)) return false; break;
    case 910:
      // This card works only in defence: the other side must be attacking, and a monster must be
      // there to lend its attack.
      if (!(Count(opponent) > 0 && set) || attackingSide != opponent || !AnySupporter()) return false;
      break;
    default: return false;
  }
  return core::MayActivateMagicTrap(g, owner, core::CardOf(g, c.CardNumber).Kind, i);
}

std::string BattleCardUse::Question(int16_t code, const std::string& name) const {
  switch (code) {
    case 73:
    case 84: return "You have a Set [" + name + "].  Would you like to activate it now?";
    case 656:
    case 910: return "Would you like to activate this card?";
    default: return "You have a " + name + " placed.  Would you like to activate it now?";
  }
}

void BattleCardUse::Announcement(int16_t code, const std::string& name, std::string& text, std::string& title) const {
  switch (code) {
    case 54:
    case 132:
    case 133: text = "Your opponent activates a " + name + "!"; title = "Trap Activate"; break;
    case 169:
    case 360:
    case 656: text = "Your opponent activates a " + name + "!"; title = "Trap Card"; break;
    case 73:
    case 84: text = "Your opponent activates " + name + "!"; title = "Trap Card"; break;
    case 309: text = "Your opponent activated this card!"; title = "Activation"; break;
    default: text = "Your opponent activates this card!"; title = "Card Activation"; break;
  }
}

// The point changes go into the turn modifiers and not into Attack itself, and Use settles the
// board afterwards. Each change is clamped to the 16-bit range.
void BattleCardUse::Apply(int16_t i, int16_t code) {
  core::MagicTrapSlot& c = MagicTrap(g, owner, i);
  const int16_t p1 = c.EffectParam1;
  const int16_t p2 = c.EffectParam2;
  switch (code) {
    case 54:
      c.FaceDown = 0;
      // No points are added here. When the owner is attacking, Preamble in the damage step finds
      // the card through this slot number and adds half of the defender's attack.
      c.AttachedTo = InBattle(owner);
      if (PlayerOwns()) SettleBoard(g, 0, 1);
      break;
    case 132:
    case 133: {
      // One roll serves the whole zone, face-down monsters included. With EffectParam1 100 and a
      // roll of 4, code 132 gives each of the owner's monsters +400 attack and defence, and code
      // 133 takes 400 from each of the other side's.
      const int64_t roll = core::RollDie(g, owner, 6);
      const int16_t side = code == 132 ? owner : opponent;
      const int64_t change = (code == 132 ? 1 : -1) * int64_t{p1} * roll;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        core::MonsterSlot& m = Mon(g, side, s);
        if (m.CardNumber <= 0) continue;
        AddClamped(m.TurnAttackModifier, change);
        AddClamped(m.TurnDefenseModifier, change);
      }
      break;
    }
    case 169:
      if (core::MonsterSlot* m = MonsterInBattle(opponent)) AddClamped(m->TurnAttackModifier, -int64_t{p1});
      break;
    case 360:
      // EffectParam1 is paid per monster card in the owner's cemetery: 5 cards at 100 give +500.
      if (core::MonsterSlot* m = MonsterInBattle(owner)) AddClamped(m->TurnAttackModifier, int64_t{MonsterCardsInCemetery()} * p1);
      break;
    case 73:
      if (core::MonsterSlot* m = MonsterInBattle(owner)) {
        AddClamped(m->TurnAttackModifier, p1);
        AddClamped(m->TurnDefenseModifier, p2);
      }
      break;
    case 84:
      if (core::MonsterSlot* m = MonsterInBattle(opponent)) {
        AddClamped(m->TurnAttackModifier, -int64_t{p1});
        AddClamped(m->TurnDefenseModifier, -int64_t{p2});
      }
      break;
    case 309:
      // The attack doubles, but never past the highest effective attack.
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        core::MonsterSlot& m = Mon(g, owner, s);
        if (!IsFaceUpMonster(m)) continue;
        const int64_t doubled = std::min<int64_t>(2 * int64_t{m.Attack}, core::LifePointsCeiling);
        // The modifier takes the gain, not the doubled value: attack 1500 doubles to 3000 and adds
        // 1500. Near the ceiling only the remaining distance is added.
        AddClamped(m.TurnAttackModifier, doubled - m.Attack);
        // Only the monsters that were doubled get this mark; face-down ones get neither.
        m.DestroyAtTurnEnd = -1;
      }
      break;
    case 656:
      // Half of the base attack is taken, whatever the current attack is: a base of 1500 raised to
      // 2500 still loses 750.
      if (core::MonsterSlot* m = MonsterInBattle(opponent)) AddClamped(m->TurnAttackModifier, -int64_t{core::HalfToEven(m->BaseAttack)});
      break;
    case 910: {
      int16_t chosen = 0;
      if (PlayerOwns()) {
        // The player has already agreed to use the card, so refusing every monster starts the
        // questions again from slot 1. The loop ends without a choice only when no supporter is
        // left.
        while (chosen == 0 && AnySupporter()) {
          for (int16_t j = 1; j <= core::ZoneSlots && chosen == 0; ++j) {
            if (!IsSupporter(j)) continue;
            if (core::AskAbout(g, Mon(g, owner, j).CardNumber, "Choose this Monster of yours?", "Confirmation")) chosen = j;
          }
        }
      } else {
        // The opponent takes the first supporter in slot order, not the strongest.
        for (int16_t j = 1; j <= core::ZoneSlots && chosen == 0; ++j)
          if (IsSupporter(j)) chosen = j;
        if (chosen != 0) core::Announce(g, Mon(g, owner, chosen).CardNumber, "Your opponent chooses this card.", "Effect");
      }
      core::MonsterSlot* target = IsInZone(targetSlot) && Mon(g, owner, targetSlot).CardNumber > 0 ? &Mon(g, owner, targetSlot) : nullptr;
      // The lender keeps its own attack; the target gains a copy of its current value.
      if (chosen != 0 && target) AddClamped(target->TurnAttackModifier, Mon(g, owner, chosen).Attack);
      break;
    }
    default: break;
  }
}

void BattleCardUse::Use(int16_t i) {
  core::MagicTrapSlot& c = MagicTrap(g, owner, i);
  // Kept because the reaction window or the effect may empty the slot or leave another card in it.
  // The removal at the end compares against this number and takes away only the card that was
  // used.
  const int16_t card = c.CardNumber;
  const int16_t code = c.EffectCode;
  const std::string& name = core::CardName(g, card);
  // The reaction window is told the kind of card it may answer: code 309 counts as magic, the
  // other codes as traps.
  const int16_t kind = code == 309 ? cards::KindMagic : cards::KindTrap;
  if (PlayerOwns()) {
    // A refusal leaves before the reaction window, so the card stays placed and untouched.
    if (!core::AskAbout(g, card, Question(code, name), "Confirmation")) return;
  } else {
    if (code == 169 || code == 360 || code == 656 || code == 73 || code == 84) {
      // These cards are turned up and the board settled before the announcement. The other codes
      // are announced without being turned here; a code-54 card turns face-up in Apply.
      c.FaceDown = 0;
      if (code == 73 || code == 84) SettleBoard(g, 0, 1);
      else SettleBoard(g, 1, 1);
    }
    std::string text, title;
    Announcement(code, name, text, title);
    core::Announce(g, card, text, title);
  }
  ReactionWindow(g, opponent, kind, 0);
  // The other side's answer comes back through this flag, so it must be read after the window and
  // before Apply.
  const bool negated = g.Duel.NegatedFlag != 0;
  if (!negated) {
    Apply(i, code);
    if (code == 910 || (!PlayerOwns() && (code == 73 || code == 84))) SettleBoard(g, 0, 0);
  }
  // A code-54 card stays: as equipment when used, still set when negated.
  if (code != 54 && MagicTrap(g, owner, i).CardNumber == card) RemoveMagicTrap(g, owner, i);
  // Also runs after a negated card, whose removal has changed the zone as well.
  SettleBoard(g, 1, 1);
}

}  // namespace

void PlayerBattleTraps(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t targetSlot) {
  // The initialiser fills the fields by position, so owner and opponent must stay in this order;
  // OpponentBattleTraps swaps just these two and passes the attack unchanged.
  BattleCardUse{g, core::PlayerSide, core::OpponentSide, attackingSide, attackerSlot, targetSlot}.Run();
}

void OpponentBattleTraps(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t targetSlot) {
  BattleCardUse{g, core::OpponentSide, core::PlayerSide, attackingSide, attackerSlot, targetSlot}.Run();
}

}  // namespace morvask::duel
