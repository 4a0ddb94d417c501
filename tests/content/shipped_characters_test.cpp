// The shipped characters as the game loads them: each of the 64 characters
// and the final opponent's second appearance at 0, 6 and 15 wins, with its
// greeting's duel tag acted on and the opponent's deck filled from its own
// deck resource; and seeded reward draws from every character deck, which
// must find five different cards of the rolled rarity without falling back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/resources.h"
#include "campaign/area_form.h"
#include "campaign/cast.h"
#include "campaign/character_data.h"
#include "campaign/rewards.h"
#include "cards/card_library.h"
#include "core/duel_state.h"
#include "duel/screen/win_card_form.h"
#include "forms/form.h"
#include "support/test_game.h"

namespace morvask::campaign {
namespace {

std::vector<std::string> ResourceLines(int id) {
  std::vector<std::string> lines;
  const std::optional<std::string_view> text = base::GetTextResource(id);
  if (!text) return lines;
  std::istringstream in{std::string(*text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The 40 cards of a deck resource, read here rather than by the loader.
std::vector<int16_t> DeckCards(int id) {
  std::vector<int16_t> cards;
  const std::vector<std::string> lines = ResourceLines(id);
  for (size_t i = 2; i < lines.size() && i < 42; ++i) cards.push_back(static_cast<int16_t>(std::stoi(lines[i])));
  return cards;
}

struct Appearance {
  std::string code;
  int16_t character;  // whose records count
  int dialogue;       // its dialogue resource
};

std::vector<Appearance> AllAppearances() {
  std::vector<Appearance> all;
  for (int16_t n = 1; n <= CastSize; ++n) all.push_back({std::string(CharacterCodeWord(n)), n, 100 + n});
  all.push_back({std::string(CharacterCodeWord(28)) + "2", 28, 199});
  return all;
}

TEST(ShippedCharacters, EachLoadsWithItsGreetingAndDeckAtEveryRecord) {
  testing::TestGame t;
  Game& g = t.game();
  g.Session.CurrentArea = 1;
  auto& area = g.windows.Get<AreaForm>(g);
  forms::Load(g, area);
  for (const Appearance& a : AllAppearances()) {
    for (int16_t wins : {0, 6, 15}) {
      SCOPED_TRACE(a.code + " with " + std::to_string(wins) + " wins");
      g.Campaign.CharacterWins[static_cast<size_t>(a.character)] = wins;
      g.Campaign.TotalWins = wins;
      g.World.DialogueState = 0;
      ASSERT_TRUE(LoadCharacterData(g, a.code, wins));
      EXPECT_EQ(g.Session.OpponentCharacter, a.character);
      // The greeting of the record: lines 4-8, 10-14 or 16-20.
      const std::vector<std::string> lines = ResourceLines(a.dialogue);
      ASSERT_EQ(lines.size(), 72u);
      const size_t first = wins < 6 ? 3 : wins < 15 ? 9 : 15;
      bool automatic = false;
      for (size_t i = first; i < first + 5; ++i) automatic = automatic || lines[i] == "(automatic duel)";
      EXPECT_NE(area.C("DialogueBox").caption.find(lines[first]), std::string::npos);
      if (automatic) {
        EXPECT_EQ(g.World.DialogueState, 5);
        EXPECT_FALSE(area.C("YesButton").enabled);
      } else {
        EXPECT_EQ(g.World.DialogueState, 1);
        EXPECT_EQ(area.C("YesButton").caption, "Duel");
        EXPECT_EQ(area.C("NoButton").caption, "Decline");
      }
      // The deck of the record (the second appearance always plays 28's first).
      const int deck = a.dialogue == 199 ? 1 : wins < 5 ? 1 : wins < 15 ? 2 : 3;
      const std::vector<int16_t> expected = DeckCards(DeckResourceId(a.character, deck));
      ASSERT_EQ(expected.size(), 40u);
      for (int p = 1; p <= 40; ++p)
        EXPECT_EQ(g.Duel.NextDuelDeck[core::OpponentSide][p], expected[static_cast<size_t>(p - 1)]) << "position " << p;
    }
    g.Campaign.CharacterWins[static_cast<size_t>(a.character)] = 0;
  }
}

// The reward draw keeps a card only when it has the rolled rarity. Against
// character 25 every roll asks for a rare card, so all five are rare only when
// no fallback to the other rarity was needed; at level 1 against character 1
// most rolls ask for normal cards.
TEST(ShippedCharacters, EveryDeckGivesFiveDifferentRewardsOfTheRolledRarity) {
  testing::TestGame t;
  Game& g = t.game();
  cards::BuildCardLibrary(g);
  auto& window = g.windows.Get<duel::WinCardForm>(g);
  for (int16_t n = 1; n <= CastSize; ++n) {
    for (int deck = 1; deck <= 3; ++deck) {
      const std::vector<int16_t> cards = DeckCards(DeckResourceId(n, deck));
      ASSERT_EQ(cards.size(), 40u);
      for (int p = 1; p <= 40; ++p) g.Duel.NextDuelDeck[core::OpponentSide][p] = cards[static_cast<size_t>(p - 1)];
      // Character 25 draws rare cards only; level 1 against anyone else draws
      // mostly normal ones: both rarities are asked for across the seeds.
      for (int16_t opponent : {int16_t(25), int16_t(1)}) {
        g.Session.OpponentCharacter = opponent;
        g.Campaign.DuelistLevel = 1;
        for (int seed = 0; seed < 4; ++seed) {
          SCOPED_TRACE("character " + std::to_string(n) + " deck " + std::to_string(deck) + " seed " + std::to_string(seed));
          t.ui().SetClock(1000.0 + 37.0 * seed + n);
          DrawRewardCards(g);
          std::set<int16_t> distinct;
          for (int i = 1; i <= 5; ++i) {
            const int16_t card = window.RewardCards[static_cast<size_t>(i)];
            EXPECT_NE(std::find(cards.begin(), cards.end(), card), cards.end()) << card;
            if (opponent == 25) {
              EXPECT_EQ(g.CardLibrary[card].Rarity, 2) << card;
            }
            distinct.insert(card);
          }
          EXPECT_EQ(distinct.size(), 5u);
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvask::campaign
