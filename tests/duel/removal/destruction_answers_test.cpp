// The cards that answer a monster's destruction bring back the destroyed
// card itself, from the cemetery it went to.
#include "core/duel_fixture.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/played_effects.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class DestructionAnswersTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    Card(160, 3, 0, 0, 0, 0, 318);
    Card(161, 3, 0, 0, 0, 0, 426, 300);
    Card(162, 2, 0, 0, 0, 0, 600, 0, 0, 140);
  }
};

TEST_F(DestructionAnswersTest, ARevivalCardTakesTheDestroyedCardFromItsOwnersCemetery) {
  // A monster taken from the opponent goes to the opponent's cemetery; the
  // revival takes it from there, never the top of the player's own cemetery.
  Cemetery(1, {130});
  Cemetery(2, {131});
  Monster(1, 2, 140).Owner = 2;
  MagicTrap(1, 1, 160, true);
  Answer(forms::AnswerYes);
  duel::DestroyMonster(g, 1, 2, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 140);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{130, 160}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{131}));
  EXPECT_EQ(Copies(140), 1);
}

TEST_F(DestructionAnswersTest, NothingIsOfferedForACardThatReachedNoCemetery) {
  Card(60, 1, 1, 4, 1000, 1000, 42);  // a token
  Cemetery(1, {130});
  Monster(1, 2, 60);
  MagicTrap(1, 1, 160, true);
  duel::DestroyMonster(g, 1, 2, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 160);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{130}));
  EXPECT_TRUE(t.ui().Boxes().empty());
}

TEST_F(DestructionAnswersTest, TheFirstRevivalStopsTheOthersAndTheHandCardIsStillOffered) {
  Hand(1, {162, 101});
  Monster(1, 3, 140);
  MagicTrap(1, 1, 160, true);
  MagicTrap(1, 2, 161, true);
  Answer(forms::AnswerYes);
  duel::DestroyMonster(g, 1, 3, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 140);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 161);  // not offered
  // The monster is back on the field: the hand card has nothing to bring back.
  EXPECT_EQ(HandOf(1), (std::vector<int>{162, 101}));
  EXPECT_EQ(Copies(140), 1);
}

TEST_F(DestructionAnswersTest, TheDiscardingRevivalRaisesTheAttackOfTheReturnedMonster) {
  Hand(1, {101, 102});
  Monster(1, 3, 140);
  MagicTrap(1, 2, 161, true);
  Answer(forms::AnswerYes, 2);  // the card, then attack position
  duel::DestroyMonster(g, 1, 3, 1);
  EXPECT_TRUE(HandOf(1).empty());
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 140);
  EXPECT_EQ(core::Mon(g, 1, 1).BaseAttack, 1300);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{101, 102, 161}));
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

TEST_F(DestructionAnswersTest, AHandCardBringsBackTheCardItNamesAndGoesToTheCemetery) {
  Cemetery(2, {131});
  Hand(1, {101, 162});
  Monster(1, 3, 140);
  Answer(forms::AnswerYes, 2);  // the card, then attack position
  duel::DestroyMonster(g, 1, 3, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 140);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{162}));
  // The opponent's own copy uses it at once.
  Hand(2, {162});
  Monster(2, 4, 140);
  duel::DestroyMonster(g, 2, 4, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 140);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{131, 162}));
  EXPECT_EQ(Boxes().back(), "Multi-Trigger Effect|your opponent activates this card's effect!");
}

TEST_F(DestructionAnswersTest, AHandCardSummonsItsNamedCardOnceTheLevelIsReached) {
  Card(163, 2, 0, 0, 0, 0, 498, 8, 141);
  Card(60, 1, 1, 8, 2500, 2000, 0);
  Hand(1, {163});
  DeckOf(1, 3);
  d.Deck[1][2] = 141;
  d.HighestDestroyedLevel[1] = 7;
  Monster(1, 1, 140);
  duel::DestroyMonster(g, 1, 1, 0);  // a level-4 monster: not yet
  EXPECT_EQ(HandOf(1), (std::vector<int>{163}));
  Monster(1, 1, 60);
  Answer(forms::AnswerYes, 3);  // the card, the copy in the deck, attack position
  duel::DestroyMonster(g, 1, 1, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 141);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{100, 102}));
  EXPECT_TRUE(HandOf(1).empty());
  EXPECT_EQ(Copies(141), 1);
}

TEST_F(DestructionAnswersTest, APaidDeckSummonTakesTheMonsterChosenInTheDeckPicker) {
  Card(164, 3, 0, 0, 0, 0, 736, 1000, 6);
  Card(122, 1, 0, 6, 2000, 2000, 0);
  Deck(1, {121, 122, 123});
  Monster(1, 2, 140);
  MagicTrap(1, 1, 164, true);
  // The picker's hand: the wrong card is refused, the level-6 monster taken.
  int refused = 0;
  t.ui().SetHand("ShowDeckForm", [&](forms::Form& f) {
    g.Targeting.ViewIndex = 1;
    duel::FinishDeckPick(g);
    refused += g.Targeting.PendingEffect == 736;
    g.Targeting.ViewIndex = 2;
    duel::FinishDeckPick(g);
    if (f.loaded) forms::Unload(g, f);
  });
  Answer(forms::AnswerYes, 2);  // the card, then attack position
  duel::DestroyMonster(g, 1, 2, 0);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(d.LifePoints[1], 7000);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 122);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{121, 123}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{140, 164}));
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

}  // namespace
