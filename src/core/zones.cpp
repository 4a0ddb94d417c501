#include "core/zones.h"

#include "core/duel_access.h"

namespace morvask::core {

namespace {

// The words a monster slot, a magic/trap slot and the field card all hold:
// the effect code, its four parameters and the text parameter.
template <class Slot>
void ClearEffectWords(Slot& s) {
  s.EffectCode = 0;
  s.EffectParam1 = s.EffectParam2 = s.EffectParam3 = s.EffectParam4 = 0;
  s.EffectTextParam.clear();
}

template <class Slot>
void TakeEffectWords(Slot& s, const cards::CardRecord& c) {
  s.EffectCode = c.EffectCode;
  s.EffectParam1 = c.EffectParam1;
  s.EffectParam2 = c.EffectParam2;
  s.EffectParam3 = c.EffectParam3;
  s.EffectParam4 = c.EffectParam4;
  s.EffectTextParam = c.EffectTextParam;
}

// The slots a clear of `slot` empties: all five for 6 and above, else the
// slot itself; none below 0.
struct SlotRange {
  int first, last;
};
SlotRange ClearedSlots(int16_t slot) {
  if (slot >= 6) return {1, 5};
  if (slot >= 0) return {slot, slot};
  return {1, 0};
}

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
  ClearEffectWords(m);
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
  ClearEffectWords(t);
  t.Owner = 0;
  t.Guard = 0;
}

void ClearMonsterZone(Game& g, int side, int16_t slot) {
  const SlotRange cleared = ClearedSlots(slot);
  for (int s = cleared.first; s <= cleared.last; ++s) ResetMonster(Mon(g, side, s));
}

void ClearMagicTrapZone(Game& g, int side, int16_t slot) {
  const SlotRange cleared = ClearedSlots(slot);
  for (int s = cleared.first; s <= cleared.last; ++s) ResetMagicTrap(MagicTrap(g, side, s));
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
    ClearEffectWords(f);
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
  TakeEffectWords(t, c);
}

void FillMonsterFromCard(const Game& g, MonsterSlot& m, int16_t card) {
  const cards::CardRecord& c = CardOf(g, card);
  m.Kind = c.Kind;
  m.Level = c.Level;
  m.SubKind = c.SubKind;
  m.MainType = c.MainType;
  m.SubType = c.SubType;
  TakeEffectWords(m, c);
  m.BaseAttack = m.Attack = c.Attack;
  m.BaseDefense = m.Defense = c.Defense;
  m.AttackName = c.AttackName;
  m.AbilityName = c.AbilityName;
}

void FillFieldCardFromCard(const Game& g, FieldCard& f, int16_t card, int16_t owner) {
  const cards::CardRecord& c = CardOf(g, card);
  f.CardNumber = card;
  f.Owner = owner;
  TakeEffectWords(f, c);
}

}  // namespace morvask::core
