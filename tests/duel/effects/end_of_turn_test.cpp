// The end of a turn and the set cards of the change of turn: the per-turn
// resets, the turns in play, the timed records, that nothing runs once the
// duel has ended, the attached cards' counts, the battle-triggered summons
// and the piece chains.
#include <vector>

#include "core/duel_fixture.h"
#include "duel/effects/turn_boundary.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Builds small duels by hand, runs the end of a turn or the change of turn on them, and checks the
// slots, piles, life points and message boxes that result. A test first describes its cards in the
// library, then places them, queues its answers to questions, and only then calls End or
// TurnChange. Library values must be final before Put, because Put copies two of them into the
// slot. Several calls within one test act on the same duel, so later expectations build on what
// earlier turns left behind. Side 1 is the player and side 2 the opponent.
class EndTurnTest : public DuelTest {
 protected:
  // Parameters 3 and 4 are copied from the library at the moment of placing, so a later change to
  // the library entry does not reach the slot. The returned reference is the live slot, which lets
  // a test set further marks on it directly.
  core::MonsterSlot& Put(int side, int slot, int card, bool faceDown = false, int16_t position = 0) {
    core::MonsterSlot& m = Monster(side, slot, card, faceDown, position);
    m.EffectParam3 = g.CardLibrary[card].EffectParam3;
    m.EffectParam4 = g.CardLibrary[card].EffectParam4;
    return m;
  }
  // The event scope stays open until the helper returns, so the whole end of turn runs inside it.
  void End(int16_t side) {
    forms::EventScope scope(g);
    duel::EndTurn(g, side);
  }
  void TurnChange(int16_t side) {
    forms::EventScope scope(g);
    duel::RunTurnChangeEffects(g, side);
  }
};

TEST_F(EndTurnTest, OnlyTheEndingSidesCardsCountATurnAndFaceDownMagicKeepsItsCount) {
  Card(60, 2, 0, 0, 0, 0, 0);    // a magic card
  Card(61, 3, 0, 0, 0, 0, 0);    // a trap card
  Card(62, 2, 0, 0, 0, 0, 258);  // counted by the standby step instead
  Put(1, 1, 20).TurnsInPlay = 2;
  Put(2, 1, 20).TurnsInPlay = 2;
  MagicTrap(1, 1, 60, true, 1);
  MagicTrap(1, 2, 61, true, 1);
  MagicTrap(1, 3, 62, false, 1);
  MagicTrap(1, 4, 60, false, 1);
  // The four placed cards all start at 1. The face-down magic card and the code 258 card stay at
  // 1, while the face-down trap and the ordinary face-up magic card reach 2.
  End(1);
  EXPECT_EQ(core::Mon(g, 1, 1).TurnsInPlay, 3);
  EXPECT_EQ(core::Mon(g, 2, 1).TurnsInPlay, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).TurnsInPlay, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).TurnsInPlay, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).TurnsInPlay, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 4).TurnsInPlay, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 5).TurnsInPlay, 0);  // an empty slot counts nothing
}

TEST_F(EndTurnTest, PerTurnMarksAreClearedOnBothSidesButAnEffect496MonsterKeepsItsBattleMarks) {
  Card(120, 1, 0, 4, 1000, 1000, 496);
  core::MonsterSlot& plain = Put(2, 2, 20);
  plain.AttackLock = 3;
  plain.AttackedSlot[4] = 1;
  plain.EnteredThisTurn = 1;
  plain.DirectAttackThisTurn = 1;
  core::MonsterSlot& keeper = Put(1, 1, 120, true);
  keeper.AttackLock = 1;
  keeper.AttackedSlot[2] = 1;
  MagicTrap(2, 2, 30).Guard = 1;
  // Side 1 ends its turn, yet the marks of side 2 must go as well, since the clearing is not
  // limited to the ending side.
  End(1);
  EXPECT_EQ(core::Mon(g, 2, 2).AttackLock, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).AttackedSlot[4], 0);
  EXPECT_EQ(core::Mon(g, 2, 2).EnteredThisTurn, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).DirectAttackThisTurn, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 2).Guard, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).AttackLock, 1);  // face down: not removed either
  EXPECT_EQ(core::Mon(g, 1, 1).AttackedSlot[2], 1);
}

TEST_F(EndTurnTest, AfterACountdownWinNoLaterStepRuns) {
  Card(120, 1, 0, 4, 1000, 1000, 484);  // a spirit monster
  Put(1, 1, 120);
  // One turn is left, so this end of turn takes the count to 0 and wins at once.
  d.CountdownEffect[1] = {609, 1};
  End(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|There are 0 turns left in your countdown.", "Effect|You win!"}));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 120);  // the spirit's return comes after the win
  EXPECT_EQ(HandOf(1), std::vector<int>{});
  EXPECT_TRUE(d.DuelEnded);
}

TEST_F(EndTurnTest, TheOpponentsCountdownWinsAtTheEndOfThePlayersTurn) {
  d.CountdownEffect[2] = {609, 1};
  End(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|There are 0 turns left in your opponent's countdown.",
                                               "Effect|Your opponent wins!"}));
  EXPECT_TRUE(d.DuelEnded);
}

TEST_F(EndTurnTest, ADrawDiscardEffectEndsWithTheNameOfItsCard) {
  Card(552, 2, 0, 0, 0, 0, 248).Name = "Test Sieve";
  // The threshold is 1500 with one turn left. The end of side 1's turn leaves that 1 alone; the
  // end of side 2's takes it to 0, which announces the end and clears the threshold.
  d.DrawDiscardEffect = {1500, 1};
  End(1);
  EXPECT_EQ(d.DrawDiscardEffect.TurnsLeft, 1);  // counted down on the opponent's turns only
  End(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End of Effect|The [Test Sieve] effect against your opponent has ended."}));
  EXPECT_EQ(d.DrawDiscardEffect.Threshold, 0);
}

TEST_F(EndTurnTest, ACode359CardOnNoMonsterStillLeavesAtItsCountAndDestroysNothing) {
  Card(60, 3, 0, 0, 0, 0, 359, 2, 1);
  MagicTrap(2, 3, 60).AttachedTo = 0;
  Put(1, 1, 20);
  End(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent's card's effect is activated!"}));
  EXPECT_EQ(HandOf(2), std::vector<int>{60});
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 20);
  // On a monster it destroys that monster at its count.
  MagicTrap(1, 1, 60).AttachedTo = 1 + 6;
  // The slot's own count of 1 runs out at the next end of turn. The attachment value 1 + 6 = 7
  // names monster slot 1 of side 2, where card 21 is placed next.
  core::MagicTrap(g, 1, 1).EffectParam2 = 1;
  Put(2, 1, 21);
  End(2);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(HandOf(1), std::vector<int>{60});
}

TEST_F(EndTurnTest, TheComputerGivesAMonsterAwayOnlyWhileItHasClearlyMore) {
  Card(120, 1, 0, 4, 1000, 1000, 273, 0, 300);
  Put(2, 1, 120, true);
  Put(2, 2, 20);
  Put(2, 3, 20);
  // Having more monsters is not enough: 3 against 0 gives nothing away, while 3 against 1 below
  // does.
  End(2);  // the player has no monster
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 120);
  Put(1, 1, 21);
  End(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent gives control of the monster to you!"}));
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  // Card 21 holds slot 1, so the monster arrives in slot 2.
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 120);
  EXPECT_EQ(core::Mon(g, 1, 2).Owner, 0);
  // 8000 less a single 300, although side 2 has ended two turns.
  EXPECT_EQ(d.LifePoints[2], 7700);
}

TEST_F(EndTurnTest, ABattleSummonWhoseCardIsNowhereLeavesTheMonsterInTheCemetery) {
  Card(120, 1, 0, 4, 1000, 1000, 835, 0, 0, 1);
  // This must come before Put, which carries the 140 into the slot as the card to summon.
  g.CardLibrary[120].EffectParam4 = 140;
  Put(1, 1, 120);
  Answer(forms::AnswerYes);
  End(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|Activate this card's effect?",
                                               "Can't|You have no legal cards in your deck."}));
  // The failed summon does not bring the monster back: it is already in the cemetery.
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{120});
  // The opponent's monster summons the hand copy without a question.
  Put(2, 1, 120);
  Hand(2, {140});
  // With a copy in both places, the one in the hand is used and the one in the deck stays.
  Deck(2, {140});
  End(1);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 140);
  EXPECT_EQ(HandOf(2), std::vector<int>{});
  EXPECT_EQ(DeckOfSide(2), std::vector<int>{140});
  EXPECT_EQ(Boxes().at(3), "Effect|Your opponent Special Summons this Monster from his or her hand.");
}

TEST_F(EndTurnTest, AFaceUp62CardAnywhereStopsEveryTurnChangeCard) {
  Card(60, 3, 0, 0, 0, 0, 67, 300);
  Card(120, 1, 0, 4, 1000, 1000, 62);
  MagicTrap(1, 1, 60, true, 1);
  Put(2, 5, 120);
  TurnChange(1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EndTurnTest, ASetLifeCardGainsForEveryMonsterAndLeaves) {
  Card(60, 3, 0, 0, 0, 0, 67, 300);
  MagicTrap(1, 1, 60, true, 0);
  Put(1, 1, 20);
  Put(2, 1, 20);
  TurnChange(2);  // set during this turn: not yet offered
  EXPECT_TRUE(Boxes().empty());
  // Stands in for a turn gone by: at 0 the card was not offered, at 1 it is.
  core::MagicTrap(g, 1, 1).TurnsInPlay = 1;
  Answer(forms::AnswerYes);
  TurnChange(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|You have a Card 60 placed.  Would you like to activate it now?",
                                               "Life Gain|You gain 300 Life Points!", "Life Gain|You gain 300 Life Points!"}));
  // Monsters on both sides count, so two of them give 8000 + 2 * 300 = 8600, with one box for each
  // gain.
  EXPECT_EQ(d.LifePoints[1], 8600);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
}

TEST_F(EndTurnTest, APieceRefusedFromTheHandComesFromTheDeckAndFivePiecesWin) {
  Card(60, 3, 0, 0, 0, 0, 327);
  // Cards 61 to 64 carry the piece numbers 1 to 4. The first three are placed below, so only card
  // 64 is still wanted.
  for (int k = 1; k <= 4; ++k) Card(60 + k, 3, 0, 0, 0, 0, 328, static_cast<int16_t>(k));
  MagicTrap(1, 1, 60);
  MagicTrap(1, 2, 61);
  MagicTrap(1, 3, 62);
  MagicTrap(1, 4, 63);
  Hand(1, {64});
  Deck(1, {21, 64});
  Answer(forms::AnswerNo);
  TurnChange(2);
  EXPECT_EQ(Boxes().at(0), "Effect|Your card is activated!");
  EXPECT_EQ(Boxes().at(1), "Confirmation|Would you like to play this card from your hand?");
  EXPECT_EQ(Boxes().at(2), "Card Effect|Card 64 was played from your deck!");
  EXPECT_EQ(core::MagicTrap(g, 1, 5).CardNumber, 64);
  // The refused copy stays in the hand, and the deck's copy fills the last free slot.
  EXPECT_EQ(HandOf(1), std::vector<int>{64});
  EXPECT_EQ(DeckOfSide(1), std::vector<int>{21});
  EXPECT_TRUE(d.DuelEnded);
}

TEST_F(EndTurnTest, ThreeSummonChainCardsGoToTheCemeteryBeforeTheMissingTargetIsRefused) {
  Card(60, 3, 0, 0, 0, 0, 820, 0, 0, 150);
  Card(61, 3, 0, 0, 0, 0, 817, 1);
  Card(62, 3, 0, 0, 0, 0, 817, 2);
  // Put copies parameters for monsters only, so this slot is given its parameter 3 by hand.
  MagicTrap(1, 1, 60).EffectParam3 = 150;
  MagicTrap(1, 2, 61);
  Hand(1, {62});
  Answer(forms::AnswerYes);
  TurnChange(2);
  EXPECT_EQ(Boxes().back(), "Can't|You have no legal cards in your hand or deck.");
  // Card 62 came from the hand and is spent with the two placed cards, and the refusal returns
  // none of them.
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{60, 61, 62}));
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(core::MagicTrap(g, 1, s).CardNumber, 0);
}

}  // namespace
