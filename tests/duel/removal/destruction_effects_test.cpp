// The on-destruction effects that summon, search and move cards: every
// card ends in one place, a full zone or deck loses none, and choices with
// no candidate end.
#include "core/duel_fixture.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using DestructionEffectsTest = DuelTest;

TEST_F(DestructionEffectsTest, CopiesAreMadeOnlyWhereASlotIsFree) {
  Card(60, 1, 1, 4, 1000, 1000, 666, 3, 61);
  Card(61, 1, 0, 1, 100, 100, 0);
  Monster(1, 1, 60);
  Monster(1, 2, 140);
  Monster(1, 3, 140);
  Monster(1, 4, 140);
  Answer(forms::AnswerYes, 2);  // the two copies that fit, in attack position
  duel::DestroyMonster(g, 1, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 61);
  EXPECT_EQ(core::Mon(g, 1, 5).CardNumber, 61);
  EXPECT_EQ(Copies(61), 2);
  // With four monsters left there is no room to test at all.
  Monster(2, 1, 60);
  for (int s = 2; s <= 5; ++s) Monster(2, s, 140);
  duel::DestroyMonster(g, 2, 1, 1);
  EXPECT_EQ(Copies(61), 2);
}

TEST_F(DestructionEffectsTest, CopiesComeBackFromTheCemeteryUntilTheZoneIsFull) {
  Card(60, 1, 1, 4, 1000, 1000, 899, 120);
  Cemetery(1, {120, 130, 120, 120});
  Monster(1, 1, 60);
  Monster(1, 2, 140);
  Monster(1, 3, 140);
  Monster(1, 4, 140);
  Answer(forms::AnswerYes, 2);  // two free slots: two of the three copies
  duel::DestroyMonster(g, 1, 1, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 120);
  EXPECT_EQ(core::Mon(g, 1, 5).CardNumber, 120);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{130, 120, 60}));
  EXPECT_EQ(Copies(120), 3);
}

TEST_F(DestructionEffectsTest, CardsPutBackIntoAFullDeckStayInTheCemetery) {
  Card(60, 1, 1, 4, 1000, 1000, 449, 2);
  DeckOf(1, 40);
  Cemetery(1, {130});
  Monster(2, 1, 60);
  duel::DestroyMonster(g, 2, 1, 1);
  EXPECT_EQ(d.DeckCount[1], 40);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{130}));
  // With room the card goes to the bottom of the deck.
  DeckOf(1, 10);
  Monster(2, 1, 60);
  duel::DestroyMonster(g, 2, 1, 1);
  EXPECT_EQ(d.DeckCount[1], 11);
  EXPECT_EQ(Copies(130), 1);
  EXPECT_TRUE(CemeteryOf(1).empty());
}

TEST_F(DestructionEffectsTest, AChoiceOfMonstersToDestroyEndsWhenThereIsNone) {
  Card(60, 1, 1, 4, 1000, 1000, 460);
  // The player's monster: the only monster on the field.
  Monster(1, 1, 60);
  duel::DestroyMonster(g, 1, 1, 1);
  EXPECT_EQ(Boxes().back(), "Can't|There are no legal targets on the Field.");
  // The opponent's monster, while the player has only a face-down monster:
  // the opponent's rule finds nothing to take and the row ends.
  Monster(2, 1, 60);
  Monster(1, 3, 140, true);
  duel::DestroyMonster(g, 2, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 3).CardNumber, 140);
  EXPECT_EQ(Boxes().back(), "Can't|There are no legal targets on the Field.");
  // The player chooses among monsters of both sides until a Yes.
  Monster(1, 1, 60);
  Monster(2, 2, 141);
  Answer(forms::AnswerNo, 2);
  Answer(forms::AnswerYes);
  duel::DestroyMonster(g, 1, 1, 1);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 0);
  EXPECT_EQ(d.ActingSide, d.WhoseTurn);
}

TEST_F(DestructionEffectsTest, TheSearchedEquipmentLeavesTheHandWhenItIsPlayed) {
  Card(60, 1, 1, 4, 1000, 1000, 331, 0, 0, 170);
  Card(170, 2, 5, 0, 0, 0, 0);
  DeckOf(1, 5);
  d.Deck[1][3] = 170;
  Hand(1, {101});
  Monster(1, 1, 60);
  Monster(2, 2, 141);
  Answer(forms::AnswerYes, 2);  // the effect, then the monster to take
  duel::DestroyMonster(g, 1, 1, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 141);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 170);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).AttachedTo, 1);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101}));
  EXPECT_EQ(Copies(170), 1);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

TEST_F(DestructionEffectsTest, ASecondCopyComesFromTheDeckFaceDownWhenItsParameterSaysSo) {
  Card(60, 1, 1, 4, 1000, 1000, 313, 500, 1);
  DeckOf(1, 3);
  d.Deck[1][2] = 60;
  Monster(1, 1, 60);
  Answer(forms::AnswerYes);
  duel::DestroyMonster(g, 1, 1, 1);
  EXPECT_EQ(d.LifePoints[1], 8500);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 60);
  EXPECT_EQ(core::Mon(g, 1, 1).FaceDown, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).Position, 1);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{100, 102}));
  EXPECT_EQ(Copies(60), 2);  // one in the cemetery, one on the field
}

TEST_F(DestructionEffectsTest, TheOpponentsChainPicksTheFirstCardThatFits) {
  // 466: to the hand; 851 (by battle): into play in defence position.
  Card(60, 1, 1, 4, 1000, 1000, 466, 0, 3, 1200);
  Card(61, 1, 1, 4, 1000, 1000, 851, 3, 1500);
  Card(130, 1, 0, 4, 1600, 1300, 0).SubType = 3;
  Card(131, 1, 0, 4, 1400, 1100, 0).SubType = 3;
  Deck(2, {101, 130, 131});
  Monster(2, 1, 60);
  duel::DestroyMonster(g, 2, 1, 0);
  EXPECT_EQ(HandOf(2), (std::vector<int>{131}));
  Deck(2, {101, 130, 131});
  Monster(2, 1, 61);
  duel::DestroyMonster(g, 2, 1, 0);  // by an effect: nothing
  EXPECT_EQ(d.DeckCount[2], 3);
  Monster(2, 1, 61);
  duel::DestroyMonster(g, 2, 1, 1);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 131);
  EXPECT_EQ(core::Mon(g, 2, 1).Position, 1);
  EXPECT_EQ(d.DeckCount[2], 2);
  EXPECT_EQ(Copies(131), 2);
  // Nothing left that fits.
  Deck(2, {101});
  Monster(2, 2, 61);
  duel::DestroyMonster(g, 2, 2, 1);
  EXPECT_EQ(Boxes().back(), "Can't|There are no legal Monsters in your opponent's deck.");
}

TEST_F(DestructionEffectsTest, TheAttackerOfTheLastAttackIsWeakened) {
  Card(60, 1, 1, 4, 1000, 1000, 350, 0, 300);
  Monster(2, 3, 121);
  g.Targeting.OpponentDeclaredAttackerSlot = 3;
  Monster(1, 1, 60);
  duel::DestroyMonster(g, 1, 1, 1);
  EXPECT_EQ(core::Mon(g, 2, 3).BaseAttack, 700);
  EXPECT_EQ(core::Mon(g, 2, 3).BaseDefense, 700);
  Monster(1, 4, 122);
  g.Targeting.DeclaredAttackerSlot = 4;
  Monster(2, 1, 60);
  duel::DestroyMonster(g, 2, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 4).BaseAttack, 700);
}

}  // namespace
