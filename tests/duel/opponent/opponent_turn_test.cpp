// The opponent's turn driver: the end phase's hand limit, the additional
// turn of the field card, the hand-over, and a duel that ends in the turn.
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/screen/duel_window_parts.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Side 1 is the player and side 2 the opponent, also as array index. SetUp leaves the opponent on
// turn with a ten-card deck of one plain magic card, so the draws are known in advance and the
// boxes a test sees come from the turn's own steps.
class OpponentTurnTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    // Magic cards without an effect: nothing in the opponent's turn plays or sets them.
    for (int n = 10; n <= 19; ++n) Card(n, 2, 0, 0, 0, 0, 5);
    Card(196, 2, 11, 0, 0, 0, 196);
    Card(99, 2, 6, 0, 0, 0, 99);
    DeckOf(1, 10, 100);
    d.Deck[2].fill(0);
    d.DeckCount[2] = 10;
    for (int i = 1; i <= 10; ++i) d.Deck[2][i] = 19;
    d.PlayerPhase = 0;
    d.WhoseTurn = 2;
    d.StartingPlayer = 1;
    d.TurnCount[1] = 1;
    ShowBattleForm();
  }
  bool DoneEnabled() {
    forms::Control* done = duel::DuelControl(g, "DoneButton");
    return done != nullptr && done->enabled;
  }
};

// The turn draws one card before the end phase: six in hand become seven, so one discard leaves
// six and puts one card in the cemetery. The boxes are compared as a whole list, which fixes their
// order too.
TEST_F(OpponentTurnTest, TheEndPhaseCutsTheHandToSixThenHandsTheTurnOver) {
  Hand(2, {10, 11, 12, 13, 14, 15});
  duel::OpponentTurn(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Discard|Your opponent discards this card.",
                                               "End of Turn|End of your opponent's turn.",
                                               "Beginning of Turn|Your Turn."}));
  EXPECT_EQ(d.HandCount[2], 6);
  EXPECT_EQ(d.CemeteryCount[2], 1);
  EXPECT_EQ(d.WhoseTurn, 1);
  EXPECT_EQ(d.OpponentPhase, 0);
  EXPECT_EQ(d.PlayerPhase, 1);
  EXPECT_EQ(d.TurnCount[2], 1);
  EXPECT_EQ(g.Targeting.SelectedHandIndex, 1);
  EXPECT_TRUE(DoneEnabled());
}

TEST_F(OpponentTurnTest, AFaceUpEffect99CardLiftsTheHandLimit) {
  // Eight cards plus the drawn one make nine. Under the limit of six, three would be discarded and
  // a Discard box would come first.
  Hand(2, {10, 11, 12, 13, 14, 15, 16, 17});
  MagicTrap(2, 1, 99);
  duel::OpponentTurn(g);
  EXPECT_EQ(d.HandCount[2], 9);
  EXPECT_EQ(Boxes().front(), "End of Turn|End of your opponent's turn.");
}

TEST_F(OpponentTurnTest, TheAdditionalTurnFieldCardRunsTheWholeTurnAgain) {
  for (int owner : {0, 1}) {
    SCOPED_TRACE(owner == 1 ? "the player's field card" : "the opponent's field card");
    d.FieldCardSlot = core::FieldCard{};
    d.FieldCardSlot.CardNumber = 196;
    d.FieldCardSlot.EffectCode = 196;
    d.FieldCardSlot.Owner = static_cast<int16_t>(owner);
    // Both rounds share one duel state, so the counter, hand and cemeteries are set again. The
    // deck is not refilled, which is why its count is read before the call.
    d.TurnCount[2] = 3;
    d.WhoseTurn = 2;
    d.PlayerPhase = 0;
    Hand(2, {});
    Cemetery(1, {});
    Cemetery(2, {});
    const size_t before = Boxes().size();
    const int16_t deck = d.DeckCount[2];
    duel::OpponentTurn(g);
    const std::vector<std::string> all = Boxes();
    const std::vector<std::string> boxes(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(boxes, (std::vector<std::string>{"End of Turn|End of your opponent's turn.",
                                               "Effect|Your opponent takes an additional turn.",
                                               "End of Turn|End of your opponent's turn.",
                                               "Beginning of Turn|Your Turn."}));
    // Using the card takes it off the field and into its owner's cemetery, where owner 0 stands
    // for the opponent. With the slot empty, the second turn ends in the normal hand-over.
    EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
    EXPECT_EQ(CemeteryOf(owner == 1 ? 1 : 2), (std::vector<int>{196}));
    // One draw for each of the two turns; the turn counter likewise goes from 3 to 5.
    EXPECT_EQ(d.DeckCount[2], deck - 2);
    EXPECT_EQ(d.HandCount[2], 2);
    EXPECT_EQ(d.TurnCount[2], 5);
  }
}

TEST_F(OpponentTurnTest, AnEndedDuelOnlySetsWhoseTurn) {
  d.DuelResult = 1;
  d.DuelEnded = true;
  d.WhoseTurn = 1;
  duel::OpponentTurn(g);
  EXPECT_EQ(d.WhoseTurn, 2);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(DoneEnabled());
}

TEST_F(OpponentTurnTest, ADuelLostInTheDrawPhaseHandsNothingOver) {
  d.DeckCount[2] = 0;
  d.Deck[2].fill(0);
  duel::OpponentTurn(g);
  EXPECT_TRUE(core::DuelOver(g));
  for (const std::string& box : Boxes()) EXPECT_NE(box, "Beginning of Turn|Your Turn.");
  // Done is still off here: the turn had disabled it, and the lost duel kept the hand-over from
  // enabling it again.
  EXPECT_FALSE(DoneEnabled());
  EXPECT_EQ(d.WhoseTurn, 2);
  EXPECT_EQ(d.PlayerPhase, 0);
}

TEST_F(OpponentTurnTest, EnableDuelButtonsTakesOnlyZeroOrOne) {
  duel::EnableDuelButtons(g, 0);
  EXPECT_FALSE(DoneEnabled());
  EXPECT_FALSE(duel::DuelControl(g, "PlayButton")->enabled);
  EXPECT_FALSE(duel::DuelControl(g, "PlayButton2")->enabled);
  // With the buttons already off, an ignored 2 leaves them off, while a 2 read as true would turn
  // Done on.
  duel::EnableDuelButtons(g, 2);
  EXPECT_FALSE(DoneEnabled());
  duel::EnableDuelButtons(g, 1);
  EXPECT_TRUE(DoneEnabled());
}

}  // namespace
