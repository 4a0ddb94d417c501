// Setting a duel up and the start sequence of the duel window's first activation.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class DuelSetupTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    for (int i = 1; i <= 40; ++i) {
      d.NextDuelDeck[1][i] = static_cast<int16_t>(100 + i);
      d.NextDuelDeck[2][i] = static_cast<int16_t>(200 + i);
    }
  }
  // Leaves behind what a finished duel leaves.
  void DirtyTheDuel() {
    d.CountdownEffect[1] = {609, 2};
    d.DrawDiscardEffect = {1500, 2};
    d.BattleRevival[2] = {1, 150};
    d.HandDiscardEffect[1] = {1, 150};
    d.NormalSummonDone[2] = 1;
    d.ForcedAttackPending = -1;
    d.ActingSide = 2;
    d.SkipBattleCount[1] = 3;
    d.DuelResult = 1;
    d.DuelEnded = true;
    g.Targeting.PendingEffect = 259;
    Monster(2, 3, 150);
    MagicTrap(1, 1, 151);
    d.FieldCardSlot.CardNumber = 152;
    Cemetery(1, {153, 154});
  }
};

TEST_F(DuelSetupTest, NewDuelGivesAFreshDuelWhateverThePreviousOneLeft) {
  DirtyTheDuel();
  core::CopyDuelDecks(g);
  core::NewDuel(g);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(d.HandCount[side], 5);
    EXPECT_EQ(d.DeckCount[side], 35);
    EXPECT_EQ(d.CemeteryCount[side], 0);
    EXPECT_EQ(d.LifePoints[side], 8000);
    EXPECT_EQ(core::CountMonsters(g, side) + core::CountMagicTraps(g, side), 0);
    EXPECT_EQ(d.CountdownEffect[side].Code + d.CountdownEffect[side].TurnsLeft, 0);
    EXPECT_EQ(d.BattleRevival[side].Pending + d.BattleRevival[side].Card, 0);
    EXPECT_EQ(d.HandDiscardEffect[side].Scheduled + d.HandDiscardEffect[side].SourceCard, 0);
    EXPECT_EQ(d.NormalSummonDone[side], 0);
    EXPECT_EQ(d.SkipBattleCount[side], 0);
  }
  EXPECT_EQ(d.DrawDiscardEffect.Threshold + d.DrawDiscardEffect.TurnsLeft, 0);
  EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
  EXPECT_EQ(d.PlayerPhase, 0);
  EXPECT_EQ(d.OpponentPhase, 0);
  EXPECT_EQ(d.WhoseTurn, 1);
  EXPECT_EQ(d.ActingSide, 1);
  EXPECT_EQ(d.ForcedAttackPending, 0);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(d.DuelResult, 0);
  EXPECT_FALSE(d.DuelEnded);
  // Every card of both decks is in exactly one place.
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(Copies(100 + i), 1);
    EXPECT_EQ(Copies(200 + i), 1);
  }
}

TEST_F(DuelSetupTest, ThePlayerBeginsWithADrawOfOneCard) {
  auto& battle = ShowBattleForm();
  d.DuelStarted = 0;
  d.StartingPlayer = 1;
  core::RunDuelStart(g);
  EXPECT_EQ(d.HandCount[1], 6);
  EXPECT_EQ(d.TurnCount[1], 1);
  EXPECT_EQ(d.TurnCount[2], 0);
  EXPECT_EQ(d.PlayerPhase, 1);
  EXPECT_EQ(battle.C("DialogueBox").text, "[Draw Phase]: You have drawn 1 card(s).");
  EXPECT_EQ(battle.C("DoneButton").caption, "Go to Standby Phase");
  EXPECT_TRUE(battle.C("picOppDeck").picture.ends_with("back_s.jpg"));
  EXPECT_TRUE(Boxes().empty());

  // Activating the window again does not restart the duel.
  const auto hand = HandOf(1);
  core::RunDuelStart(g);
  EXPECT_EQ(HandOf(1), hand);
}

TEST_F(DuelSetupTest, TheOpponentBeginsAndItsFirstTurnStartsLikeAnyOther) {
  // The opponent holds only magic cards without an effect, so its turn plays nothing.
  for (int n = 201; n <= 240; ++n) Card(n, 2, 0, 0, 0, 0, 0);
  ShowBattleForm();
  d.DuelStarted = 0;
  d.StartingPlayer = 2;
  d.NormalSummonDone[2] = 1;  // left by the previous duel
  core::RunDuelStart(g);
  const auto boxes = Boxes();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "End of Turn|It is your opponent's turn");
  EXPECT_EQ(boxes[1], "End of Turn|End of your opponent's turn.");
  EXPECT_EQ(boxes[2], "Beginning of Turn|Your Turn.");
  EXPECT_EQ(d.TurnCount[2], 2);  // its first turn, raised again at its end
  EXPECT_EQ(d.TurnCount[1], 0);
  EXPECT_EQ(d.HandCount[2], 6);
  EXPECT_EQ(d.HandCount[1], 6);  // the player's first draw phase
  EXPECT_EQ(d.WhoseTurn, 1);
  EXPECT_EQ(d.ActingSide, 1);
  EXPECT_EQ(d.NormalSummonDone[2], 0);
}

TEST_F(DuelSetupTest, AnOpeningDealThatCompletesThePiecesBeginsNoTurn) {
  // Shuffle-proof: every card of the player's deck is one of the five pieces.
  for (int i = 1; i <= 40; ++i) d.NextDuelDeck[1][i] = static_cast<int16_t>(7 + (i - 1) % 5);
  // Some orders of the five pieces leave one out of the first five cards:
  // try seeds until the opening hand holds all five.
  for (uint64_t seed = 1; seed < 200; ++seed) {
    morvask::testing::TestGame fresh;
    Game& game = fresh.game();
    game.Duel.NextDuelDeck = d.NextDuelDeck;
    game.Duel.StartingPlayer = 2;
    game.random.Seed(seed);
    {
      forms::EventScope click(game);
      core::RunDuelStart(game);
    }
    if (!game.Duel.DuelEnded) continue;
    const auto& boxes = fresh.ui().Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ZOLMAR HAS BEEN SUMMONED!  YOU WIN!");
    EXPECT_EQ(game.Duel.HandCount[1], 5);
    EXPECT_EQ(game.Duel.HandCount[2], 0);  // the set-up draws nothing more once the duel has ended
    EXPECT_EQ(game.Duel.TurnCount[1], 0);
    EXPECT_EQ(game.Duel.TurnCount[2], 0);
    return;
  }
  FAIL() << "no seed dealt all five pieces";
}

}  // namespace
