// The opponent's battle phase: whether it takes place, its choice of
// attacks, and the monsters it leaves out.
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_phases.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Plays the opponent's battle phase against small fields and reads its decisions from what is
// left: life points, emptied slots and the phase number. SetUp puts side 2 in phase 3 of its first
// turn with side 1 as the starter, so the first-turn ban does not apply unless a test sets it up.
// Cards 80 to 82 share the strength 1800 in attack, defence or both, which makes ties easy to
// build.
class OpponentBattleTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    d.WhoseTurn = 2;
    d.PlayerPhase = 0;
    d.OpponentPhase = 3;
    d.StartingPlayer = 1;
    d.TurnCount[2] = 1;
    Card(80, 1, 0, 4, 1800, 1000, 0);
    Card(81, 1, 0, 4, 1000, 1800, 0);
    Card(82, 1, 0, 4, 1800, 1800, 0);
    Card(83, 1, 0, 4, 100, 100, 33);
    ShowBattleForm();
  }
};

TEST_F(OpponentBattleTest, TheOpponentThatBeganDoesNotAttackInItsFirstTurn) {
  Monster(2, 1, 80);
  d.StartingPlayer = 2;
  d.TurnCount[2] = 1;
  duel::OpponentBattlePhase(g);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(d.BattleSide, 2);
  EXPECT_EQ(d.OpponentPhase, 4);
  d.TurnCount[2] = 2;
  duel::OpponentBattlePhase(g);
  // One direct hit: 8000 - 1800 = 6200. A second attack in the same phase would leave 4400.
  EXPECT_EQ(d.LifePoints[1], 6200);
  // One attack a battle phase: five passes, one direct attack.
  EXPECT_EQ(core::Mon(g, 2, 1).AttackLock, 1);
}

TEST_F(OpponentBattleTest, ItAttacksOnlyWhatItCanBeat) {
  struct Case {
    const char* what;
    int target;
    int16_t position;
    bool second;  // a second monster of the player beside it
    bool attacks;
  };
  const Case cases[] = {
      {"face-up defence of the same strength", 81, 1, false, false},
      {"attack position of the same strength, fewer monsters of the player", 82, 0, false, true},
      {"attack position of the same strength, as many monsters of the player", 82, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMonsterSlot(g, 1, 6);
    core::ClearMonsterSlot(g, 2, 6);
    Monster(2, 1, 80);
    // The attacker has 1800. Against 81 in defence that only equals 1800, so it holds back.
    // Against a lone 82 the tie is accepted and both monsters go; a second 82 beside the target is
    // enough to refuse it.
    Monster(1, 1, c.target, false, c.position);
    if (c.second) Monster(1, 2, 82);
    duel::OpponentBattlePhase(g);
    // Equal attackers destroy each other; a monster not attacked stays.
    EXPECT_EQ(core::Mon(g, 1, 1).CardNumber == 0, c.attacks);
    EXPECT_EQ(core::Mon(g, 2, 1).CardNumber == 0, c.attacks);
  }
}

TEST_F(OpponentBattleTest, MonstersThatStayOut) {
  struct Case {
    const char* what;
    bool faceDownSetThisTurn;
    bool heldBy33;
    int16_t skip;
  };
  const Case cases[] = {
      {"set face-down this turn", true, false, 0},
      {"held by the player's effect-33 monster", false, true, 0},
      {"a skipped battle phase", false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMonsterSlot(g, 1, 6);
    core::ClearMonsterSlot(g, 2, 6);
    d.LifePoints[1] = 8000;
    core::MonsterSlot& m = Monster(2, 1, 80, c.faceDownSetThisTurn);
    m.TurnsInPlay = 0;
    if (c.heldBy33) Monster(1, 3, 83).EffectParam3 = 1;
    d.SkipBattleCount[2] = c.skip;
    duel::OpponentBattlePhase(g);
    EXPECT_EQ(d.LifePoints[1], 8000);
    // Card 83 has just 100 points, so an attack by card 80 would win easily; its survival shows
    // that none took place.
    if (c.heldBy33) {
      EXPECT_EQ(core::Mon(g, 1, 3).CardNumber, 83);
    }
    if (c.skip > 0) {
      // Skipping uses up one count, 1 to 0, and moves on to phase 5, not to 4 as the barred first
      // turn does.
      EXPECT_EQ(d.SkipBattleCount[2], 0);
      EXPECT_EQ(d.OpponentPhase, 5);
    }
  }
}

TEST_F(OpponentBattleTest, AMonsterWeakerThanHalfItsDefenceNeverAttacksAMonster) {
  Card(84, 1, 0, 4, 400, 1000, 0);
  Monster(2, 1, 84);
  // Half of 84's defence is 500, more than its attack of 400, so it is refused. Card 80, with 1800
  // against 500, may attack this same face-down target.
  Monster(1, 1, 81, true, 1);
  EXPECT_FALSE(duel::OpponentMayAttackTarget(g, 1, 1));
  Monster(2, 2, 80);
  EXPECT_TRUE(duel::OpponentMayAttackTarget(g, 2, 1));
}

}  // namespace
