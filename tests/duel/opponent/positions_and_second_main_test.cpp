// The opponent's second main phase and its reverse summons and positions
// before the battle.
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/opponent_turn.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class OpponentPositionsTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    d.WhoseTurn = 2;
    d.PlayerPhase = 0;
    d.OpponentPhase = 5;
    // The arguments run number, kind (1 for a monster), sub-kind, level, attack, defence and
    // effect code. Cards 81 and 82 differ in level alone, 2 against 3.
    Card(80, 1, 0, 4, 2000, 800, 0);
    Card(81, 1, 0, 2, 1000, 400, 0);
    Card(82, 1, 0, 3, 1000, 400, 0);
    Card(83, 1, 0, 4, 2500, 2000, 0);
    Card(84, 1, 1, 4, 1200, 1000, 33);
    ShowBattleForm();
  }
};

// One beatable monster is enough: after the face-down one joins slot 2, card 81 with 1000 attack
// counts as winning although the face-up 2500 still stands in slot 1.
TEST_F(OpponentPositionsTest, CardBeatsPlayerMonster) {
  EXPECT_TRUE(duel::CardBeatsPlayerMonster(g, 81));  // no monster
  Monster(1, 1, 83);
  EXPECT_FALSE(duel::CardBeatsPlayerMonster(g, 81));
  EXPECT_TRUE(duel::CardBeatsPlayerMonster(g, 83));  // an attack not above the printed one
  Monster(1, 2, 83, true);
  EXPECT_TRUE(duel::CardBeatsPlayerMonster(g, 81));  // a face-down monster
}

TEST_F(OpponentPositionsTest, SecondMainPhasePositions) {
  struct Case {
    const char* what;
    int card;
    int16_t position;
    bool faceDown;
    bool playerFaceDown;
    int16_t newPosition;
    int16_t newFaceDown;
  };
  const Case cases[] = {
      {"a strong defender goes to attack against a face-down monster", 80, 1, false, true, 0, 0},
      {"a face-down one is flipped as well, with no message", 80, 1, true, true, 0, 0},
      {"a level-2 attacker facing only stronger monsters defends", 81, 0, false, false, 1, 0},
      {"a level-3 attacker stays", 82, 0, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Slot 6 is no real place; it clears the side's whole row, so each case starts with an empty
    // field.
    core::ClearMonsterSlot(g, 1, 6);
    core::ClearMonsterSlot(g, 2, 6);
    // The player's 2500/2000 monster lies in defence, face up or down by the case. Hidden, it
    // counts as beatable and card 80 turns to attack; visible, it beats the 1000 attack of cards
    // 81 and 82, and the level decides which of them goes to defence.
    Monster(1, 1, 83, c.playerFaceDown, 1);
    Monster(2, 1, c.card, c.faceDown, c.position);
    const size_t before = Boxes().size();
    duel::OpponentSecondMainPhase(g);
    EXPECT_EQ(core::Mon(g, 2, 1).Position, c.newPosition);
    EXPECT_EQ(core::Mon(g, 2, 1).FaceDown, c.newFaceDown);
    // No message even for the flipped monster, unlike the reverse summon before the battle.
    EXPECT_EQ(Boxes().size(), before);
  }
}

// The counter goes up when the scan meets a monster weaker than those before. From 500 to 300 it
// counts 1, then 2, and at 2 a monster with an effect is preferred: card 85 in slot 1 falls
// although slot 2 is weaker. From 300 to 500 it stays at 1 and the weakest goes.
TEST_F(OpponentPositionsTest, TheWeakestRemovalByItsCounter) {
  Card(72, 2, 4, 0, 0, 0, 72);
  Card(85, 1, 1, 4, 500, 500, 7);
  Card(86, 1, 0, 4, 300, 300, 0);
  Card(87, 1, 0, 4, 500, 500, 0);
  struct Case {
    const char* what;
    int slot1, slot2;
    int destroyed;
  };
  const Case cases[] = {
      {"500 then 300: the counter reaches 2, the last effect monster goes", 85, 86, 1},
      {"500 then 300 without effects: the weaker one", 87, 86, 2},
      {"300 then 500: counter 1, the weaker one", 86, 87, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMonsterSlot(g, 1, 6);
    Monster(1, 1, c.slot1);
    Monster(1, 2, c.slot2);
    Hand(2, {72});
    Cemetery(2, {});
    duel::OpponentSecondMainPhase(g);
    EXPECT_EQ(core::Mon(g, 1, c.destroyed).CardNumber, 0);
    EXPECT_NE(core::Mon(g, 1, 3 - c.destroyed).CardNumber, 0);
    EXPECT_EQ(CemeteryOf(2), (std::vector<int>{72}));
  }
}

TEST_F(OpponentPositionsTest, APlacedDamageCardWaitsUntilItWins) {
  // The last two values multiply to the damage, 300 x 3 = 900. The card is played once that covers
  // the player's life points: 901 is one too many, 900 ends the duel.
  Card(442, 2, 6, 0, 0, 0, 442, 300, 3);
  MagicTrap(2, 1, 442);
  d.LifePoints[1] = 901;
  duel::OpponentSecondMainPhase(g);
  EXPECT_EQ(d.LifePoints[1], 901);
  d.LifePoints[1] = 900;
  duel::OpponentSecondMainPhase(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent uses this card!", "Effect|900 damage is done to you!",
                                               "End|You have lost the duel!"}));
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 0);
  EXPECT_TRUE(core::DuelOver(g));
}

TEST_F(OpponentPositionsTest, TheReverseSummonBeforeTheBattle) {
  Card(427, 2, 5, 0, 0, 0, 427);
  Monster(1, 1, 83);
  // Attached to by the player's lock card, it stays face-down.
  Monster(2, 2, 84, true, 1);
  // A monster of side 2 is stored as 6 plus its slot, so slot 2 gives 8.
  MagicTrap(1, 1, 427).AttachedTo = 8;
  duel::ReverseSummonsBeforeBattle(g);
  EXPECT_EQ(core::Mon(g, 2, 2).FaceDown, 1);
  core::ClearMagicTrapSlot(g, 1, 1);
  duel::ReverseSummonsBeforeBattle(g);
  // The first box comes from the second call, so the locked attempt was silent.
  EXPECT_EQ(Boxes().front(), "Reverse Summon|Your opponent Reverse Summons this Monster!");
  EXPECT_EQ(core::Mon(g, 2, 2).FaceDown, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).Position, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).ActedThisTurn, 1);
}

// The wanted monster sits in the earlier slot, so a flip decision left set after slot 1 would turn
// slot 2 face up as well.
TEST_F(OpponentPositionsTest, TheDecisionDoesNotCarryOverToTheNextMonster) {
  Card(88, 1, 0, 4, 1000, 1500, 0);
  Monster(1, 1, 83);
  Monster(2, 1, 84, true, 1);  // a code the opponent wants face up
  Monster(2, 2, 88, true, 1);  // no effect: stays face-down
  duel::ReverseSummonsBeforeBattle(g);
  EXPECT_EQ(core::Mon(g, 2, 1).FaceDown, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).FaceDown, 1);
}

TEST_F(OpponentPositionsTest, PositionsForTheBattle) {
  Card(89, 1, 0, 2, 1200, 800, 0);
  Card(90, 1, 0, 4, 1800, 1000, 0);
  Card(91, 1, 0, 4, 1600, 1000, 0);
  Card(92, 1, 0, 1, 0, 0, 0);
  struct Case {
    const char* what;
    int card;
    int16_t position;
    bool faceDown;
    int16_t newPosition;
    int16_t acted;
    const char* box;
  };
  const Case cases[] = {
      {"a level-2 attacker goes to defence", 89, 0, false, 1, 1, nullptr},
      {"a level-4 attacker does not move", 90, 0, false, 0, 0, nullptr},
      {"a defender that beats the player goes to attack", 91, 1, false, 0, 0, nullptr},
      {"a face-down one is announced", 91, 1, true, 0, 0, "Reverse Summon|Your opponent Reverse Summons this card!"},
      {"nothing at all: a level-1 monster defends", 92, 0, false, 1, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMonsterSlot(g, 1, 6);
    core::ClearMonsterSlot(g, 2, 6);
    // Face down, the player's monster counts as beatable by any card, so the outcome depends on
    // the opponent's own card.
    Monster(1, 1, 83, true, 1);
    core::MonsterSlot& m = Monster(2, 1, c.card, c.faceDown, c.position);
    m.EnteredThisTurn = 0;
    // A face-down monster here is one the reverse summons left alone.
    m.ActedThisTurn = 0;
    const size_t before = Boxes().size();
    duel::ReverseSummonsBeforeBattle(g);
    EXPECT_EQ(core::Mon(g, 2, 1).Position, c.newPosition);
    // Moving to defence marks the monster as having acted; moving to attack leaves the mark at 0.
    EXPECT_EQ(core::Mon(g, 2, 1).ActedThisTurn, c.acted);
    EXPECT_EQ(core::Mon(g, 2, 1).FaceDown, 0);
    if (c.box != nullptr) EXPECT_EQ(Boxes().back(), c.box);
    else EXPECT_EQ(Boxes().size(), before);
  }
}

}  // namespace
