// The hand, deck and cemetery: removal and compaction, room on top of the
// deck, the cemetery back into the deck, and the shuffle.
#include <algorithm>

#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using PilesTest = DuelTest;

TEST_F(PilesTest, CompactionPassesCloseGapsAsTheDeckAndTheHandDo) {
  // One pass moves each card behind a gap forward by one place; the hand runs a pass per card.
  Deck(1, {11, 0, 12, 0, 13});
  core::CompactDeck(g, 1);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{11, 12, 0, 13, 0}));
  Hand(1, {11, 0, 12, 0, 13});
  core::CompactHand(g, 1);
  EXPECT_EQ(HandOf(1), (std::vector<int>{11, 12, 13, 0, 0}));
  EXPECT_EQ(d.DeckCount[1], 5);  // the caller lowers the counts
  Cemetery(2, {0});
  core::CompactCemetery(g, 2);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{0}));
}

TEST_F(PilesTest, RemovalsTakeOneEntryOutAndKeepTheOrder) {
  Hand(1, {11, 12, 13, 14, 15});
  g.Targeting.SelectedHandIndex = 4;
  core::RemoveFromHand(g, 1, 3, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{11, 12, 14, 15}));
  EXPECT_EQ(g.Targeting.SelectedHandIndex, 1);
  EXPECT_TRUE(CemeteryOf(1).empty());

  core::RemoveFromHand(g, 1, 2, -1);  // revealed: to the cemetery first
  EXPECT_EQ(HandOf(1), (std::vector<int>{11, 14, 15}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{12}));

  Cemetery(2, {21, 22, 23});
  Deck(2, {31, 32});
  core::RemoveFromCemetery(g, 2, 2);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{21, 23}));
  EXPECT_EQ(DeckOfSide(2), (std::vector<int>{31, 32}));

  core::RemoveFromDeck(g, 2, 1, -1);
  EXPECT_EQ(DeckOfSide(2), (std::vector<int>{32}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{21, 23, 31}));

  // An index outside the pile changes nothing.
  core::RemoveFromDeck(g, 2, 5, -1);
  core::RemoveHandCard(g, 1, 0);
  EXPECT_EQ(DeckOfSide(2), (std::vector<int>{32}));
  EXPECT_EQ(HandOf(1), (std::vector<int>{11, 14, 15}));
}

TEST_F(PilesTest, RemovingTheOnlyHandCardShowsTheCardBackInThePreview) {
  auto& battle = ShowBattleForm();
  Hand(1, {11});
  core::RemoveFromHand(g, 1, 1, 0);
  EXPECT_EQ(d.HandCount[1], 0);
  EXPECT_EQ(g.Targeting.SelectedHandIndex, 1);
  EXPECT_TRUE(battle.C("PictureBox").picture.ends_with("CARDBACK.JPG"));
}

TEST_F(PilesTest, RoomOnTopOfTheDeck) {
  Deck(1, {});
  EXPECT_TRUE(core::MakeRoomAtDeckTop(g, 1));
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{0}));
  Deck(1, {11, 12, 13});
  EXPECT_TRUE(core::MakeRoomAtDeckTop(g, 1));
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{0, 11, 12, 13}));

  // A full deck has no room: the card meant for its top goes to the cemetery.
  DeckOf(1, 40);
  EXPECT_FALSE(core::MakeRoomAtDeckTop(g, 1));
  core::PutCardOnDeckTop(g, 1, 7);
  core::PutCardAtDeckBottom(g, 1, 8);
  EXPECT_EQ(d.DeckCount[1], 40);
  EXPECT_EQ(d.Deck[1][1], 100);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{7, 8}));
}

TEST_F(PilesTest, ReturnCemeteryToDeckStopsAtFortyCards) {
  DeckOf(1, 38);
  Cemetery(1, {201, 202, 203, 204, 205});
  core::ReturnCemeteryToDeck(g, 1);
  EXPECT_EQ(d.DeckCount[1], 40);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{203, 204, 205}));
  std::vector<int> deck = DeckOfSide(1);
  EXPECT_EQ(std::count(deck.begin(), deck.end(), 201), 1);
  EXPECT_EQ(std::count(deck.begin(), deck.end(), 202), 1);
}

TEST_F(PilesTest, ShuffleIsRepeatableUnderAFixedClockAndSeedAndKeepsTheCards) {
  auto shuffled = [&](double clock) {
    g.random.Seed(42);
    t.ui().SetClock(clock);
    DeckOf(1, 40);
    DeckOf(2, 40, 200);
    core::ShuffleDeck(g, 3);
    return std::make_pair(DeckOfSide(1), DeckOfSide(2));
  };
  const auto first = shuffled(1234.5);
  const auto again = shuffled(1234.5);
  const auto other = shuffled(999.25);
  EXPECT_EQ(first, again);
  EXPECT_NE(first.first, other.first);
  std::vector<int> sorted = first.first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(40);
  for (int i = 0; i < 40; ++i) expected[i] = 100 + i;
  EXPECT_EQ(sorted, expected);

  // The player's deck takes its numbers first: shuffling it alone gives the same order.
  g.random.Seed(42);
  t.ui().SetClock(1234.5);
  DeckOf(1, 40);
  core::ShuffleDeck(g, 1);
  EXPECT_EQ(DeckOfSide(1), first.first);

  // A side of 0 or 4 shuffles nothing.
  DeckOf(1, 40);
  core::ShuffleDeck(g, 4);
  core::ShuffleDeck(g, 0);
  EXPECT_EQ(d.Deck[1][1], 100);
  EXPECT_EQ(d.Deck[1][40], 139);
}

}  // namespace
