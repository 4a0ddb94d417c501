// The damage step's triggers: damage cut to nothing, halved, turned back,
// and the cards that answer the damage.
#include "core/duel_fixture.h"
#include "duel/reactions/battle_triggers.h"
#include "duel/removal/duel_words.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using BattleTriggersTest = DuelTest;

TEST_F(BattleTriggersTest, AFaceUpCutCardLowersTheDamageAndNothingIsDealtBelowOne) {
  Card(160, 3, 0, 0, 0, 0, 703, 500);
  Monster(2, 1, 120);
  MagicTrap(1, 1, 160);
  // 300 less the card's 500 falls below one, so no damage is dealt and the life points stay at
  // 8000.
  duel::BattleTriggers(g, 2, 1, 300, 2, 0);
  EXPECT_EQ(d.LifePoints[1], 8000);
  duel::BattleTriggers(g, 2, 1, 1800, 2, 0);
  // 1800 - 500 = 1300 is dealt, and 8000 - 1300 = 6700.
  EXPECT_EQ(d.LifePoints[1], 6700);
  EXPECT_EQ(Boxes().front(), "Effect|Your card is triggered!");
}

TEST_F(BattleTriggersTest, HalvingMonstersDealHalfRoundedToEven) {
  Card(60, 1, 1, 4, 1500, 1000, 491);
  Monster(1, 1, 60);
  // Halves are rounded to the even neighbour: 1.5 becomes 2, but 2.5 also becomes 2 and 0.5
  // becomes 0.
  const std::pair<int16_t, int16_t> cases[] = {{1500, 750}, {1, 0}, {3, 2}, {5, 2}};
  for (auto [damage, dealt] : cases) {
    // Each case starts again from 8000, so the loss can be read straight from what remains.
    d.LifePoints[2] = 8000;
    duel::BattleTriggers(g, 1, 1, damage, 1, 0);
    EXPECT_EQ(8000 - d.LifePoints[2], dealt) << "damage " << damage;
  }
}

TEST_F(BattleTriggersTest, AReflectingDefenderTurnsTheDamageOntoTheDealer) {
  Card(61, 1, 1, 4, 500, 2500, 473);
  Monster(1, 1, 120);
  Monster(2, 3, 61);
  // The last argument names slot 3, where the code 473 monster stands. The whole 700 then falls on
  // side 1, and side 2 loses nothing.
  duel::BattleTriggers(g, 1, 1, 700, 1, 3);
  EXPECT_EQ(d.LifePoints[1], 7300);
  EXPECT_EQ(d.LifePoints[2], 8000);
}

TEST_F(BattleTriggersTest, AHandCardThrownAwayCancelsTheDamageOfTheAttack) {
  Card(131, 2, 0, 0, 0, 0, 131);
  Monster(2, 1, 120);
  Hand(1, {101, 131, 131});
  // One yes is enough: a single copy cancels the whole 1000, and the second copy stays in the
  // hand.
  Answer(forms::AnswerYes);
  duel::BattleTriggers(g, 2, 1, 1000, 2, 0);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101, 131}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{131}));
  // The opponent throws its first one away without being asked.
  Hand(2, {131});
  Monster(1, 1, 120);
  duel::BattleTriggers(g, 1, 1, 1000, 1, 0);
  EXPECT_EQ(d.LifePoints[2], 8000);
  EXPECT_EQ(Boxes().back(), "Effect|Your opponent discards a [Card 131]!");
}

TEST_F(BattleTriggersTest, AFieldBoundCardCancelsTheDamageWhileItsFieldCardIsInPlay) {
  Card(160, 3, 0, 0, 0, 0, 292, 200);
  // The trap asks for card 200, but the field card is number 201; it counts because its NameAlias
  // is 200, so the comparison cannot rest on the card number alone.
  Card(201, 2, 11, 0, 0, 0, 0).NameAlias = 200;
  Monster(2, 1, 120);
  MagicTrap(1, 1, 160, true);
  MagicTrap(1, 2, 160);
  d.FieldCardSlot.CardNumber = 201;
  d.FieldCardSlot.Owner = 0;
  // The one answer belongs to the set card in slot 1, which is turned face up by it; the card in
  // slot 2 is already face-up and triggers without a question.
  Answer(forms::AnswerYes);
  duel::BattleTriggers(g, 2, 1, 1000, 2, 0);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).FaceDown, 0);
  // Both face-up cards are announced.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"confirmation|Would you like to activate this card?",
                                              "Effect|Your card is triggered!", "Effect|Your card is triggered!"}));
}

TEST_F(BattleTriggersTest, EveryLifeGainCardInTheHandGainsTheFullDamage) {
  Card(157, 2, 0, 0, 0, 0, 157);
  Monster(1, 1, 120);
  // A plain card stands between the two copies, so taking the first one out of the hand must not
  // make the search miss the second.
  Hand(1, {157, 101, 157});
  Answer(forms::AnswerYes, 2);
  duel::BattleTriggers(g, 1, 1, 600, 1, 0);
  EXPECT_EQ(d.LifePoints[2], 7400);
  // Each copy gains the full 600, so 8000 becomes 9200, while side 2 takes the damage once.
  EXPECT_EQ(d.LifePoints[1], 9200);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{157, 157}));
}

TEST_F(BattleTriggersTest, TheOpponentsDiscardCostIsPaidOnlyForBigDamage) {
  Card(62, 1, 1, 4, 1000, 1000, 674, 1);
  Monster(2, 1, 62);
  Hand(2, {101, 102});
  // At 499 side 2 keeps both cards and the damage is not dealt. At 500 it discards one card and
  // the full 500 goes through, so the limit itself belongs to the paying case.
  duel::BattleTriggers(g, 2, 1, 499, 2, 0);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(d.HandCount[2], 2);
  duel::BattleTriggers(g, 2, 1, 500, 2, 0);
  EXPECT_EQ(d.LifePoints[1], 7500);
  EXPECT_EQ(d.HandCount[2], 1);
  EXPECT_EQ(d.CemeteryCount[2], 1);
}

}  // namespace
