// A targeted monster's own answers, guardians beside it, the hand card that
// cancels a discard, and the trap cards that become monsters.
#include <string>

#include "core/duel_fixture.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/duel_words.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using TargetedAnswersTest = DuelTest;

// The roll announced by the last die box.
int LastRoll(const std::vector<forms::BoxRecord>& boxes) {
  // Walks from the newest box back, because earlier calls in the same test leave their own die
  // boxes in the list. The character right after the fixed prefix is the roll, which works for
  // one-digit numbers.
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
    if (it->title == "Die Roll") return it->text[std::string("The roll is a ").size()] - '0';
  // Zero is no face of a die, so callers can read it as "no roll was announced".
  return 0;
}

TEST_F(TargetedAnswersTest, KindBoundAnswersCancelOnlyTheirKind) {
  struct Case {
    int16_t code;
    int16_t source;
    bool cancelled;
  };
  // Code 356 answers source kind 3 alone, 386 answers kind 2 alone, and 928 answers both but not
  // kind 1.
  const Case cases[] = {{356, 3, true}, {356, 2, false}, {386, 2, true}, {386, 3, false},
                        {928, 2, true}, {928, 3, true},  {928, 1, false}};
  for (const Case& c : cases) {
    Card(60, 1, 1, 4, 1000, 1000, c.code);
    Monster(2, 1, 60);
    // EffectSourceKind returns a reference into the game state, and the response reads it from
    // there, so it has to be set before the call.
    duel::EffectSourceKind(g) = c.source;
    EXPECT_EQ(duel::TargetedMonsterResponse(g, 2, 1), c.cancelled) << c.code << " / " << c.source;
  }
  Monster(2, 1, 60, true);
  EXPECT_FALSE(duel::TargetedMonsterResponse(g, 2, 1));  // face-down: no answer
}

TEST_F(TargetedAnswersTest, ADieMonsterCancelsExactlyOnItsNumbers) {
  Card(60, 1, 1, 4, 1000, 1000, 603);
  core::MonsterSlot& m = Monster(2, 1, 60);
  m.EffectParam2 = 1;
  m.EffectParam3 = 3;
  m.EffectParam4 = 6;
  // The expected result is worked out from the announced roll, so the test holds whatever number
  // comes up. Across the passes it ties the return value to the three numbers held in EffectParam2
  // to EffectParam4.
  for (int i = 0; i < 20; ++i) {
    t.ui().SetClock(1000.0 + i * 37.0);
    const bool cancelled = duel::TargetedMonsterResponse(g, 2, 1);
    const int roll = LastRoll(t.ui().Boxes());
    EXPECT_EQ(cancelled, roll == 1 || roll == 3 || roll == 6) << "roll " << roll;
  }
}

TEST_F(TargetedAnswersTest, AGuardianProtectsNamesHoldingItsTextInAnyCase) {
  Card(60, 1, 1, 4, 1000, 1000, 599);
  Card(61, 1, 0, 4, 1000, 1000, 0).Name = "Old DRAKE of the Hills";
  Card(62, 1, 0, 4, 1000, 1000, 0).Name = "Dra ke";
  core::MonsterSlot& guardian = Monster(1, 1, 60);
  // The lower-case text is found in "Old DRAKE of the Hills", but not in "Dra ke", where the space
  // breaks it.
  guardian.EffectTextParam = "drake";
  guardian.EffectParam2 = 1;
  guardian.EffectParam3 = 2;
  guardian.EffectParam4 = 3;
  Monster(1, 2, 62);
  EXPECT_FALSE(duel::TargetedMonsterResponse(g, 1, 2));
  EXPECT_EQ(LastRoll(t.ui().Boxes()), 0);  // announced, but no roll
  EXPECT_EQ(Boxes().back(), "Triggered Effect|Your Monster's effect is activated!");
  Monster(1, 2, 61);
  // The name matches now, so the guardian rolls, and its numbers 1, 2 and 3 cancel the effect.
  const bool cancelled = duel::TargetedMonsterResponse(g, 1, 2);
  const int roll = LastRoll(t.ui().Boxes());
  EXPECT_EQ(cancelled, roll >= 1 && roll <= 3);
}

TEST_F(TargetedAnswersTest, OnlyTheFirstNegatingHandCardIsOfferedAndItDrawsFirst) {
  Card(160, 2, 0, 0, 0, 0, 660, 2);
  Hand(1, {101, 160, 160});
  DeckOf(1, 5);
  // Code 83 is not one this card answers, so no question is shown; the single box counted below
  // comes from the first call with 90.
  EXPECT_FALSE(duel::HandCardNegation(g, 1, 83));
  // Refusing the first copy ends the offer: the second copy in the hand is not asked about, which
  // keeps the box count at 1.
  Answer(forms::AnswerNo);
  EXPECT_FALSE(duel::HandCardNegation(g, 1, 90));
  EXPECT_EQ(Boxes().size(), 1u);
  Answer(forms::AnswerYes);
  EXPECT_TRUE(duel::HandCardNegation(g, 1, 90));
  // Three cards plus the 2 drawn minus the one used leaves 4.
  EXPECT_EQ(d.HandCount[1], 4);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{160}));
  // No answer is queued for side 2, yet its card is used.
  Hand(2, {160});
  EXPECT_TRUE(duel::HandCardNegation(g, 2, 539));
}

TEST_F(TargetedAnswersTest, TrapMonstersAreOfferedWhileThereIsRoom) {
  Card(160, 3, 0, 4, 1200, 1200, 329);
  // Four of the five zones are taken, so the first trap card fills slot 5 and the second has
  // nowhere to go and stays set.
  for (int s = 1; s <= 4; ++s) Monster(1, s, 120);
  MagicTrap(1, 1, 160, true);
  MagicTrap(1, 2, 160, true);
  Answer(forms::AnswerYes, 2);  // the card, then attack position
  duel::OfferPhaseActivations(g, 1);
  EXPECT_EQ(core::Mon(g, 1, 5).CardNumber, 160);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 160);
  // Both queued answers were used up by the first card, so nothing is left over from a question
  // that was not asked.
  EXPECT_EQ(t.ui().PendingAnswers(), 0u);
}

}  // namespace
