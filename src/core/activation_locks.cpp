/*
 * Answers rule questions by comparing effect codes with fixed lists and by scanning positions 1 to
 * 5 of the zones. The card predicates read the code in the card's record, while most slot
 * predicates read the code held in the slot, which is a separate value. Both activation checks use
 * TrapsLockedBy62, but MayActivateMagicTrap also counts face-down monsters and
 * CheckActivationLocks only face-up ones. A side or slot out of range yields the answer for
 * "nothing special here": false for an ability, true for a permission.
 */
#include "core/activation_locks.h"

#include <algorithm>
#include <initializer_list>

#include "core/code_sets.h"
#include "core/duel_access.h"

namespace morvask::core {

namespace {

bool SlotInZone(int16_t slot) { return slot >= 1 && slot <= 5; }

// With faceUpOnly false the code alone decides, so a face-down monster counts too.
bool AnyMonsterWithCode(Game& g, int16_t code, bool faceUpOnly) {
  for (int side = 1; side <= 2; ++side)
    for (int s = 1; s <= 5; ++s) {
      const MonsterSlot& m = Mon(g, side, s);
      if (m.EffectCode != code) continue;
      if (faceUpOnly && (m.CardNumber <= 0 || m.FaceDown != 0)) continue;
      return true;
    }
  return false;
}

// Code 62 stops Trap cards from a monster zone, and from a magic/trap zone
// once the card there is face-up (a set card there has not been activated,
// and would otherwise stop its own activation). A 62 trap never negates
// itself: `exceptSide`/`exceptSlot` name the slot being judged.
bool TrapsLockedBy62(Game& g, bool faceUpMonstersOnly, int16_t exceptSide = 0, int16_t exceptSlot = 0) {
  // Monsters are judged before the exception, which spares a magic/trap slot only.
  if (AnyMonsterWithCode(g, 62, faceUpMonstersOnly)) return true;
  for (int side = 1; side <= 2; ++side)
    for (int s = 1; s <= 5; ++s) {
      const MagicTrapSlot& t = MagicTrap(g, side, s);
      // The default exception 0/0 matches no slot, because both loops start at 1.
      if (side == exceptSide && s == exceptSlot) continue;
      if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 62) return true;
    }
  return false;
}

}  // namespace

// The order of the tests matters: code 209 can turn a refusal back into true, so it must come
// before the 894, 434 and 62 tests, which have the last word.
bool MayActivateMagicTrap(Game& g, int16_t side, int16_t kind, int16_t slot) {
  bool result = true;
  if (IsSide(side) && kind == cards::KindTrap) {
    // A hand card (slot 0) has spent no turn in play.
    const int16_t turns = (slot >= 0 && slot <= 5) ? MagicTrap(g, side, slot).TurnsInPlay : int16_t{0};
    // A trap with 0 turns in play is refused unless one of the side's own magic/trap slots holds
    // code 209; from 1 turn on that exemption is not needed.
    if (turns < 1) {
      result = false;
      for (int s = 1; s <= 5; ++s)
        if (MagicTrap(g, side, s).EffectCode == 209) result = true;
    }
    // Phase 4 of either player is enough, but only a face-up 894 monster on the other side of the
    // field blocks the trap.
    if (g.Duel.PlayerPhase == 4 || g.Duel.OpponentPhase == 4)
      for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = Mon(g, OtherSide(side), s);
        if (m.EffectCode == 894 && m.FaceDown == 0) result = false;
      }
  }
  // This lock and the next look at both sides of the field, so a player's own monster stops that
  // player's cards as well.
  if (kind == cards::KindMagic && AnyMonsterWithCode(g, 434, false)) result = false;
  if (kind == cards::KindTrap && TrapsLockedBy62(g, false)) result = false;
  return result;
}

// The locks are gathered from the whole field first and then applied to the one card according to
// its Kind. A side or slot out of range has no card to judge and returns true.
bool CheckActivationLocks(Game& g, int16_t side, int16_t slot) {
  bool lock162 = false;
  for (int sd = 1; sd <= 2; ++sd)
    for (int s = 1; s <= 5; ++s) {
      const MagicTrapSlot& t = MagicTrap(g, sd, s);
      if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 162) lock162 = true;
    }
  const bool lock62 = TrapsLockedBy62(g, true, side, slot);
  bool result = true;
  if (IsSide(side) && SlotInZone(slot)) {
    const MagicTrapSlot& t = MagicTrap(g, side, slot);
    if (t.FaceDown == 1) result = false;
    const int16_t kind = CardOf(g, t.CardNumber).Kind;
    // Kind monster is tested too, since a monster card can lie in a magic/trap slot, as an
    // equipped union monster does.
    if ((kind == cards::KindMonster || kind == cards::KindMagic) && lock162) result = false;
    if (kind == cards::KindTrap && lock62) result = false;
  }
  return result;
}

bool IsReverseEffectMonster(const Game& g, int16_t card) {
  return OneOf(CardOf(g, card).EffectCode, {40,  75,  78,  100, 142, 143, 159, 186, 190, 210, 226,
                                            238, 239, 242, 251, 252, 268, 278, 291, 293, 304, 350,
                                            351, 352, 440, 441, 452, 567, 838, 918, 919});
}

bool IsToonCard(const Game& g, int16_t card) {
  return OneOf(CardOf(g, card).EffectCode, {128, 380, 418, 419, 420, 421});
}

// The range includes both ends: 484 and 491 qualify, 492 does not, and 518 stands apart from it.
bool IsSpiritCard(const Game& g, int16_t card) {
  const int16_t code = CardOf(g, card).EffectCode;
  return (code >= 484 && code <= 491) || code == 518;
}

// Takes a bare code so that HasUnionEquipped can pass the one held in a slot, while IsUnionCard
// passes the one from the card's record.
bool IsUnionCode(int16_t effectCode) { return OneOf(effectCode, {412, 413, 435, 436, 555, 557, 572}); }

bool IsUnionCard(const Game& g, int16_t card) { return IsUnionCode(CardOf(g, card).EffectCode); }

bool NeedsSupportCard(const Game& g, int16_t card) {
  const int16_t code = CardOf(g, card).EffectCode;
  return code >= 576 && code <= 581;
}

// Cards 1087 and 1088 are matched by card number, the rest by effect code.
bool IsNotCollectable(const Game& g, int16_t card) {
  return OneOf(CardOf(g, card).EffectCode, {42, 480, 552, 553, 665, 731}) || card == 1087 || card == 1088;
}

bool CanBeSpecialSummoned(const Game& g, int16_t card) {
  if (IsSpiritCard(g, card)) return false;
  return !OneOf(CardOf(g, card).EffectCode, {375, 409, 410, 414, 415, 416, 417, 463, 482, 483, 496, 501, 526,
                                             547, 714, 715, 716, 717, 735, 786, 801, 802, 837, 844, 864, 872});
}

bool IsChoosableMonsterCard(const Game& g, int16_t card) {
  const cards::CardRecord& c = CardOf(g, card);
  return c.Kind == cards::KindMonster && !OneOf(c.EffectCode, {383, 865, 866, 880});
}

bool IsAnsweredByPaidNegation(int16_t effectCode) { return OneOf(effectCode, {19, 20, 35, 206, 368, 644}); }

// The limits bind side 2 only; for side 1 the answer is true whatever the card.
bool IsNormalSummonable(const Game& g, int16_t side, int16_t card) {
  if (side != 2) return true;
  const cards::CardRecord& c = CardOf(g, card);
  // The fusion and ritual sub-kinds, without an effect (2, 3) and with one (12, 10).
  if (OneOf(c.SubKind, {2, 3, 10, 12})) return false;
  return !OneOf(c.EffectCode, {18,  25,  31,  56,  113, 134, 184, 207, 314, 331, 338, 339,
                               340, 341, 342, 400, 474, 482, 483, 496, 499, 501, 713, 714,
                               715, 716, 726, 735, 786, 801, 802, 837, 844, 864, 867, 872});
}

// AttachedTo holds only a slot number, so the scan stays on the monster's own side.
bool HasUnionEquipped(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side)) return false;
  for (int i = 1; i <= 5; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.AttachedTo == slot && IsUnionCode(t.EffectCode)) return true;
  }
  return false;
}

// Three grounds, any of which is enough: the monster's own code, a face-up 383 monster on its
// side, or a face-up 588 card attached to it.
bool NegatesDestroyedMonsterEffects(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side) || !SlotInZone(slot)) return false;
  const MonsterSlot& me = Mon(g, side, slot);
  if (me.EffectCode == 579 || me.EffectCode == 602) return true;
  for (int s = 1; s <= 5; ++s) {
    const MonsterSlot& m = Mon(g, side, s);
    // A 383 monster whose EffectParam1 is 4 covers the side's monsters of SubType 4, itself
    // included if it has that SubType.
    if (m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == 383 && m.EffectParam1 == me.SubType) return true;
  }
  for (int i = 1; i <= 5; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 588 && t.AttachedTo == slot) return true;
  }
  return false;
}

bool DealsPiercingDamage(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side) || !SlotInZone(slot)) return false;
  const MonsterSlot& me = Mon(g, side, slot);
  if (me.PiercingMark == 1) return true;
  for (int i = 1; i <= 5; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.AttachedTo == slot && OneOf(t.EffectCode, {183, 435, 573}))
      return true;
  }
  if (PiercesBesideSubTypeLeader(g, side, slot)) return true;
  // Reads the card's record and not the slot's EffectCode, so a slot code that differs from the
  // record has no say here.
  return OneOf(CardOf(g, me.CardNumber).EffectCode, {182, 355, 382, 478, 511, 583, 895});
}

bool PiercesBesideSubTypeLeader(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side) || !SlotInZone(slot)) return false;
  const MonsterSlot& me = Mon(g, side, slot);
  for (int s = 1; s <= 5; ++s) {
    const MonsterSlot& m = Mon(g, side, s);
    // Up to three Sub-Types can be named. With parameters 4, 7 and 9, a monster of SubType 7
    // pierces and one of SubType 5 does not.
    if (m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == 747 &&
        (m.EffectParam1 == me.SubType || m.EffectParam2 == me.SubType || m.EffectParam3 == me.SubType))
      return true;
  }
  return false;
}

bool ControlMayChange(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side) || !SlotInZone(slot)) return true;
  const MonsterSlot& m = Mon(g, side, slot);
  // The 835 monster is protected only while face-up; turned down, it can change sides like others.
  return !(m.EffectCode == 835 && m.FaceDown == 0);
}

bool MayMagicAffectMonster(Game& g, int16_t side, int16_t slot, int16_t sourceKind) {
  if (!IsSide(side) || !SlotInZone(slot)) return true;
  const MonsterSlot& m = Mon(g, side, slot);
  // Immunity needs a face-up monster and a source of Kind magic; an empty slot or a trap source is
  // never refused.
  if (m.CardNumber <= 0 || m.FaceDown != 0 || sourceKind != cards::KindMagic) return true;
  if (OneOf(m.EffectCode, {580, 776, 836})) return false;
  // These two are immune only beside a certain field card. With EffectParam1 at 500, a field card
  // numbered 500 or one whose NameAlias is 500 makes the answer false.
  if (m.EffectCode == 307 || m.EffectCode == 308) {
    const FieldCard& field = g.Duel.FieldCardSlot;
    if (field.CardNumber == m.EffectParam1 || CardOf(g, field.CardNumber).NameAlias == m.EffectParam1) return false;
  }
  return true;
}

bool FaceUpMonsterCheck(Game& g, int16_t side, int16_t effectCode) {
  (void)g;
  (void)side;
  (void)effectCode;
  return false;
}

}  // namespace morvask::core
