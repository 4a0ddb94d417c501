#include "core/zones.h"

#include "core/duel_access.h"

namespace morvask::core {

namespace {

void ResetMonster(MonsterSlot& m) {
  // Kind, SubKind, Level, LevelCounter, the fusion copies, the battle
  // modifiers, CopiedCard, EnteredThisTurn, DirectAttackThisTurn and
  // AttackedSlot element 0 keep the previous occupant's values.
  m.CardNumber = 0;
  m.Owner = 0;
  m.Position = 0;
  m.AttackLock = 0;
  for (int j = 1; j <= 5; ++j) m.AttackedSlot[j] = 0;
  m.ActedThisTurn = 0;
  m.TurnMark = 0;
  m.BaseAttack = 0;
  m.BaseDefense = 0;
  m.Attack = 0;
  m.Defense = 0;
  m.EffectCode = 0;
  m.EffectParam1 = m.EffectParam2 = m.EffectParam3 = m.EffectParam4 = 0;
  m.EffectTextParam.clear();
  m.AttackName.clear();
  m.AbilityName.clear();
  m.FaceDown = 0;
  m.TurnAttackModifier = 0;
  m.TurnDefenseModifier = 0;
  m.TurnsInPlay = 0;
  m.LockedBySlot = 0;
  m.MainType = 0;
  m.SubType = 0;
  m.DestroyAtTurnEnd = 0;
  m.MagicCounters = 0;
  m.MagicCounterLimit = 0;
  m.SummonKind = 0;
  m.CannotAttack = 0;
  m.PiercingMark = 0;
  // A copied level belongs to the monster that copied it, never to the
  // slot's next occupant.
  m.CopiedLevel = 0;
}

void ResetMagicTrap(MagicTrapSlot& t) {
  // Spare is not reset.
  t.CardNumber = 0;
  t.AttachedTo = 0;
  t.FaceDown = 0;
  t.Placed = 0;
  t.TurnsInPlay = 0;
  t.EffectCode = 0;
  t.EffectParam1 = t.EffectParam2 = t.EffectParam3 = t.EffectParam4 = 0;
  t.EffectTextParam.clear();
  t.Owner = 0;
  t.Guard = 0;
}

void ClearMonsterZone(Game& g, int side, int16_t slot) {
  if (slot >= 6) {
    for (int s = 1; s <= 5; ++s) ResetMonster(Mon(g, side, s));
  } else if (slot >= 0) {
    ResetMonster(Mon(g, side, slot));
  }
}

void ClearMagicTrapZone(Game& g, int side, int16_t slot) {
  if (slot >= 6) {
    for (int s = 1; s <= 5; ++s) ResetMagicTrap(MagicTrap(g, side, s));
  } else if (slot >= 0) {
    ResetMagicTrap(MagicTrap(g, side, slot));
  }
}

// Every word but AttackedSlot, CannotAttack and PiercingMark.
void CopyMonsterWords(const MonsterSlot& from, MonsterSlot& to) {
  const auto attacked = to.AttackedSlot;
  const int16_t cannotAttack = to.CannotAttack;
  const int16_t piercing = to.PiercingMark;
  to = from;
  to.AttackedSlot = attacked;
  to.CannotAttack = cannotAttack;
  to.PiercingMark = piercing;
}

}  // namespace

void ClearMonsterSlot(Game& g, int16_t side, int16_t slot) {
  if (side == 1 || side == 3) ClearMonsterZone(g, 1, slot);
  if (side == 2 || side == 3) ClearMonsterZone(g, 2, slot);
}

void ClearMagicTrapSlot(Game& g, int16_t side, int16_t slot) {
  if (slot == FieldSlot) {
    FieldCard& f = g.Duel.FieldCardSlot;
    f.CardNumber = 0;
    f.EffectCode = 0;
    f.EffectParam1 = f.EffectParam2 = f.EffectParam3 = f.EffectParam4 = 0;
    f.EffectTextParam.clear();
    f.Owner = 0;
  }
  if (side == 1 || side == 3) ClearMagicTrapZone(g, 1, slot);
  if (side == 2 || side == 3) ClearMagicTrapZone(g, 2, slot);
}

void VacateMagicTrapSlot(Game& g, int16_t side, int16_t slot) { ClearMagicTrapSlot(g, side, slot); }

int16_t FirstFreeMonsterSlot(Game& g, int16_t side) {
  if (!IsSide(side)) return 0;
  for (int s = 1; s <= 5; ++s)
    if (Mon(g, side, s).CardNumber == 0) return static_cast<int16_t>(s);
  return 0;
}

int16_t FirstFreeMagicTrapSlot(Game& g, int16_t side) {
  if (!IsSide(side)) return 0;
  for (int s = 1; s <= 5; ++s)
    if (MagicTrap(g, side, s).CardNumber == 0) return static_cast<int16_t>(s);
  return 0;
}

void SaveMonsterSlot(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side) || slot < 0 || slot > 5) return;
  CopyMonsterWords(Mon(g, side, slot), g.Duel.ScratchMonsterSlot);
}

void RestoreMonsterSlot(Game& g, int16_t side, int16_t slot) {
  if (!IsSide(side) || slot < 0 || slot > 5) return;
  CopyMonsterWords(g.Duel.ScratchMonsterSlot, Mon(g, side, slot));
}

void FillMagicTrapFromCard(const Game& g, MagicTrapSlot& t, int16_t card) {
  const cards::CardRecord& c = CardOf(g, card);
  t.CardNumber = card;
  t.EffectCode = c.EffectCode;
  t.EffectParam1 = c.EffectParam1;
  t.EffectParam2 = c.EffectParam2;
  t.EffectParam3 = c.EffectParam3;
  t.EffectParam4 = c.EffectParam4;
  t.EffectTextParam = c.EffectTextParam;
}

void FillMonsterFromCard(const Game& g, MonsterSlot& m, int16_t card) {
  const cards::CardRecord& c = CardOf(g, card);
  m.Kind = c.Kind;
  m.Level = c.Level;
  m.SubKind = c.SubKind;
  m.MainType = c.MainType;
  m.SubType = c.SubType;
  m.EffectCode = c.EffectCode;
  m.EffectParam1 = c.EffectParam1;
  m.EffectParam2 = c.EffectParam2;
  m.EffectParam3 = c.EffectParam3;
  m.EffectParam4 = c.EffectParam4;
  m.EffectTextParam = c.EffectTextParam;
  m.BaseAttack = m.Attack = c.Attack;
  m.BaseDefense = m.Defense = c.Defense;
  m.AttackName = c.AttackName;
  m.AbilityName = c.AbilityName;
}

void FillFieldCardFromCard(const Game& g, FieldCard& f, int16_t card, int16_t owner) {
  const cards::CardRecord& c = CardOf(g, card);
  f.CardNumber = card;
  f.Owner = owner;
  f.EffectCode = c.EffectCode;
  f.EffectParam1 = c.EffectParam1;
  f.EffectParam2 = c.EffectParam2;
  f.EffectParam3 = c.EffectParam3;
  f.EffectParam4 = c.EffectParam4;
  f.EffectTextParam = c.EffectTextParam;
}

}  // namespace morvask::core
