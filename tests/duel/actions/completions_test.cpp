// Summons and sacrifices completed on an own monster, and the special
// summons of the monsters' own rules that the scenarios leave out.

#include <gtest/gtest.h>

#include "core/duel_fixture.h"
#include "duel/actions/normal_summon.h"
#include "duel/actions/own_monster_click.h"

namespace morvask::testing {
namespace {

// Many tests write PendingEffect and PendingFromHand themselves, as if the hand card had already
// been played, so that Click starts right at the completion. Summon takes the other way in and
// lets the code set the wait.
class CompletionsTest : public DuelTest {
 protected:
  void Click(int slot) {
    int16_t s = static_cast<int16_t>(slot);
    duel::RunOwnMonsterClick(g, s);
  }
  void Summon(int card, int16_t set = 0) { duel::SummonMonster(g, static_cast<int16_t>(card), set); }
};

// The deck limit is 40. Monster 5 fills the last place, so cards 3 and 4 go to the cemetery with
// the spent card 200. One card entered the deck, so one is drawn, which leaves 39 in the deck and
// 1 in the hand.
TEST_F(CompletionsTest, ShuffleBackNeverGrowsAFullDeck) {
  Card(200, 2, 0, 0, 0, 0, 97);
  DeckOf(1, 39);
  Hand(1, {200, 3, 4});
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 97;
  Monster(1, 1, 5);
  Click(1);
  // The deck took the monster only; the two hand cards had no room.
  EXPECT_EQ(d.DeckCount[1], 39);
  EXPECT_EQ(d.HandCount[1], 1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{200, 3, 4}));
  EXPECT_EQ(Copies(5), 1);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

// The monster and the two other hand cards bring the deck from 10 to 13, and three draws take it
// back to 10. Only the spent card 200 reaches the cemetery.
TEST_F(CompletionsTest, ShuffleBackDrawsAsManyAsWentIntoTheDeck) {
  Card(200, 2, 0, 0, 0, 0, 97);
  DeckOf(1, 10);
  Hand(1, {200, 3, 4});
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 97;
  Monster(1, 1, 5);
  Click(1);
  EXPECT_EQ(d.HandCount[1], 3);
  EXPECT_EQ(d.DeckCount[1], 10);
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{200});
}

TEST_F(CompletionsTest, StrikeSpendsItsCardOnceAndTheWaitEnds) {
  Card(200, 2, 0, 0, 0, 0, 317, 150, 0);
  Card(150, 1, 0, 4, 1800, 1000, 0);
  Hand(1, {200, 3});
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 317;
  Monster(1, 1, 150);
  // The current and the base defence get the same number, so the outcome does not depend on
  // whether the current value is worked out again from the base. Against the 1800 attack of card
  // 150, 1700 is destroyed and an equal 1800 survives.
  Monster(2, 1, 2).BaseDefense = 1700;
  Monster(2, 2, 4).BaseDefense = 1800;
  core::Mon(g, 2, 1).Defense = 1700;
  core::Mon(g, 2, 2).Defense = 1800;
  Click(1);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 4);
  EXPECT_EQ(HandOf(1), std::vector<int>{3});
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  // A second click spends no other hand card.
  Click(1);
  EXPECT_EQ(HandOf(1), std::vector<int>{3});
}

// This takes two clicks. The first finds no chosen opponent monster, asks for one and keeps the
// effect waiting; the second completes it. Monster 6 arrives in the first free slot of side 2, in
// position 1, while the chosen monster 7 is destroyed and not handed back.
TEST_F(CompletionsTest, ExchangeHandsTheOwnMonsterOver) {
  Card(200, 2, 0, 0, 0, 0, 193);
  Hand(1, {200});
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 193;
  Monster(1, 3, 6).Attack = 500;
  Monster(2, 2, 7);
  Click(3);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Choose|Now choose one of your opponent's monsters."});
  g.Targeting.SelectedSlots[2] = 2;
  Click(3);
  EXPECT_EQ(core::Mon(g, 1, 3).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 6);
  EXPECT_EQ(core::Mon(g, 2, 1).Position, 1);
  EXPECT_EQ(CemeteryOf(2), std::vector<int>{7});
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{200});
  EXPECT_EQ(Copies(6), 1);
}

// The last two numbers of card 200 are the monster it needs, 150, and the turns that one must have
// been in play, 2. One turn is too few, and the refusal also drops the wait, so the summon has to
// be started again before the next click can count.
TEST_F(CompletionsTest, NamedMonsterTooYoungDropsTheWait) {
  Card(200, 1, 1, 7, 2500, 2000, 31, 150, 2);
  Card(150, 1, 0, 4, 1000, 1000, 0);
  Hand(1, {200});
  Summon(200);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Sacrifice|Choose a Card 150 to sacrifice."});
  Monster(1, 1, 150).TurnsInPlay = 1;
  Click(1);
  EXPECT_EQ(Boxes().back(), "Effect|That target has not been in play for at least2 turns.");
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  // Old enough: the named monster is destroyed and the monster enters.
  Summon(200);
  core::Mon(g, 1, 1).TurnsInPlay = 2;
  Click(1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 200);
  EXPECT_EQ(core::Mon(g, 1, 1).SummonKind, 6);
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{150});
  EXPECT_EQ(d.NormalSummonDone[1], 1);
}

// The special summon needs the opponent to lead by at least 2 monsters. Two against one leads by
// 1, three against one by 2. The special summon takes no sacrifice and leaves the normal summon of
// the turn unused.
TEST_F(CompletionsTest, OutnumberedMonsterIsOfferedItsSpecialSummon) {
  Card(200, 1, 1, 6, 2200, 1000, 141, 2);
  Hand(1, {200});
  Monster(1, 1, 1);
  Monster(2, 1, 2);
  Monster(2, 2, 3);
  // Two against one is not enough for a difference of 2: the ordinary
  // summon asks its sacrifice.
  Summon(200);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Choose|Choose 1 monsters to sacrifice."});
  // Ends the wait for a sacrifice left by the first attempt, so that the second summon starts
  // afresh.
  g.Targeting.PendingEffect = 0;
  Monster(2, 3, 4);
  Answer(forms::AnswerYes);
  Summon(200);
  EXPECT_EQ(Boxes().back(), "Confirmation|Would you like to play this card as a Special Summon?");
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 200);
  EXPECT_EQ(core::Mon(g, 1, 2).SummonKind, 3);
  EXPECT_EQ(d.NormalSummonDone[1], 0);
  EXPECT_EQ(d.HandCount[1], 0);
}

TEST_F(CompletionsTest, DiscardOneCardToSpecialSummon) {
  Card(200, 1, 1, 7, 2600, 1000, 726, 1);
  Hand(1, {3, 200, 4});
  // Tells the summon which hand card is being played, so that this card is not offered as its own
  // discard.
  g.Targeting.SelectedHandIndex = 2;
  Answer(forms::AnswerYes);
  // The question goes round the hand until a card is accepted: no to 3, no to 4, then yes to 3 on
  // the second round. That is why two other cards lead to three questions.
  Answer(forms::AnswerNo, 2);
  Answer(forms::AnswerYes);
  Summon(200);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|Would you like to Special Summon this card?",
                                               "Confirmation|Discard this card?", "Confirmation|Discard this card?",
                                               "Confirmation|Discard this card?"}));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 200);
  EXPECT_EQ(HandOf(1), std::vector<int>{4});
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{3});
}

// The card then enters by the ordinary summon, SummonKind 1, without a question.
TEST_F(CompletionsTest, DiscardSummonIsNotOfferedWithoutAnotherCard) {
  // Nothing else to discard: the offer would go round for ever.
  Card(200, 1, 1, 4, 1600, 1000, 726, 0);
  Hand(1, {200});
  Summon(200);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(core::Mon(g, 1, 1).SummonKind, 1);
}

// The 150s are offered in slot order: no to slot 2, yes to slot 4. The choice is kept in
// EffectParam2 of the new monster, which itself enters slot 1, and no wait is left behind.
TEST_F(CompletionsTest, NamingMonsterKeepsTheChosenSlot) {
  Card(200, 1, 1, 4, 1200, 1000, 526, 150);
  Card(150, 1, 0, 4, 1000, 1000, 0);
  Hand(1, {200});
  Monster(1, 2, 150);
  Monster(1, 4, 150);
  Answer(forms::AnswerNo);
  Answer(forms::AnswerYes);
  Summon(200);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 200);
  EXPECT_EQ(core::Mon(g, 1, 1).EffectParam2, 4);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(g.Targeting.EffectChoice, 0);
}

}  // namespace
}  // namespace morvask::testing
