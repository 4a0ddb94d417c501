#include "campaign/rewards.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/card_library.h"
#include "duel/screen/win_card_form.h"
#include "support/test_game.h"

namespace morvask::campaign {
namespace {

std::vector<int16_t> CardsOfRarity(const Game& g, int rarity, size_t count) {
  std::vector<int16_t> found;
  for (int16_t card = 1; card <= cards::CardCount && found.size() < count; ++card)
    if (g.CardLibrary[card].Rarity == rarity) found.push_back(card);
  return found;
}

class Rewards : public ::testing::Test {
 protected:
  void SetUp() override { cards::BuildCardLibrary(g); }
  void Deck(const std::vector<int16_t>& cards) {
    for (int p = 1; p <= 40; ++p) g.Duel.NextDuelDeck[2][p] = cards[(p - 1) % cards.size()];
  }
  const std::array<int16_t, 6>& Drawn() {
    DrawRewardCards(g);
    return g.windows.Get<duel::WinCardForm>(g).RewardCards;
  }
  testing::TestGame t;
  Game& g = t.game();
};

// Against character 25 every reward card is rare, at any level, and the five
// are different even when the deck holds its cards many times.
TEST_F(Rewards, CharacterTwentyFiveGivesFiveDifferentRares) {
  std::vector<int16_t> deck = CardsOfRarity(g, 2, 6);
  const std::vector<int16_t> normals = CardsOfRarity(g, 1, 30);
  deck.insert(deck.end(), normals.begin(), normals.end());
  g.Session.OpponentCharacter = 25;
  for (int level : {1, 7, 10}) {
    g.Campaign.DuelistLevel = static_cast<int16_t>(level);
    for (int seed = 0; seed < 5; ++seed) {
      t.ui().SetClock(100.0 * seed + level);
      Deck(deck);
      const auto& reward = Drawn();
      std::set<int16_t> seen;
      for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(g.CardLibrary[reward[i]].Rarity, 2) << "level " << level;
        seen.insert(reward[i]);
      }
      EXPECT_EQ(seen.size(), 5u);
    }
  }
}

// A deck without five cards of the rolled rarity still ends the draw with
// five cards, different while the deck allows it.
TEST_F(Rewards, ThinDecksStillGiveFive) {
  const int16_t rare = CardsOfRarity(g, 2, 1)[0];
  const std::vector<int16_t> normals = CardsOfRarity(g, 1, 3);
  g.Session.OpponentCharacter = 25;
  Deck({rare, normals[0], normals[1], normals[2], normals[0]});
  const auto& reward = Drawn();
  EXPECT_EQ(reward[1], rare);
  std::set<int16_t> seen(reward.begin() + 1, reward.end());
  EXPECT_EQ(seen.size(), 4u);
  for (int i = 1; i <= 5; ++i) EXPECT_NE(reward[i], 0);
  Deck({rare});
  const auto& single = Drawn();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(single[i], rare);
}

TEST_F(Rewards, RareChanceByLevelAndOpponent) {
  struct Case {
    int level;
    int opponent;
    int chance;
  };
  for (const Case& c : {Case{7, 1, 15}, Case{8, 1, 50}, Case{10, 3, 50}, Case{1, 25, 100}}) {
    g.Campaign.DuelistLevel = static_cast<int16_t>(c.level);
    g.Session.OpponentCharacter = static_cast<int16_t>(c.opponent);
    EXPECT_EQ(RewardRareChance(g), c.chance) << c.level << " " << c.opponent;
  }
}

// Bonus packs draw from their set; a Qel Edition pack leads with a rare card
// and holds none of the story's cards while the storyline is unfinished.
TEST_F(Rewards, PacksKeepToTheirSets) {
  for (int seed = 0; seed < 40; ++seed) {
    g.random.Seed(seed);
    for (int16_t kind = 1; kind <= 3; ++kind) {
      g.Campaign.OwnedCount.fill(0);
      GeneratePack(g, kind);
      const auto& pack = g.Session.PackCards;
      const int16_t set = kind == 1 ? 10 : kind == 2 ? 8 : 9;
      for (int p = 1; p <= 5; ++p) {
        ASSERT_NE(pack[p], 0);
        EXPECT_EQ(g.CardLibrary[pack[p]].SetNumber, set);
        EXPECT_GE(g.Campaign.OwnedCount[pack[p]], 1);
        if (kind == 1) {
          EXPECT_FALSE(pack[p] >= 1096 && pack[p] <= 1150) << pack[p];
          EXPECT_EQ(g.CardLibrary[pack[p]].Rarity, p == 1 ? 2 : 1);
        }
      }
    }
  }
  GeneratePack(g, 4);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(g.Session.PackCards[p], 0);
}

// Three rare cards join the collection, each announced.
TEST_F(Rewards, RandomRaresAreThreeRareCards) {
  AwardRandomRares(g);
  int owned = 0;
  for (int16_t card = 1; card <= cards::CardCount; ++card) {
    if (g.Campaign.OwnedCount[card] == 0) continue;
    EXPECT_EQ(g.CardLibrary[card].Rarity, 2);
    owned += g.Campaign.OwnedCount[card];
  }
  EXPECT_EQ(owned, 3);
}

}  // namespace
}  // namespace morvask::campaign
