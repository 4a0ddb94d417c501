#include "campaign/area_encounters.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_game.h"

namespace morvask::campaign {
namespace {

// Side Battle draws before the game is finished never meet the rivals, the
// final opponent, character 31 or character 64, nor a character whose flag
// is clear; 47 to 63 come without any flag.
TEST(SideBattle, DrawsOnlyOpenCharacters) {
  testing::TestGame t;
  Game& g = t.game();
  g.Session.CurrentArea = SideBattleArea;
  g.Campaign.UnlockFlags[3] = 1;  // opens 29 only
  std::set<int16_t> met;
  for (int draw = 0; draw < 3000; ++draw) {
    t.ui().SetClock(draw * 0.37);
    ShowAreaSlot(g, 1);
    met.insert(g.World.AreaSlot);
  }
  for (int16_t never : {0, 26, 27, 28, 30, 31, 32, 39, 45, 46, 64}) EXPECT_EQ(met.count(never), 0u) << never;
  for (int16_t sometimes : {1, 25, 29, 40, 44, 47, 63}) EXPECT_EQ(met.count(sometimes), 1u) << sometimes;
}

TEST(SecretStage, SlotFourNeedsFlagFiveAndFlagOne) {
  testing::TestGame t;
  Game& g = t.game();
  g.Campaign.UnlockFlags[5] = 1;
  EXPECT_FALSE(SecretSlotOpen(g, 4));
  g.Campaign.UnlockFlags[1] = 1;
  EXPECT_TRUE(SecretSlotOpen(g, 4));
  g.Campaign.UnlockFlags[18] = 1;
  EXPECT_TRUE(SecretSlotOpen(g, 17));
  EXPECT_FALSE(SecretSlotOpen(g, 16));
}

}  // namespace
}  // namespace morvask::campaign
