// The trap window by effect code: the generic activation of set cards and
// the blocks of the codes that answer one event.
#include "core/duel_fixture.h"
#include "duel/reactions/reaction_window.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class TrapWindowTest : public DuelTest {
 protected:
  // Each effect card here has its effect code as its number, so a message such as "Card 168" also
  // tells which code ran. Card 20 has code 0 and serves as a filler for hands.
  void SetUp() override {
    DuelTest::SetUp();
    Card(94, 3, 8, 0, 0, 0, 94, 2);
    Card(168, 3, 8, 0, 0, 0, 168);
    Card(230, 3, 8, 0, 0, 0, 230, 500);
    Card(247, 3, 8, 0, 0, 0, 247, 3);
    Card(357, 3, 8, 0, 0, 0, 357, 700);
    Card(768, 3, 8, 0, 0, 0, 768, 2);
    Card(905, 3, 8, 0, 0, 0, 905);
    Card(20, 3, 8, 0, 0, 0, 0);
    ShowBattleForm();
  }
};

TEST_F(TrapWindowTest, TheGenericActivationTurnsTheCardFaceUpAndLeavesItInPlay) {
  MagicTrap(1, 2, 168, true);
  MagicTrap(2, 3, 168, true);
  Answer(forms::AnswerYes);
  // The last argument is the mode: 1 allows the generic activation of a set card, here after a yes
  // from the player.
  duel::TrapWindowByCode(g, 1, 168, 0, 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|You have a Card 168 placed.  Would you like to activate it?"}));
  EXPECT_EQ(core::MagicTrap(g, 1, 2).FaceDown, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 168);
  // The opponent always uses its card; the player's chained window may cancel it.
  Card(138, 3, 13, 0, 0, 0, 138, 500);
  MagicTrap(1, 1, 138, true);
  // This yes is for the player's own 138, which cancels the opponent's card; the cancelled card
  // leaves its slot, whereas the uncancelled one on side 1 stayed in play face-up.
  Answer(forms::AnswerYes);
  duel::TrapWindowByCode(g, 2, 168, 0, 1);
  EXPECT_EQ(Boxes()[1], "Trap Card 1|Your opponent activates a Card 168!");
  EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber, 0);
  // Mode 0 skips the generic activation.
  MagicTrap(2, 3, 168, true);
  duel::TrapWindowByCode(g, 2, 168, 0, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 3).FaceDown, 1);
}

TEST_F(TrapWindowTest, TheOpponentsDrawCardDrawsBelowEightCardsOrWithEffect99) {
  Card(99, 2, 6, 0, 0, 0, 99);
  MagicTrap(2, 1, 94);
  DeckOf(2, 10, 100);
  // Seven cards are still below the limit, so the hand may pass it: 7 + 2 = 9.
  Hand(2, {20, 20, 20, 20, 20, 20, 20});
  duel::TrapWindowByCode(g, 2, 94, 0, 1);
  EXPECT_EQ(d.HandCount[2], 9);
  EXPECT_EQ(Boxes().front(), "Trap Activate 2|Your opponent uses Card 94 and draws 2 cards!");
  // With eight cards in the hand the same face-up card draws nothing.
  Hand(2, {20, 20, 20, 20, 20, 20, 20, 20});
  duel::TrapWindowByCode(g, 2, 94, 0, 1);
  EXPECT_EQ(d.HandCount[2], 8);
  // Effect 99 in play lifts the limit, so the eight cards become ten.
  MagicTrap(2, 2, 99);
  duel::TrapWindowByCode(g, 2, 94, 0, 1);
  EXPECT_EQ(d.HandCount[2], 10);
}

TEST_F(TrapWindowTest, TwoLifeGainCardsGiveOncePerEvent) {
  MagicTrap(1, 1, 230);
  MagicTrap(1, 2, 230);
  Answer(forms::AnswerNo);
  // Two face-up copies of 500 would give 9000 if each one paid; one event pays once, so the total
  // is 8500 with a single box.
  duel::TrapWindowByCode(g, 1, 230, 0, 1);
  EXPECT_EQ(d.LifePoints[1], 8500);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Reaction|You gain 500 Life Points!"}));
}

TEST_F(TrapWindowTest, RandomDiscardsStopWithAnEmptyHandAndMillsNeedTheOpponentsHand) {
  MagicTrap(1, 1, 247);
  // The card asks for 3 discards but finds two cards, so it stops after the second one without an
  // error or another box.
  Hand(2, {20, 20});
  duel::TrapWindowByCode(g, 1, 247, 0, 1);
  EXPECT_EQ(d.HandCount[2], 0);
  EXPECT_EQ(d.CemeteryCount[2], 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Trap Reaction|Your Card 247 is activated!",
                                               "Effect|Your opponent discards this card.",
                                               "Effect|Your opponent discards this card."}));
  MagicTrap(1, 2, 768);
  DeckOf(2, 5, 100);
  // Side 2's hand was emptied above, so the card does nothing and the deck keeps its five cards.
  duel::TrapWindowByCode(g, 1, 768, 0, 1);
  EXPECT_EQ(d.DeckCount[2], 5);
  Hand(2, {20});
  // One card in the hand is enough: two cards leave the top of the deck and land behind the two
  // discarded ones in the cemetery.
  duel::TrapWindowByCode(g, 1, 768, 0, 1);
  EXPECT_EQ(d.DeckCount[2], 3);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{20, 20, 100, 101}));
}

TEST_F(TrapWindowTest, TheDestructionToll) {
  MagicTrap(1, 1, 357);
  // The fourth argument picks the side that pays and does not multiply the toll: 2 here and 1 in
  // the mirrored call below each cost 700.
  duel::TrapWindowByCode(g, 1, 357, 2, 1);
  EXPECT_EQ(d.LifePoints[2], 7300);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Trap Activation|Your Card 357 is activated!"}));
  MagicTrap(2, 1, 357);
  duel::TrapWindowByCode(g, 2, 357, 1, 1);
  EXPECT_EQ(d.LifePoints[1], 7300);
}

TEST_F(TrapWindowTest, ThePositionTrapDestroysDefendersUnlessAnswered) {
  Card(61, 1, 0, 4, 1000, 1000, 0);
  Card(138, 3, 13, 0, 0, 0, 138, 500);
  // The two monsters differ in the last argument, their position: the one with 1 is destroyed and
  // the one with 0 stays.
  Monster(2, 1, 61, false, 1);
  Monster(2, 2, 61, false, 0);
  MagicTrap(1, 3, 905, true);
  Answer(forms::AnswerYes);
  // Mode 0 shuts off the generic activation, but code 905 has its own block and still runs,
  // question included.
  duel::TrapWindowByCode(g, 1, 905, 0, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 61);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).CardNumber, 0);
  // Answered by the opponent's chained window, the card still leaves play.
  Monster(2, 1, 61, false, 1);
  MagicTrap(1, 3, 905, true);
  MagicTrap(2, 4, 138, true);
  Answer(forms::AnswerYes);
  duel::TrapWindowByCode(g, 1, 905, 0, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 61);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).CardNumber, 0);
}

}  // namespace
