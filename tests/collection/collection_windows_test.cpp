// Collection windows where a scenario cannot reach: a save that cannot be
// written, the odds of the pack draw, the restricted list's own text, and
// the password shop's quoted price.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/files.h"
#include "cards/card_value.h"
#include "collection/deck_rules.h"
#include "collection/pack_forms.h"
#include "collection/password_form.h"
#include "collection/save_game.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "support/test_game.h"

using namespace morvask;
using namespace morvask::collection;
using morvask::testing::TestGame;

namespace {

forms::Form& Open(Game& g, const char* name) {
  forms::Form* form = FormByName(g, name);
  EXPECT_NE(form, nullptr) << name;
  forms::Show(g, *form);
  return *form;
}

// The panel index counts from 0 and the slots from 1, so clicking panel 3 saves to slot 4, whose
// file name is taken by a folder. After the failure the form must still be open, slot 4 still
// "(None)", and the list file unchanged byte for byte.
TEST(SaveScreen, ASaveThatCannotBeWrittenChangesNothingAndSaysSo) {
  TestGame t;
  Game& g = t.game();
  g.Campaign.PlayerName = "Arlen";
  g.Campaign.DuelistLevel = 1;
  const std::string list = "// Save File Header Listing\r\n\"Kept\",\"01-02-2003, 04:05:06\"\r\n";
  t.WriteFile("SAVELIST.DAT", list);
  t.WriteFile("SAVE0001.DAT", "the slot's saved game");
  // A folder where the saved game should go: the file cannot be replaced.
  std::filesystem::create_directories(t.folder() / "SAVE0004.DAT");

  forms::Form& save = Open(g, "SaveForm");
  // Queued before the click, because the comment is asked for while the click is being handled.
  t.ui().QueueInput("Lost evening");
  ASSERT_TRUE(forms::Click(g, save, "SavePanel", 3));

  // ASSERT, since the next line reads the first box and must not run when there is none.
  ASSERT_EQ(t.ui().Boxes().size(), 1u);
  EXPECT_EQ(t.ui().Boxes()[0].title, "Can't");
  EXPECT_TRUE(save.loaded && save.visible);
  EXPECT_EQ(g.Session.SaveSlotList[4].Comment, "(None)");
  EXPECT_EQ(g.Session.SaveSlotList[1].Comment, "Kept");
  // An unreadable list file becomes an empty string here, which differs from the list and so fails
  // the check as well.
  EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or(""), list);
}

TEST(Packs, ARareCardComesOnlyFirstAndAboutOnePackInThree) {
  TestGame t;
  Game& g = t.game();
  // Set 1 holds just these two cards, 500 with rarity 1 and 501 with rarity 2, so the number of a
  // drawn card tells its rarity.
  g.CardLibrary[500].SetNumber = 1;
  g.CardLibrary[500].Rarity = 1;
  g.CardLibrary[501].SetNumber = 1;
  g.CardLibrary[501].Rarity = 2;
  g.Session.WhichShop = 1;
  g.Campaign.DuelPoints = 1000000;
  auto& packs = g.windows.Get<BuyPackForm>(g);
  forms::Show(g, packs);
  int rare = 0;
  const int packsBought = 600;
  for (int i = 0; i < packsBought; ++i) {
    // The clock moves on by 1.37 for each pack, from 100 to 920.63, so no two packs are bought at
    // the same time and a repeated run goes through the same times.
    t.ui().SetClock(100 + i * 1.37);
    t.ui().QueueAnswer(forms::AnswerYes);
    ASSERT_TRUE(forms::Click(g, packs, "PackPicture1"));
    // Pack positions run from 1 to 5; only position 1 may hold the rare card.
    const auto& pack = g.Session.PackCards;
    ASSERT_TRUE(pack[1] == 500 || pack[1] == 501);
    if (pack[1] == 501) ++rare;
    for (int p = 2; p <= 5; ++p) ASSERT_EQ(pack[static_cast<size_t>(p)], 500) << "position " << p;
  }
  // One in three of 600 packs is 200. The bounds, above 150 and below 250, leave room for chance
  // but would catch odds of one in two or one in five.
  EXPECT_GT(rare, packsBought / 4);
  EXPECT_LT(rare, packsBought * 5 / 12);
  // All five cards of a pack must reach the collection, 3000 in total, which also shows that none
  // of the 600 purchases was turned down.
  EXPECT_EQ(g.Campaign.OwnedCount[500] + g.Campaign.OwnedCount[501], 5 * packsBought);
}

// Set 4 has only a rarity 1 card, so asking for rarity 2 falls back to card 502. Set 5 has no
// cards at all, and the draw gives 0, which is no card number.
TEST(Packs, ASetWithoutTheWantedRarityGivesItsOtherRarityOrNothing) {
  TestGame t;
  Game& g = t.game();
  g.CardLibrary[502].SetNumber = 4;
  g.CardLibrary[502].Rarity = 1;
  EXPECT_EQ(DrawPackCard(g, 4, 2), 502);
  EXPECT_EQ(DrawPackCard(g, 5, 1), 0);
}

TEST(RestrictedList, RowsFollowTheCommentLineAndStopAtAHundred) {
  EXPECT_EQ(ParseRestrictedList("//  Limit data file.  DON'T EDIT !!!!\r\n835, 1\r\n449, 2\r\n"),
            (std::vector<LimitEntry>{{835, 1}, {449, 2}}));
  // The reader adds a line end after the resource's text: no row of its own.
  EXPECT_EQ(ParseRestrictedList("// c\r\n7, 1\r\n\r\n"), (std::vector<LimitEntry>{{7, 1}}));
  EXPECT_TRUE(ParseRestrictedList("").empty());
  std::string many = "// c\r\n";
  for (int card = 1; card <= 120; ++card) many += std::to_string(card) + ", 1\r\n";
  std::vector<LimitEntry> rows = ParseRestrictedList(many);
  // Of 120 rows the first hundred are kept and the rest dropped, so the last row kept is card 100.
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.back().card, 100);
}

// The first click on the search button makes the offer and the second one buys. The price must be
// held by the form between the two, because the game's shared CardPointResult can be overwritten
// in the meantime.
TEST(PasswordShop, ChargesThePriceItQuotedWhateverIsValuedMeanwhile) {
  TestGame t;
  Game& g = t.game();
  g.CardLibrary[640].Password = "55512345";
  g.CardLibrary[640].Kind = 1;
  g.CardLibrary[640].Attack = 2400;
  g.CardLibrary[641].Kind = 1;
  g.CardLibrary[641].Attack = 100;
  g.Campaign.DuelPoints = 100000;
  auto& shop = g.windows.Get<PasswordForm>(g);
  forms::Show(g, shop);
  ASSERT_TRUE(forms::TypeText(g, shop, "CodeBox", -1, "55512345"));
  ASSERT_TRUE(forms::Click(g, shop, "SearchButton"));
  int16_t quoted = shop.QuotedPrice;
  ASSERT_GT(quoted, 0);
  // Another window works out another card's value while the offer waits.
  cards::CardPointValue(g, 641, 0);
  // Makes sure the shared result really changed; if both cards had the same value, the charge
  // below would prove nothing.
  ASSERT_NE(g.CardPointResult, quoted);
  ASSERT_TRUE(forms::Click(g, shop, "SearchButton"));
  EXPECT_EQ(g.Campaign.DuelPoints, 100000 - quoted);
  EXPECT_EQ(g.Campaign.OwnedCount[640], 1);
}

TEST(PasswordShop, TheHundredthDifferentCardBoughtSetsFlagNine) {
  TestGame t;
  Game& g = t.game();
  // Cards 1 to 98 count as bought once. Cards 700 and 701 lie outside that range, so the first
  // purchase of either adds a new different card.
  for (int card = 1; card <= 98; ++card) g.Campaign.PasswordBuyCount[static_cast<size_t>(card)] = 1;
  g.CardLibrary[700].Password = "70000001";
  g.CardLibrary[701].Password = "70000002";
  g.Campaign.DuelPoints = 1000;
  auto& shop = g.windows.Get<PasswordForm>(g);
  forms::Show(g, shop);
  // A failed ASSERT in here leaves only the lambda, not the test, so the flag checks after it
  // still run.
  auto buy = [&](const char* code) {
    ASSERT_TRUE(forms::TypeText(g, shop, "CodeBox", -1, code));
    ASSERT_TRUE(forms::Click(g, shop, "SearchButton"));
    ASSERT_TRUE(forms::Click(g, shop, "SearchButton"));
  };
  buy("70000001");  // the 99th
  EXPECT_EQ(g.Campaign.UnlockFlags[9], 0);
  buy("70000001");  // a second copy counts nothing
  EXPECT_EQ(g.Campaign.UnlockFlags[9], 0);
  buy("70000002");  // the 100th
  EXPECT_EQ(g.Campaign.UnlockFlags[9], 1);
}

}  // namespace
