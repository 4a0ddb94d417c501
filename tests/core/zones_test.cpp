// The zone slots: clears, first free slot, save and restore.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using ZonesTest = DuelTest;

// Slot 6 means all five slots of a side and slot 7 adds the field card. Side 3 means both sides,
// and side 0 with slot 7 touches the field card alone.
TEST_F(ZonesTest, ClearMagicTrapSlotTellsTheFieldCardFromTheZones) {
  struct Case {
    int16_t side, slot;
    bool fieldStays, playerStays, opponentStays;
  } cases[] = {
      {0, 7, false, true, true},  // the field card alone
      {1, 7, false, false, true},  // the field card and the player's five slots
      {3, 6, true, false, false},  // both zones, the field card kept
      {2, 3, true, true, false},  // one slot of the opponent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + "," + std::to_string(c.slot));
    // Everything is laid out again for each row, since the row before it has emptied some of it.
    for (int s = 1; s <= 5; ++s) {
      MagicTrap(1, s, 20 + s);
      MagicTrap(2, s, 30 + s);
    }
    d.FieldCardSlot = {};
    d.FieldCardSlot.CardNumber = 40;
    d.FieldCardSlot.Owner = 1;
    core::ClearMagicTrapSlot(g, c.side, c.slot);
    EXPECT_EQ(d.FieldCardSlot.CardNumber != 0, c.fieldStays);
    EXPECT_EQ(core::CountMagicTraps(g, 1) == 5, c.playerStays);
    EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber != 0, c.opponentStays);
  }
}

// A cleared slot still holds Kind 1 and Level 4, so neither tells whether a monster is there;
// CardNumber does. CopiedCard and EnteredThisTurn also survive, so code that fills a slot must not
// expect them to be 0.
TEST_F(ZonesTest, ClearMonsterSlotKeepsTheWordsNoClearResets) {
  for (int s = 1; s <= 5; ++s) {
    Monster(1, s, 20 + s);
    Monster(2, s, 30 + s);
  }
  core::ClearMonsterSlot(g, 2, 4);
  EXPECT_EQ(core::CountMonsters(g, 1), 5);
  EXPECT_EQ(core::CountMonsters(g, 2), 4);
  core::MonsterSlot& m = core::Mon(g, 1, 2);
  m.CopiedCard = 9;
  m.EnteredThisTurn = 1;
  m.MagicCounters = 3;
  core::ClearMonsterSlot(g, 3, 6);
  EXPECT_EQ(core::CountMonsters(g, 1) + core::CountMonsters(g, 2), 0);
  EXPECT_EQ(m.Kind, 1);
  EXPECT_EQ(m.Level, 4);
  EXPECT_EQ(m.CopiedCard, 9);
  EXPECT_EQ(m.EnteredThisTurn, 1);
  EXPECT_EQ(m.MagicCounters, 0);
  EXPECT_EQ(m.BaseAttack, 0);
}

// Zero means that no slot is free. Side 3 also gives 0 although side 2 is empty, because the
// search needs one definite side.
TEST_F(ZonesTest, FirstFreeSlots) {
  Monster(1, 1, 21);
  Monster(1, 2, 22);
  EXPECT_EQ(core::FirstFreeMonsterSlot(g, 1), 3);
  for (int s = 3; s <= 5; ++s) Monster(1, s, 20 + s);
  EXPECT_EQ(core::FirstFreeMonsterSlot(g, 1), 0);
  EXPECT_EQ(core::FirstFreeMonsterSlot(g, 3), 0);
  EXPECT_EQ(core::FirstFreeMagicTrapSlot(g, 2), 1);
}

TEST_F(ZonesTest, SaveAndRestoreCarryAMonsterAcrossSidesButNotItsAttackMarks) {
  core::MonsterSlot& from = Monster(1, 2, 21);
  from.MagicCounters = 2;
  from.TurnsInPlay = 3;
  from.AttackedSlot[1] = 1;
  from.CannotAttack = 1;
  core::MonsterSlot& to = Monster(2, 4, 31);
  to.PiercingMark = 1;
  to.AttackedSlot[5] = 1;
  // The order matters: the slot is saved before it is cleared, or there would be nothing left to
  // restore.
  core::SaveMonsterSlot(g, 1, 2);
  core::ClearMonsterSlot(g, 1, 2);
  // Slot 4 still holds monster 31, and restoring writes over only the words that were saved. Its
  // own PiercingMark and AttackedSlot[5] therefore stay, and the CannotAttack of the moved monster
  // is not brought along.
  core::RestoreMonsterSlot(g, 2, 4);
  EXPECT_EQ(to.CardNumber, 21);
  EXPECT_EQ(to.MagicCounters, 2);
  EXPECT_EQ(to.TurnsInPlay, 3);
  EXPECT_EQ(to.AttackedSlot[1], 0);
  EXPECT_EQ(to.AttackedSlot[5], 1);
  EXPECT_EQ(to.CannotAttack, 0);
  EXPECT_EQ(to.PiercingMark, 1);
}

}  // namespace
