// The recomputation of attack, defence, level and Sub-Type: its fixed order
// and the monsters' own continuous effects. The order is part of the rules:
// a doubling counts what was added before it, a halving halves everything
// added before it, and a Sub-Type set in an earlier step is what the later
// tests compare.

#include "duel/effects/continuous_stats.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "base/files.h"
#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/effects/continuous_stats_work.h"
#include "duel/effects/turn_boundary.h"
#include "game/game.h"

namespace morvask::duel {

namespace stats {

int16_t Work::HandCount(int side) const {
  return std::clamp<int16_t>(g.Duel.HandCount[static_cast<size_t>(side)], 0, core::HandCapacity);
}

bool IsLegalEquipTarget(Game& g, int side, int slot, int16_t cardKind) {
  // The same protection the effects ask: a monster naming card 0 is shielded
  // while no field card is in play, since the empty field slot holds 0.
  return core::MayMagicAffectMonster(g, static_cast<int16_t>(side), static_cast<int16_t>(slot), cardKind);
}

bool HasFaceUpMagicTrap(const Work& w, int side, int16_t code) {
  for (int s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = w.MagicTrap(side, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == code) return true;
  }
  return false;
}

namespace {

bool Occupied(const core::MonsterSlot& m) { return m.CardNumber > 0; }

bool OwnFaceUpMonsterHolds(const Work& w, int side, int16_t card) {
  for (int s = 1; s <= 5; ++s)
    if (w.Mon(side, s).CardNumber == card && w.Mon(side, s).FaceDown == 0) return true;
  return false;
}

}  // namespace

void MonsterRowsBeforeLifePointEquipment(Work& w) {
  Game& g = w.g;
  // 51, 151: a monster card held in an own magic/trap slot attached to it
  // lends its printed values (the last such slot counts).
  ForEachWithCodes(w, {51, 151}, [&](int side, int slot, const core::MonsterSlot&) {
    for (int j = 1; j <= 5; ++j) {
      const core::MagicTrapSlot& t = w.MagicTrap(side, j);
      const cards::CardRecord& c = core::CardOf(g, t.CardNumber);
      if (c.Kind == cards::KindMonster && t.AttachedTo == slot) {
        w.attack[side][slot] = c.Attack;
        w.defense[side][slot] = c.Defense;
      }
    }
  });
  ForEachWithCode(w, 60, [&](int side, int slot, const core::MonsterSlot&) {
    w.attack[side][slot] = int64_t{1000} * w.HandCount(side);
    w.defense[side][slot] = int64_t{1000} * w.HandCount(side);
  });
  ForEachWithCode(w, 461, [&](int side, int slot, const core::MonsterSlot& m) {
    if (w.HandCount(side) <= m.EffectParam1) w.attack[side][slot] += m.EffectParam2;
  });
  ForEachWithCode(w, 803, [&](int side, int slot, const core::MonsterSlot& m) {
    if (core::IsFaceUpMonster(m) && core::CountMagicTraps(g, static_cast<int16_t>(side)) == 0 &&
        w.HandCount(side) == 0)
      w.attack[side][slot] += m.EffectParam1;
  });
  ForEachWithCode(w, 201, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += int64_t{m.EffectParam1} * w.HandCount(side);
    w.defense[side][slot] += int64_t{m.EffectParam1} * w.HandCount(side);
  });
  // 728: the three named cards face-up on its side raise its standing attack
  // for good; this refresh still shows the old value.
  ForEachWithCode(w, 728, [&](int side, int slot, const core::MonsterSlot& m) {
    if (OwnFaceUpMonsterHolds(w, side, m.EffectParam1) && OwnFaceUpMonsterHolds(w, side, m.EffectParam2) &&
        OwnFaceUpMonsterHolds(w, side, m.EffectParam3)) {
      w.hasNewBaseAttack[side][slot] = true;
      w.newBaseAttack[side][slot] = m.EffectParam4;
    }
  });
  ForEachWithCode(w, 389, [&](int side, int slot, const core::MonsterSlot& m) {
    if (w.HandCount(side) < w.HandCount(core::OtherSide(side))) w.attack[side][slot] += m.EffectParam1;
  });
  ForEachWithCode(w, 507, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += int64_t{m.MagicCounters} * m.EffectParam3;
  });
  ForEachWithCode(w, 568, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += int64_t{m.MagicCounters} * m.EffectParam1;
  });
  ForEachWithCode(w, 76, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] -= int64_t{m.EffectParam1} * w.HandCount(side);
    w.defense[side][slot] -= int64_t{m.EffectParam2} * w.HandCount(side);
  });
  ForEachWithCode(w, 445, [&](int side, int slot, const core::MonsterSlot& m) {
    int64_t n = 0;
    for (int s = 1; s <= 5; ++s) {
      const core::MonsterSlot& o = w.Mon(side, s);
      if (core::IsFaceUpMonster(o) && base::ContainsNoCase(core::CardOf(g, o.CardNumber).Name, m.EffectTextParam)) ++n;
    }
    w.attack[side][slot] += m.EffectParam1 * n;
  });
  ForEachWithCode(w, 447, [&](int side, int slot, const core::MonsterSlot& m) {
    const int64_t n = core::CountMagicTraps(g, static_cast<int16_t>(side)) +
                      core::CountMagicTraps(g, core::OtherSide(side));
    w.attack[side][slot] += m.EffectParam1 * n;
    w.defense[side][slot] += m.EffectParam1 * n;
  });
  ForEachWithCode(w, 583, [&](int side, int slot, const core::MonsterSlot& m) {
    w.attack[side][slot] += int64_t{m.EffectParam1} * core::CountMonsters(g, core::OtherSide(side));
  });
  ForEachWithCode(w, 74, [&](int side, int slot, const core::MonsterSlot& m) {
    int64_t n = 0;
    for (int j = 1; j <= 5; ++j)
      if (w.MagicTrap(side, j).CardNumber > 0 && w.MagicTrap(side, j).AttachedTo == slot) ++n;
    w.attack[side][slot] += m.EffectParam1 * n;
    w.defense[side][slot] += m.EffectParam2 * n;
  });
  ForEachWithCode(w, 57, [&](int side, int slot, const core::MonsterSlot&) {
    if (core::CountMonsters(g, static_cast<int16_t>(side)) == 1) w.attack[side][slot] *= 2;
  });
}

void MonsterRowsAfterLifePointEquipment(Work& w) {
  Game& g = w.g;
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  ForEachWithCode(w, 121, [&](int side, int slot, const core::MonsterSlot& m) {
    if (m.TurnsInPlay > m.EffectParam3) return;
    // Slot numbers in order, the own slot before the other side's at each number.
    for (int s = 1; s <= 5; ++s)
      if (w.Mon(side, s).CardNumber == m.EffectParam1 || w.Mon(core::OtherSide(side), s).CardNumber == m.EffectParam1) {
        w.attack[side][slot] += m.EffectParam2;
        w.defense[side][slot] += m.EffectParam2;
        return;
      }
  });
  ForEachWithCode(w, 27, [&](int side, int slot, const core::MonsterSlot& m) {
    for (int sd = 1; sd <= 2; ++sd)
      for (int s = 1; s <= 5; ++s) {
        const core::MonsterSlot& o = w.Mon(sd, s);
        if (core::IsFaceUpMonster(o) &&
            (o.CardNumber == m.EffectParam1 || core::CardOf(g, o.CardNumber).NameAlias == m.EffectParam1)) {
          w.attack[side][slot] += m.EffectParam2;
          w.defense[side][slot] += m.EffectParam2;
        }
      }
  });
  ForEachWithCode(w, 129, [&](int side, int, const core::MonsterSlot& m) {
    // Only the face is tested: a parameter of 0 names the empty slots too.
    for (int s = 1; s <= 5; ++s)
      if (w.Mon(side, s).CardNumber == m.EffectParam1 && w.Mon(side, s).FaceDown == 0) w.attack[side][s] += m.EffectParam2;
  });
  ForEachWithCode(w, 884, [&](int side, int, const core::MonsterSlot& m) {
    if (m.FaceDown != 0) return;
    for (int s = 1; s <= 5; ++s) {
      const core::MonsterSlot& o = w.Mon(side, s);
      if (core::IsFaceUpMonster(o) && o.MainType == m.EffectParam2) w.attack[side][s] += m.EffectParam3;
    }
  });
  ForEachWithCode(w, 889, [&](int, int, const core::MonsterSlot& m) {
    if (m.FaceDown != 0) return;
    for (int sd = 1; sd <= 2; ++sd)
      for (int s = 1; s <= 5; ++s) {
        const core::MonsterSlot& o = w.Mon(sd, s);
        if (core::IsFaceUpMonster(o) && o.MainType == m.EffectParam1) w.attack[sd][s] += m.EffectParam2;
      }
  });
  ForEachWithCode(w, 348, [&](int side, int, const core::MonsterSlot& m) {
    if (m.FaceDown != 0 || m.Position != 1) return;
    for (int s = 1; s <= 5; ++s)
      if (Occupied(w.Mon(side, s)) && w.subType[side][s] == m.EffectParam1) {
        w.attack[side][s] += m.EffectParam2;
        w.defense[side][s] += m.EffectParam2;
      }
  });
  ForEachWithCode(w, 385, [&](int side, int, const core::MonsterSlot& m) {
    if (m.FaceDown != 0) return;
    for (int s = 1; s <= 5; ++s)
      if (Occupied(w.Mon(side, s)) && w.subType[side][s] == m.EffectParam1) w.attack[side][s] += m.EffectParam2;
  });
  ForEachWithCode(w, 784, [&](int side, int slot, const core::MonsterSlot& m) {
    if (!core::IsFaceUpMonster(m)) return;
    int64_t n = -1;
    for (int s = 1; s <= 5; ++s) {
      const core::MonsterSlot& o = w.Mon(side, s);
      if (core::IsFaceUpMonster(o) && w.subType[side][s] == m.EffectParam1) ++n;
    }
    w.attack[side][slot] += m.EffectParam2 * n;
    w.defense[side][slot] += m.EffectParam2 * n;
  });
  ForEachWithCode(w, 330, [&](int side, int slot, const core::MonsterSlot& m) {
    if (!Occupied(m)) return;
    const int64_t n = core::CountMonsters(g, core::OtherSide(side));
    w.attack[side][slot] -= m.EffectParam1 * n;
    w.defense[side][slot] -= m.EffectParam2 * n;
  });
  // 112 is a magic/trap card's row: every slot of its side, empty ones too,
  // takes the card's printed parameters, once per such card.
  for (int side = 1; side <= 2; ++side)
    for (int j = 1; j <= 5; ++j) {
      const core::MagicTrapSlot& t = w.MagicTrap(side, j);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 112) continue;
      const cards::CardRecord& c = core::CardOf(g, t.CardNumber);
      for (int s = 1; s <= 5; ++s) {
        w.attack[side][s] += c.EffectParam1;
        w.defense[side][s] += c.EffectParam2;
      }
    }
  ForEachWithCode(w, 776, [&](int side, int slot, const core::MonsterSlot& m) {
    if (!core::IsFaceUpMonster(m) || field.CardNumber <= 0 || field.CardNumber != m.EffectParam1) return;
    const bool fieldIsOwn = (field.Owner == 1) == (side == 1);
    const int64_t own = g.Duel.LifePoints[static_cast<size_t>(side)];
    const int64_t other = g.Duel.LifePoints[static_cast<size_t>(core::OtherSide(side))];
    if (fieldIsOwn && own > other) {
      w.attack[side][slot] += own - other;
      w.defense[side][slot] += own - other;
    }
  });
  ForEachWithCode(w, 922, [&](int side, int slot, const core::MonsterSlot& m) {
    if (core::IsFaceUpMonster(m) && field.CardNumber > 0) w.attack[side][slot] += m.EffectParam1;
  });
}

}  // namespace stats

MonsterStatsResult ComputeMonsterStats(Game& g) {
  stats::Work w{g};
  const core::FieldCard& field = g.Duel.FieldCardSlot;

  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      const core::MonsterSlot& m = w.Mon(side, slot);
      const cards::CardRecord& c = core::CardOf(g, m.CardNumber);
      w.NoteEffectCode(side, slot, m.EffectCode);
      // Step 1: the standing values.
      w.attack[side][slot] = m.BaseAttack;
      w.defense[side][slot] = m.BaseDefense;
      // Step 2: the Sub-Type of the card (a monster of effect 552 keeps the one it has).
      w.subType[side][slot] = m.SubType;
      if (c.Kind == cards::KindMonster && m.EffectCode != 552) w.subType[side][slot] = c.SubType;
      // Step 3: the level of the card (or the level it copied on entry) plus
      // the counter, one less under an effect-432 field card naming the
      // card's Main-Type.
      w.level[side][slot] = m.Level;
      if (c.Kind == cards::KindMonster) {
        const int16_t printed = m.CopiedLevel != 0 ? m.CopiedLevel : c.Level;
        int64_t level = int64_t{printed} + m.LevelCounter;
        if (field.EffectCode == 432 && c.MainType == field.EffectParam1) level -= 1;
        w.level[side][slot] = core::StoreClamped(level);
      }
    }
  // Step 4: an effect-117 field card gives every face-up monster its Sub-Type.
  if (field.EffectCode == 117)
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 5; ++slot)
        if (w.Mon(side, slot).CardNumber > 0 && w.Mon(side, slot).FaceDown == 0)
          w.subType[side][slot] = field.EffectParam1;

  stats::MonsterRowsBeforeLifePointEquipment(w);  // step 5
  stats::LifePointEquipment(w);   // step 6
  stats::MonsterRowsAfterLifePointEquipment(w);   // step 7
  stats::Equipment(w);            // step 8
  stats::CountsAndFieldCard(w);   // step 9

  // Step 10: a face-up effect-149 card halves the other side's monsters' attack, once per side.
  if (stats::HasFaceUpMagicTrap(w, 2, 149))
    for (int slot = 1; slot <= 5; ++slot)
      if (w.Mon(1, slot).CardNumber > 0) w.attack[1][slot] = base::HalveToEven(w.attack[1][slot]);
  if (stats::HasFaceUpMagicTrap(w, 1, 149))
    for (int slot = 1; slot <= 5; ++slot)
      if (w.Mon(2, slot).CardNumber > 0) w.attack[2][slot] = base::HalveToEven(w.attack[2][slot]);

  MonsterStatsResult result;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      const core::MonsterSlot& m = w.Mon(side, slot);
      // Step 11: the bonuses of the turn and of the battle, after the halving.
      const int64_t attack = w.attack[side][slot] + m.TurnAttackModifier + m.BattleAttackModifier;
      const int64_t defense = w.defense[side][slot] + m.TurnDefenseModifier + m.BattleDefenseModifier;
      // Step 12: the clamp.
      SlotStats& out = result.slots[side][slot];
      out.Attack = static_cast<int16_t>(std::clamp<int64_t>(attack, 0, StatCeiling));
      out.Defense = static_cast<int16_t>(std::clamp<int64_t>(defense, 0, StatCeiling));
      out.Level = w.level[side][slot];
      out.SubType = w.subType[side][slot];
      result.hasNewBaseAttack[side][slot] = w.hasNewBaseAttack[side][slot];
      result.newBaseAttack[side][slot] = w.newBaseAttack[side][slot];
      // Step 13: a lock whose locking monster has left its slot.
      if (m.LockedBySlot >= 1 && m.LockedBySlot <= 5 && w.Mon(side == 1 ? 2 : 1, m.LockedBySlot).CardNumber == 0)
        result.clearLock[side][slot] = true;
    }
  return result;
}

void ApplyMonsterStats(Game& g, const MonsterStatsResult& result) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      core::MonsterSlot& m = core::Mon(g, side, slot);
      const SlotStats& s = result.slots[side][slot];
      m.Attack = s.Attack;
      m.Defense = s.Defense;
      m.Level = s.Level;
      m.SubType = s.SubType;
      if (result.hasNewBaseAttack[side][slot]) m.BaseAttack = result.newBaseAttack[side][slot];
      if (result.clearLock[side][slot]) m.LockedBySlot = 0;
    }
}

namespace {

// One run of a record's fields, copied with its size known here.
template <core::SlotRun Run>
void TakeRun(unsigned char*& out, const void* record) {
  std::memcpy(out, static_cast<const unsigned char*>(record) + Run.at, Run.size);
  out += Run.size;
}

template <size_t Count>
void TakeWords(unsigned char*& out, const int16_t* words) {
  std::memcpy(out, words, Count * sizeof(int16_t));
  out += Count * sizeof(int16_t);
}

}  // namespace

void TakeMonsterStatsInputs(const core::DuelState& d, core::MonsterStatsInputs& in) {
  static_assert(std::size(core::MonsterRuns) == 3 && std::size(core::MagicTrapRuns) == 2);
  unsigned char* out = in.bytes.data();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= core::ZoneSlots; ++slot) {
      const core::MonsterSlot& m = d.MonsterSlots[static_cast<size_t>(side)][static_cast<size_t>(slot)];
      TakeRun<core::MonsterRuns[0]>(out, &m);
      TakeRun<core::MonsterRuns[1]>(out, &m);
      TakeRun<core::MonsterRuns[2]>(out, &m);
    }
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= core::ZoneSlots; ++slot) {
      const core::MagicTrapSlot& t = d.MagicTrapSlots[static_cast<size_t>(side)][static_cast<size_t>(slot)];
      TakeRun<core::MagicTrapRuns[0]>(out, &t);
      TakeRun<core::MagicTrapRuns[1]>(out, &t);
    }
  TakeRun<core::FieldRun>(out, &d.FieldCardSlot);
  TakeWords<2>(out, d.HandCount.data() + 1);
  TakeWords<2>(out, d.LifePoints.data() + 1);
  TakeWords<2>(out, d.CemeteryCount.data() + 1);
  // Every entry of the piles, past the count as well: the count is among the words.
  TakeWords<core::CemeteryCapacity>(out, d.Cemetery[1].data() + 1);
  TakeWords<core::CemeteryCapacity>(out, d.Cemetery[2].data() + 1);
}

namespace {

const std::string& TextOf(const core::DuelState& d, size_t i) {
  return i < 2 * core::ZoneSlots ? d.MonsterSlots[i / core::ZoneSlots + 1][i % core::ZoneSlots + 1].EffectTextParam
                                 : d.FieldCardSlot.EffectTextParam;
}

// Whether the board taken as `now` (with the duel's text parameters) is the kept one.
bool IsKeptBoard(const core::DuelState& d, const core::MonsterStatsInputs& now) {
  const core::KeptMonsterStats& kept = d.KeptStats;
  if (kept.takenOn != &cards::CardTableChanges || kept.takenAt != cards::CardTableChanges) return false;
  if (now.bytes != kept.taken.bytes) return false;
  for (size_t i = 0; i < kept.texts.size(); ++i)
    if (TextOf(d, i) != kept.texts[i]) return false;
  return true;
}

// Whether applying the result writes nothing the recomputation reads: no
// level or Sub-Type rebuilt to a new value, no standing attack raised for
// good to a new one, no lock cleared. Only attack and defence change, and a
// recomputation of the board it leaves gives the same result again.
bool LeavesItsReadsAsTheyAre(const core::DuelState& d, const MonsterStatsResult& r) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= core::ZoneSlots; ++slot) {
      const core::MonsterSlot& m = d.MonsterSlots[static_cast<size_t>(side)][static_cast<size_t>(slot)];
      const SlotStats& s = r.slots[side][slot];
      if (s.Level != m.Level || s.SubType != m.SubType || r.clearLock[side][slot]) return false;
      if (r.hasNewBaseAttack[side][slot] && r.newBaseAttack[side][slot] != m.BaseAttack) return false;
    }
  return true;
}

}  // namespace

bool MonsterStatsKept(const Game& g) {
  core::MonsterStatsInputs now;
  TakeMonsterStatsInputs(g.Duel, now);
  return IsKeptBoard(g.Duel, now);
}

void RecalcMonsterStats(Game& g) {
  core::DuelState& d = g.Duel;
  core::KeptMonsterStats& kept = d.KeptStats;
  core::MonsterStatsInputs now;
  TakeMonsterStatsInputs(d, now);
  if (IsKeptBoard(d, now)) return;
  const MonsterStatsResult result = ComputeMonsterStats(g);
  const bool settled = LeavesItsReadsAsTheyAre(d, result);
  ApplyMonsterStats(g, result);
  // A board the writes changed is recomputed at the next settling.
  if (!settled) {
    kept.takenOn = nullptr;
    return;
  }
  TakeMonsterStatsInputs(d, kept.taken);
  for (size_t i = 0; i < kept.texts.size(); ++i) kept.texts[i] = TextOf(d, i);
  kept.takenOn = &cards::CardTableChanges;
  kept.takenAt = cards::CardTableChanges;
}

}  // namespace morvask::duel
