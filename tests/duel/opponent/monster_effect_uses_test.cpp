// The opponent's decisions to use its monsters' effects, run against a
// table of recording effects, and the new pass of the main phase that an
// effect raising its monster's mark asks for.
#include <vector>

#include "core/duel_fixture.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_phases.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

std::vector<duel::MonsterEffectCall> calls;

void Record(Game&, const duel::MonsterEffectCall& call) { calls.push_back(call); }
void RaiseMark(Game& g, const duel::MonsterEffectCall& call) {
  calls.push_back(call);
  core::Mon(g, call.side, call.acting).TurnMark = 1;
}

const duel::MonsterEffectRow kRows[] = {
    {11, nullptr, Record}, {44, nullptr, Record}, {620, nullptr, Record}, {672, nullptr, RaiseMark},
};

class MonsterEffectUsesTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    calls.clear();
    Card(50, 1, 0, 4, 1500, 1000, 44);
    Card(51, 1, 0, 4, 1700, 1000, 0);
    Card(52, 1, 0, 3, 1000, 1000, 0);
    Card(53, 1, 0, 4, 1200, 1000, 672);
    Card(54, 1, 0, 4, 1200, 1000, 620);
    Card(55, 1, 0, 4, 1200, 1000, 11);
    Card(56, 1, 0, 4, 1800, 1600, 51);
    Card(57, 1, 0, 4, 2000, 1000, 0);
  }
  void Run() { duel::OpponentUsesMonsterEffectsIn(g, kRows); }
};

TEST_F(MonsterEffectUsesTest, HalfTheOwnAttackMustStayBelowTheLifePoints) {
  Monster(2, 1, 50);
  Monster(2, 2, 51);
  Monster(1, 1, 52);
  Monster(1, 2, 52);
  d.LifePoints[2] = 1600;
  Run();
  EXPECT_TRUE(calls.empty());
  d.LifePoints[2] = 1601;
  Run();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, 44);
  EXPECT_EQ(calls[0].acting, 1);
  // With one monster of the player the effect is not used.
  calls.clear();
  core::ClearMonsterSlot(g, 1, 2);
  Run();
  EXPECT_TRUE(calls.empty());
}

TEST_F(MonsterEffectUsesTest, FaceDownMonstersUseTheirEffectsAndAUsedMarkStopsThem) {
  Monster(2, 3, 54, true, 1);
  Monster(2, 4, 54).TurnMark = 1;
  Run();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].acting, 3);
}

TEST_F(MonsterEffectUsesTest, TheTargetWalkIsBoundedByThePlayersMonsterCount) {
  Monster(2, 1, 55);
  Monster(1, 3, 52);
  Run();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(core::Mon(g, 2, 1).TurnMark, 1);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

TEST_F(MonsterEffectUsesTest, AbsorptionTakesTheStrongestMonsterOnce) {
  Monster(2, 1, 56);
  Monster(1, 1, 52);
  Monster(1, 4, 57);
  Monster(1, 5, 51);
  Run();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Ability|Your opponent's Card 56 absorbs your Card 57!"}));
  EXPECT_EQ(core::Mon(g, 1, 4).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, 57);
  EXPECT_EQ(core::MagicTrap(g, 2, 1).AttachedTo, 1);
  // Once a monster card is attached to it, it absorbs no more.
  Run();
  EXPECT_EQ(core::Mon(g, 1, 5).CardNumber, 51);
}

TEST_F(MonsterEffectUsesTest, ThePaidBattleSkipNeedsMoreThanTwiceItsCost) {
  Card(58, 1, 0, 4, 1000, 1000, 714);
  Monster(2, 1, 58).EffectParam3 = 500;
  Monster(1, 1, 57);
  d.LifePoints[2] = 1000;
  Run();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(d.SkipBattleCount[1], 0);
  d.LifePoints[2] = 1001;
  Run();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent activates this card's effect!"}));
  EXPECT_EQ(d.LifePoints[2], 501);
  EXPECT_EQ(d.SkipBattleCount[1], 1);
  // Against a weaker first face-up monster of a small field it is not used.
  d.SkipBattleCount[1] = 0;
  core::Mon(g, 1, 1).Attack = 900;
  d.LifePoints[2] = 4000;
  Run();
  EXPECT_EQ(d.SkipBattleCount[1], 0);
}

TEST_F(MonsterEffectUsesTest, AnEffectThatRaisesItsMarkRunsTheMainPhaseAgain) {
  static int passes = 0;
  static const duel::MainPhaseStep steps[] = {
      {1, "count the passes", [](Game&) { ++passes; }},
      {50, "the monster effects", [](Game& game) { duel::OpponentUsesMonsterEffectsIn(game, kRows); }},
      {51, "after the restart test", nullptr},
  };
  passes = 0;
  Monster(2, 2, 53);
  duel::RunOpponentMainPhase(g, steps);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(g.Targeting.EffectChoice, 0);
  // An effect that leaves its mark as it was asks for nothing.
  passes = 0;
  calls.clear();
  Monster(2, 2, 54);
  duel::RunOpponentMainPhase(g, steps);
  EXPECT_EQ(passes, 1);
}

}  // namespace
