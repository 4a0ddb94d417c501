// The last modifier steps of the recomputation: monsters that count
// monsters of a Main-Type or Sub-Type on the field or cards in the
// cemeteries, the effect-439 cards on the other side's monsters, and the
// continuous effect of the field card in play.

#include <algorithm>

#include "core/duel_access.h"
#include "base/files.h"
#include "duel/effects/continuous_stats_work.h"
#include "game/game.h"

namespace morvask::duel::stats {

namespace {

// The cemetery entries 1 to the count, within the pile's bounds.
template <class Visit>
void ForEachCemeteryCard(const Work& w, int side, Visit visit) {
  const core::DuelState& d = w.g.Duel;
  // Entry 0 is never visited, since the piles are numbered from 1. A stored count below 0 visits
  // nothing, and one above CemeteryCapacity stops at that entry instead of reading on.
  const int count = std::clamp<int>(d.CemeteryCount[static_cast<size_t>(side)], 0, core::CemeteryCapacity);
  for (int i = 1; i <= count; ++i) visit(d.Cemetery[static_cast<size_t>(side)][static_cast<size_t>(i)]);
}

// The count is 64 bits wide, so its product with a slot's 16-bit parameter is also worked out in
// 64 bits.
int64_t CemeteryCount(const Work& w, int side, auto matches) {
  int64_t n = 0;
  ForEachCemeteryCard(w, side, [&](int16_t card) {
    if (matches(card)) ++n;
  });
  return n;
}

int64_t BothCemeteries(const Work& w, auto matches) { return CemeteryCount(w, 1, matches) + CemeteryCount(w, 2, matches); }

// Field slots of a side (occupied or not, unless `occupiedOnly`), other than
// `except`, whose working Sub-Type is `subType`.
int64_t SlotsOfSubType(const Work& w, int side, int16_t subType, int except, bool occupiedOnly) {
  int64_t n = 0;
  // Slots start at 1, so an `except` of 0 leaves none out. The value compared is the working
  // Sub-Type, which equipment of effect 362 may have replaced earlier in the same recomputation.
  for (int s = 1; s <= 5; ++s)
    if (s != except && w.subType[side][s] == subType && (!occupiedOnly || w.Mon(side, s).CardNumber > 0)) ++n;
  return n;
}

// The asking monster is counted too when it is face-up and of that Sub-Type. Row 886 relies on
// this and takes one off.
int64_t FaceUpOfSubTypeBothSides(const Work& w, int16_t subType) {
  int64_t n = 0;
  for (int sd = 1; sd <= 2; ++sd)
    for (int s = 1; s <= 5; ++s)
      if (w.Mon(sd, s).CardNumber > 0 && w.Mon(sd, s).FaceDown == 0 && w.subType[sd][s] == subType) ++n;
  return n;
}

void MainTypeAndSubTypeRows(Work& w) {
  ForEachWithCode(w, 58, [&](int side, int slot, const core::MonsterSlot& m) {
    int64_t n = 0;
    for (int s = 1; s <= 5; ++s) {
      // The monster skips itself on its own side; on the other side there is nothing to skip. With
      // EffectParam2 at 300, two matches here and one opposite make n = 3 and add 900 to both
      // values.
      if (s != slot && w.Mon(side, s).MainType == m.EffectParam1) ++n;
      if (w.Mon(core::OtherSide(side), s).MainType == m.EffectParam1) ++n;
    }
    w.attack[side][slot] += m.EffectParam2 * n;
    w.defense[side][slot] += m.EffectParam2 * n;
  });
  ForEachWithCode(w, 59, [&](int side, int slot, const core::MonsterSlot& m) {
    // Code 59 wants occupied slots and compares working Sub-Types, where code 58 reads the slot's
    // Main-Type. Attack and defence have separate amounts here.
    const int64_t n = SlotsOfSubType(w, side, m.EffectParam1, slot, true) +
                      SlotsOfSubType(w, core::OtherSide(side), m.EffectParam1, 0, true);
    w.attack[side][slot] += m.EffectParam2 * n;
    w.defense[side][slot] += m.EffectParam3 * n;
  });
}

void EquippedAttackCuts(Work& w) {
  // Each cut is a plain subtraction, so it makes no difference which side is walked first.
  for (int side : {2, 1})
    for (int j = 1; j <= 5; ++j) {
      const core::MagicTrapSlot& t = w.MagicTrap(side, j);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 439) continue;
      // Values 7 to 11 mean slots 1 to 5 of the other side, so 9 cuts the monster in its slot 3.
      // The range test also keeps the index inside the working arrays.
      if (t.AttachedTo >= 7 && t.AttachedTo <= 11) w.attack[core::OtherSide(side)][t.AttachedTo - 6] -= t.EffectParam1;
    }
}

// The rows read parameters, Sub-Types and piles that none of them changes, and they only add to
// the working values. Their order among themselves therefore has no effect on the result.
void CountRows(Work& w) {
  Game& g = w.g;
  auto isMonsterCard = [&](int16_t card) { return core::CardOf(g, card).Kind == cards::KindMonster; };
  // Counted once because rows 98 and 621 both use it. Index 0 is a filler, so that side 1 or 2 can
  // serve as the index.
  const int64_t cemeteryMonsters[3] = {0, CemeteryCount(w, 1, isMonsterCard), CemeteryCount(w, 2, isMonsterCard)};
  auto ofSubType = [&](int16_t subType) {
    // The returned predicate copies subType, because the outer parameter is gone by the time it
    // runs. An entry of 0 or less is turned down before any card is looked up.
    return [&g, subType](int16_t card) { return card > 0 && core::CardOf(g, card).SubType == subType; };
  };

  ForEachWithCode(w, 98, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam1 * cemeteryMonsters[side];
    w.defense[side][slot] += m.EffectParam2 * cemeteryMonsters[side];
  });
  ForEachWithCode(w, 921, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam1 * BothCemeteries(w, ofSubType(m.EffectParam2));
  });
  ForEachWithCode(w, 871, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam2 * CemeteryCount(w, side, ofSubType(m.EffectParam3));
  });
  ForEachWithCode(w, 621, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam1 * cemeteryMonsters[side];
  });
  ForEachWithCode(w, 451, [&](int side, int slot, const core::MonsterSlot& m) {
    // This row also asks for a monster card, where row 871 is content with the Sub-Type alone.
    const int64_t n = CemeteryCount(w, side, [&](int16_t card) {
      return isMonsterCard(card) && core::CardOf(g, card).SubType == m.EffectParam2;
    });
    w.attack[side][slot] += m.EffectParam1 * n;
  });
  ForEachWithCode(w, 502, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam1 * FaceUpOfSubTypeBothSides(w, m.EffectParam2);
  });
  ForEachWithCode(w, 886, [&](int side, int slot, const core::MonsterSlot& m) {
    // One is taken off for the monster itself: three face-up matches with EffectParam1 at 200 add
    // 400.
    w.attack[side][slot] += m.EffectParam1 * (FaceUpOfSubTypeBothSides(w, m.EffectParam2) - 1);
  });
  ForEachWithCode(w, 463, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam2 * SlotsOfSubType(w, side, m.EffectParam1, slot, false);
  });
  ForEachWithCode(w, 63, [&](int side, int slot, const core::MonsterSlot& m) {
    // Only the other side counts here, its field and its cemetery together. Slots are compared by
    // working Sub-Type, cemetery cards by the Sub-Type of their card record.
    const int64_t n = SlotsOfSubType(w, core::OtherSide(side), m.EffectParam1, 0, false) +
                      CemeteryCount(w, core::OtherSide(side), ofSubType(m.EffectParam1));
    w.attack[side][slot] += m.EffectParam2 * n;
    w.defense[side][slot] += m.EffectParam3 * n;
  });
  ForEachWithCode(w, 410, [&](int side, int slot, const core::MonsterSlot& m) {
    // With `except` at 0 on both sides, the monster counts itself when its own working Sub-Type
    // matches.
    const int64_t n = SlotsOfSubType(w, 1, m.EffectParam2, 0, false) + SlotsOfSubType(w, 2, m.EffectParam2, 0, false) +
                      BothCemeteries(w, ofSubType(m.EffectParam2));
    w.attack[side][slot] += m.EffectParam3 * n;
  });
  ForEachWithCodes(w, {47, 380, 709}, [&](int side, int slot, const core::MonsterSlot& m) {
    // An entry counts once even when its number is both named cards.
    const int64_t n = BothCemeteries(w, [&](int16_t card) { return card == m.EffectParam1 || card == m.EffectParam2; });
    w.attack[side][slot] += m.EffectParam3 * n;
  });
  ForEachWithCode(w, 465, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += m.EffectParam2 * BothCemeteries(w, [&](int16_t card) { return card == m.EffectParam1; });
  });
}

// Table 4: the field card's continuous effect. A monster that takes nothing
// from magic cards is left alone, except under effect 527.
void FieldCardStep(Work& w) {
  Game& g = w.g;
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  if (field.CardNumber <= 0) return;
  const cards::CardRecord& fieldCard = core::CardOf(g, field.CardNumber);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      const core::MonsterSlot& m = w.Mon(side, slot);
      if (m.CardNumber <= 0) continue;
      int64_t& a = w.attack[side][slot];
      int64_t& d = w.defense[side][slot];
      // Effect 527 is settled before the magic-card test and leaves by `continue`, so the switch
      // below never sees it. It goes by the text in the card's name, ignoring case, and needs a
      // face-up monster.
      if (field.EffectCode == 527) {
        if (m.FaceDown == 0 && base::ContainsNoCase(core::CardOf(g, m.CardNumber).Name, field.EffectTextParam)) {
          a += field.EffectParam1;
          d += field.EffectParam1;
        }
        continue;
      }
      if (!IsLegalEquipTarget(g, side, slot, cards::KindMagic)) continue;
      const int16_t subType = w.subType[side][slot];
      switch (field.EffectCode) {
        case 144:
          if (m.MainType == field.EffectParam1) {
            a += field.EffectParam2;
            d += field.EffectParam3;
          }
          break;
        case 145:
          // The fixed 200 per test: the three named Sub-Types, the fourth
          // kept in the card's level, and the two weakened ones kept in its
          // attack and defence.
          if (subType == field.EffectParam1 || subType == field.EffectParam2 || subType == field.EffectParam3) {
            a += 200;
            d += 200;
          }
          // A separate test, not an else branch, so the tests add up. A Sub-Type equal to both
          // EffectParam1 and Level gains 400; one equal to both Level and Attack ends at 0.
          if (subType == fieldCard.Level) {
            a += 200;
            d += 200;
          }
          if (subType == fieldCard.Attack || subType == fieldCard.Defense) {
            a -= 200;
            d -= 200;
          }
          break;
        case 199:
          if (m.Position == 1) d += field.EffectParam1;
          break;
        case 432:
          if (m.MainType == field.EffectParam1) {
            a += field.EffectParam2;
            d += field.EffectParam2;
          }
          break;
        default: break;
      }
    }
}

}  // namespace

// Runs after LifePointEquipment, whose doubling or halving would otherwise take in these bonuses,
// and after Equipment, whose effect 362 sets Sub-Types compared here. The four steps only add and
// subtract, so their order among themselves is free.
void CountsAndFieldCard(Work& w) {
  MainTypeAndSubTypeRows(w);
  EquippedAttackCuts(w);
  CountRows(w);
  FieldCardStep(w);
}

}  // namespace morvask::duel::stats
