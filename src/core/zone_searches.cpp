/*
 * Answers where a card or a face-up effect lies and how many there are. The Find functions leave
 * their result in the shared Duel.FoundSlot as well as returning it, so a later search overwrites
 * an earlier one. Effect questions go through a table of counts that is taken again from the zones
 * when it is out of date, which spares a walk over the slots when the answer is none. Other
 * helpers walk slots 1 to 5 directly and leave FoundSlot alone.
 */
#include "core/zone_searches.h"

#include <algorithm>

#include "core/duel_access.h"

namespace morvask::core {

namespace {

// Writes FoundSlot only on a match, so the caller must zero it first. The walk does not stop at a
// hit: a card at hand positions 2 and 5 gives 5. In the monster and magic/trap zones face-down
// cards are passed over.
void FindOnSide(Game& g, int side, int16_t card, int16_t zone) {
  DuelState& d = g.Duel;
  auto walk = [&](const auto& list, int16_t count) {
    // Entry 0 is not used, so the last valid index is one less than the array size, and a count
    // above that is cut down to it.
    const int n = std::min<int>(count, static_cast<int>(list.size()) - 1);
    for (int i = 1; i <= n; ++i)
      if (list[i] == card) d.FoundSlot = static_cast<int16_t>(i);
  };
  switch (zone) {
    case ZoneHand: walk(d.Hand[side], d.HandCount[side]); break;
    case ZoneDeck: walk(d.Deck[side], d.DeckCount[side]); break;
    case ZoneCemetery: walk(d.Cemetery[side], d.CemeteryCount[side]); break;
    case ZoneMonsters:
      for (int s = 1; s <= 5; ++s)
        if (Mon(g, side, s).CardNumber == card && Mon(g, side, s).FaceDown == 0) d.FoundSlot = static_cast<int16_t>(s);
      break;
    case ZoneMagicTraps:
      for (int s = 1; s <= 5; ++s)
        if (MagicTrap(g, side, s).CardNumber == card && MagicTrap(g, side, s).FaceDown == 0)
          d.FoundSlot = static_cast<int16_t>(s);
      break;
    default: break;
  }
}

// With FieldBoth the magic/trap slots are walked second and win: a match in monster slot 4 and
// another in magic/trap slot 2 leave 2.
void FindEffectOnSide(Game& g, int side, int16_t code, int16_t zone) {
  if (zone == FieldMonsters || zone == FieldBoth)
    for (int s = 1; s <= 5; ++s) {
      const MonsterSlot& m = Mon(g, side, s);
      if (m.EffectCode == code && m.CardNumber > 0 && m.FaceDown == 0) g.Duel.FoundSlot = static_cast<int16_t>(s);
    }
  if (zone == FieldMagicTraps || zone == FieldBoth)
    for (int s = 1; s <= 5; ++s) {
      const MagicTrapSlot& t = MagicTrap(g, side, s);
      if (t.EffectCode == code && t.CardNumber > 0 && t.FaceDown == 0) g.Duel.FoundSlot = static_cast<int16_t>(s);
    }
}

// The range test matters as much as the face-up test, because the code is then used as an index
// into the count table.
bool CountsAsFaceUpEffect(int16_t card, int16_t faceDown, int16_t code) {
  return card > 0 && faceDown == 0 && code >= 0 && code < CountedEffectCodes;
}

// Takes the counts from the zones: the codes counted last time are taken out
// of the table, then each zone's occupied face-up cards are counted in. Kept
// out of line: the questions it answers come far more often than the writes.
[[gnu::noinline]] void TakeFaceUpEffectCounts(DuelState& d) {
  FaceUpEffectCounts& c = d.FaceUpEffects;
  // Both sides are cleared before either is counted, because present is shared by the two. Done
  // side by side, clearing the second side would wipe bits just set for the first when both hold
  // the same code.
  for (int side = 1; side <= 2; ++side) {
    auto& count = c.count[side - 1];
    auto& counted = c.counted[side - 1];
    auto& countedCount = c.countedCount[side - 1];
    for (int zone = 0; zone < 2; ++zone) {
      for (int k = 0; k < countedCount[zone]; ++k) {
        count[zone][counted[zone][k]] = 0;
        c.present[counted[zone][k]] = 0;
      }
      countedCount[zone] = 0;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    auto& count = c.count[side - 1];
    auto& counted = c.counted[side - 1];
    auto& countedCount = c.countedCount[side - 1];
    auto note = [&](int zone, int16_t code) {
      // A code is listed once for each card that has it, so three cards make a count of 3 and
      // three list entries. Clearing then zeroes the same cell three times, which does no harm.
      ++count[zone][code];
      counted[zone][countedCount[zone]++] = code;
      c.present[code] |= FaceUpZoneBits(static_cast<int16_t>(side), zone == 0 ? FieldMonsters : FieldMagicTraps);
    };
    for (int s = 1; s <= ZoneSlots; ++s) {
      const MonsterSlot& m = d.MonsterSlots[side][s];
      if (CountsAsFaceUpEffect(m.CardNumber, m.FaceDown, m.EffectCode)) note(0, m.EffectCode);
    }
    for (int s = 1; s <= ZoneSlots; ++s) {
      const MagicTrapSlot& t = d.MagicTrapSlots[side][s];
      if (CountsAsFaceUpEffect(t.CardNumber, t.FaceDown, t.EffectCode)) note(1, t.EffectCode);
    }
  }
  // The stamp is taken after the counting and records which write counter was read and its value
  // then.
  c.takenOn = &ZoneWordWrites;
  c.takenAt = ZoneWordWrites;
}

// The count for a code the table does not hold, from the zones themselves.
[[gnu::noinline]] int WalkFaceUpEffect(const DuelState& d, bool player, bool opponent, bool monsters, bool magicTraps,
                                       int16_t effectCode) {
  int n = 0;
  for (int sd = 1; sd <= 2; ++sd) {
    if (!(sd == PlayerSide ? player : opponent)) continue;
    for (int s = 1; s <= ZoneSlots; ++s) {
      const MonsterSlot& m = d.MonsterSlots[sd][s];
      const MagicTrapSlot& t = d.MagicTrapSlots[sd][s];
      if (monsters && m.EffectCode == effectCode && m.CardNumber > 0 && m.FaceDown == 0) ++n;
      if (magicTraps && t.EffectCode == effectCode && t.CardNumber > 0 && t.FaceDown == 0) ++n;
    }
  }
  return n;
}

}  // namespace

int CountFaceUpEffect(Game& g, int16_t side, int16_t effectCode, int16_t zone) {
  DuelState& d = g.Duel;
  const bool counted = effectCode >= 0 && effectCode < CountedEffectCodes;
  if (counted && !d.FaceUpEffects.Current()) TakeFaceUpEffectCounts(d);
  const bool player = side == PlayerSide || side == BothSides;
  const bool opponent = side == OpponentSide || side == BothSides;
  const bool monsters = zone == FieldMonsters || zone == FieldBoth;
  const bool magicTraps = zone == FieldMagicTraps || zone == FieldBoth;
  if (!counted) return WalkFaceUpEffect(d, player, opponent, monsters, magicTraps, effectCode);
  // The first index is the side less one, the second 0 for monsters and 1 for magic/traps. Both
  // sides with 2 and 1 matching monsters give 3; a side or zone that fits none of the tests gives
  // 0.
  const auto& count = d.FaceUpEffects.count;
  return (player && monsters ? count[0][0][effectCode] : 0) + (player && magicTraps ? count[0][1][effectCode] : 0) +
         (opponent && monsters ? count[1][0][effectCode] : 0) + (opponent && magicTraps ? count[1][1][effectCode] : 0);
}

// Side 3 searches both, the opponent last, so the opponent's match replaces the player's and the
// slot alone does not tell whose it is.
int16_t FindCardInZone(Game& g, int16_t side, int16_t card, int16_t zone) {
  g.Duel.FoundSlot = 0;
  if (side == 1 || side == 3) FindOnSide(g, 1, card, zone);
  if (side == 2 || side == 3) FindOnSide(g, 2, card, zone);
  return g.Duel.FoundSlot;
}

int16_t FindFaceUpEffectInZones(Game& g, int16_t side, int16_t effectCode, int16_t zone) {
  g.Duel.FoundSlot = 0;
  // The counts may tell (taken again first if out of date) that none is in
  // play; where one is, the walk finds its last slot.
  if (CountFaceUpEffect(g, side, effectCode, zone) == 0) return 0;
  if (side == 1 || side == 3) FindEffectOnSide(g, 1, effectCode, zone);
  if (side == 2 || side == 3) FindEffectOnSide(g, 2, effectCode, zone);
  return g.Duel.FoundSlot;
}

// Unlike the Find functions this stops at the first match, so the lowest slot wins.
int16_t FirstFaceUpMonsterSlot(Game& g, int16_t side) {
  if (!IsSide(side)) return 0;
  for (int s = 1; s <= 5; ++s)
    if (Mon(g, side, s).CardNumber > 0 && Mon(g, side, s).FaceDown == 0) return static_cast<int16_t>(s);
  return 0;
}

// A face-up monster is preferred over a lower slot: face-down in 1 and face-up in 4 gives 4.
// Face-down ones are taken only when no other is there.
int16_t PickTargetMonsterSlot(Game& g, int16_t side) {
  if (!IsSide(side)) return 0;
  if (int16_t up = FirstFaceUpMonsterSlot(g, side)) return up;
  for (int s = 1; s <= 5; ++s)
    if (Mon(g, side, s).CardNumber > 0) return static_cast<int16_t>(s);
  return 0;
}

int16_t CountMonsters(Game& g, int16_t side) {
  if (!IsSide(side)) return 0;
  int64_t n = 0;
  for (int s = 1; s <= 5; ++s)
    if (Mon(g, side, s).CardNumber > 0) ++n;
  for (int s = 1; s <= 5; ++s) {
    const MonsterSlot& m = Mon(g, OtherSide(side), s);
    // Face-up effect-852 monsters of the other side add their parameter to this side's count.
    // Three monsters and two such cards worth 2 each make 7, which is cut to 5.
    if (m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == 852) n += m.EffectParam1;
  }
  return static_cast<int16_t>(std::clamp<int64_t>(n, 0, 5));
}

int16_t CountMagicTraps(Game& g, int16_t side) {
  if (!IsSide(side)) return 0;
  int16_t n = 0;
  for (int s = 1; s <= 5; ++s)
    if (MagicTrap(g, side, s).CardNumber > 0) ++n;
  return n;
}

// Besides the returned code, the slot of the attached card goes into PendingMagicTrapSlot, the
// last match winning. Without a match that word keeps its old value, so it means something only
// when the result is not 0.
int16_t AttachedUnionBattleEffect(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side)) return 0;
  int16_t result = 0;
  for (int i = 1; i <= 5; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.AttachedTo == slot) {
      if (t.EffectCode == 555) {
        result = 650;
        g.Targeting.PendingMagicTrapSlot = static_cast<int16_t>(i);
      } else if (t.EffectCode == 557) {
        result = 652;
        g.Targeting.PendingMagicTrapSlot = static_cast<int16_t>(i);
      }
    }
  }
  return result;
}

bool IsCardAttachedToSlot(Game& g, int16_t side, int16_t attachedTo, int16_t card) {
  if (!IsSide(side)) return false;
  for (int i = 1; i <= 5; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, side, i);
    // The card's face-down state is not asked here, unlike in IsSupportCardFaceUp.
    if (t.CardNumber > 0 && t.CardNumber == card && t.AttachedTo == attachedTo) return true;
  }
  return false;
}

bool IsSupportCardFaceUp(Game& g, int16_t side, int16_t card) {
  if (!IsSide(side)) return false;
  // The given card names the number it needs in its first parameter. If that is 0 the answer is
  // false, since empty slots are ruled out below.
  const int16_t needed = CardOf(g, card).EffectParam1;
  for (int i = 1; i <= 5; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.CardNumber == needed && t.FaceDown == 0) return true;
  }
  return false;
}

}  // namespace morvask::core
