// The opponent's discards of its own choice: the order of its preferences,
// the announcement of each, and a count larger than the hand.
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_turn.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using DiscardChoiceTest = DuelTest;

// Checks which cards the opponent gives up when it must discard, by comparing its cemetery, hand
// and boxes after ChooseDiscards. The table gives one hand per row and lists the expected cards in
// the order they are discarded; later tests cover the announcement, a hand of plain traps and a
// count that exceeds the hand. The count is passed by reference and comes back as 0 in every test
// that checks it.
TEST_F(DiscardChoiceTest, TheOrderOfPreference) {
  Card(10, 2, 4, 0, 0, 0, 1);   // magic of effect 1
  Card(11, 2, 4, 0, 0, 0, 2);   // magic of effect 2
  Card(12, 3, 8, 0, 0, 0, 68);  // a trap of effect 68
  Card(13, 3, 8, 0, 0, 0, 5);   // plain traps
  Card(14, 3, 8, 0, 0, 0, 6);
  struct Case {
    const char* what;
    std::initializer_list<int> hand;
    int16_t count;
    std::vector<int> cemetery;
  };
  const Case cases[] = {
      {"a doubled card before the magic card", {20, 10, 20, 21, 22}, 1, {20}},
      {"effect 2, then effect 1, before monsters", {11, 10, 21}, 2, {11, 10}},
      {"effect 68 first whatever its kind", {21, 12, 11}, 1, {12}},
      {"monsters in hand order after the magic cards", {21, 13, 22}, 2, {21, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hand(2, c.hand);
    Cemetery(2, {});
    int16_t count = c.count;
    duel::ChooseDiscards(g, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CemeteryOf(2), c.cemetery);
    EXPECT_EQ(d.HandCount[2], static_cast<int16_t>(c.hand.size() - c.cemetery.size()));
  }
}

TEST_F(DiscardChoiceTest, EachDiscardIsAnnounced) {
  // Card 20 is doubled, so its first copy goes and the later one stays behind card 10.
  Hand(2, {20, 10, 20});
  int16_t count = 1;
  duel::ChooseDiscards(g, count);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Discard|Your opponent discards this card."}));
  EXPECT_EQ(HandOf(2), (std::vector<int>{10, 20}));
}

TEST_F(DiscardChoiceTest, TrapsOnlyAreDiscardedAtRandom) {
  Card(13, 3, 8, 0, 0, 0, 5);
  Card(14, 3, 8, 0, 0, 0, 6);
  Card(15, 3, 8, 0, 0, 0, 7);
  Hand(2, {13, 14, 15});
  int16_t count = 2;
  duel::ChooseDiscards(g, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(d.HandCount[2], 1);
  EXPECT_EQ(d.CemeteryCount[2], 2);
  // The choice is random, so the test checks totals: a sum of 3 means no card was lost or
  // duplicated on the way.
  EXPECT_EQ(Copies(13) + Copies(14) + Copies(15), 3);
}

TEST_F(DiscardChoiceTest, ACountLargerThanTheHandEmptiesItAndLapses) {
  Card(13, 3, 8, 0, 0, 0, 5);
  Hand(2, {13, 21});
  // Two cards go and the remaining three discards are dropped, not kept for later.
  int16_t count = 5;
  duel::ChooseDiscards(g, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(d.HandCount[2], 0);
  EXPECT_EQ(d.CemeteryCount[2], 2);
  Hand(2, {});
  count = 1;
  duel::ChooseDiscards(g, count);
  EXPECT_EQ(count, 0);
  // Two boxes for the two cards of the first call; the call with an empty hand adds none.
  EXPECT_TRUE(Boxes().size() == 2u);
}

}  // namespace
