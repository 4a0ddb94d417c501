// Coin tosses and die rolls: repeatable under a fixed clock and seed, and
// the re-toss and re-roll offers asked of the right side.
#include <algorithm>

#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class CoinAndDieTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    Card(37, 2, 6, 0, 0, 0, 437);  // re-toss, once per turn
    Card(14, 3, 0, 0, 0, 0, 614);  // re-roll trap
  }
  // The first toss result under a fixed clock and seed.
  int16_t FirstToss(uint64_t seed) {
    g.random.Seed(seed);
    t.ui().SetClock(4000.5);
    return core::CoinToss(g, 2);
  }
  // A seed whose first toss comes up as asked.
  uint64_t SeedFor(int16_t result) {
    for (uint64_t seed = 1;; ++seed) {
      morvask::testing::TestGame probe;
      probe.game().random.Seed(seed);
      probe.ui().SetClock(4000.5);
      if (core::CoinToss(probe.game(), 2) == result) return seed;
    }
  }
};

TEST_F(CoinAndDieTest, TheSameClockAndSeedGiveTheSameResults) {
  std::vector<int> first, again;
  for (uint64_t seed = 1; seed <= 20; ++seed) first.push_back(FirstToss(seed));
  for (uint64_t seed = 1; seed <= 20; ++seed) again.push_back(FirstToss(seed));
  EXPECT_EQ(first, again);
  EXPECT_NE(std::count(first.begin(), first.end(), 1), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), 0), 0);
  for (int faces : {6, 1}) {
    g.random.Seed(7);
    const int16_t roll = core::RollDie(g, 2, static_cast<int16_t>(faces));
    g.random.Seed(7);
    EXPECT_EQ(core::RollDie(g, 2, static_cast<int16_t>(faces)), roll);
    EXPECT_GE(roll, 1);
    EXPECT_LE(roll, faces);
  }
}

TEST_F(CoinAndDieTest, TheOpponentReTossesOnlyAPlayersHeads) {
  MagicTrap(2, 1, 37);
  MagicTrap(2, 2, 37);
  const uint64_t heads = SeedFor(1);
  g.random.Seed(heads);
  t.ui().SetClock(4000.5);
  core::CoinToss(g, 2);  // a toss for the opponent: never re-tossed by it
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Coin Flip|The coin toss is heads!"}));
  EXPECT_EQ(core::MagicTrap(g, 2, 1).EffectParam1, 0);

  g.random.Seed(heads);
  t.ui().SetClock(4000.5);
  core::CoinToss(g, 1);
  const auto boxes = Boxes();
  ASSERT_GE(boxes.size(), 4u);
  EXPECT_EQ(boxes[2], "Effect Activation|Your opponent activates this card.");
  EXPECT_EQ(core::MagicTrap(g, 2, 1).EffectParam1, 1);
}

TEST_F(CoinAndDieTest, ThePlayerIsOfferedOneReTossPerPassAndNeverASetCard) {
  MagicTrap(1, 1, 37, true);  // set: never offered
  MagicTrap(1, 2, 37);
  MagicTrap(1, 3, 37);
  MagicTrap(2, 1, 37);
  g.random.Seed(SeedFor(0));
  t.ui().SetClock(4000.5);
  Answer(forms::AnswerYes);  // re-toss with slot 2; slot 3 is not asked in that pass
  Answer(forms::AnswerNo, 5);  // later passes: slot 3 declined
  core::CoinToss(g, 1);
  const auto boxes = Boxes();
  ASSERT_GE(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], "Coin Flip|The coin toss is tails!");
  EXPECT_EQ(boxes[1], "Confirmation|Would you like to activate this card?");
  EXPECT_EQ(core::MagicTrap(g, 1, 2).EffectParam1, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).EffectParam1, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).EffectParam1, 0);
}

TEST_F(CoinAndDieTest, ReRollTrapsAnswerTheRollTheirSideWantsAgain) {
  MagicTrap(2, 3, 14, true);
  MagicTrap(1, 4, 14, true, 0);  // set this turn: may not be used yet
  for (uint64_t seed = 1; seed < 100; ++seed) {
    morvask::testing::TestGame fresh;
    Game& game = fresh.game();
    game.CardLibrary = g.CardLibrary;
    game.Duel.MagicTrapSlots = d.MagicTrapSlots;
    game.random.Seed(seed);
    const int16_t last = core::RollDie(game, 1, 6);
    const auto& boxes = fresh.ui().Boxes();
    const int first = std::stoi(boxes[0].text.substr(std::string("The roll is a ").size()));
    if (first >= 4) {
      // A high roll for the player: the opponent's trap is used up and the die rolled again.
      ASSERT_GE(boxes.size(), 3u);
      EXPECT_EQ(boxes[1].title + "|" + boxes[1].text, "Activation|Your opponent activates this card!");
      EXPECT_EQ(game.Duel.MagicTrapSlots[2][3].CardNumber, 0);
      EXPECT_EQ(game.Duel.Cemetery[2][1], 14);
    } else {
      EXPECT_EQ(boxes.size(), 1u);
      EXPECT_EQ(last, first);
      EXPECT_EQ(game.Duel.MagicTrapSlots[2][3].CardNumber, 14);
    }
    EXPECT_EQ(game.Duel.MagicTrapSlots[1][4].CardNumber, 14);  // never offered
  }
}

}  // namespace
