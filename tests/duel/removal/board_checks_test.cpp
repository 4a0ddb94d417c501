// Whether an effect may touch a monster, whether a beaten monster is
// destroyed, and the state checks of every refresh.
#include "core/duel_fixture.h"
#include "duel/effects/board_settling.h"
#include "duel/removal/battle_destruction.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "duel/removal/state_checks.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using BoardChecksTest = DuelTest;

TEST_F(BoardChecksTest, ABeatenMonsterSurvivesByItsOwnRule) {
  Card(60, 1, 1, 4, 1000, 1000, 281);
  Card(61, 1, 0, 4, 2000, 1000, 0);
  Card(62, 1, 0, 4, 1999, 1000, 0);
  Monster(1, 1, 60).EffectParam1 = 2000;
  Monster(2, 1, 61);
  Monster(2, 2, 62);
  // The result 0 means the monster survives and -1 that it is destroyed. With EffectParam1 at
  // 2000, code 281 survives against a monster of exactly 2000 but not against one of 1999.
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 1, 1), 0);
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 1, 2), -1);

  Card(63, 1, 1, 4, 1000, 1000, 677);
  Monster(1, 2, 63);
  Monster(2, 3, 63);
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 2, 1), 0);
  EXPECT_EQ(duel::CheckBattleDestruction(g, 2, 3, 1), -1);

  Card(64, 1, 1, 4, 1000, 1000, 923, 3);
  // Code 923 protects while its side's hand holds no more than EffectParam1 cards: three cards
  // keep the monster, a fourth loses it.
  Monster(1, 3, 64).EffectParam1 = 3;
  Hand(1, {101, 102, 103});
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 3, 1), 0);
  Hand(1, {101, 102, 103, 104});
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 3, 1), -1);
}

TEST_F(BoardChecksTest, UnionEquipmentIsDestroyedInTheMonstersPlaceOnlyInARealBattle) {
  Card(170, 1, 0, 4, 500, 500, 412);
  Monster(1, 1, 120);
  Monster(2, 1, 121);
  MagicTrap(1, 2, 170).AttachedTo = 1;
  // An opposing slot of 0 only asks the question: the answer is already "survives", but the
  // equipment must not be spent on it.
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 1, 0), 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 170);
  // With a real opposing slot the same call has a side effect: the equipment is destroyed and the
  // monster stays, so it must not be repeated for one battle.
  EXPECT_EQ(duel::CheckBattleDestruction(g, 1, 1, 1), 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your Equipment Monster is destroyed!"}));
}

TEST_F(BoardChecksTest, ProtectionsAgainstBeingTargeted) {
  Card(60, 1, 1, 4, 1000, 1000, 580);
  Monster(1, 1, 60);
  // Code 580 shields its monster from source kind 2 during the other side's turn; kind 3 gets
  // through, and on its own side's turn kind 2 does as well.
  d.WhoseTurn = 2;
  EXPECT_FALSE(duel::MayAffectMonster(g, 1, 1, 2));
  EXPECT_TRUE(duel::MayAffectMonster(g, 1, 1, 3));
  d.WhoseTurn = 1;
  EXPECT_TRUE(duel::MayAffectMonster(g, 1, 1, 2));
  // A Sub-Type guardian shields its kind on both fields, whatever the code.
  Card(61, 1, 1, 4, 1000, 1000, 405, 1);
  Card(62, 1, 0, 4, 1000, 1000, 0).SubType = 1;
  Monster(2, 2, 61);
  Monster(1, 3, 62).SubType = 1;
  g.Targeting.PendingEffect = 29;
  // The guardian stands on side 2 and still shields a monster of side 1, because the sub-type is
  // what counts. Effect 29 is refused here although IsProtectableEffect says no to it, so this
  // shield does not pass through that test.
  EXPECT_FALSE(duel::MayAffectMonster(g, 1, 3, 2));
  EXPECT_FALSE(duel::IsProtectableEffect(29));
  EXPECT_TRUE(duel::IsProtectableEffect(30 + 1));
}

TEST_F(BoardChecksTest, AMonsterDestroyedInsteadOfBeingTargetedSpendsThePendingCard) {
  Card(60, 1, 1, 4, 1000, 1000, 536);
  Card(45, 2, 0, 0, 0, 0, 195);
  Monster(2, 1, 60);
  Hand(1, {101, 45});
  g.Targeting.PendingFromHand = 1;
  // The index counts from 1, so 2 selects card 45, the one whose effect is pending.
  g.Targeting.SelectedHandIndex = 2;
  g.Targeting.PendingEffect = 195;
  // This question can change the board: it destroys the monster, discards the pending card and
  // clears the pending effect. A caller that gets false must not go on using the slot or the
  // selected hand index.
  EXPECT_FALSE(duel::MayAffectMonster(g, 2, 1, 2));
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{45}));
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(Boxes().front(), "Effect|Your opponent's Monster is destroyed!");
}

TEST_F(BoardChecksTest, ConditionalCardsLeaveWhenTheirConditionFails) {
  Card(170, 2, 5, 0, 0, 0, 692, 0, 7);
  Monster(1, 1, 120);
  MagicTrap(1, 1, 170).AttachedTo = 1;
  Hand(1, {101, 102, 103, 104, 105, 106});
  duel::CheckEquipmentConditions(g);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 170);
  // The limit of 7 comes from the card, and the condition fails when the hand reaches it: six
  // cards keep the equipment, seven send it away.
  Hand(1, {101, 102, 103, 104, 105, 106, 107});
  duel::CheckEquipmentConditions(g);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);

  // Code 606 whose text stands only in its own name stays.
  Card(171, 2, 5, 0, 0, 0, 606).Name = "Crown of the Marsh";
  MagicTrap(1, 2, 171).AttachedTo = 1;
  core::MagicTrap(g, 1, 2).EffectTextParam = "marsh";
  duel::CheckEquipmentConditions(g);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 171);
}

TEST_F(BoardChecksTest, ThePieceMonsterNeedsFiveDifferentPieces) {
  Card(60, 1, 1, 4, 1000, 1000, 501);
  Monster(1, 1, 60);
  // Card 8 lies there three times but counts once, and card 11 is in the other side's cemetery, so
  // the count is 4 and the monster leaves.
  Cemetery(1, {7, 8, 9, 10, 8, 8});
  Cemetery(2, {11});
  EXPECT_EQ(duel::CountZolmarPieces(g, 1), 4);
  duel::CheckEquipmentConditions(g);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  Monster(1, 1, 60);
  Cemetery(1, {7, 8, 9, 10, 11});
  duel::CheckEquipmentConditions(g);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 60);
}

TEST_F(BoardChecksTest, EnoughFaceUpCopiesDrawOnceAndAllLeave) {
  Card(172, 2, 6, 0, 0, 0, 812, 3, 2);
  DeckOf(1, 10);
  // Through the board refresh, which keeps its checks from starting again
  // inside the draw they make.
  for (int copies : {2, 3}) {
    for (int s = 1; s <= copies; ++s) MagicTrap(1, s, 172);
    duel::SettleBoard(g, 0, 0);
  }
  // Two copies do nothing. The third completes the set, which draws 2 once; a draw for each copy
  // would have given 6.
  EXPECT_EQ(d.HandCount[1], 2);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(core::MagicTrap(g, 1, s).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{172, 172, 172}));
}

TEST_F(BoardChecksTest, ALinkToAnEmptySlotIsCleared) {
  Card(60, 1, 1, 4, 1000, 1000, 378);
  core::MonsterSlot& m = Monster(1, 1, 60);
  m.EffectParam1 = 4;
  m.EffectParam2 = 3;
  // The link names a place where no card stands, so both of its fields are reset while the monster
  // itself stays in play.
  duel::CheckEquipmentConditions(g);
  EXPECT_EQ(core::Mon(g, 1, 1).EffectParam1, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).EffectParam2, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 60);
}

}  // namespace
