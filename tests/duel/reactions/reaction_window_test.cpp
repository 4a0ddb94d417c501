// The reaction window: the answering cards of both sides, their costs and
// conditions, chained answers and the flag they leave.
#include "core/duel_fixture.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class ReactionWindowTest : public DuelTest {
 protected:
  // The last figure of cards 134, 138 and 188 is their life point cost. Cards 187, 301 and 302
  // have none, because they are paid with half the life points, a monster or a card from the hand.
  void SetUp() override {
    DuelTest::SetUp();
    Card(134, 3, 13, 0, 0, 0, 134, 1000);
    Card(138, 3, 13, 0, 0, 0, 138, 500);
    Card(162, 3, 13, 0, 0, 0, 162);
    Card(187, 3, 13, 0, 0, 0, 187);
    Card(188, 3, 13, 0, 0, 0, 188, 1000);
    Card(301, 3, 13, 0, 0, 0, 301);
    Card(302, 3, 13, 0, 0, 0, 302);
    Card(60, 1, 0, 4, 1500, 1000, 0);
    Card(61, 1, 0, 4, 1000, 1000, 0);
    ShowBattleForm();
  }
};

TEST_F(ReactionWindowTest, TheOpponentsSummonAnswerAndThePlayersChainedAnswer) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "the player cancels the answer" : "the answer stands");
    // The monster, the cemetery, both life totals and both trap cards are put back at the start of
    // a pass, since the first outcome changes them.
    core::ClearMonsterSlot(g, 1, 6);
    Cemetery(1, {});
    d.LifePoints[2] = 8000;
    d.LifePoints[1] = 8000;
    MagicTrap(2, 2, 188, true);
    MagicTrap(1, 4, 138, true);
    Answer(yes ? forms::AnswerYes : forms::AnswerNo);
    // Boxes holds everything shown since the test began, so the second pass has to look from this
    // position on.
    const size_t before = Boxes().size();
    // The window is not called directly here: putting the monster into play with a summon kind
    // opens it.
    core::PutMonsterIntoPlay(g, 1, 60, 0, 0, 1, 0, 1);
    const std::vector<std::string> all = Boxes();
    // An assertion rather than an expectation, because the next lines index two boxes past the old
    // end.
    ASSERT_GE(all.size(), before + 2);
    EXPECT_EQ(all[before], "Trap Card|Your opponent activates a Card 188!");
    EXPECT_EQ(all[before + 1], "Confirmation|You have a Card 138 placed. Would you like to activate it now?");
    // The opponent pays its 1000 in both passes; having its answer cancelled does not return the
    // cost or the card.
    EXPECT_EQ(d.LifePoints[2], 7000);
    EXPECT_EQ(core::MagicTrap(g, 2, 2).CardNumber, 0);
    if (yes) {
      // The 138 cancels the 188, so the summon stands and the flag is clear. The player pays 500
      // for it.
      EXPECT_EQ(d.NegatedFlag, 0);
      EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 60);
      EXPECT_EQ(d.LifePoints[1], 7500);
      EXPECT_EQ(core::MagicTrap(g, 1, 4).CardNumber, 0);
    } else {
      // With the answer standing, the summoned monster goes to the cemetery, and the refused 138
      // keeps its slot and costs nothing.
      EXPECT_EQ(d.NegatedFlag, 1);
      EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
      EXPECT_EQ(CemeteryOf(1), (std::vector<int>{60}));
      EXPECT_EQ(core::MagicTrap(g, 1, 4).CardNumber, 138);
    }
  }
}

TEST_F(ReactionWindowTest, ASummonKindOfZeroMeetsNoAnswer) {
  MagicTrap(2, 1, 188, true);
  duel::ReactionWindow(g, 2, 1, 0);
  EXPECT_EQ(d.NegatedFlag, 0);
  // The event kind is stored even when no card answers, so the value is there for later checks.
  EXPECT_EQ(duel::EffectSourceKind(g), 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ReactionWindowTest, TheOpponentPaysALifePointCostOnlyWhileItHasMore) {
  struct Case {
    int card;
    int16_t eventKind;
    int16_t life;
    bool used;
    int16_t after;
  };
  // A fixed cost must be less than the life points, so 1000 at exactly 1000 is refused and 1001
  // leaves 1. The half cost of 187 has no such limit: at 1 it takes nothing, and at 8001 it takes
  // 4000 and leaves 4001.
  const Case cases[] = {
      {134, 2, 1000, false, 1000}, {134, 2, 1001, true, 1},   {138, 3, 500, false, 500},
      {138, 3, 501, true, 1},      {188, 1, 1000, false, 1000}, {188, 1, 1001, true, 1},
      {187, 3, 1, true, 1},        {187, 3, 8001, true, 4001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.card) + " at " + std::to_string(c.life));
    MagicTrap(2, 1, c.card, true);
    d.LifePoints[2] = c.life;
    // Nothing in the loop resets the flag, so the window must clear it itself; otherwise the
    // unused 138 at 500 would still show the 1 left by the case before.
    duel::ReactionWindow(g, 2, c.eventKind, 1);
    EXPECT_EQ(d.NegatedFlag, c.used ? 1 : 0);
    EXPECT_EQ(d.LifePoints[2], c.after);
    EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, c.used ? 0 : c.card);
  }
}

TEST_F(ReactionWindowTest, AFaceUpEffect162CardCancelsEveryMagicCardWithoutAQuestion) {
  MagicTrap(1, 1, 134, true);
  MagicTrap(2, 3, 162);
  // The set card of a lower slot number is still offered first.
  Answer(forms::AnswerNo);
  duel::ReactionWindow(g, 1, 2, 0);
  EXPECT_EQ(d.NegatedFlag, 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|You have a Card 134 placed. Would you like to activate it now?"}));
  // Seen from side 2, the face-up 162 again sets the flag, and no second box follows.
  duel::ReactionWindow(g, 2, 2, 0);
  EXPECT_EQ(d.NegatedFlag, 1);
  EXPECT_EQ(duel::EffectSourceKind(g), 2);
}

TEST_F(ReactionWindowTest, ThePlayersHalfCostAnsweringASummonIsPaidOnlyWhenItStands) {
  MagicTrap(1, 1, 187, true);
  MagicTrap(2, 1, 138, true);
  d.LifePoints[2] = 8000;
  Answer(forms::AnswerYes);
  duel::ReactionWindow(g, 1, 1, 1);
  // The opponent's 138 cancels the answer: the player pays nothing.
  EXPECT_EQ(d.NegatedFlag, 0);
  // The player's half is taken after the chained window, so a cancelled 187 costs no life points,
  // though the card itself is spent. The opponent has paid 500 for its 138.
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(d.LifePoints[2], 7500);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
  MagicTrap(1, 1, 187, true);
  Answer(forms::AnswerYes);
  // The opponent's 138 is used up by now, so the answer stands and half of 8000 is paid.
  duel::ReactionWindow(g, 1, 2, 0);
  EXPECT_EQ(d.NegatedFlag, 1);
  EXPECT_EQ(d.LifePoints[1], 4000);
}

TEST_F(ReactionWindowTest, ACancelledAnswerLetsALaterCardAnswer) {
  MagicTrap(1, 1, 188, true);
  MagicTrap(1, 2, 188, true);
  MagicTrap(2, 1, 138, true);
  Answer(forms::AnswerYes, 2);
  // The first 188 is cancelled by the 138, but the window goes on to slot 2 instead of ending
  // there.
  duel::ReactionWindow(g, 1, 1, 1);
  EXPECT_EQ(d.NegatedFlag, 1);
  // Both cards cost 1000, the cancelled one included, which gives 8000 - 2000 = 6000.
  EXPECT_EQ(d.LifePoints[1], 6000);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 0);
}

TEST_F(ReactionWindowTest, TheOpponentsDiscardAnswerTakesItsLastMonsterCard) {
  Card(20, 2, 4, 0, 0, 0, 0);
  MagicTrap(2, 1, 302, true);
  // Cards 60 and 61 are the monsters; the search runs from the end, so 61 is discarded although
  // another card stands behind it.
  Hand(2, {60, 20, 61, 20});
  duel::ReactionWindow(g, 2, 2, 0);
  EXPECT_EQ(d.NegatedFlag, 1);
  EXPECT_EQ(HandOf(2), (std::vector<int>{60, 20, 20}));
  // The order shows that the answering card goes to the cemetery before the card it costs.
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{302, 61}));
  // Without a monster card, the last card.
  MagicTrap(2, 1, 302, true);
  Hand(2, {20, 188});
  duel::ReactionWindow(g, 2, 2, 0);
  EXPECT_EQ(HandOf(2), (std::vector<int>{20}));
  // An empty hand: not used.
  MagicTrap(2, 1, 302, true);
  Hand(2, {});
  duel::ReactionWindow(g, 2, 2, 0);
  EXPECT_EQ(d.NegatedFlag, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 302);
}

TEST_F(ReactionWindowTest, TheSacrificeAnswerWithOnlyBlockedZonesEndsWithoutEffect) {
  // The opponent's face-up effect-852 monster blocks two of the player's
  // zones: they count as occupied though no monster stands there.
  Card(852, 1, 1, 4, 1000, 1000, 852, 2);
  Monster(2, 1, 852);
  MagicTrap(1, 1, 301, true);
  // Makes sure that the blocked zones really are counted, since this case depends on a count above
  // zero with no monster to give up.
  ASSERT_EQ(core::CountMonsters(g, 1), 2);
  Answer(forms::AnswerYes);
  duel::ReactionWindow(g, 1, 1, 1);
  EXPECT_EQ(d.NegatedFlag, 0);
  // The card has been turned face up by the yes, but it stays in its slot and the summon is not
  // negated.
  EXPECT_EQ(core::MagicTrap(g, 1, 1).FaceDown, 0);
  // With a monster: it is given up for the answer.
  Monster(1, 2, 61);
  MagicTrap(1, 1, 301, true);
  Answer(forms::AnswerYes, 2);
  // The blocking monster is still in play, so the answer has to find the real monster in slot 2
  // among zones that merely count as occupied.
  duel::ReactionWindow(g, 1, 1, 1);
  EXPECT_EQ(d.NegatedFlag, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
}

TEST_F(ReactionWindowTest, MagicPowersUpEffect358MonstersOfBothSides) {
  Card(358, 1, 1, 4, 1000, 1000, 358, 0, 300);
  Monster(1, 1, 358);
  Monster(2, 2, 358);
  Monster(2, 3, 358, true);
  // The event is a magic card and no card answers it, yet the power-up still happens, for face-up
  // monsters on either side whichever side is asked.
  duel::ReactionWindow(g, 2, 2, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).TurnAttackModifier, 300);
  EXPECT_EQ(core::Mon(g, 2, 2).TurnAttackModifier, 300);
  EXPECT_EQ(core::Mon(g, 2, 3).TurnAttackModifier, 0);
  // 32700 + 300 = 33000 does not fit in 16 bits; the modifier must stop at 32767, as wrapping
  // round would turn the bonus into a large loss.
  core::Mon(g, 1, 1).TurnAttackModifier = 32700;
  duel::PowerUpOnMagic(g);
  EXPECT_EQ(core::Mon(g, 1, 1).TurnAttackModifier, 32767);
}

}  // namespace
