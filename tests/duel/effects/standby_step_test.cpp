// The standby step: the order of its passes, the stop once the duel has
// ended, the upkeep flag and the repeat, the revival queues, and the passes
// whose choices or piles could run dry.
#include <vector>

#include "core/duel_fixture.h"
#include "duel/effects/turn_boundary.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Runs one side's standby step on a hand-built field and checks the message boxes, whose sequence
// reveals the order of the passes, along with life points, slots and piles. A test registers its
// cards, places them with Put or Lay, queues the answers and then calls Standby. Library fields
// have to be set before a card is placed, because the helpers copy them onto the slot at that
// moment. Boxes pile up over a test, so a second Standby adds to the first one's list. Life points
// start at 8000, the base of the totals checked below.
class StandbyTest : public DuelTest {
 protected:
  // Overwrites the slot's effect parameters, text and main type with the library's. The reference
  // returned is the live slot, so a test can still change it after placing, as with Attack = 1300.
  core::MonsterSlot& Put(int side, int slot, int card, bool faceDown = false, int16_t position = 0) {
    core::MonsterSlot& m = Monster(side, slot, card, faceDown, position);
    const cards::CardRecord& c = g.CardLibrary[card];
    m.EffectParam3 = c.EffectParam3;
    m.EffectParam4 = c.EffectParam4;
    m.EffectTextParam = c.EffectTextParam;
    m.MainType = c.MainType;
    return m;
  }
  core::MagicTrapSlot& Lay(int side, int slot, int card, bool faceDown = false) {
    core::MagicTrapSlot& t = MagicTrap(side, slot, card, faceDown);
    t.EffectParam3 = g.CardLibrary[card].EffectParam3;
    return t;
  }
  // The event scope stays open for the whole phase and closes on return, before the test reads any
  // result.
  void Standby(int16_t side) {
    forms::EventScope scope(g);
    duel::RunStandbyPhase(g, side);
  }
};

TEST_F(StandbyTest, TheStepStopsBeforeItsNextPassOnceTheDuelHasEnded) {
  Card(120, 1, 0, 4, 1000, 1000, 273, 500);  // pass 15: damage to its own side
  Card(60, 3, 0, 0, 0, 0, 427, 700);         // pass 16: damage to the other side
  Put(1, 1, 120);
  Lay(1, 1, 60);
  // 300 points cannot absorb the 500 damage, so the duel ends in pass 15. Had pass 16 run as well,
  // side 2 would stand at 8000 - 700 = 7300.
  d.LifePoints[1] = 300;
  Standby(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your Card 120 does 500 damage to you!", "End|You have lost the duel!"}));
  EXPECT_EQ(d.LifePoints[2], 8000);
}

TEST_F(StandbyTest, TheOpponentsStandbyRunsTheFaceUp390CardBeforeTheOtherSides300Card) {
  Card(60, 3, 0, 0, 0, 0, 300, 100);
  Card(61, 3, 0, 0, 0, 0, 390, 200);
  Lay(1, 1, 60);
  Lay(2, 1, 61);
  Standby(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Gain Life|Your opponent gains 200 Life Points!",
                                               "Gain Life|Your opponent gains 100 Life Points!"}));
  EXPECT_EQ(d.LifePoints[2], 8300);
  // The same two cards with sides swapped, now in side 1's standby: the order turns round, the 300
  // card's 100 points coming before the 390 card's 200. The new boxes start at index 2, after the
  // two of the first run.
  Lay(2, 1, 60);
  Lay(1, 1, 61);
  Standby(1);
  EXPECT_EQ(Boxes().at(2), "Gain Life|You gain 100 Life Points!");
  EXPECT_EQ(Boxes().at(3), "Gain Life|You gain 200 Life Points!");
}

TEST_F(StandbyTest, Code601ChoosesAmongItsSidesNamedMonstersAndEndsWithoutOne) {
  cards::CardRecord& named = Card(120, 1, 0, 4, 1000, 1000, 601);
  named.Name = "Storm Herald";
  // The match ignores case: "storm" is found in "Storm Herald" but not in "Quiet Herald".
  named.EffectTextParam = "storm";
  named.EffectParam4 = 300;
  cards::CardRecord& unnamed = Card(121, 1, 0, 4, 1000, 1000, 601);
  unnamed.Name = "Quiet Herald";
  unnamed.EffectTextParam = "storm";
  unnamed.EffectParam4 = 300;
  Put(1, 1, 121);  // its own name lacks the text: no candidate, no question
  Put(2, 2, 120);
  Put(2, 3, 120);
  Standby(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your Monster's effect is activated!",
                                               "Effect|Your opponent's Monster's effect is activated!",
                                               "Effect|Your opponent chooses this Monster.",
                                               "Effect|Your opponent's Monster's effect is activated!",
                                               "Effect|Your opponent chooses this Monster.",
                                               // 601 is among the codes of the automatic upkeep too (cost P1, here 0).
                                               "Triggered Effect|You automatically pay the maintenance cost for this card."}));
  // Both copies of 120 act and both choose slot 2, so it collects 300 + 300 = 600 and slot 3 gets
  // nothing.
  EXPECT_EQ(core::Mon(g, 2, 2).TurnAttackModifier, 600);
  EXPECT_EQ(core::Mon(g, 2, 3).TurnAttackModifier, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).TurnAttackModifier, 0);
}

TEST_F(StandbyTest, ADestroyedSacrificeUpkeepOpensTheOpponentsRepeatCard) {
  Card(120, 1, 0, 4, 1000, 1000, 211);
  Card(60, 3, 0, 0, 0, 0, 710, 1);
  Put(1, 1, 120);
  Put(1, 2, 20);
  // Card 60 answers the destruction of 120 within the same standby step: it costs side 2 its one
  // hand card and then leaves slot 3 itself.
  Lay(2, 3, 60);
  Hand(2, {30});
  Answer(forms::AnswerYes);  // sacrifice a monster?
  Answer(forms::AnswerNo);   // not monster 20: a pass of No declines
  Standby(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Confirmation|Your Card 120 requires you to sacrifice a monster. Would you like to?",
                         "Confirmation|Sacrifice this monster?",
                         "Effect|Your Card 120 is destroyed!",
                         "Card Activation|Your opponent activates this card!",
                         "Discard|Your opponent discards this card.",
                     }));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 20);
  EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber, 0);
  EXPECT_EQ(HandOf(2), std::vector<int>{});
}

TEST_F(StandbyTest, APaidMonsterUpkeepDoesNotOpenTheRepeatPass) {
  Card(120, 1, 0, 4, 1000, 1000, 480, 100);
  Card(60, 3, 0, 0, 0, 0, 710, 1);
  Put(1, 1, 120);
  // The same 710 card and hand as in the test before. Here the upkeep is paid, 8000 - 100 = 7900,
  // nothing is destroyed, and the card must stay in slot 3.
  Lay(2, 3, 60);
  Hand(2, {30});
  Answer(forms::AnswerYes);
  Standby(1);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(d.LifePoints[1], 7900);
  EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber, 60);
}

TEST_F(StandbyTest, DecliningEveryCopyOfTheSummonTargetLeavesTheSacrificeStanding) {
  cards::CardRecord& c = Card(120, 1, 0, 4, 1000, 1000, 838);
  // Parameter 4 names the card to summon. Put copies it to the slot, so setting it after Put would
  // have no effect there.
  c.EffectParam4 = 130;
  Put(1, 1, 120);
  Hand(1, {130});
  Deck(1, {21, 130});
  Answer(forms::AnswerYes);     // activate
  Answer(forms::AnswerNo, 2);   // neither the hand copy nor the deck copy
  Standby(1);
  // The sacrifice is not undone by the two refusals: 120 lies in the cemetery while both copies of
  // 130 stay where they were, the deck in its old order.
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{120});
  EXPECT_EQ(HandOf(1), std::vector<int>{130});
  EXPECT_EQ(DeckOfSide(1), (std::vector<int>{21, 130}));
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(StandbyTest, DecliningEveryFaceDownCardOf940DestroysNothing) {
  Card(120, 1, 0, 4, 1000, 1000, 940);
  Put(1, 1, 120);
  Put(2, 2, 21, true);
  Lay(2, 4, 60, true);
  Answer(forms::AnswerYes);
  // One No for each face-down card. The monster in slot 2 is offered before the card in magic/trap
  // slot 4, and refusing both ends the effect with no further question.
  Answer(forms::AnswerNo, 2);
  Standby(1);
  EXPECT_EQ(Boxes().at(1), "Confirmation|Destroy this card? (Opponent's Monster Slot 2)");
  EXPECT_EQ(Boxes().at(2), "Confirmation|Destroy this card? (Opponent's Magic/Trap Slot 4)");
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 21);
  EXPECT_EQ(core::MagicTrap(g, 2, 4).CardNumber, 60);
}

TEST_F(StandbyTest, LookingAtAnEmptyOpponentHandPaysAndShowsNothing) {
  Card(60, 3, 0, 0, 0, 0, 64, 400);
  Lay(1, 1, 60);
  Answer(forms::AnswerYes);
  Standby(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Confirmation|Would you like to pay 400 Life Points to look at a random card from your opponent's hand?"}));
  // The price does not depend on there being a card to see: 8000 - 400 = 7600, with DisplayCard
  // still 0.
  EXPECT_EQ(d.LifePoints[1], 7600);
  EXPECT_EQ(d.DisplayCard, 0);
}

TEST_F(StandbyTest, TheTopOfAFullOpponentDeckGoesToTheBottomWithinItsFortyPlaces) {
  Card(60, 3, 0, 0, 0, 0, 388, 100);
  Lay(1, 1, 60);
  DeckOf(2, 40, 101);
  // Two questions are answered in this run. The deck holds 101 to 140, so the expected order is
  // 102 to 140 followed by 101; the count must stay at 40 throughout the result.
  Answer(forms::AnswerYes, 2);
  Standby(1);
  std::vector<int> expected;
  for (int i = 2; i <= 40; ++i) expected.push_back(100 + i);
  expected.push_back(101);
  EXPECT_EQ(DeckOfSide(2), expected);
  EXPECT_EQ(d.LifePoints[1], 7900);
  // An empty deck: the payment stands and there is nothing to show or move.
  Deck(2, {});
  // A single Yes is enough here: the total of 3 boxes leaves one for this run after the two of the
  // first.
  Answer(forms::AnswerYes);
  Standby(1);
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(d.LifePoints[1], 7800);
}

TEST_F(StandbyTest, ACode164CardOnNoMonsterOfTheSideGivesNothing) {
  Card(60, 3, 0, 0, 0, 0, 164);
  Put(1, 1, 20);
  Lay(2, 1, 60).AttachedTo = 0;
  Put(2, 3, 20);
  // This value does name a real monster, but one of side 2. Side 1's standby must not count it,
  // even though side 1 has a monster of its own in slot 1.
  Lay(2, 2, 60).AttachedTo = 3;  // on the opponent's own monster 3
  Standby(1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(d.LifePoints[2], 8000);
}

TEST_F(StandbyTest, ARevivalQueueTakesTheHigherCopyAndDropsWhatCannotReturn) {
  Cemetery(1, {130, 21, 130});
  // Two revivals of card 130 are pending and two copies lie in the cemetery, so slots 1 and 2 fill
  // and card 21 is left alone.
  d.BattleRevival[1] = {2, 130};
  Standby(1);
  EXPECT_EQ(Boxes().at(0), "Special Summon|Your Monster is Special Summoned to the Field!");
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 130);
  EXPECT_EQ(core::Mon(g, 1, 1).Position, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 130);
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{21});
  EXPECT_EQ(d.BattleRevival[1].Pending, 0);
  // With five monsters every pending revival of the record is dropped.
  for (int s = 1; s <= 5; ++s) Put(2, s, 20);
  Cemetery(2, {131});
  // The other queue meets a full field: its count of 2 falls to 0 at once instead of waiting for a
  // free slot, and 131 stays in the cemetery.
  d.EffectRevival[2] = {2, 131};
  Standby(2);
  EXPECT_EQ(CemeteryOf(2), std::vector<int>{131});
  EXPECT_EQ(d.EffectRevival[2].Pending, 0);
}

TEST_F(StandbyTest, ACode390CardTurnedFaceUpPaysInTheSameStep) {
  Card(60, 3, 0, 0, 0, 0, 390, 250);
  // The question about face-down cards has to come before the life gain, or the 250 points would
  // be missed in this step.
  Lay(1, 2, 60, true);
  Answer(forms::AnswerYes);
  Standby(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Confirmation|You have a face-down Card 60. Would you like to activate it now?",
                         "Gain Life|You gain 250 Life Points!"}));
  EXPECT_EQ(core::MagicTrap(g, 2 - 1, 2).FaceDown, 0);
  EXPECT_EQ(d.LifePoints[1], 8250);
}

TEST_F(StandbyTest, TheExplosionDealsTheAttackTheMonsterHadBeforeItWasDestroyed) {
  Card(60, 3, 0, 0, 0, 0, 270);
  Put(1, 4, 20).Attack = 1300;
  // For a card on side 2, values above 6 point at side 1's monsters: 4 + 6 = 10 is slot 4.
  Lay(2, 1, 60, true).AttachedTo = 4 + 6;
  Standby(1);
  EXPECT_EQ(Boxes().at(0), "Effect|Your opponent's Card 60 explodes!");
  EXPECT_EQ(core::Mon(g, 1, 4).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 0);
  // The damage is the 1300 set on the slot, 8000 - 1300 = 6700, so the attack must be read before
  // the slot is emptied.
  EXPECT_EQ(d.LifePoints[1], 6700);
  // The effect belongs to side 2 during side 1's standby, so the acting side has to be back on the
  // turn's side afterwards.
  EXPECT_EQ(d.ActingSide, d.WhoseTurn);
}

TEST_F(StandbyTest, GrowthThatWouldLeaveSixteenBitsStopsAtTheLimit) {
  Card(120, 1, 0, 4, 1000, 1000, 377, 30000);
  // 30000 + 30000 = 60000 does not fit a signed 16-bit field; the sum is held at 32767 rather than
  // wrapping to a negative attack.
  Put(1, 1, 120).BaseAttack = 30000;
  Standby(1);
  EXPECT_EQ(core::Mon(g, 1, 1).BaseAttack, 32767);
}

}  // namespace
