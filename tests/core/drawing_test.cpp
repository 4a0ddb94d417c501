// Drawing, milling, adding to the hand and sending to the cemetery, with
// the pile limits that keep every card in exactly one place.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using DrawingTest = DuelTest;

TEST_F(DrawingTest, DrawMovesTheTopCardsInOrder) {
  // Index 1 of a pile is its top, so 101 leaves first. Drawn cards join the end of the hand behind
  // 111, and 103 moves up to become the new top.
  Deck(1, {101, 102, 103, 104});
  Hand(1, {111});
  core::DrawCards(g, 1, 2);
  EXPECT_EQ(HandOf(1), (std::vector<int>{111, 101, 102}));
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{103, 104}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DrawingTest, DeckTooSmallLosesOnceAndDrawsNothing) {
  DeckOf(1, 4);
  // A draw is all or nothing against the deck count: asking for 5 of 4 cards moves none of them,
  // so hand and deck keep their counts while the duel is lost.
  core::DrawCards(g, 1, 5);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End|You have lost the duel!"}));
  EXPECT_EQ(d.HandCount[1], 0);
  EXPECT_EQ(d.DeckCount[1], 4);
  EXPECT_TRUE(d.DuelEnded);
  // Outside a handler the end-of-duel routine runs at once and sets the result back.
  EXPECT_EQ(d.DuelResult, 0);
  // A later end check says nothing and draws nothing.
  core::DrawCards(g, 1, 5);
  core::DrawCards(g, 2, 50);
  // Life points of 0 would lose a running duel. DuelEnded is already set, so this check must add
  // no second box and no new result.
  d.LifePoints[1] = 0;
  core::CheckDuelEnd(g);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(d.DuelResult, 0);
}

TEST_F(DrawingTest, TheResultStandsUntilTheOutermostHandlerHasReturned) {
  auto& battle = ShowBattleForm();
  DeckOf(2, 2);
  {
    // The scope stands for a running event handler. While it is open, the end-of-duel routine
    // waits, which is the only time the result can be read here before it returns to 0.
    forms::EventScope click(g);
    core::DrawCards(g, 2, 3);
    // Inside the handler: announced, the result set, the window still open.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"End|You have won the duel!"}));
    EXPECT_EQ(d.DuelResult, 1);
    EXPECT_EQ(d.OpponentPhase, 0);
    EXPECT_TRUE(battle.loaded);
  }
  // After it: the window is closed and the end-of-duel routine has run.
  EXPECT_FALSE(battle.loaded);
  EXPECT_EQ(d.DuelResult, 0);
  EXPECT_TRUE(d.DuelEnded);
}

TEST_F(DrawingTest, AFortyFirstHandCardGoesToTheCemetery) {
  DeckOf(1, 3, 201);
  // The 39 fillers share number 100 and the deck starts at 201, so Copies can follow each drawn
  // card by itself.
  for (int i = 1; i <= 39; ++i) d.Hand[1][i] = 100;
  d.HandCount[1] = 39;
  core::DrawCards(g, 1, 3);
  // 39 + 1 reaches the limit of 40. The other two cards still leave the deck and go to the
  // cemetery in draw order, 202 before 203.
  EXPECT_EQ(d.HandCount[1], 40);
  EXPECT_EQ(d.Hand[1][40], 201);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{202, 203}));
  EXPECT_EQ(d.DeckCount[1], 0);
  for (int card : {201, 202, 203}) EXPECT_EQ(Copies(card), 1) << card;
}

TEST_F(DrawingTest, AFiftySixthCemeteryCardIsRemovedFromTheGame) {
  for (int i = 1; i <= 55; ++i) d.Cemetery[2][i] = 100;
  d.CemeteryCount[2] = 55;
  Deck(2, {201, 202});
  core::MillDeck(g, 2, 5);
  EXPECT_EQ(d.CemeteryCount[2], 55);
  EXPECT_EQ(d.DeckCount[2], 0);
  // The cemetery stays at 55, so a milled card ends up in no pile or zone at all, yet it is still
  // announced like any other.
  EXPECT_EQ(Copies(201), 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Discard|A Card 201 is discarded from your opponent's deck!",
                                              "Discard|A Card 202 is discarded from your opponent's deck!"}));
}

TEST_F(DrawingTest, MillingAnnouncesEachCardAndStopsQuietlyAtAnEmptyDeck) {
  Deck(1, {201});
  core::MillDeck(g, 1, 3);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{201}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Discard|A Card 201 is discarded from your deck!"}));
  // Milling 3 from a deck of 1 moves what there is. Unlike a draw that is too large, running out
  // this way does not lose the duel.
  EXPECT_EQ(d.DuelResult, 0);
  EXPECT_FALSE(d.DuelEnded);
}

TEST_F(DrawingTest, TheOpponentsDrawReducingTrapLowersTheDrawAndLeavesPlay) {
  Card(60, 3, 0, 0, 0, 0, 335);
  MagicTrap(2, 1, 60, true);
  MagicTrap(2, 2, 60, true);
  // With an empty deck, an unreduced draw of 1 would lose at once, so the absence of a loss proves
  // that the trap acted before the deck count was tested.
  Deck(1, {});
  core::DrawCards(g, 1, 1);
  // The first trap brings the draw to 0: no loss, nothing drawn; the second stays.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Trap Activate|Your opponent activates this card!"}));
  EXPECT_FALSE(d.DuelEnded);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 2).CardNumber, 60);
  // The fixture sets Owner to 1, meaning the side that holds the slot, so the used trap goes to
  // side 2's own cemetery.
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{60}));
}

TEST_F(DrawingTest, DecliningThePlayersDrawReducingTrapOffersNoOther) {
  Card(60, 3, 0, 0, 0, 0, 335);
  MagicTrap(1, 1, 60, true);
  MagicTrap(1, 2, 60, true);
  Deck(2, {201, 202});
  // One answer is queued for one question. The refusal covers the second trap too, and the draw
  // stays at the full 2 cards.
  Answer(forms::AnswerNo);
  core::DrawCards(g, 2, 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|You have a Card 60 placed.  Would you like to activate it now?"}));
  EXPECT_EQ(d.HandCount[2], 2);
}

TEST_F(DrawingTest, DiscardOnDrawTestsTheDrawnCardItself) {
  // The threshold is 1500 for 2 turns: 201 with 1800 attack is discarded, 202 with 1000 is kept.
  d.DrawDiscardEffect = {1500, 2};
  Card(201, 1, 0, 4, 1800, 0, 0);
  Card(202, 1, 0, 4, 1000, 0, 0);
  // A card already in hand keeps the drawn card out of the first hand position, so discarding by a
  // wrong position would take 150 and show up below.
  Hand(2, {150});
  Deck(2, {201, 202});
  core::DrawCards(g, 2, 2);
  EXPECT_EQ(HandOf(2), (std::vector<int>{150, 202}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{201}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Virus Effect|Your opponent draws this card.",
                                              "Virus Effect|Your opponent discards it.",
                                              "Virus Effect|Your opponent draws this card."}));
}

TEST_F(DrawingTest, AnOpponentCardSpecialSummonedOnDrawingIsNotDiscardedAgain) {
  d.DrawDiscardEffect = {0, 1};
  d.OpponentPhase = 3;
  // Its 1800 attack is above the threshold of 0, so 201 would be discarded if it stayed in hand.
  // Effect 873 moves it to the monster zone first, and the discard must then not fall on 150, now
  // the last hand card.
  Card(201, 1, 0, 4, 1800, 1000, 873);
  Hand(2, {150});
  Deck(2, {201});
  core::DrawCards(g, 2, 1);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 201);
  EXPECT_EQ(HandOf(2), (std::vector<int>{150}));
  EXPECT_TRUE(CemeteryOf(2).empty());
  EXPECT_EQ(Copies(201), 1);
  EXPECT_EQ(Copies(150), 1);
}

TEST_F(DrawingTest, GrowthOnTheOtherSidesDrawCountsTheCardsDrawn) {
  Card(70, 1, 1, 4, 1000, 1000, 725, 200);
  Monster(2, 3, 70);
  DeckOf(1, 5);
  core::DrawCards(g, 1, 3);
  // The gain is the drawn count times EffectParam1: 1000 + 3 x 200 = 1600, with the counter raised
  // by 3.
  EXPECT_EQ(core::Mon(g, 2, 3).LevelCounter, 3);
  EXPECT_EQ(core::Mon(g, 2, 3).BaseAttack, 1600);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent's card's effect is activated!"}));
  // A drawn count that would carry the attack past 16 bits stops at the limit.
  core::Mon(g, 2, 3).BaseAttack = 32600;
  core::DrawCards(g, 1, 2);
  // 32600 + 2 x 200 would be 33000, above the int16_t maximum of 32767.
  EXPECT_EQ(core::Mon(g, 2, 3).BaseAttack, 32767);
}

TEST_F(DrawingTest, UnderAFaceUpEffect179CardOnlyThePlayersCardsLeaveTheGame) {
  Card(80, 1, 1, 4, 1000, 1000, 179);
  Monster(2, 1, 80);
  // The cards are passed by number and lie in no pile beforehand, so whatever the cemeteries hold
  // afterwards comes from these calls alone.
  core::SendToCemetery(g, 1, 120);
  core::SendToCemetery(g, 2, 121);
  EXPECT_TRUE(CemeteryOf(1).empty());
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{121}));
}

TEST_F(DrawingTest, TheCemeteryPictureShowsTheNewTopWhenItHasASmallPicture) {
  auto& battle = ShowBattleForm();
  // Fixture cards have no small picture, so only 120 can change the control.
  g.CardLibrary[120].SmallPictureFile = "top_s.jpg";
  core::SendToCemetery(g, 1, 120);
  EXPECT_TRUE(battle.C("picYourCemetery").picture.ends_with("top_s.jpg"));
  core::SendToCemetery(g, 1, 121);  // no small picture: the picture stays
  EXPECT_TRUE(battle.C("picYourCemetery").picture.ends_with("top_s.jpg"));
}

TEST_F(DrawingTest, TheOpponentsEquipInsteadCardPicksTheStrongestThenTheHigherDefence) {
  Card(90, 2, 5, 0, 0, 0, 171);
  // Equal attack of 1200 forces the tie-break: defence 1500 beats 1000, which picks 122 in slot 4.
  Card(121, 1, 0, 4, 1200, 1000, 0);
  Card(122, 1, 0, 4, 1200, 1500, 0);
  Monster(1, 2, 121);
  Monster(1, 4, 122);
  core::SendToCemetery(g, 2, 90);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 90);
  // A monster on the other side is stored as its slot plus 6, so slot 4 becomes 10.
  EXPECT_EQ(core::MagicTrap(g, 2, 1).AttachedTo, 10);
  EXPECT_TRUE(CemeteryOf(2).empty());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect Activation|Your opponent activates this card!",
                                              "Effect|Your Card 122 is chosen!"}));
}

TEST_F(DrawingTest, ThePlayersEquipInsteadCardGoesToTheChosenMonster) {
  Card(90, 2, 5, 0, 0, 0, 171);
  Monster(2, 2, 121);
  Monster(2, 3, 122, true);
  Answer(forms::AnswerYes);                     // activate
  // Refusing every monster does not cancel the equip; the offers start again at the first one. The
  // face-down monster in slot 3 is offered as well.
  Answer(forms::AnswerNo, 2);                   // not slot 2, not slot 3
  Answer(forms::AnswerYes);                     // slot 2 in the second pass
  core::SendToCemetery(g, 1, 90);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 90);
  // Slot 2 of the other side, stored as 2 + 6.
  EXPECT_EQ(core::MagicTrap(g, 1, 1).AttachedTo, 8);
  EXPECT_TRUE(CemeteryOf(1).empty());
  EXPECT_EQ(Boxes().back(), "|2");
}

}  // namespace
