// Taking magic/trap and field cards out of play: each card ends where its
// leave-play rule says, once, and linked and equipped cards follow.
#include "core/duel_fixture.h"
#include "duel/effects/board_settling.h"
#include "duel/removal/removal.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Takes single magic, trap and field cards out of play with duel::RemoveMagicTrap and checks both
// the resting place of the card and what its leaving sets off: life points, draws, summons, or
// other cards that go with it. SetUp defines one card for each common leave-play rule, and tests
// with rarer codes add their own. Answers to questions are queued before the call, since the
// question is asked inside it. The last test lets duel::SettleBoard find the equipment that has
// lost its monster.
class RemoveMagicTrapTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    Card(150, 2, 0, 0, 0, 0, 0);
    Card(151, 2, 0, 0, 0, 0, 88);
    // The third effect parameter, 1000, is the price in life points for putting this card back on
    // the deck.
    Card(152, 2, 0, 0, 0, 0, 89, 0, 0, 1000);
    Card(153, 2, 5, 0, 0, 0, 585);
    Card(154, 2, 5, 0, 0, 0, 300);
    Card(155, 2, 0, 0, 0, 0, 249);
    Card(156, 3, 0, 0, 0, 0, 266);
    Card(157, 2, 11, 0, 0, 0, 0);
  }
};

// Where a removed card is found afterwards.
enum class Place { Cemetery, OtherCemetery, DeckTop, Hand, OtherHand, Nowhere };

TEST_F(RemoveMagicTrapTest, EveryRemovedCardEndsWhereItsRuleSaysOnce) {
  struct Case {
    const char* what;
    int side;
    int card;
    // Relative to the side that holds the card: 1 is that side itself, 2 the side opposite.
    int16_t owner;
    int16_t attachedTo;
    int answer;  // 0 no question
    Place place;
  };
  // Card 153 comes back to the hand only if it was attached; the player is asked first, the
  // opponent is not. Card 154 vanishes when slot 2 holds the monster it controls, but goes to the
  // cemetery when it points to the empty slot 4.
  const Case cases[] = {
      {"plain card", 1, 150, 1, 0, 0, Place::Cemetery},
      {"opponent's plain card", 2, 150, 1, 0, 0, Place::Cemetery},
      {"card of the other side", 1, 150, 2, 0, 0, Place::OtherCemetery},
      {"back on top of the deck", 1, 151, 1, 0, 0, Place::DeckTop},
      {"opponent's back on top", 2, 151, 1, 0, 0, Place::DeckTop},
      {"paid to the deck top", 1, 152, 1, 0, forms::AnswerYes, Place::DeckTop},
      {"not paid", 1, 152, 1, 0, forms::AnswerNo, Place::Cemetery},
      {"returned to the hand", 1, 153, 1, 2, forms::AnswerYes, Place::Hand},
      {"kept out of the hand", 1, 153, 1, 2, forms::AnswerNo, Place::Cemetery},
      {"not attached", 1, 153, 1, 0, 0, Place::Cemetery},
      {"opponent's always returns", 2, 153, 1, 2, 0, Place::Hand},
      {"control card gone with its monster", 1, 154, 1, 2, 0, Place::Nowhere},
      {"control card without a monster", 1, 154, 1, 4, 0, Place::Cemetery},
  };
  for (const Case& c : cases) {
    // Rows reuse the same card numbers, so both sides are emptied each time. A copy left from an
    // earlier row would spoil the count below.
    for (int side = 1; side <= 2; ++side) {
      for (int s = 1; s <= 5; ++s) {
        core::ClearMonsterSlot(g, static_cast<int16_t>(side), static_cast<int16_t>(s));
        core::ClearMagicTrapSlot(g, static_cast<int16_t>(side), static_cast<int16_t>(s));
      }
      Hand(side, {});
      Cemetery(side, {});
      Deck(side, {101, 102});
    }
    const int other = 3 - c.side;
    // Owner 2 makes this a monster taken from the other side, which gives the control card
    // something to hand back.
    Monster(c.side, 2, 140).Owner = 2;
    core::MagicTrapSlot& slot = MagicTrap(c.side, 3, c.card);
    slot.Owner = c.owner;
    slot.AttachedTo = c.attachedTo;
    // Queued only for rows that expect a question. An answer nobody asked for would remain and
    // fail the check after the loop.
    if (c.answer != 0) Answer(c.answer);
    duel::RemoveMagicTrap(g, static_cast<int16_t>(c.side), 3);
    EXPECT_EQ(core::MagicTrap(g, c.side, 3).CardNumber, 0) << c.what;
    // One copy in all means the card was neither lost nor filed twice; the switch then checks that
    // it is in the right place.
    EXPECT_EQ(Copies(c.card), c.place == Place::Nowhere ? 0 : 1) << c.what;
    switch (c.place) {
      case Place::Cemetery: EXPECT_EQ(CemeteryOf(c.side), (std::vector<int>{c.card})) << c.what; break;
      case Place::OtherCemetery: EXPECT_EQ(CemeteryOf(other), (std::vector<int>{c.card})) << c.what; break;
      // Decks are counted from 1, and index 1 is the top card.
      case Place::DeckTop: EXPECT_EQ(d.Deck[c.side][1], c.card) << c.what; break;
      case Place::Hand: EXPECT_EQ(HandOf(c.side), (std::vector<int>{c.card})) << c.what; break;
      case Place::OtherHand: EXPECT_EQ(HandOf(other), (std::vector<int>{c.card})) << c.what; break;
      case Place::Nowhere: break;
    }
  }
  EXPECT_EQ(t.ui().PendingAnswers(), 0u);
}

TEST_F(RemoveMagicTrapTest, LeavePlayEffectsOfLifePointsAndDraws) {
  struct Case {
    int16_t code;
    int side;
    int16_t playerLoss;    // positive: the player's life points fall
    int16_t opponentLoss;  // positive: the opponent's life points fall
    int16_t playerDraws;
    int16_t opponentDraws;
  };
  // The record's parameters are 100, 200, 300 and 400; the slot's own copies
  // are 10, 20, 30 and 40, which the opponent's cards read for some codes.
  const Case cases[] = {
      {96, 1, 0, 300, 0, 0},  {96, 2, 30, 0, 0, 0},   {545, 1, -400, 0, 0, 0}, {545, 2, 0, -40, 0, 0},
      {625, 1, 0, 200, 0, 0}, {625, 2, 20, 0, 0, 0},  {812, 1, -300, 0, 0, 0}, {812, 2, 0, -300, 0, 0},
      {938, 1, 0, 0, 10, 0},  {938, 2, 0, 0, 0, 10},
  };
  for (const Case& c : cases) {
    Card(159, 2, 0, 0, 0, 0, c.code, 100, 200, 300).EffectParam4 = 400;
    d.LifePoints[1] = d.LifePoints[2] = 8000;
    // Twenty cards are enough for the ten that code 938 draws.
    DeckOf(1, 20);
    DeckOf(2, 20);
    Hand(1, {});
    Hand(2, {});
    core::MagicTrapSlot& slot = MagicTrap(c.side, 1, 159);
    // Set after the card is placed, so that the slot's values differ from the record's by a factor
    // of ten.
    slot.EffectParam1 = 10;
    slot.EffectParam2 = 20;
    slot.EffectParam3 = 30;
    slot.EffectParam4 = 40;
    duel::RemoveMagicTrap(g, static_cast<int16_t>(c.side), 1);
    EXPECT_EQ(8000 - d.LifePoints[1], c.playerLoss) << "code " << c.code << " side " << c.side;
    EXPECT_EQ(8000 - d.LifePoints[2], c.opponentLoss) << "code " << c.code << " side " << c.side;
    EXPECT_EQ(d.HandCount[1], c.playerDraws) << "code " << c.code << " side " << c.side;
    EXPECT_EQ(d.HandCount[2], c.opponentDraws) << "code " << c.code << " side " << c.side;
    // The cemeteries are not emptied between rows, so only the last card filed is looked at.
    EXPECT_EQ(CemeteryOf(c.side).back(), 159);
  }
}

TEST_F(RemoveMagicTrapTest, AMonsterCardThatLeavesWithItsNamedMonstersAndOneThatSummons) {
  // The two parameters name the monsters that leave with the card, 120 and 121. Monster 122 is not
  // named and stays.
  Card(173, 2, 6, 0, 0, 0, 874, 120, 121);
  Monster(1, 2, 120);
  Monster(1, 4, 121);
  Monster(1, 5, 122);
  MagicTrap(1, 1, 173, true);  // face-down: nothing
  duel::RemoveMagicTrap(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 120);
  MagicTrap(1, 1, 173);
  duel::RemoveMagicTrap(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 4).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 5).CardNumber, 122);
  EXPECT_EQ(Copies(120) + Copies(121), 0);  // removed from the game
  // A single box for two removals: the face-down one announced nothing, and the two monsters share
  // one message.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Triggered Effect|Your card's effect is triggered!"}));

  Card(174, 2, 6, 0, 0, 0, 944, 125);
  MagicTrap(2, 1, 174);
  duel::RemoveMagicTrap(g, 2, 1);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 125);
  // Fills the zone, with slot 1 changed from the summoned 125 to 126 below. No copy of 125 is then
  // on the board, so the count of 0 proves that the second removal summoned nothing.
  for (int s = 2; s <= 5; ++s) Monster(2, s, 126);
  MagicTrap(2, 1, 174);
  core::ClearMonsterSlot(g, 2, 1);
  Monster(2, 1, 126);
  duel::RemoveMagicTrap(g, 2, 1);  // five monsters: nothing
  EXPECT_EQ(Copies(125), 0);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{174, 174}));
}

TEST_F(RemoveMagicTrapTest, PayingToKeepACardOnTopOfTheDeck) {
  Deck(1, {101, 102});
  MagicTrap(1, 1, 152);
  Answer(forms::AnswerYes);
  duel::RemoveMagicTrap(g, 1, 1);
  EXPECT_EQ(d.LifePoints[1], 7000);
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{152, 101, 102}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Confirmation|Would you like to pay 1000 Life Points to put the Card 152 on top of your deck?",
                         "Effect|Card 152 is placed on top of your deck!"}));
}

TEST_F(RemoveMagicTrapTest, AFullDeckHasNoRoomOnTopAndTheCardGoesToTheCemetery) {
  // No answer is queued for 152, and life points stay at 8000: the room in the deck is checked
  // before the question, so nobody pays for a place that does not exist.
  for (int card : {151, 152}) {
    DeckOf(1, 40);
    Cemetery(1, {});
    MagicTrap(1, 1, card);
    duel::RemoveMagicTrap(g, 1, 1);
    EXPECT_EQ(d.DeckCount[1], 40);
    EXPECT_EQ(CemeteryOf(1), (std::vector<int>{card}));
  }
  EXPECT_EQ(d.LifePoints[1], 8000);
}

TEST_F(RemoveMagicTrapTest, TheControlCardGivesTheMonsterBackInAttackPosition) {
  // The monster starts in defence position, so that the 0 checked below shows the change to
  // attack. It arrives in slot 1 of side 2, the first free one, not in the slot number it left.
  Monster(1, 2, 140, false, 1).Owner = 2;
  MagicTrap(1, 3, 154).AttachedTo = 2;
  duel::RemoveMagicTrap(g, 1, 3);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 140);
  EXPECT_EQ(core::Mon(g, 2, 1).Position, 0);
  EXPECT_EQ(Copies(154), 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|You opponent regains control of the Monster!"}));
}

TEST_F(RemoveMagicTrapTest, HalvingAndTheWaitingEquipmentTrap) {
  // The loss is rounded to the even neighbour: 7999 loses 4000 and 7997 loses 3998, so both end at
  // 3999.
  for (auto [before, after] : {std::pair{7999, 3999}, std::pair{7997, 3999}}) {
    d.LifePoints[1] = static_cast<int16_t>(before);
    MagicTrap(1, 1, 155);
    duel::RemoveMagicTrap(g, 1, 1);
    EXPECT_EQ(d.LifePoints[1], after);
  }
  Monster(1, 2, 140);
  MagicTrap(1, 1, 156).AttachedTo = 2;
  // While the pending effect equals the card's own code, 266, its removal spares the monster. Once
  // the value is 0 again, the same removal destroys it.
  g.Targeting.PendingEffect = 266;
  duel::RemoveMagicTrap(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 140);
  g.Targeting.PendingEffect = 0;
  MagicTrap(1, 1, 156).AttachedTo = 2;
  duel::RemoveMagicTrap(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(Boxes().back(), "Effect|Your Card 140 is destroyed!");
}

TEST_F(RemoveMagicTrapTest, AFaceUpLinkedCardTakesItsFaceUpCompanionsInSlotOrder) {
  Card(170, 2, 6, 0, 0, 0, 327);
  Card(171, 2, 6, 0, 0, 0, 328);
  Card(172, 2, 6, 0, 0, 0, 328);
  Card(173, 2, 6, 0, 0, 0, 328);
  MagicTrap(1, 4, 170);
  MagicTrap(1, 1, 172);
  MagicTrap(1, 2, 173, true);  // set: stays
  MagicTrap(1, 5, 171);
  MagicTrap(1, 3, 150);  // another card: stays
  duel::RemoveMagicTrap(g, 1, 4);
  // The companions are filed before the card that drew them along, by slot and not by card number:
  // 172 from slot 1, 171 from slot 5, then 170.
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{172, 171, 170}));
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 173);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).CardNumber, 150);
}

TEST_F(RemoveMagicTrapTest, TheFieldCardGoesToTheCemeteryOfTheSideThatPlayedIt) {
  // The call names side 2 both times, yet the cemetery follows Owner: 1 leads to side 1 and 0 to
  // side 2.
  for (auto [owner, side] : {std::pair<int16_t, int>{1, 1}, std::pair<int16_t, int>{0, 2}}) {
    d.FieldCardSlot.CardNumber = 157;
    d.FieldCardSlot.Owner = owner;
    duel::RemoveMagicTrap(g, 2, core::FieldSlot);
    EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
    EXPECT_EQ(CemeteryOf(side), (std::vector<int>{157}));
  }
}

TEST_F(RemoveMagicTrapTest, EquipmentWhoseMonsterLeftIsRemovedAtTheNextRefresh) {
  Card(158, 2, 5, 0, 0, 0, 0);
  Monster(1, 2, 140);
  MagicTrap(1, 1, 158).AttachedTo = 2;
  // The value 8 stands for slot 3 of side 2 (5 + 3), which is empty, so this equipment has no
  // monster either.
  MagicTrap(2, 1, 158).AttachedTo = 8;
  // Clearing the slot directly goes round DestroyMonster, which would have taken the equipment
  // along.
  core::ClearMonsterSlot(g, 1, 2);  // the monster leaves without its equipment
  g.Targeting.PendingEffect = 300;  // an effect moving a monster: the equipment waits
  duel::SettleBoard(g, 0, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 158);
  g.Targeting.PendingEffect = 0;
  duel::SettleBoard(g, 0, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{158}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{158}));
  // One box for each side, and none from the first call, which left the equipment waiting.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your card is destroyed!",
                                              "Effect|Your opponent's card is destroyed!"}));
}

}  // namespace
