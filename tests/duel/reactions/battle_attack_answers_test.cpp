// The defending side's set cards answering a declared attack.
#include "core/duel_fixture.h"
#include "duel/reactions/attack_answers.h"
#include "duel/removal/duel_words.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Each test sets up an attack and lets the defending side answer. PlayerSetCardResponses asks side
// 1 card by card, while OpponentSetTrapResponses plays for side 2 without asking. Both report
// through AttackContinues, 1 while the attack goes on and 0 once it is stopped, and through
// target, passed by reference and rewritten when the attack moves to another monster.
class AttackAnswersTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    duel::AttackContinues(g) = 1;
    Card(116, 3, 0, 0, 0, 0, 116);
    Card(194, 3, 0, 0, 0, 0, 194);
    Card(178, 3, 0, 0, 0, 0, 178);
    Card(615, 3, 0, 0, 0, 0, 615);
    Card(111, 3, 0, 0, 0, 0, 111);
    Card(137, 3, 0, 0, 0, 0, 137);
    Card(255, 3, 0, 0, 0, 0, 255);
    // The extra value 122 names the monster this card moves an attack onto.
    Card(217, 3, 0, 0, 0, 0, 217, 122);
    Card(912, 3, 0, 0, 0, 0, 912);
    Card(60, 1, 0, 4, 1800, 1000, 0);
    Card(61, 1, 0, 4, 1500, 1700, 0);
    Card(122, 1, 0, 4, 900, 900, 0);
  }
  std::string Question(int card) {
    return "Confirmation|You have a Set [Card " + std::to_string(card) + "].  Would you like to activate it now?";
  }
};

TEST_F(AttackAnswersTest, DecliningEveryCardLeavesTheAttackAsItWas) {
  Monster(2, 1, 60);
  Monster(1, 2, 61);
  MagicTrap(1, 1, 116, true);
  MagicTrap(1, 2, 615, true);
  Answer(forms::AnswerNo, 2);
  int16_t target = 2;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  EXPECT_EQ(duel::AttackContinues(g), 1);
  EXPECT_EQ(target, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 116);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 615);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{Question(116), Question(615)}));
}

// Card 116 stops the attack, so 194, which needs a running one, is passed over without a question.
// Card 178 does not need it and is still offered, hence two answers for three cards.
TEST_F(AttackAnswersTest, AStoppedAttackHidesTheCardsThatNeedItButNotTheOthers) {
  Monster(2, 1, 60);
  MagicTrap(1, 1, 116, true);
  MagicTrap(1, 2, 194, true);
  MagicTrap(1, 3, 178, true);
  Answer(forms::AnswerYes, 2);
  int16_t target = 0;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  EXPECT_EQ(duel::AttackContinues(g), 0);
  EXPECT_EQ(d.OpponentPhase, 5);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{Question(116), Question(178)}));
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 194);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).FaceDown, 0);
  // The card stays on the field, face up, tied to the attacker: 6 plus slot 1 gives 7.
  EXPECT_EQ(core::MagicTrap(g, 1, 3).AttachedTo, 7);
}

TEST_F(AttackAnswersTest, TheOpponentUsesOneAttackEndingCardPerAttack) {
  Monster(1, 1, 60);
  MagicTrap(2, 1, 615, true);
  MagicTrap(2, 2, 194, true);
  int16_t target = 0;
  duel::OpponentSetTrapResponses(g, 1, 1, target);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{60}));
  EXPECT_EQ(core::MagicTrap(g, 2, 2).CardNumber, 194);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(d.ActingSide, d.WhoseTurn);
  // In the other order the damage card stops the attack and the destroying card is skipped.
  Monster(1, 1, 60);
  MagicTrap(2, 1, 194, true);
  MagicTrap(2, 2, 615, true);
  duel::AttackContinues(g) = 1;
  duel::OpponentSetTrapResponses(g, 1, 1, target);
  // The damage equals the attacker's 1800 attack: 8000 - 1800 = 6200.
  EXPECT_EQ(d.LifePoints[1], 6200);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 60);
  EXPECT_EQ(core::MagicTrap(g, 2, 2).CardNumber, 615);
}

// Slots 2 and 3 tie at 1800, above the 1500 in slot 1. Slot 3 declared the attack, so it falls and
// slot 2 stays, although slot 2 comes first.
TEST_F(AttackAnswersTest, TheStrongestAttackerFallsAndTheAttackerWinsATie) {
  Monster(2, 1, 61);
  Monster(2, 2, 60);
  Card(62, 1, 0, 4, 1800, 1000, 0);
  Monster(2, 3, 62);
  MagicTrap(1, 1, 111, true);
  Answer(forms::AnswerYes);
  int16_t target = 0;
  duel::PlayerSetCardResponses(g, 2, 3, target);
  EXPECT_EQ(core::Mon(g, 2, 3).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 60);
  EXPECT_EQ(Boxes().back(), "Effect|Your opponent's Monster is destroyed!");
}

// Both fighters belong to side 2, so side 2 loses the difference whichever of them falls: 300 for
// 1800 against 1500 either way round. Against a defence position a failed attack costs 1700 - 1500
// = 200 and destroys nothing, while a won one, 1800 against 900, costs nothing. The declared
// attack on side 1 ends in each case.
TEST_F(AttackAnswersTest, TheAttackTurnsOntoAnotherMonsterOfTheAttackingSide) {
  struct Case {
    int16_t position;
    int attackerCard;
    int pickedCard;
    bool attackerGone;
    bool pickedGone;
    int16_t lifeLost;
  };
  const Case cases[] = {
      {0, 60, 61, false, true, 300},  // 1800 against 1500 in attack position
      {0, 61, 60, true, false, 300},
      {0, 60, 60, true, true, 0},
      {1, 61, 61, false, false, 200},  // 1500 against a defence of 1700
      {1, 60, 122, false, true, 0},
  };
  for (const Case& c : cases) {
    d.LifePoints[2] = 8000;
    Monster(1, 1, 122);
    Monster(2, 1, c.attackerCard);
    Monster(2, 2, c.pickedCard, false, c.position);
    MagicTrap(1, 1, 255, true);
    duel::AttackContinues(g) = 1;
    Answer(forms::AnswerYes, 2);
    int16_t target = 1;
    duel::PlayerSetCardResponses(g, 2, 1, target);
    EXPECT_EQ(core::Mon(g, 2, 1).CardNumber == 0, c.attackerGone) << c.attackerCard << " vs " << c.pickedCard;
    EXPECT_EQ(core::Mon(g, 2, 2).CardNumber == 0, c.pickedGone) << c.attackerCard << " vs " << c.pickedCard;
    EXPECT_EQ(8000 - d.LifePoints[2], c.lifeLost) << c.attackerCard << " vs " << c.pickedCard;
    EXPECT_EQ(duel::AttackContinues(g), 0);
    for (int s = 1; s <= 5; ++s) core::ClearMonsterSlot(g, 2, static_cast<int16_t>(s));
  }
}

TEST_F(AttackAnswersTest, TheAttackMovesOntoTheNamedMonsterOrAnotherOwnMonster) {
  Monster(2, 1, 60);
  Monster(1, 1, 61);
  Monster(1, 2, 122);
  MagicTrap(1, 1, 217);  // face up: offered at every attack
  Answer(forms::AnswerYes, 2);
  int16_t target = 1;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  // Slot 2 holds card 122, the one named by the moving card, which is not spent and stays on the
  // field.
  EXPECT_EQ(target, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 217);
  // The moving card with exactly two own monsters asks about the other one until Yes.
  core::ClearMagicTrapSlot(g, 1, 1);
  MagicTrap(1, 1, 137, true);
  Answer(forms::AnswerYes);
  // With two own monsters the single candidate is slot 1. The two refusals just repeat the
  // question, and the Yes after them moves the target from 2 to 1.
  Answer(forms::AnswerNo, 2);
  Answer(forms::AnswerYes);
  target = 2;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  EXPECT_EQ(target, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
}

// The slots are read as the pass reaches them: card 912 in slot 1 clears side 1 and side 2, so
// card 116 in slot 2 is gone before its turn and its question does not appear. The single box is
// the question for 912.
TEST_F(AttackAnswersTest, ClearingBothZonesTakesTheCardItselfAndSkipsTheEmptiedSlots) {
  Monster(2, 1, 60);
  MagicTrap(1, 1, 912, true);
  MagicTrap(1, 2, 116, true);
  MagicTrap(2, 4, 150);
  Answer(forms::AnswerYes);
  int16_t target = 0;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  for (int side = 1; side <= 2; ++side)
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(core::MagicTrap(g, side, s).CardNumber, 0);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(AttackAnswersTest, TheOpponentMovesTheAttackOntoItsNamedMonsterAndEndsThePass) {
  Monster(1, 1, 60);
  Monster(2, 1, 61);
  Monster(2, 3, 122);
  MagicTrap(2, 1, 217, true);
  MagicTrap(2, 2, 615, true);
  int16_t target = 1;
  duel::OpponentSetTrapResponses(g, 1, 1, target);
  EXPECT_EQ(target, 3);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).FaceDown, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 2).CardNumber, 615);  // the pass ended
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 60);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent activates this card!",
                                              "Effect|Your opponent chooses this Monster. (Slot3)"}));
}

// The extra value 2 is the price in cards. Card 121 goes first, as a monster, from the second
// place, then the last 150; the trap follows once it is used, which gives the cemetery order 121,
// 150, 542.
TEST_F(AttackAnswersTest, TheOpponentPaysItsDiscardsMonstersFirstThenTheLastCard) {
  Card(542, 3, 0, 0, 0, 0, 542, 2);
  Card(150, 2, 0, 0, 0, 0, 0);
  Monster(1, 1, 60);
  MagicTrap(2, 1, 542, true);
  Hand(2, {150, 121, 150, 150});
  int16_t target = 0;
  duel::OpponentSetTrapResponses(g, 1, 1, target);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{121, 150, 542}));
  EXPECT_EQ(HandOf(2), (std::vector<int>{150, 150}));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
}

// The extra values are the type of the monster to give up, 5, and the attack limit, 1000. The
// limit itself counts: cards 60 and 71 with 1800 and 1000 leave field and hand, card 122 with 900
// stays, and so does magic card 150. The same limit is kept for the opponent's later draws.
TEST_F(AttackAnswersTest, ASacrificeStripsTheAttackingSideAndPoisonsItsDraws) {
  Card(248, 3, 0, 0, 0, 0, 248, 5, 1000);
  Card(70, 1, 0, 4, 900, 900, 0).MainType = 5;
  Card(71, 1, 0, 4, 1000, 900, 0);
  Card(150, 2, 0, 0, 0, 0, 0);
  Monster(1, 1, 70).MainType = 5;
  Monster(2, 1, 60);
  Monster(2, 2, 71);
  Monster(2, 3, 122);
  MagicTrap(1, 1, 248, true);
  Hand(2, {71, 60, 122, 150});
  Answer(forms::AnswerYes, 2);  // the card, then the sacrifice
  int16_t target = 1;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 3).CardNumber, 122);
  EXPECT_EQ(HandOf(2), (std::vector<int>{122, 150}));
  EXPECT_EQ(d.DrawDiscardEffect.Threshold, 1000);
  EXPECT_EQ(d.DrawDiscardEffect.TurnsLeft, 3);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
}

// DirectAttack is 0 for no and -1 for yes. The card's number 171 differs from its effect code 671.
// With two copies in hand each is offered in turn: No to the first, Yes to the second, and one
// copy is spent.
TEST_F(AttackAnswersTest, AHandCardStopsADirectAttackOnly) {
  Card(171, 2, 0, 0, 0, 0, 671);
  Monster(2, 1, 60);
  Hand(1, {101, 171, 171});
  int16_t target = 0;
  g.Battle.DirectAttack = 0;
  duel::PlayerSetCardResponses(g, 2, 1, target);
  EXPECT_TRUE(t.ui().Boxes().empty());
  g.Battle.DirectAttack = -1;
  Answer(forms::AnswerNo);
  Answer(forms::AnswerYes);
  duel::PlayerSetCardResponses(g, 2, 1, target);
  EXPECT_EQ(duel::AttackContinues(g), 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{101, 171}));
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{171}));
  // The opponent uses its card at once.
  Monster(1, 1, 60);
  Hand(2, {171});
  // DirectAttack is still -1 from above; the flag has to be 1 again because the player's card has
  // just stopped the attack.
  duel::AttackContinues(g) = 1;
  duel::OpponentSetTrapResponses(g, 1, 1, target);
  EXPECT_EQ(duel::AttackContinues(g), 0);
  EXPECT_EQ(Boxes().back(), "Effect|Your opponent activates this card's effect.");
  g.Battle.DirectAttack = 0;
}

}  // namespace
