// Magic and trap cards put into the player's zone: placed or played
// attached, and what each writes into the slot.

#include <gtest/gtest.h>

#include "core/duel_fixture.h"
#include "duel/actions/magic_trap_placement.h"

namespace morvask::testing {
namespace {

// Exercises the two ways a magic or trap card gets from the player's hand into a zone slot: put
// down by PlaceMagicTrapCard, or played onto a monster by PlayMagicCard. SetUp gives the tests a
// common board, with card 200 second in the hand and monsters ready to carry it. A play is steered
// by g.Targeting, so PendingFromHand and PendingEffect must be set before the call. The results
// are read back from the slot, the hand and the message boxes.
class PlacementTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    // A normal magic card, and monsters for it to be attached to: a card
    // attached to an empty monster slot falls at the board's next state check.
    Card(200, 2, 0, 0, 0, 0, 990, 11, 22, 33).EffectParam4 = 44;
    g.CardLibrary[200].EffectTextParam = "glow";
    Card(201, 1, 0, 4, 1000, 1000, 0);
    Monster(1, 1, 201);
    Monster(1, 2, 201);
    Monster(2, 2, 201);
    Hand(1, {1, 200});
  }
  void Play(int16_t handIndex, int16_t target, int16_t choice = 0) {
    duel::PlayMagicCard(g, handIndex, target, choice);
  }
};

TEST_F(PlacementTest, SlotEmptiedByItsCardNumberAlonePassesNothingOn) {
  core::MagicTrapSlot& stale = MagicTrap(1, 1, 2);
  stale.AttachedTo = 3;
  stale.Placed = 1;
  stale.Guard = 1;
  // A slot counts as empty by its CardNumber alone, so the old AttachedTo and Guard are still
  // there when the next card arrives and must be overwritten.
  stale.CardNumber = 0;
  int16_t index = 2, faceDown = 1;
  duel::PlaceMagicTrapCard(g, index, faceDown);
  const core::MagicTrapSlot& placed = core::MagicTrap(g, 1, 1);
  EXPECT_EQ(placed.CardNumber, 200);
  EXPECT_EQ(placed.AttachedTo, 0);
  EXPECT_EQ(placed.Placed, 1);
  EXPECT_EQ(placed.FaceDown, 1);
  EXPECT_EQ(placed.EffectParam4, 44);
  EXPECT_EQ(placed.EffectTextParam, "glow");

  // The same for a card played attached: no old Placed mark.
  core::MagicTrapSlot& again = core::MagicTrap(g, 1, 1);
  again.CardNumber = 0;
  Hand(1, {200});
  g.Targeting.PendingFromHand = 1;
  Play(1, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).Placed, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).AttachedTo, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).FaceDown, 0);
}

TEST_F(PlacementTest, PlayedCardAttachesToTheOpponentsSlotPlusSix) {
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 88;
  // Target 8 means the opponent's monster slot 2, since 2 + 6 = 8. The slot stores the 8 as given,
  // so the side can still be told from it.
  Play(2, 8);
  const core::MagicTrapSlot& t = core::MagicTrap(g, 1, 1);
  EXPECT_EQ(t.AttachedTo, 8);
  EXPECT_EQ(t.EffectParam3, 33);
  EXPECT_EQ(HandOf(1), std::vector<int>{1});
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(g.Targeting.SelectedHandIndex, 1);
}

TEST_F(PlacementTest, PlayedCardLeavesTheHandOnlyWhenItWaitsThere) {
  g.Targeting.PendingFromHand = 0;
  Play(2, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 200);
  EXPECT_EQ(HandOf(1), (std::vector<int>{1, 200}));
}

TEST_F(PlacementTest, EffectOneFortyEightKeepsTheChosenBonusOnly) {
  g.Targeting.PendingFromHand = 0;
  g.Targeting.PendingEffect = 148;
  // Choice 1 keeps EffectParam2 (22) and zeroes EffectParam3; choice 2 below keeps EffectParam3
  // (33) and zeroes EffectParam2.
  Play(2, 1, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).EffectParam2, 22);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).EffectParam3, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).EffectParam4, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).EffectTextParam, "");
  g.Targeting.PendingEffect = 148;
  Play(2, 1, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).EffectParam2, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).EffectParam3, 33);
}

TEST_F(PlacementTest, EffectTwoSixtySixGoesOnWithTheCardInItsNewSlot) {
  // Filling slot 1 sends the played card to slot 2, so the expected PendingMagicTrapSlot of 2
  // cannot be mistaken for the target, which is 1.
  MagicTrap(1, 1, 2);
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 266;
  Play(2, 1);
  EXPECT_EQ(g.Targeting.PendingEffect, 266);
  EXPECT_EQ(g.Targeting.PendingMagicTrapSlot, 2);
}

TEST_F(PlacementTest, FullZoneRefusesWithEachRoutinesOwnText) {
  for (int s = 1; s <= 5; ++s) MagicTrap(1, s, 2);
  int16_t index = 2, faceDown = 1;
  duel::PlaceMagicTrapCard(g, index, faceDown);
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 88;
  Play(2, 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|You already have five Magic/Traps in play.",
                                               "Can't|You already have five Magic/Trap cards in play."}));
  // The refused play drops the from-hand mark but leaves the pending effect and the hand as they
  // were.
  EXPECT_EQ(g.Targeting.PendingFromHand, 0);
  EXPECT_EQ(g.Targeting.PendingEffect, 88);
  EXPECT_EQ(HandOf(1), (std::vector<int>{1, 200}));
}

}  // namespace
}  // namespace morvask::testing
