// Reviving a monster from either cemetery and searching the deck for a card.

#include <gtest/gtest.h>

#include "core/duel_fixture.h"
#include "duel/effects/revive_and_search.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"

namespace morvask::testing {
namespace {

// Takes a revive card from the cemetery questions to the summoned monster, then covers a deck
// search by card kind. SetUp stages the moment after card 200 was picked from the hand: index 2,
// effect 6, source flagged as the hand. StartRevive asks and opens the chooser, which here just
// records the side and hides; FinishRevive then gets side and index straight from the test. A test
// that plays the card from a slot has to overwrite the staged hand state.
class ReviveTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    Card(200, 2, 0, 0, 0, 0, 6);  // the revive card
    Card(201, 2, 0, 0, 0, 0, 0);  // a magic card
    Hand(1, {1, 200});
    g.Targeting.SelectedHandIndex = 2;
    g.Targeting.PendingFromHand = 1;
    g.Targeting.PendingEffect = 6;
    // The cemetery chooser closes at once: the choice is made by the test.
    t.ui().SetHand("ShowDiscardForm", [this](forms::Form& f) {
      opened.push_back(g.Targeting.CemeteryViewSide);
      forms::Hide(g, f);
    });
  }
  std::vector<int> opened;
};

TEST_F(ReviveTest, OnlyTheOpponentsCemeteryHoldsMonsters) {
  // Card 201 is magic, so side 1's cemetery is not empty yet brings no question; the first box is
  // already about side 2.
  Cemetery(1, {201});
  Cemetery(2, {5});
  Answer(forms::AnswerYes);
  duel::StartRevive(g);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Confirmation|Would you like to raise from your opponent's Cemetery?"});
  EXPECT_EQ(opened, std::vector<int>{2});
  EXPECT_EQ(d.CemeteryViewMode, 1);
}

TEST_F(ReviveTest, DecliningTheOwnCemeteryOffersTheOpponents) {
  Cemetery(1, {4});
  Cemetery(2, {5});
  Answer(forms::AnswerNo);
  Answer(forms::AnswerNo);
  duel::StartRevive(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|Would you like to raise from your Cemetery?",
                                               "Confirmation|Would you like to raise from your opponent's Cemetery?"}));
  EXPECT_TRUE(opened.empty());
  // Nothing chosen: the card and its code wait.
  EXPECT_EQ(g.Targeting.PendingEffect, 6);
  EXPECT_EQ(HandOf(1), (std::vector<int>{1, 200}));
}

TEST_F(ReviveTest, NoMonsterInEitherCemetery) {
  Cemetery(1, {201});
  duel::StartRevive(g);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't|There are no monsters in either cemetery."});
}

TEST_F(ReviveTest, MonsterFromTheOpponentsCemeteryReturnsThereWhenDestroyed) {
  Cemetery(2, {7, 5, 8});
  d.CemeteryViewMode = 1;
  // The index counts from 1: in {7, 5, 8} index 2 is card 5, which leaves {7, 8} behind.
  int16_t side = 2, index = 2, reserved = 0;
  Answer(forms::AnswerYes);
  duel::FinishRevive(g, side, index, reserved);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 5);
  EXPECT_EQ(core::Mon(g, 1, 1).SummonKind, 3);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{7, 8}));
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{200});
  EXPECT_EQ(HandOf(1), std::vector<int>{1});
  EXPECT_EQ(d.CemeteryViewMode, 0);
  EXPECT_EQ(d.NormalSummonDone[1], 0);
  EXPECT_EQ(Copies(5), 1);
  // Side 1 holds card 5 by now, yet destruction must return it to side 2, at the end of the pile:
  // {7, 8} becomes {7, 8, 5}.
  duel::DestroyMonster(g, 1, 1, 0);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{7, 8, 5}));
}

TEST_F(ReviveTest, ReviveCardInASlotLeavesPlay) {
  Hand(1, {1});
  g.Targeting.SelectedHandIndex = 1;
  // With this flag at 0 the spent card comes from slot 3. SelectedHandIndex still points at card
  // 1, which has to stay in the hand.
  g.Targeting.PendingFromHand = 0;
  MagicTrap(1, 3, 200);
  g.Targeting.PendingMagicTrapSlot = 3;
  Cemetery(1, {4});
  int16_t side = 1, index = 1, reserved = 0;
  Answer(forms::AnswerNo);
  duel::FinishRevive(g, side, index, reserved);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 4);
  EXPECT_EQ(core::Mon(g, 1, 1).Position, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{200});
  EXPECT_EQ(HandOf(1), std::vector<int>{1});
}

TEST_F(ReviveTest, DeckSearchOffersEveryCardOfTheKindUntilOneIsTaken) {
  Card(210, 3, 0, 0, 0, 0, 0);
  Deck(1, {1, 201, 2, 210, 202});
  Card(202, 2, 0, 0, 0, 0, 0);
  Hand(1, {});
  Answer(forms::AnswerYes);  // search
  Answer(forms::AnswerNo, 3);  // 201, 202, then 201 again
  Answer(forms::AnswerYes);  // 202 on the second pass
  int16_t side = 1, kind = 2;
  duel::SearchDeckToHand(g, side, kind);
  // One opening question plus four offers: 201 No, 202 No, 201 No, 202 Yes. Cards 1, 2 and 210 are
  // never offered.
  EXPECT_EQ(Boxes().size(), 5u);
  EXPECT_EQ(Boxes().front(), "Confirmation|Would you like to put a Magic from your deck into your hand?");
  EXPECT_EQ(Boxes().back(), "Confirmation|Would you like to put this card into your hand?");
  EXPECT_EQ(HandOf(1), std::vector<int>{202});
  EXPECT_EQ(d.DeckCount[1], 4);
  EXPECT_EQ(Copies(202), 1);
  EXPECT_EQ(Copies(201), 1);
}

TEST_F(ReviveTest, DeckSearchWithoutACardOfTheKindEndsSilently) {
  Deck(1, {1, 2});
  Answer(forms::AnswerYes);
  int16_t side = 1, kind = 3;
  duel::SearchDeckToHand(g, side, kind);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace morvask::testing
