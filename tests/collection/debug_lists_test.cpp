/*
 * Checks the text lists made from the card library line by line. The fixture fills a fresh game's
 * library with the real cards, and a test then overwrites a few records and compares the lines
 * made from them. Where the rest of the library stays in the list, the wanted lines are found by
 * their first line; the set lists are compared whole or by position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "collection/debug_form.h"
#include "support/test_game.h"

namespace morvask::collection {
namespace {

class DebugLists : public ::testing::Test {
 protected:
  // Runs before each test on a new game, so records overwritten in one test do not reach the next.
  void SetUp() override { cards::BuildCardLibrary(g); }
  cards::CardRecord& Card(int n) { return g.CardLibrary[n]; }
  // The lines of a list from the first one equal to `first`, `count` of them.
  static std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first, size_t count) {
    // A missing first line gives a single placeholder naming it, so the comparison fails with a
    // readable message. Near the end of the list fewer than count lines come back, never a read
    // past the end.
    auto at = std::find(lines.begin(), lines.end(), first);
    if (at == lines.end()) return {"<no line " + first + ">"};
    return std::vector<std::string>(at, at + std::min<size_t>(count, lines.end() - at));
  }
  // Must stay declared before g: members are initialised in this order, and g refers to the game
  // inside t.
  testing::TestGame t;
  Game& g = t.game();
};

// A normal trap has its number and name and its kind name; an origin line
// comes only when its origin is set, and then the empty separator.
TEST_F(DebugLists, SpoilerEntriesByKind) {
  // Clears what the library build put there; a leftover field such as the origin would add lines
  // to the entry.
  Card(5) = {};
  Card(5).Name = "Quiet Snare";
  Card(5).Kind = cards::KindTrap;
  Card(6) = Card(5);
  Card(6).Name = "Loud Snare";
  Card(6).Origin = 2;
  Card(7) = {};
  Card(7).Name = "Twin Beast";
  Card(7).Kind = cards::KindMonster;
  Card(7).SubKind = 2;
  Card(7).MainType = 3;
  Card(7).SubType = 6;
  Card(7).Level = 4;
  Card(7).Attack = 1500;
  Card(7).Defense = 1200;
  Card(7).Material1 = 5;
  Card(7).Material2 = 6;
  Card(7).Origin = 9;
  const std::vector<std::string> lines = SpoilerLines(g);
  EXPECT_EQ(From(lines, "5 - QUIET SNARE", 3), (std::vector<std::string>{"5 - QUIET SNARE", "Normal Trap", ""}));
  EXPECT_EQ(From(lines, "6 - LOUD SNARE", 4),
            (std::vector<std::string>{"6 - LOUD SNARE", "Normal Trap", "<Qel's PC Game Original Card>", ""}));
  // Headings are in capitals, but the materials, stored as card numbers 5 and 6, print their names
  // as written. Origin 9 has no text of its own: its line is the first empty one, and the
  // separator is the second.
  EXPECT_EQ(From(lines, "7 - TWIN BEAST", 6),
            (std::vector<std::string>{"7 - TWIN BEAST", "Fusion Monster", "Fire/Animal/4/1500/1200",
                                      "[Quiet Snare] + [Loud Snare]", "", ""}));
  // The last card has no separator after it.
  EXPECT_NE(lines.back(), "");
}

TEST_F(DebugLists, CardDataPrintsNumbersWithTheirBlanks) {
  Card(9) = {};
  Card(9).Name = "Plain Guard";
  Card(9).Kind = cards::KindMonster;
  Card(9).Level = 4;
  Card(9).Attack = 1500;
  Card(9).Defense = 1200;
  Card(10) = Card(9);
  Card(10).Name = "Sunk Guard";
  Card(10).Attack = -3;
  Card(11) = {};
  Card(11).Name = "Bare Charm";
  Card(11).Kind = cards::KindMagic;
  const std::vector<std::string> lines = CardDataLines(g);
  // A number is followed by a blank and has one in front unless it is negative, when the minus
  // sign takes that place: 4 gives " 4 " and -3 gives "-3 ". Bare Charm follows directly, with no
  // empty line between cards.
  EXPECT_EQ(From(lines, "Plain Guard", 5),
            (std::vector<std::string>{"Plain Guard", " 4 / 1500 / 1200 ", "Sunk Guard", " 4 /-3 / 1200 ", "Bare Charm"}));
}

TEST_F(DebugLists, SetListsAndTotals) {
  // Puts all cards in set 11, which the set list leaves out, so only the cards moved below can
  // appear.
  for (int n = 1; n <= cards::CardCount; ++n) Card(n).SetNumber = 11;
  Card(3).SetNumber = 3;
  Card(3).Name = "Three";
  Card(4).SetNumber = 0;
  Card(4).Name = "None";
  Card(4).Rarity = 2;
  Card(8).SetNumber = 1;
  Card(8).Rarity = 1;
  Card(8).Name = "Eight";
  Card(12).SetNumber = 1;
  Card(12).Rarity = 3;
  Card(12).Name = "Twelve";
  EXPECT_EQ(SetListLines(g), (std::vector<std::string>{"0- None", "1- Eight", "1- Twelve", "3- Three"}));
  const std::vector<std::string> totals = SetTotalLines(g);
  ASSERT_EQ(totals.size(), 28u);
  // Card 12 has rarity 3, so it is neither a normal nor a rare but still counts in the total: 1
  // and 0, yet 2 cards.
  EXPECT_EQ(std::vector<std::string>(totals.begin(), totals.begin() + 4),
            (std::vector<std::string>{"Set 1", "Normals:  1", "Rares:    0", "Total Cards::::: 2"}));
  EXPECT_EQ(std::vector<std::string>(totals.end() - 4, totals.end()),
            (std::vector<std::string>{"Cards Without a Set", "Normals:  0", "Rares:    1", "Total Cards::::: 1"}));
  // Line n - 1 belongs to card n, so index 2 is card 3.
  EXPECT_EQ(CardListLines(g)[2], "3 - Three");
  EXPECT_EQ(CardCodeLines(g).size(), 2u * cards::CardCount);
}

}  // namespace
}  // namespace morvask::collection
