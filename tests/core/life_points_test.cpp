// Life-point losses with their damage-time answers and the floor, and gains
// with the strikes of effect-213 monsters.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// The tests share one set of answer cards, told apart by effect code. Each test lays the ones it
// needs, queues a reply where the player is asked, and calls LoseLifePoints with side, amount,
// damage kind and a last argument that bars reflection when it is 1.
class LifePointsTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    Card(71, 3, 0, 0, 0, 0, 701);  // survive at 1
    Card(74, 3, 0, 0, 0, 0, 704);  // halve
    Card(67, 3, 0, 0, 0, 0, 67, 300);
    Card(66, 3, 0, 0, 0, 0, 66, 1000, 500);
    Card(43, 2, 4, 0, 0, 0, 643);  // reflect
    Card(62, 2, 6, 0, 0, 0, 62);
  }
};

TEST_F(LifePointsTest, ALossPastTheFloorSetsIt32000BelowAndOffersNoSurviveCard) {
  // A survive card is set on purpose, so the single end box shows it was passed over. 100 - 32767
  // would be -32667, which is below the floor, so the total is set to -32000.
  MagicTrap(1, 1, 71, true);
  d.LifePoints[1] = 100;
  core::LoseLifePoints(g, 1, 32767, 1, 0);
  EXPECT_EQ(d.LifePoints[1], -32000);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End|You have lost the duel!"}));
}

TEST_F(LifePointsTest, ALossToZeroOrLessOffersTheFirstSurviveCard) {
  MagicTrap(1, 1, 71, true);
  MagicTrap(1, 2, 71, true);
  d.LifePoints[1] = 100;
  Answer(forms::AnswerYes);
  // 100 - 30000 is -29900, still above the floor, so the card is offered. Accepting leaves exactly
  // 1 life point and spends slot 1 only.
  core::LoseLifePoints(g, 1, 30000, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 71);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|Would you like to activate this card?"}));

  // Declined: no other survive card is offered for this loss.
  Answer(forms::AnswerNo);
  // The card in slot 2 is asked about and refused, so 1 - 5 stands at -4. Boxes accumulate over
  // the test: the earlier question, this one and the end.
  core::LoseLifePoints(g, 1, 5, 1, 0);
  EXPECT_EQ(d.LifePoints[1], -4);
  EXPECT_EQ(Boxes().size(), 3u);  // the question and the end
}

TEST_F(LifePointsTest, HalvingRoundsAHalfToTheEvenNeighbour) {
  // The halves are 12.5, 37.5, 0.5 and 750, so ties go to 12, 38 and 0. A loss of 1 therefore
  // costs nothing, yet the card is still spent.
  struct Case {
    int16_t amount, loss;
  } cases[] = {{25, 12}, {75, 38}, {1, 0}, {1500, 750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    d.LifePoints[2] = 8000;
    // The card leaves with each loss, so it has to be set again for every case.
    MagicTrap(2, 3, 74, true);
    core::LoseLifePoints(g, 2, c.amount, 1, 0);
    EXPECT_EQ(d.LifePoints[2], 8000 - c.loss);
    EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber, 0);
  }
}

TEST_F(LifePointsTest, DamageKindsMeetTheirAnswers) {
  // Kind 0 meets only effect 67; kind 2 meets nothing.
  MagicTrap(1, 1, 74, true);
  // The halving card in slot 1 must stay put for both kinds. With one monster on each side, the
  // effect-67 card pays its 300 twice before the 1000 comes off, giving 7600.
  MagicTrap(1, 2, 67, true);
  Monster(1, 1, 120);
  Monster(2, 1, 121);
  Answer(forms::AnswerYes);
  core::LoseLifePoints(g, 1, 1000, 0, 0);
  EXPECT_EQ(d.LifePoints[1], 8000 + 2 * 300 - 1000);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|You have a Card 67 placed.  Would you like to activate it now?",
                                              "Life Gain|You gain 300 Life Points!", "Life Gain|You gain 300 Life Points!"}));
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 74);
  // Kind 2 takes the full 1000 from 7600 and opens no further box, though the halving card is
  // still set.
  core::LoseLifePoints(g, 1, 1000, 2, 0);
  EXPECT_EQ(d.LifePoints[1], 6600);
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(LifePointsTest, TheEffect66AnswerCountsCopiesInTheCemetery) {
  MagicTrap(2, 2, 66, true);
  // Two copies lie in the cemetery and card 120 does not count: 1000 + 2 * 500 = 2000. The
  // activated copy is not counted itself, or the gain would be 2500.
  Cemetery(2, {66, 120, 66});
  core::LoseLifePoints(g, 2, 500, 1, 0);
  EXPECT_EQ(d.LifePoints[2], 8000 + 2000 - 500);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Trap Activation|Your opponent activates this card!",
                                              "Life Gain|Your opponent gains 2000 Life Points!"}));
}

TEST_F(LifePointsTest, AFaceUpEffect62CardBarsTheTrapAnswersButNotTheMagicOne) {
  // Face-up in a magic/trap zone it stops every trap, the survive card too.
  MagicTrap(2, 5, 62);
  MagicTrap(1, 1, 74, true);
  MagicTrap(1, 2, 71, true);
  // The loss of 800 exceeds the 500 left, so halving and survival would both have a reason to
  // answer. Only the magic card does, and it sends the whole 800 to the other side.
  MagicTrap(1, 3, 43, true);
  d.LifePoints[1] = 500;
  Answer(forms::AnswerYes);
  core::LoseLifePoints(g, 1, 800, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 500);
  EXPECT_EQ(d.LifePoints[2], 8000 - 800);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 74);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 71);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).CardNumber, 0);
}

TEST_F(LifePointsTest, AReflectionTakesTheLossFromTheOtherSide) {
  MagicTrap(1, 4, 43, true);
  Answer(forms::AnswerYes);
  core::LoseLifePoints(g, 1, 1200, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(d.LifePoints[2], 6800);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{43}));

  // From the hand only in positions 1 to 5 and during the side's own turn.
  Hand(1, {101, 102, 103, 104, 105, 43});
  // The reflect card sits in position 6, so no question comes and the loss lands.
  core::LoseLifePoints(g, 1, 100, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 7900);
  Hand(1, {43});
  d.WhoseTurn = 2;
  core::LoseLifePoints(g, 1, 100, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 7800);
  d.WhoseTurn = 1;
  // This yes is not used up by the next loss, whose last argument bars reflection; it serves the
  // one after, which reflects 100 and empties the hand.
  Answer(forms::AnswerYes);
  core::LoseLifePoints(g, 1, 100, 1, 1);  // no reflection allowed
  EXPECT_EQ(d.LifePoints[1], 7700);
  core::LoseLifePoints(g, 1, 100, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 7700);
  EXPECT_EQ(d.LifePoints[2], 6700);
  EXPECT_EQ(d.HandCount[1], 0);
}

TEST_F(LifePointsTest, AReflectedLossStopsAtTheFloor) {
  MagicTrap(2, 1, 43, true);
  d.WhoseTurn = 2;
  // The reflected loss would take the player to -61000, beyond what 16 bits hold, so the floor
  // must also apply to the side that receives a reflection. The opponent's card answers without a
  // queued reply.
  d.LifePoints[1] = -31000;
  Card(77, 1, 1, 4, 0, 0, 677);
  Monster(1, 1, 77);  // keeps the player in the duel
  core::LoseLifePoints(g, 2, 30000, 1, 0);
  EXPECT_EQ(d.LifePoints[1], -32000);
  EXPECT_EQ(d.LifePoints[2], 8000);
}

TEST_F(LifePointsTest, GainsStopAtTheCeilingAndEachEffect213MonsterStrikesOnce) {
  Card(13, 1, 1, 4, 0, 0, 213, 400);
  Monster(1, 1, 13);
  Monster(1, 3, 13);
  d.LifePoints[1] = 31900;
  // The plain sum of 61900 would overflow 16 bits; the total stops at 32000. Only 100 points are
  // really gained, yet both monsters still strike for their full 400, leaving 8000 - 800.
  core::GainLifePoints(g, 1, 30000);
  EXPECT_EQ(d.LifePoints[1], 32000);
  EXPECT_EQ(d.LifePoints[2], 7200);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Damage|Your Monster does 400 to your opponent!",
                                              "Damage|Your Monster does 400 to your opponent!"}));
}

TEST_F(LifePointsTest, NothingChangesOnceTheDuelIsOver) {
  d.LifePoints[2] = 100;
  core::LoseLifePoints(g, 2, 500, 1, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End|You have won the duel!"}));
  // After the end box both calls must leave everything alone: the winner loses nothing, and the
  // loser's -400 is not raised by a late gain.
  core::LoseLifePoints(g, 1, 9000, 1, 0);
  core::GainLifePoints(g, 2, 500);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(d.LifePoints[2], -400);
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
