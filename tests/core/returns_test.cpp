// Cards leaving the field for a hand or a deck, and falling equipment.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using ReturnsTest = DuelTest;

TEST_F(ReturnsTest, AMonsterGoesToItsOwnersHandWithItsEquipmentOnBothSides) {
  // Owner differs from the side that holds the monster, so the card must reach hand 2, not hand 1.
  Monster(1, 2, 140).Owner = 2;
  MagicTrap(1, 1, 150).AttachedTo = 2;
  // AttachedTo counts a monster on the card's own side by its slot and one across the field by
  // slot + 6, so 8 here means the player's monster 2. Each equipment card goes to its own side's
  // cemetery.
  MagicTrap(2, 3, 151).AttachedTo = 8;
  Monster(2, 2, 141);
  MagicTrap(2, 4, 152).AttachedTo = 2;  // the opponent's own monster 2: stays
  core::ReturnMonsterToHand(g, 1, 2);
  EXPECT_EQ(HandOf(2), (std::vector<int>{140}));
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{150}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{151}));
  EXPECT_EQ(core::MagicTrap(g, 2, 4).CardNumber, 152);
}

TEST_F(ReturnsTest, TokensAndEffect551MonstersAreRemovedFromTheGame) {
  Card(42, 1, 0, 1, 0, 0, 42);
  Card(51, 1, 1, 4, 0, 0, 551);
  Card(94, 2, 6, 0, 0, 0, 494, 500);
  // Both sides get an effect-494 card so that the order of their two boxes can be checked.
  MagicTrap(1, 5, 94);
  MagicTrap(2, 5, 94);
  Monster(1, 1, 42);
  Monster(1, 2, 51);
  // The token never reaches a hand, yet this call still counts as a return to the hand and pays
  // 500 to each side. The return to the deck below pays nothing, so both totals stop at 8500.
  core::ReturnMonsterToHand(g, 1, 1);
  core::ReturnMonsterToDeck(g, 1, 2, 1);
  EXPECT_EQ(Copies(42) + Copies(51), 0);
  // Every return to the hand gains both effect-494 sides life points, the player first.
  EXPECT_EQ(d.LifePoints[1], 8500);
  EXPECT_EQ(d.LifePoints[2], 8500);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your card's effect is activated!",
                                              "Effect|Your opponent's card's effect is activated!"}));
}

TEST_F(ReturnsTest, ReturnsToTheDeckTopAndBottom) {
  Deck(1, {101, 102, 103});
  Monster(1, 1, 140);
  // The last argument picks the place: 1 is the top, 0 the bottom.
  core::ReturnMonsterToDeck(g, 1, 1, 1);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{140, 101, 102, 103}));
  Monster(1, 1, 141);
  core::ReturnMonsterToDeck(g, 1, 1, 0);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{140, 101, 102, 103, 141}));

  // The deck holds 100 to 129. Putting 150 on top moves every card down one place, so 129 ends at
  // position 31.
  DeckOf(2, 30);
  MagicTrap(2, 2, 150);
  core::ReturnMagicTrapToDeckTop(g, 2, 2);
  EXPECT_EQ(d.DeckCount[2], 31);
  EXPECT_EQ(d.Deck[2][1], 150);
  EXPECT_EQ(d.Deck[2][2], 100);
  EXPECT_EQ(d.Deck[2][31], 129);
}

TEST_F(ReturnsTest, AReturnToAFullDeckGoesToTheCemetery) {
  DeckOf(1, 40);
  Monster(1, 1, 140);
  MagicTrap(1, 1, 150);
  core::ReturnMonsterToDeck(g, 1, 1, 1);
  core::ReturnMagicTrapToDeck(g, 1, 1);
  EXPECT_EQ(d.DeckCount[1], 40);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{140, 150}));
  // Each card exists exactly once afterwards, so the refused return neither loses nor doubles it.
  EXPECT_EQ(Copies(140) + Copies(150), 2);
}

TEST_F(ReturnsTest, TheFieldCardReturnsAloneToItsOwner) {
  MagicTrap(1, 1, 150);
  MagicTrap(2, 1, 151);
  d.FieldCardSlot.CardNumber = 160;
  d.FieldCardSlot.Owner = 2;
  // Slot 7 stands for the field card. The side passed in does not decide where it goes: side 1 is
  // given here, but owner 2 receives it, and the later call has the two reversed.
  core::ReturnMagicTrapToHand(g, 1, 7);
  EXPECT_EQ(HandOf(2), (std::vector<int>{160}));
  EXPECT_EQ(core::CountMagicTraps(g, 1) + core::CountMagicTraps(g, 2), 2);
  d.FieldCardSlot.CardNumber = 161;
  d.FieldCardSlot.Owner = 1;
  core::ReturnMagicTrapToDeck(g, 2, 7);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{161}));
  EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
}

TEST_F(ReturnsTest, AnEffect573CardTakesItsOwnMonsterOutOfTheGame) {
  Card(73, 2, 5, 0, 0, 0, 573);
  Monster(1, 3, 140);
  MagicTrap(1, 1, 73).AttachedTo = 3;
  // A second card on the same monster shows that this removal leaves other equipment in place,
  // unlike a monster's own return, which takes its equipment along.
  MagicTrap(1, 2, 150).AttachedTo = 3;
  core::ReturnMagicTrapToHand(g, 1, 1);
  EXPECT_EQ(HandOf(1), (std::vector<int>{73}));
  EXPECT_EQ(core::Mon(g, 1, 3).CardNumber, 0);
  EXPECT_EQ(Copies(140), 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 150);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your Monster is removed from the game!"}));
}

TEST_F(ReturnsTest, TheEffect899ReturnBringsCopiesBackWhileThereIsRoom) {
  Card(99, 1, 12, 8, 3000, 2500, 899, 164);
  Card(164, 1, 0, 4, 1000, 1000, 0);
  Monster(2, 1, 99);
  // All five slots are filled, so returning card 99 frees just one. The first 164 in the cemetery
  // takes it, and the other two find no room.
  for (int s = 2; s <= 5; ++s) Monster(2, s, 120 + s);
  Cemetery(2, {164, 120, 164, 164});
  core::ReturnMonsterToHand(g, 2, 1);
  // One copy comes back and fills the zone; two stay in the cemetery.
  EXPECT_EQ(HandOf(2), (std::vector<int>{99}));
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 164);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{120, 164, 164}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|Your opponent's card's effect is activated!"}));
  EXPECT_EQ(Copies(164), 3);

  // With the zone still full after the slot was emptied (blocked zones), nothing comes back.
  Card(52, 1, 1, 4, 0, 0, 852, 3);
  Monster(1, 1, 52);
  for (int s = 3; s <= 5; ++s) core::ClearMonsterSlot(g, 2, s);
  Monster(2, 2, 99);
  // After card 99 leaves, cards 164 and 125 remain; with three zones blocked, that makes five, so
  // the zone counts as full although slots are empty. No box is shown either.
  Monster(2, 3, 125);
  core::ReturnMonsterToHand(g, 2, 2);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{120, 164, 164}));
}

TEST_F(ReturnsTest, DestroyEquipmentRemovesCardsOnBothSidesInSlotOrder) {
  MagicTrap(1, 2, 150).AttachedTo = 3;
  // 9 is 3 + 6, the player's monster 3 seen from the opponent's side.
  MagicTrap(2, 4, 151).AttachedTo = 9;
  Monster(2, 3, 141);
  MagicTrap(2, 1, 152).AttachedTo = 3;  // the opponent's own monster 3: stays
  // No monster is laid in the player's slot 3: the equipment is found by the slot number it points
  // to.
  core::DestroyEquipment(g, 1, 3);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{150}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{151}));
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 152);
}

}  // namespace
