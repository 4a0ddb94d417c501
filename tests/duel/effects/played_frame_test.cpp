// The frame of the played magic and trap effects: the head, the unlisted
// code, the rule text, and the tail that spends the played card itself.
#include "cards/card_text.h"
#include "core/duel_fixture.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/played_effects.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class PlayedFrameTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    Card(30, 2, 0, 0, 0, 0, 947);  // a code without a case
    Card(39, 2, 0, 0, 0, 0, 4, 0);
    Card(45, 2, 4, 0, 0, 0, 4, 5);  // a target code that destroys nothing
    ShowBattleForm();
  }
  std::string Dialogue() { return ShowBattleForm().C("DialogueBox").text; }
};

TEST_F(PlayedFrameTest, AnUnlistedCodeLeavesTheCardWhereItLiesAndNothingWaits) {
  Hand(1, {101, 30});
  g.Targeting.PendingFromHand = 1;
  g.Targeting.SelectedHandIndex = 2;
  duel::PlayEffect(g, 1, 30, 2, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|This effect has not yet been implemented."}));
  EXPECT_EQ(HandOf(1), (std::vector<int>{101, 30}));
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(g.Targeting.PendingFromHand, 0);
  EXPECT_EQ(duel::EffectSourceKind(g), 2);
  EXPECT_EQ(Dialogue(), cards::BuildEffectText(g, 30));
}

TEST_F(PlayedFrameTest, OnlyThePlayersCardsPassThrough) {
  Hand(1, {39});
  Monster(1, 1, 120);
  duel::PlayEffect(g, 2, 39, 1, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{39}));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 120);
  EXPECT_TRUE(t.ui().Boxes().empty());
}

TEST_F(PlayedFrameTest, TheLastCardOfAHandOfOneIsSpent) {
  Hand(1, {45});
  g.Targeting.SelectedHandIndex = 1;
  duel::PlayEffect(g, 1, 45, 1, 0);
  EXPECT_TRUE(HandOf(1).empty());
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{45}));
  EXPECT_EQ(g.Targeting.SelectedHandIndex, 1);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

TEST_F(PlayedFrameTest, EmptiedEntriesAreTrimmedFromTheEndOfTheHand) {
  Hand(1, {101, 45, 102, 103});
  d.Hand[1][4] = 0;  // an entry the effect emptied without closing the gap
  duel::PlayEffect(g, 1, 45, 2, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101, 102}));
}

TEST_F(PlayedFrameTest, TheTailSpendsThePlayedCardWhereverTheEffectMovedIt) {
  // A hand card ahead of the played one leaves the hand during the effect
  // (it answers the destruction of the player's monster), so the played card
  // slides forward; the tail spends it and not what now stands at its entry.
  Card(163, 2, 0, 0, 0, 0, 498, 4, 999);
  Monster(1, 1, 120);
  Hand(1, {163, 39, 102});
  Answer(forms::AnswerYes);
  duel::PlayEffect(g, 1, 39, 2, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{102}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{120, 163, 39}));
}

TEST_F(PlayedFrameTest, ACardPlayedFromASlotLeavesPlayThroughTheRemoval) {
  core::MagicTrapSlot& slot = MagicTrap(1, 2, 45, true);
  (void)slot;
  g.Targeting.PendingMagicTrapSlot = 2;
  duel::PlayEffect(g, 1, 45, 0, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{45}));
}

TEST_F(PlayedFrameTest, TheDeckPickAcceptsOnlyTheCardsItsEffectAllows) {
  Card(110, 2, 0, 0, 0, 0, 0);
  Deck(1, {110, 120, 121});
  g.Targeting.PendingEffect = 550;
  g.Targeting.ViewIndex = 1;
  duel::FinishDeckPick(g);
  EXPECT_EQ(Boxes().back(), "Can't|You can't choose that card.");
  EXPECT_EQ(g.Targeting.PendingEffect, 550);
  g.Targeting.ViewIndex = 2;
  duel::FinishDeckPick(g);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{110, 121}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{120}));
  EXPECT_EQ(g.Targeting.PendingEffect, 0);

  g.Targeting.PendingEffect = 135;
  g.Targeting.ViewIndex = 1;
  duel::FinishDeckPick(g);
  EXPECT_EQ(HandOf(1), (std::vector<int>{110}));
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{121}));

  Card(122, 1, 0, 6, 2000, 2000, 0);
  Deck(1, {121, 122});
  g.Targeting.PendingEffect = 736;
  g.Targeting.EffectChoiceValue = 6;
  g.Targeting.ViewIndex = 1;
  duel::FinishDeckPick(g);
  EXPECT_EQ(g.Targeting.PendingEffect, 736);
  g.Targeting.ViewIndex = 2;
  duel::FinishDeckPick(g);
  EXPECT_EQ(g.Targeting.EffectChoice, 2);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{121, 122}));
}

}  // namespace
