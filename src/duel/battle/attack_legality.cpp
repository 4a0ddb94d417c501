// Whether a monster may attack, may be attacked, may go for the life points,
// and whether a side must still attack before its battle phase ends.

#include "core/announcements.h"
#include "base/files.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

// The field card is the monster's EffectParam1, or carries its name.
bool FieldCardNames(Game& g, int16_t wanted) {
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  if (f.CardNumber <= 0) return false;
  return f.CardNumber == wanted || core::CardOf(g, f.CardNumber).NameAlias == wanted;
}

// A card in force attached to the monster of the other side in `slot`.
bool OtherSideAttaches(Game& g, int16_t other, int16_t i, int16_t slot, int16_t code) {
  // AttachedTo counts from the attached card's own side: that side's monsters are 1 to 5, the
  // other side's are shifted by 6, so slot 3 here is stored as 9.
  return InForceWithCode(g, other, i, code) && MagicTrap(g, other, i).AttachedTo == slot + 6;
}

bool AnyAttacked(Game& g, int16_t side) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (Mon(g, side, s).AttackLock == 1) return true;
  return false;
}

}  // namespace

// The monster's own state is tested first, then both sides of the field, and a single hit refuses.
// The cost is not weighed and AttackLock counts only under effect 208, so a caller must test these
// itself, as MustAttack does.
bool CanAttack(Game& g, int16_t side, int16_t slot) {
  if (!core::IsSide(side) || !IsInZone(slot)) return false;
  const int16_t other = core::OtherSide(side);
  const core::MonsterSlot& m = Mon(g, side, slot);
  if (m.CardNumber <= 0) return false;
  // Position 0 is the attack position. For the player's monster another position is not refused
  // here.
  if (side == core::OpponentSide && m.Position != 0) return false;
  if (m.CannotAttack == 1) return false;
  // A monster held by a monster of the other side (an on-summon lock) stays
  // held while that monster is in play.
  if (m.LockedBySlot != 0) return false;
  const int16_t code = m.EffectCode;
  if (m.EnteredThisTurn == 1 && (code == 128 || (code >= 418 && code <= 421))) return false;
  if (code == 374 || code == 480 || code == 481) return false;
  if (m.EnteredThisTurn == 1 && (code == 865 || code == 866)) return false;
  if (code == 345 && core::CountMonsters(g, other) == 0) return false;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& own = MagicTrap(g, side, i);
    const core::MagicTrapSlot& theirs = MagicTrap(g, other, i);
    if (InForceWithCode(g, other, i, 28)) return false;
    // An effect-151 monster stops the others of its side but not itself, so two of them stop each
    // other.
    if (i != slot && Mon(g, side, i).EffectCode == 151) return false;
    if (Mon(g, other, i).EffectCode == 151) return false;
    if (InForceWithCode(g, other, i, 166) && m.SubType == theirs.EffectParam1) return false;
    // The limit itself is already held: with EffectParam2 at 1500, an attack of 1500 is refused
    // and 1499 passes.
    if (InForceWithCode(g, side, i, 167) && m.Attack >= own.EffectParam2) return false;
    if (InForceWithCode(g, other, i, 167) && m.Attack >= theirs.EffectParam2) return false;
    for (int16_t lock : {178, 359, 427, 439})
      if (OtherSideAttaches(g, other, i, slot, lock)) return false;
    if (InForceWithCode(g, side, i, 260) || InForceWithCode(g, other, i, 260)) return false;
    // Under effect 208, one monster with AttackLock 1 uses up the attack of its whole side.
    if ((InForceWithCode(g, side, i, 208) || InForceWithCode(g, other, i, 208)) && AnyAttacked(g, side)) return false;
    if ((InForceWithCode(g, side, i, 363) || InForceWithCode(g, other, i, 363)) && m.EnteredThisTurn == 1) return false;
  }
  return true;
}

// Here side is the defender's. An empty slot is not refused as such, so the caller must know that
// a monster stands there.
bool CanBeAttacked(Game& g, int16_t side, int16_t slot) {
  if (!core::IsSide(side)) return true;
  if (!IsInZone(slot)) return false;
  const int16_t other = core::OtherSide(side);
  const core::MonsterSlot& t = Mon(g, side, slot);
  const bool up = IsFaceUpMonster(t);
  const std::string& name = core::CardName(g, t.CardNumber);
  if (up && t.EffectCode == 308 && FieldCardNames(g, t.EffectParam1)) return false;
  if (up && t.EffectCode == 580) return false;
  // The count includes the monster itself, so more than 1 means it has company.
  if (up && t.EffectCode == 385 && core::CountMonsters(g, side) > 1) return false;
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    const core::MonsterSlot& n = Mon(g, side, j);
    if (n.CardNumber <= 0) continue;
    // Protection by a neighbour needs a face-up target, but the neighbour itself may lie face
    // down. The target must be another slot, so no monster shields itself through these three
    // rules.
    if (j != slot && up) {
      if ((n.EffectCode == 392 || n.EffectCode == 544) && n.SubType == t.EffectParam1) return false;
      if (n.EffectCode == 930 && n.EffectParam1 == t.CardNumber) return false;
      if ((t.EffectCode == 932 || t.EffectCode == 933) && t.EffectParam1 == n.CardNumber) return false;
    }
    // A guardian of effect 597 keeps the attacks off the monsters whose names
    // hold its text, on either side of the field.
    if (n.FaceDown == 0 && n.EffectCode == 597 && base::ContainsNoCase(name, n.EffectTextParam) &&
        !base::EqualNoCase(name, core::CardName(g, n.CardNumber)))
      return false;
  }
  // Spared from attackers with at least twice its attack: at 1000, an attacker of 2000 is refused
  // and 1999 is not. The attacker is read from the other side's declared slot, which must be set
  // beforehand; without a valid one the rule is skipped.
  if (up && t.EffectCode == 679) {
    const int16_t attackerSlot = side == core::PlayerSide ? g.Targeting.OpponentDeclaredAttackerSlot
                                                          : g.Targeting.DeclaredAttackerSlot;
    if (IsInZone(attackerSlot) && int32_t{Mon(g, other, attackerSlot).Attack} >= 2 * int32_t{t.Attack}) return false;
  }
  // While a face-up effect-658 card and the face-up monster it names are both on this side, only
  // monsters with that card number can be attacked.
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& c = MagicTrap(g, side, i);
    if (c.CardNumber <= 0 || c.FaceDown != 0 || c.EffectCode != 658) continue;
    for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
      const core::MonsterSlot& named = Mon(g, side, j);
      if (IsFaceUpMonster(named) && named.CardNumber == c.EffectParam1 && t.CardNumber != c.EffectParam1) return false;
    }
  }
  // Unlike the neighbour rules above, this loop includes the monster's own slot, so its own
  // SubType can satisfy the rule.
  if (up && t.EffectCode == 784) {
    for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
      const core::MonsterSlot& n = Mon(g, side, j);
      if (n.CardNumber > 0 && n.SubType == t.EffectParam1) return false;
    }
  }
  return true;
}

// Three grounds are tried in turn: the monster's own effect, effect-586 cards attached to it, and
// a field without attackable monsters. The player is asked about the first two, the opponent takes
// them unasked. A later ground can still give true after a No.
bool OfferDirectAttack(Game& g, int16_t side, int16_t slot) {
  if (!core::IsSide(side) || !IsInZone(slot)) return false;
  const int16_t other = core::OtherSide(side);
  const core::MonsterSlot& m = Mon(g, side, slot);
  const bool player = side == core::PlayerSide;
  bool allowed = false;
  switch (m.EffectCode) {
    case 403: allowed = m.EffectParam2 == 1; break;
    // Needs no magic or trap card opposite, and every monster there face up with attack of at
    // least EffectParam1; empty slots do not matter.
    case 468: {
      allowed = core::CountMagicTraps(g, other) == 0;
      for (int16_t j = 1; j <= core::ZoneSlots && allowed; ++j) {
        const core::MonsterSlot& o = Mon(g, other, j);
        if (o.CardNumber > 0 && !(o.FaceDown == 0 && o.Attack >= m.EffectParam1)) allowed = false;
      }
      break;
    }
    // Either ground is enough: a magic or trap card opposite, or no monster there in attack
    // position.
    case 749: {
      allowed = core::CountMagicTraps(g, other) > 0;
      bool anyInAttack = false;
      for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
        const core::MonsterSlot& o = Mon(g, other, j);
        if (o.CardNumber > 0 && o.Position == 0) anyInAttack = true;
      }
      allowed = allowed || !anyInAttack;
      break;
    }
    case 752: allowed = FieldCardNames(g, m.EffectParam1); break;
    case 892:
    case 914:
    case 929: allowed = true; break;
    default: break;
  }
  bool result = false;
  if (allowed) {
    result = !player || core::AskAbout(g, m.CardNumber, "Would you like to attack directly with this Monster?",
                                       "Confirmation");
  }
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& c = MagicTrap(g, side, i);
    if (c.CardNumber <= 0 || c.EffectCode != 586 || c.AttachedTo != slot) continue;
    if (!player || core::AskYesNo(g, "Would you like to attack directly with this Monster?", "Confirmation")) result = true;
  }
  // Monsters that effects 580 and 308 keep from being attacked are taken off the count: two
  // monsters, one of them under 580, leave 1 and no direct attack, while both protected leave 0.
  // The other protections in CanBeAttacked are not subtracted.
  int n = core::CountMonsters(g, other);
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    const core::MonsterSlot& o = Mon(g, other, j);
    if (!IsFaceUpMonster(o)) continue;
    if (o.EffectCode == 580 || (o.EffectCode == 308 && FieldCardNames(g, o.EffectParam1))) --n;
  }
  if (n == 0) result = true;
  return result;
}

// Only the monsters that could declare an attack now keep the battle phase
// open: a face-down or defending monster, a locked one, a monster the attack
// rules or its cost forbid, and a zone the other side's effect-852 monster
// blocks never do, so a forcing card cannot hold the phase for ever.
bool MustAttack(Game& g, int16_t side) {
  if (!core::IsSide(side)) return false;
  const int16_t other = core::OtherSide(side);
  if (FaceUpMagicTrapWithCode(g, side, 260)) return false;
  if (FaceUpMagicTrapWithCode(g, other, 28) || FaceUpMagicTrapWithCode(g, other, 260)) return false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = Mon(g, side, s);
    if (!IsFaceUpMonster(m) || m.Position != 0 || m.AttackLock != 0) continue;
    bool held = false;
    for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
      const core::MonsterSlot& o = Mon(g, other, j);
      if (o.CardNumber > 0 && o.EffectCode == 33 && o.EffectParam3 == s) held = true;
    }
    // Passing false only asks whether the cost can be met. For the opponent's side PayAttackCost
    // still clears and refills g.Targeting.SelectedSlots, so a selection kept there may be lost by
    // this query.
    if (held || !CanAttack(g, side, s) || !PayAttackCost(g, side, s, false)) continue;
    return true;
  }
  return false;
}

}  // namespace morvask::duel
