// A summon the other side negates: the card goes to its owner's cemetery,
// the slot stays empty, the normal summon is used up and nothing after the
// entry runs.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using NegatedSummonTest = DuelTest;

TEST_F(NegatedSummonTest, TheCardGoesToItsOwnersCemeteryAndTheSlotStaysEmpty) {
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
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{88, 88, 140}));  // the trap leaves within the window
}

// Nothing that answers a summon or follows it runs for a summon that did not
// stand: the opponent's set 214 and effect-60 monster stay silent, and the
// card's own damage on entry is not dealt.
TEST_F(NegatedSummonTest, ANegatedSummonRunsNoStage) {
  Card(88, 3, 0, 0, 0, 0, 188, 500);
  Card(89, 3, 0, 0, 0, 0, 214);
  Card(60, 1, 1, 4, 1000, 1000, 60, 3000);
  Card(190, 1, 1, 4, 1500, 1000, 534, 700);  // deals 700 damage on entry
  MagicTrap(2, 1, 88, true);
  MagicTrap(2, 2, 89, true);
  Monster(2, 1, 60);
  core::PutMonsterIntoPlay(g, 1, 190, 0, 0, 1, 0, 1);
  EXPECT_NE(d.NegatedFlag, 0);
  EXPECT_EQ(d.LifePoints[2], 7500);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 60);
  EXPECT_EQ(core::MagicTrap(g, 2, 2).CardNumber, 89);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{190}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Trap Card|Your opponent activates a Card 88!"}));
}

}  // namespace
