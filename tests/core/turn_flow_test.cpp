// The turn: the player's phase steps, the hand limit, the must-attack
// refusal, the extra turn, both draw phases and the turn start.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using TurnFlowTest = DuelTest;

// The panel shows "Main Phase" for phases 3 and 5 alike; only the dialogue text tells them apart.
// The button names the phase that the next click leads to.
TEST_F(TurnFlowTest, EachDoneStepsOnePhaseAndShowsIt) {
  auto& battle = ShowBattleForm();
  struct Step {
    int16_t from, to;
    const char *dialogue, *panel, *done;
  } steps[] = {
      {1, 2, "Standby Phase", "Standby Phase", "Go to Main Phase"},
      {2, 3, "Main Phase 1", "Main Phase", "Go to Battle Phase"},
      {3, 4, "Battle Phase", "Battle Phase", "Go to Main Phase"},
      {4, 5, "Main Phase 2", "Main Phase", "Go to End Phase"},
      {5, 6, "End Phase", "End Phase", "End Your Turn"},
  };
  // The phase is set once, so each row starts where the step before it ended, and the rows must
  // stay in order.
  d.PlayerPhase = 1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.from);
    // An effect still waiting for a target must not survive a phase change, or a click in the next
    // phase would complete it. The 99 stands for such a leftover.
    g.Targeting.PendingEffect = 99;
    core::AdvancePhase(g);
    EXPECT_EQ(d.PlayerPhase, s.to);
    EXPECT_EQ(g.Targeting.PendingEffect, 0);
    EXPECT_EQ(battle.C("DialogueBox").text, s.dialogue);
    EXPECT_EQ(battle.C("CurrentPhasePanel").caption, s.panel);
    EXPECT_EQ(battle.C("DoneButton").caption, s.done);
  }
}

// Without this card, phase 1 leads to 2. With it the phase goes straight from 1 to 3.
TEST_F(TurnFlowTest, AFaceUpEffect163CardSkipsFromDrawToMainPhase) {
  Card(63, 2, 6, 0, 0, 0, 163);
  MagicTrap(1, 2, 63);
  d.PlayerPhase = 1;
  core::AdvancePhase(g);
  EXPECT_EQ(d.PlayerPhase, 3);
}

TEST_F(TurnFlowTest, TheBattlePhaseIsSkippedBySkipBattleCountOrTheOpponentsEffect28Card) {
  // Each skipped battle phase uses up one count, so 2 becomes 1 and the phase goes from 3 to 5.
  // BattleSide is set to the player even though no battle takes place.
  d.SkipBattleCount[1] = 2;
  d.PlayerPhase = 3;
  core::AdvancePhase(g);
  EXPECT_EQ(d.PlayerPhase, 5);
  EXPECT_EQ(d.SkipBattleCount[1], 1);
  EXPECT_EQ(d.BattleSide, 1);

  // The remaining count of 1 is left over from the first half. The opponent's card causes this
  // skip, so the count is not spent and still holds for a later turn.
  Card(28, 2, 6, 0, 0, 0, 28);
  MagicTrap(2, 4, 28);
  d.PlayerPhase = 3;
  core::AdvancePhase(g);
  EXPECT_EQ(d.PlayerPhase, 5);
  EXPECT_EQ(d.SkipBattleCount[1], 1);  // not touched
}

// The refusal leaves both the phase and ForcedAttackPending as they were, so the player can attack
// and click again. The duty lasts while a monster able to attack has AttackLock 0, and it is
// cleared only when the phase is really left.
TEST_F(TurnFlowTest, TheMustAttackRuleRefusesToLeaveTheBattlePhase) {
  Monster(1, 1, 120);
  d.PlayerPhase = 4;
  d.ForcedAttackPending = -1;
  core::AdvancePhase(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|You must attack with the remainder of your Monsters."}));
  EXPECT_EQ(d.PlayerPhase, 4);
  EXPECT_EQ(d.ForcedAttackPending, -1);
  core::Mon(g, 1, 1).AttackLock = 1;  // it has attacked
  core::AdvancePhase(g);
  EXPECT_EQ(d.PlayerPhase, 5);
  EXPECT_EQ(d.ForcedAttackPending, 0);
}

TEST_F(TurnFlowTest, TheEndPhaseCutsTheHandToSixThroughTheDiscardDialog) {
  auto& dialog = UseDiscardDialog();
  Hand(1, {101, 102, 103, 104, 105, 106, 107, 108, 109});
  // Both sides need a deck, because advancing from phase 6 also plays the opponent's whole turn
  // and the player's next draw.
  DeckOf(1, 10, 200);
  DeckOf(2, 10, 250);
  d.PlayerPhase = 6;
  core::AdvancePhase(g);
  // Nine cards against a limit of six make three discards, and the dialog opens once for each. The
  // first three cards of the hand go, in hand order.
  EXPECT_EQ(dialog.shown, 3);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{101, 102, 103}));
  // The hand held six when the turn passed; the opponent's turn then handed it back with a draw.
  EXPECT_EQ(HandOf(1), (std::vector<int>{104, 105, 106, 107, 108, 109, 200}));
  EXPECT_EQ(d.TurnCount[1], 1);
  EXPECT_EQ(d.DiscardsRemaining, 0);
}

// The hand is the same nine cards as in the test before, but nothing is discarded when the turn
// passes.
TEST_F(TurnFlowTest, AFaceUpEffect99CardLiftsTheHandLimit) {
  UseDiscardDialog();
  Card(99, 2, 6, 0, 0, 0, 99);
  MagicTrap(1, 1, 99);
  Hand(1, {101, 102, 103, 104, 105, 106, 107, 108, 109});
  DeckOf(1, 10, 200);
  DeckOf(2, 10, 250);
  d.PlayerPhase = 6;
  core::AdvancePhase(g);
  EXPECT_TRUE(CemeteryOf(1).empty());
}

// AdvancePhase returns only after the opponent's turn is over and the player has drawn again.
// State read after the call therefore belongs to the player's next turn, phase 1, with one card
// drawn and one turn counted for each side.
TEST_F(TurnFlowTest, TheHandOverRunsTheOpponentsTurnInsideTheClick) {
  // The opponent draws only magic cards without an effect, so its turn plays nothing.
  for (int n = 250; n < 260; ++n) Card(n, 2, 0, 0, 0, 0, 0);
  DeckOf(1, 10, 200);
  DeckOf(2, 10, 250);
  d.PlayerPhase = 6;
  core::AdvancePhase(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"End of Turn|It's your opponent's turn.",
                                               "End of Turn|End of your opponent's turn.",
                                               "Beginning of Turn|Your Turn."}));
  EXPECT_EQ(d.HandCount[2], 1);
  EXPECT_EQ(d.HandCount[1], 1);
  EXPECT_EQ(d.PlayerPhase, 1);
  EXPECT_EQ(d.WhoseTurn, 1);
  EXPECT_EQ(d.TurnCount[1], 1);
  EXPECT_EQ(d.TurnCount[2], 1);
}

// The field card is used up: it leaves the field for the cemetery of its owner, side 2, although
// side 1 gets the turn. The single message shows that the opponent's turn is not played in
// between.
TEST_F(TurnFlowTest, AnExtraTurnFieldCardGivesThePlayerAnotherTurn) {
  Card(96, 2, 11, 0, 0, 0, 196);
  Card(26, 2, 6, 0, 0, 0, 126);
  d.FieldCardSlot.CardNumber = 96;
  d.FieldCardSlot.Owner = 2;  // whoever owns it
  MagicTrap(1, 3, 26);
  DeckOf(1, 10, 200);
  d.PlayerPhase = 6;
  core::AdvancePhase(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|You take an additional turn."}));
  EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{96}));
  EXPECT_EQ(d.TurnCount[1], 1);
  EXPECT_EQ(d.PlayerPhase, 1);
  EXPECT_EQ(HandOf(1), (std::vector<int>{200, 201}));  // one card plus one for the effect-126 card
}

// A skip spends its count, 1 to 0, and leaves the player in phase 2 instead of 1. The opponent's
// draw phase keeps its own count, under index 2.
TEST_F(TurnFlowTest, ASkippedDrawPhaseDrawsNothingAndStandsInStandby) {
  d.SkipDrawCount[1] = 1;
  DeckOf(1, 5);
  core::StartPlayerDrawPhase(g);
  EXPECT_EQ(d.HandCount[1], 0);
  EXPECT_EQ(d.SkipDrawCount[1], 0);
  EXPECT_EQ(d.PlayerPhase, 2);

  d.SkipDrawCount[2] = 1;
  DeckOf(2, 5);
  core::StartOpponentDrawPhase(g);
  EXPECT_EQ(d.HandCount[2], 0);
  EXPECT_EQ(d.SkipDrawCount[2], 0);
}

TEST_F(TurnFlowTest, DeckSearchesReplaceDrawsUntilOneIsDeclined) {
  Card(86, 1, 1, 4, 1000, 1000, 386, 4, 6);
  Card(26, 2, 6, 0, 0, 0, 126);
  Card(150, 1, 0, 3, 500, 500, 0);
  // The search looks for a monster that fits the 4 and 6 of card 86. Card 150 has level 3 and now
  // type 6, so it fits.
  g.CardLibrary[150].SubType = 6;
  Monster(1, 1, 86);
  Monster(1, 2, 86);
  MagicTrap(1, 1, 26);
  // Two cards are due: the normal draw and one for effect 126. The first monster's search takes
  // 150 in place of one, and the second monster is declined, so the other is drawn. Four cards in
  // the deck become two, and the count of copies shows that 150 was moved, not duplicated.
  Deck(1, {101, 150, 102, 103});
  // First monster: yes, the first legal card: yes. Second monster: no.
  Answer(forms::AnswerYes, 2);
  Answer(forms::AnswerNo);
  core::StartPlayerDrawPhase(g);
  EXPECT_EQ(HandOf(1).size(), 2u);
  EXPECT_EQ(HandOf(1)[0], 150);
  EXPECT_EQ(d.DeckCount[1], 2);
  EXPECT_EQ(Copies(150), 1);
}

// Both hands go at the start of a single turn, whichever side it belongs to, with the message for
// side 2 first. Scheduled must return to 0 so that the discard happens once.
TEST_F(TurnFlowTest, WholeHandDiscardsAtTheTurnStartEmptyBothHands) {
  Hand(1, {101, 102});
  Hand(2, {201});
  d.HandDiscardEffect[1] = {1, 150};
  d.HandDiscardEffect[2] = {1, 151};
  core::BeginTurn(g, 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent discards his or her hand!",
                                              "Effect|You discard your hand!"}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{101, 102}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{201}));
  EXPECT_EQ(d.HandDiscardEffect[1].Scheduled + d.HandDiscardEffect[2].Scheduled, 0);
  EXPECT_EQ(d.WhoseTurn, 2);
  EXPECT_EQ(d.ActingSide, 2);
}

TEST_F(TurnFlowTest, TurnStartClearsThePerTurnMarks) {
  core::MonsterSlot& own = Monster(2, 1, 120);
  own.TurnMark = own.ActedThisTurn = own.AttackLock = 1;
  own.TurnAttackModifier = 300;
  core::MonsterSlot& kept = Monster(2, 2, 121);
  // The code is written into the slot while card 121 in the library is left alone, so the
  // exemption of effect 107 from the clearing follows the slot.
  kept.EffectCode = 107;
  kept.TurnMark = 1;
  // The two marks on the other side part ways here: AttackLock is cleared for both sides at every
  // turn start, but TurnMark only for the side that begins.
  core::MonsterSlot& other = Monster(1, 1, 122);
  other.TurnMark = other.AttackLock = 1;
  d.NormalSummonDone[2] = 1;
  d.HighestDestroyedLevel[1] = 4;
  core::BeginTurn(g, 2);
  EXPECT_EQ(own.TurnMark + own.ActedThisTurn + own.AttackLock + own.TurnAttackModifier, 0);
  EXPECT_EQ(kept.TurnMark, 1);
  EXPECT_EQ(other.TurnMark, 1);  // only the side whose turn begins
  EXPECT_EQ(other.AttackLock, 0);
  EXPECT_EQ(d.NormalSummonDone[2], 0);
  EXPECT_EQ(d.HighestDestroyedLevel[1], 0);
}

// The number picks the message: 3 for a full magic/trap zone, 4 for a card played outside the main
// phase.
TEST_F(TurnFlowTest, PlayLimitMessages) {
  core::ShowPlayLimitMessage(g, 3);
  core::ShowPlayLimitMessage(g, 4);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|You already have five Magic/Traps in play.",
                                              "Can't|You can only play cards during the main phase."}));
}

}  // namespace
