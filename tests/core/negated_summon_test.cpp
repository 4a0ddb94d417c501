// A summon the other side negates: the card goes to its owner's cemetery,
// the slot stays empty, the normal summon is used up and nothing after the
// entry runs.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using NegatedSummonTest = DuelTest;

// Runs once the reaction window answers summons with set effect-188 traps;
// until then no answer negates a summon.
TEST_F(NegatedSummonTest, DISABLED_TheCardGoesToItsOwnersCemeteryAndTheSlotStaysEmpty) {
  Card(88, 3, 0, 0, 0, 0, 188, 500);  // the opponent's summon-negating trap, cost 500
  Card(185, 1, 1, 4, 1500, 1000, 185);  // would ask for an opponent's monster on entry
  MagicTrap(2, 1, 88, true);
  Monster(2, 2, 120);
  core::PutMonsterIntoPlay(g, 1, 185, 0, 0, 1, 0, 7);
  EXPECT_NE(d.NegatedFlag, 0);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(core::Mon(g, 1, s).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{185}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{88}));
  EXPECT_EQ(d.NormalSummonDone[1], 1);
  EXPECT_EQ(Copies(185), 1);
  for (const std::string& box : Boxes()) EXPECT_EQ(box.find("Choose"), std::string::npos) << box;
  EXPECT_EQ(g.Targeting.PendingEffect, 0);

  // A card owned by the other side goes to that side's cemetery.
  MagicTrap(2, 1, 88, true);
  core::PutMonsterIntoPlay(g, 1, 140, 0, 0, 2, 0, 7);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{88, 140, 88}));
}

}  // namespace
