#include "campaign/new_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "support/test_game.h"

namespace morvask::campaign {
namespace {

bool FusionOrRitual(const cards::CardRecord& r) {
  return r.SubKind == 2 || r.SubKind == 3 || r.SubKind == 10 || r.SubKind == 12;
}

// Starter decks over many seeds, with and without a gift: 40 different
// cards, each owned exactly once, none fusion or ritual, none without a
// programmed effect, in the groups of the deck's layout.
TEST(StarterDeck, FortyDifferentPlayableCardsOwnedOnce) {
  testing::TestGame t;
  Game& g = t.game();
  cards::BuildCardLibrary(g);
  for (int seed = 0; seed < 12; ++seed) {
    const bool gift = seed % 2 == 1;
    g.World.ReferenceGiftCard = gift ? 3 : 0;
    t.ui().SetClock(1000.0 * seed);
    MakeStarterDeck(g);
    const auto& deck = g.Campaign.DeckCards[1];
    std::set<int16_t> seen;
    for (int p = 1; p <= 40; ++p) {
      const int16_t card = deck[p];
      ASSERT_GE(card, 1) << "position " << p;
      const cards::CardRecord& r = g.CardLibrary[card];
      EXPECT_TRUE(seen.insert(card).second) << "card " << card << " twice";
      EXPECT_EQ(g.Campaign.OwnedCount[card], 1);
      EXPECT_FALSE(FusionOrRitual(r)) << card;
      EXPECT_NE(cards::BuildEffectText(g, card), cards::EffectNotProgrammedText) << card;
      if (gift && p == 1) EXPECT_EQ(card, 3);
      else if (p <= 3) EXPECT_EQ(r.Rarity, 2) << "position " << p;
      else if (p <= 19) EXPECT_TRUE(r.Kind == 1 && r.Rarity == 1 && r.Level <= 4) << "position " << p;
      else if (p <= 25) EXPECT_TRUE(r.Kind == 1 && r.Rarity == 1 && r.Level >= 5) << "position " << p;
      else if (p <= 35) EXPECT_TRUE(r.Kind == 2 && r.Rarity == 1) << "position " << p;
      else EXPECT_TRUE(r.Kind == 3 && r.Rarity == 1) << "position " << p;
    }
    int owned = 0;
    for (int card = 1; card <= cards::CardCount; ++card) owned += g.Campaign.OwnedCount[card];
    EXPECT_EQ(owned, 40);
  }
}

// Codes are compared in lower case; the first matching row gives the gift
// and its referrer, no match clears the gift and keeps the referrer.
TEST(ReferenceCode, CaseInsensitiveLookUp) {
  testing::TestGame t;
  Game& g = t.game();
  struct Case {
    std::string typed;
    int16_t gift;
  };
  for (const Case& c : {Case{"QETVOR", 3}, Case{"qEtVoR", 3}, Case{"gosek7", 135}, Case{"nufsek", 755},
                        Case{"pivor", 130}, Case{"qetvor ", 0}, Case{"", 0}}) {
    g.World.ReferrerName = "earlier";
    std::string text = c.typed;
    CheckReferenceCode(g, text);
    EXPECT_EQ(g.World.ReferenceGiftCard, c.gift) << c.typed;
    EXPECT_EQ(g.World.ReferrerName, c.gift == 0 ? "earlier" : g.World.ReferrerName) << c.typed;
    if (c.gift != 0) {
      EXPECT_NE(g.World.ReferrerName, "earlier") << c.typed;
    }
  }
}

}  // namespace
}  // namespace morvask::campaign
