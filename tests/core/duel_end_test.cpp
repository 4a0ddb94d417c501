// The duel-end checks: life points with the effect-677 protection, the five
// instant-win pieces, the five-piece set, and the one end per duel.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using DuelEndTest = DuelTest;

TEST_F(DuelEndTest, LifePointTotalsDecideTheEnd) {
  Card(77, 1, 1, 4, 0, 0, 677);
  struct Case {
    int16_t player, opponent;
    bool playerProtected, opponentProtected;
    int result;  // 0 the duel goes on
    const char* box;
  } cases[] = {
      {0, 3000, false, false, 2, "End|You have lost the duel!"},
      {3000, -1, false, false, 1, "End|You have won the duel!"},
      {-500, 3000, true, false, 0, nullptr},
      // Both at 0 or less: a protected side does not lose ...
      {-500, -200, true, false, 1, "End|You have won the duel!"},
      {-500, -200, false, true, 2, "End|You have lost the duel!"},
      // ... neither protected: the lower total loses, equal totals draw ...
      {-500, -200, false, false, 2, "End|You have lost the duel!"},
      {-100, -900, false, false, 1, "End|You have won the duel!"},
      {-300, -300, false, false, 3, "End|The duel is a draw!"},
      // ... both protected: the duel goes on.
      {-300, -300, true, true, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player) + " / " + std::to_string(c.opponent));
    morvask::testing::TestGame fresh;
    Game& game = fresh.game();
    game.CardLibrary[77] = g.CardLibrary[77];
    game.Duel.LifePoints[1] = c.player;
    game.Duel.LifePoints[2] = c.opponent;
    if (c.playerProtected) {
      game.Duel.MonsterSlots[1][2].CardNumber = 77;
      game.Duel.MonsterSlots[1][2].EffectCode = 677;
    }
    if (c.opponentProtected) {
      game.Duel.MagicTrapSlots[2][4].CardNumber = 77;
      game.Duel.MagicTrapSlots[2][4].EffectCode = 677;
    }
    int result = -1;
    {
      forms::EventScope click(game);
      core::CheckDuelEnd(game);
      result = game.Duel.DuelResult;
    }
    EXPECT_EQ(result, c.result);
    const auto& boxes = fresh.ui().Boxes();
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].title + "|" + boxes[0].text, c.box);
    }
  }
}

TEST_F(DuelEndTest, TheFivePiecesInOneHandWinOnceAndFourWithADuplicateDoNot) {
  Hand(1, {7, 8, 9, 10, 10});
  core::CheckInstantWin(g, 1);
  EXPECT_FALSE(d.DuelEnded);
  Deck(1, {11});
  Cemetery(1, {11});
  core::CheckInstantWin(g, 1);
  EXPECT_FALSE(d.DuelEnded);

  Hand(2, {7, 8, 9, 10, 120});
  Deck(2, {11, 7, 8, 9});
  {
    forms::EventScope click(g);
    core::DrawCards(g, 2, 4);
    EXPECT_EQ(d.DuelResult, 2);
  }
  // The opponent's instant win bears the program's title; later checks say nothing.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"|ZOLMAR HAS BEEN SUMMONED!  YOUR OPPONENT WINS!"}));
  Hand(1, {7, 8, 9, 10, 11});
  core::CheckInstantWin(g, 1);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DuelEndTest, ThePlayersInstantWinIsAnnouncedWithItsTitle) {
  Hand(1, {7, 8, 9, 10});
  core::AddCardToHand(g, 1, 11);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End|ZOLMAR HAS BEEN SUMMONED!  YOU WIN!"}));
  EXPECT_TRUE(d.DuelEnded);
}

TEST_F(DuelEndTest, TheFivePieceSetNeedsAFaceUpHeadAndFourPieces) {
  Card(747, 2, 6, 0, 0, 0, 327);
  for (int i = 1; i <= 4; ++i) Card(747 + i, 2, 6, 0, 0, 0, 328, static_cast<int16_t>(i));
  for (int i = 1; i <= 4; ++i) MagicTrap(1, i, 747 + i, i == 2);  // piece 2 face-down counts
  MagicTrap(1, 5, 747, true);
  core::CheckPieceWin(g, 1);
  EXPECT_FALSE(d.DuelEnded);  // the head card is face-down
  core::MagicTrap(g, 1, 5).FaceDown = 0;
  core::MagicTrap(g, 1, 4).EffectParam1 = 5;  // a piece numbered 5 adds nothing
  core::CheckPieceWin(g, 1);
  EXPECT_FALSE(d.DuelEnded);
  core::MagicTrap(g, 1, 4).EffectParam1 = 4;
  {
    forms::EventScope click(g);
    core::CheckPieceWin(g, 1);
    EXPECT_EQ(d.DuelResult, 1);
  }
  EXPECT_TRUE(Boxes().empty());  // the set is not announced
}

TEST_F(DuelEndTest, ACountdownEndIsAnnouncedByItsCallerAndEndsOnce) {
  {
    forms::EventScope click(g);
    core::EndTheDuel(g, core::DuelEnd::OpponentCountdown);
    EXPECT_EQ(d.DuelResult, 2);
    core::EndTheDuel(g, core::DuelEnd::PlayerCountdown);
    EXPECT_EQ(d.DuelResult, 2);  // the first end stands
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(d.DuelResult, 0);
}

TEST_F(DuelEndTest, DebugModeShowsTheEndWindowInsteadOfTheEndOfDuelRoutine) {
  g.Session.DebugMode = 1;
  struct StandInLoseForm : forms::Form {
    explicit StandInLoseForm(Game& g) : Form(g, "LoseForm") {}
    void Design() override {}
  };
  auto& lose = g.windows.Get<StandInLoseForm>(g);
  d.LifePoints[1] = 0;
  core::CheckDuelEnd(g);
  EXPECT_TRUE(lose.loaded && lose.visible);
  EXPECT_EQ(d.DuelResult, 2);  // no end-of-duel routine has handled it
}

TEST_F(DuelEndTest, ADrawInDebugModeEndsTheProgramAfterItsSecondBox) {
  g.Session.DebugMode = 1;
  d.LifePoints[1] = d.LifePoints[2] = -10;
  EXPECT_THROW(core::CheckDuelEnd(g), forms::ProgramEnded);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End|The duel is a draw!", "End|The duel is a draw!"}));
  EXPECT_TRUE(t.ui().ProgramEnded());
}

}  // namespace
