// The battle rules that hold state across the steps of an attack or guard a
// value's range: the must-attack rule, the end of an attack that an effect
// cut short, the attack-doubling card at the top of the range, and the
// target rule of effect 679.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/duel_access.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "support/test_game.h"

namespace morvask::testing {
namespace {

class BattleRulesTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& g = t.game();

  void SetUp() override {
    for (int n = 1; n <= 20; ++n) {
      cards::CardRecord& c = g.CardLibrary[static_cast<size_t>(n)];
      c = cards::CardRecord{};
      c.Name = "Test Monster " + std::to_string(n);
      c.Kind = 1;
      c.Level = 4;
      c.Attack = 1000;
      c.Defense = 1000;
    }
    g.Duel.LifePoints[1] = g.Duel.LifePoints[2] = 8000;
    g.Duel.PlayerPhase = 4;
    g.Duel.DuelStarted = 1;
    g.Duel.TurnCount[1] = 2;
  }

  core::MonsterSlot& Put(int16_t side, int16_t slot, int16_t card, int16_t attack, int16_t position = 0,
                         int16_t faceDown = 0) {
    core::MonsterSlot& m = core::Mon(g, side, slot);
    m = core::MonsterSlot{};
    m.CardNumber = card;
    m.Kind = 1;
    m.Owner = 1;
    m.BaseAttack = m.Attack = attack;
    m.BaseDefense = m.Defense = 1000;
    m.Position = position;
    m.FaceDown = faceDown;
    m.TurnsInPlay = 1;
    return m;
  }
};

// Only a monster that could declare an attack now keeps the battle phase
// open, so a forcing card never leaves the player stuck in it.
TEST_F(BattleRulesTest, MustAttackCountsOnlyMonstersThatCouldAttack) {
  struct Case {
    const char* what;
    int16_t position;
    int16_t faceDown;
    int16_t attackLock;
    bool expected;
  };
  const Case cases[] = {
      {"attack position, not yet attacked", 0, 0, 0, true},
      {"already attacked", 0, 0, 1, false},
      {"face-down", 1, 1, 0, false},
      {"face-up defence", 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    core::MonsterSlot& m = Put(1, 1, 1, 1000, c.position, c.faceDown);
    m.AttackLock = c.attackLock;
    EXPECT_EQ(duel::MustAttack(g, 1), c.expected) << c.what;
  }
  // A monster the attack rules forbid does not count either.
  Put(1, 1, 1, 1000).CannotAttack = 1;
  EXPECT_FALSE(duel::MustAttack(g, 1));
  // Zones blocked by the opponent's effect-852 monster hold no monster to attack with.
  core::Mon(g, 1, 1) = core::MonsterSlot{};
  core::MonsterSlot& blocker = Put(2, 1, 2, 1000);
  blocker.EffectCode = 852;
  blocker.EffectParam1 = 2;
  EXPECT_FALSE(duel::MustAttack(g, 1));
}

// An attacker that finishes the defender before the battle still closes
// the attack: no attack stays in progress and no attack target stays armed.
TEST_F(BattleRulesTest, AnAttackEndedByAnEffectRunsTheEndOfTheAttack) {
  core::MonsterSlot& a = Put(1, 1, 1, 1500);
  a.EffectCode = 509;
  Put(2, 1, 2, 500, 1, 1);
  g.Targeting.ChoosingAttackTarget = 1;
  duel::PlayerAttack(g, 1, 1, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(g.Battle.BattleInProgress, 0);
  EXPECT_EQ(g.Targeting.ChoosingAttackTarget, 0);
  EXPECT_EQ(g.Duel.LifePoints[2], 8000);
  const auto& boxes = t.ui().Boxes();
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                          [](const forms::BoxRecord& b) { return b.text == "Your Monster's effect is activated!"; }));
}

// The doubling card never lifts an attack past the highest effective
// attack, and its modifier stays a sound 16-bit value.
TEST_F(BattleRulesTest, DoublingStopsAtTheHighestAttack) {
  cards::CardRecord& card = g.CardLibrary[20];
  card.Kind = 2;
  card.EffectCode = 309;
  core::MagicTrapSlot& c = core::MagicTrap(g, 1, 1);
  c.CardNumber = 20;
  c.EffectCode = 309;
  c.FaceDown = 1;
  c.TurnsInPlay = 1;
  c.Owner = 1;
  Put(1, 1, 1, 20000);
  Put(1, 2, 3, 1800);
  t.ui().QueueAnswer(forms::AnswerYes);
  duel::PlayerBattleTraps(g, 1, 1, 0);
  duel::SettleBoard(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).TurnAttackModifier, 12000);
  EXPECT_EQ(core::Mon(g, 1, 1).Attack, 32000);
  EXPECT_EQ(core::Mon(g, 1, 2).Attack, 3600);
  EXPECT_EQ(core::Mon(g, 1, 2).DestroyAtTurnEnd, -1);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 0);
}

// A monster of effect 679 cannot be attacked by one with at least twice its attack.
TEST_F(BattleRulesTest, Code679RefusesAnAttackerOfTwiceItsAttack) {
  core::MonsterSlot& target = Put(2, 1, 2, 1000);
  target.EffectCode = 679;
  g.Targeting.DeclaredAttackerSlot = 1;
  for (int16_t attack : {1999, 2000, 2500}) {
    Put(1, 1, 1, attack);
    EXPECT_EQ(duel::CanBeAttacked(g, 2, 1), attack < 2000) << attack;
  }
}

// A card whose bonus grows with the cemetery cannot carry a modifier past
// the 16-bit range, and the effective attack stays at its ceiling.
TEST_F(BattleRulesTest, AHugeBonusIsHeldWithinTheRange) {
  cards::CardRecord& card = g.CardLibrary[19];
  card.Kind = 3;
  card.EffectCode = 360;
  core::MagicTrapSlot& c = core::MagicTrap(g, 1, 1);
  c.CardNumber = 19;
  c.EffectCode = 360;
  c.EffectParam1 = 30000;
  c.FaceDown = 1;
  c.TurnsInPlay = 1;
  g.Duel.Cemetery[1][1] = 5;
  g.Duel.Cemetery[1][2] = 6;
  g.Duel.CemeteryCount[1] = 2;
  Put(1, 1, 1, 1000);
  Put(2, 1, 2, 1000);
  t.ui().QueueAnswer(forms::AnswerYes);
  duel::PlayerBattleTraps(g, 1, 1, 1);
  duel::SettleBoard(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).TurnAttackModifier, 32767);
  EXPECT_EQ(core::Mon(g, 1, 1).Attack, 32000);
}

// The opponent's own monster under attack decides whether its code-73 card
// pays off: in defence position the defence bonus counts.
TEST_F(BattleRulesTest, TheOpponentsBoostCardLooksAtItsOwnDefender) {
  cards::CardRecord& card = g.CardLibrary[18];
  card.Name = "Test Boost";
  card.Kind = 3;
  card.EffectCode = 73;
  for (int16_t position : {1, 0}) {
    core::MagicTrapSlot& c = core::MagicTrap(g, 2, 1);
    c = core::MagicTrapSlot{};
    c.CardNumber = 18;
    c.EffectCode = 73;
    c.EffectParam1 = 0;
    c.EffectParam2 = 500;
    c.FaceDown = 1;
    c.TurnsInPlay = 1;
    Put(1, 1, 1, 1000);
    Put(2, 1, 2, 1000, position);
    duel::OpponentBattleTraps(g, 1, 1, 1);
    EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, position == 1 ? 0 : 18) << position;
    EXPECT_EQ(core::Mon(g, 2, 1).TurnDefenseModifier, position == 1 ? 500 : 0) << position;
  }
}

// The opponent's sacrifices for an attack: as many weaker monsters as owed,
// in slot order, paid only when enough of them exist; an attack it cannot
// afford in life points is refused as the player's is.
TEST_F(BattleRulesTest, TheOpponentPaysExactlyTheSacrificesOwed) {
  core::MonsterSlot& attacker = Put(2, 1, 1, 2000);
  attacker.EffectCode = 120;
  attacker.EffectParam1 = 1;
  Put(2, 2, 2, 1000);
  Put(2, 3, 3, 1500);
  Put(2, 4, 4, 2500);
  EXPECT_TRUE(duel::PayAttackCost(g, 2, 1, false));
  EXPECT_EQ(g.Targeting.SelectedSlots[1], 2);
  EXPECT_EQ(g.Targeting.SelectedSlots[2], 0);
  EXPECT_TRUE(duel::PayAttackCost(g, 2, 1, true));
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 3).CardNumber, 3);
  // Two owed, one weaker monster left: refused.
  core::Mon(g, 2, 1).EffectParam1 = 2;
  EXPECT_FALSE(duel::PayAttackCost(g, 2, 1, false));
  // A life-point cost above the opponent's life points is refused too.
  core::Mon(g, 2, 1).EffectCode = 52;
  core::Mon(g, 2, 1).EffectParam1 = 9000;
  EXPECT_FALSE(duel::PayAttackCost(g, 2, 1, false));
}

// A guardian of effect 597 keeps attacks off the monsters of its side whose
// names hold its text, on the opponent's side as on the player's.
TEST_F(BattleRulesTest, TheNameGuardianProtectsEitherSide) {
  g.CardLibrary[5].Name = "Rune Scout";
  g.CardLibrary[6].Name = "Rune Keeper";
  for (int16_t side : {1, 2}) {
    core::MonsterSlot& guardian = Put(side, 1, 6, 1000);
    guardian.EffectCode = 597;
    guardian.EffectTextParam = "rune";
    Put(side, 2, 5, 1000);
    Put(side, 3, 7, 1000);
    EXPECT_FALSE(duel::CanBeAttacked(g, side, 2)) << side;
    EXPECT_TRUE(duel::CanBeAttacked(g, side, 3)) << side;
    EXPECT_TRUE(duel::CanBeAttacked(g, side, 1)) << side;
  }
}

}  // namespace
}  // namespace morvask::testing
