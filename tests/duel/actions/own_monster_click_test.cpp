// The click on an own monster: the main-phase dispatch and the battle phase.

#include <gtest/gtest.h>

#include "core/duel_fixture.h"
#include "duel/actions/own_monster_click.h"

namespace morvask::testing {
namespace {

// The waiting effect and the declared attack live in g.Targeting between clicks, so calling Click
// several times in one test plays through one continuous sequence.
class OwnMonsterClickTest : public DuelTest {
 protected:
  void Click(int slot) {
    int16_t s = static_cast<int16_t>(slot);
    duel::RunOwnMonsterClick(g, s);
  }
};

// The wait is not dropped after the message, so a code without a completion stays pending until
// something else clears it.
TEST_F(OwnMonsterClickTest, CodeWithoutACompletionStaysWaiting) {
  Monster(1, 1, 1);
  g.Targeting.PendingEffect = 999;
  Click(1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Not Implemented|This effect not yet implemented."});
  EXPECT_EQ(g.Targeting.PendingEffect, 999);
}

TEST_F(OwnMonsterClickTest, MonsterClickedWhileNothingWaitsIsNoTarget) {
  // A monster that is destroyed when an effect aims at it stays when it is
  // only clicked.
  Card(200, 1, 1, 4, 1000, 1000, 536);
  Monster(1, 1, 200);
  Click(1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 200);
  EXPECT_TRUE(Boxes().empty());
}

// The waiting card comes before the attack even in phase 4. The monster's attack of 1500 is taken
// from both sides, 8000 to 6500. The monster reaches the cemetery before the card that destroyed
// it.
TEST_F(OwnMonsterClickTest, MutualDamageOnAFaceUpMonsterInTheBattlePhase) {
  d.PlayerPhase = 4;
  d.StartingPlayer = 2;
  Card(200, 2, 4, 0, 0, 0, 81);
  Hand(1, {200, 3});
  g.Targeting.PendingFromHand = 1;
  g.Targeting.PendingEffect = 81;
  Monster(1, 2, 1).Attack = 1500;
  Click(2);
  EXPECT_EQ(d.LifePoints[1], 6500);
  EXPECT_EQ(d.LifePoints[2], 6500);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{1, 200}));
  EXPECT_EQ(HandOf(1), std::vector<int>{3});
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
}

// One click gives two messages: the effect refuses its target, and the click then goes on to the
// attack, which a monster in play for 0 turns may not make. The refused effect keeps waiting for
// another target.
TEST_F(OwnMonsterClickTest, MutualDamageRefusesAFaceDownMonsterAndTheClickDeclaresAnAttack) {
  d.PlayerPhase = 4;
  d.StartingPlayer = 2;
  g.Targeting.PendingEffect = 81;
  Monster(1, 2, 1, true, 1);
  core::Mon(g, 1, 2).TurnsInPlay = 0;
  Click(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|That target is illegal.",
                                               "Can't|That monster cannot attack this turn."}));
  EXPECT_EQ(g.Targeting.PendingEffect, 81);
}

// The sacrifice is asked for before any attack is declared, and the monster's own code 120 becomes
// the waiting effect. Clicking the attacker itself is refused without ending that wait.
TEST_F(OwnMonsterClickTest, MonsterThatAttacksOnlyAfterASacrifice) {
  d.PlayerPhase = 4;
  d.StartingPlayer = 2;
  Card(200, 1, 1, 4, 1800, 1000, 120);
  Monster(1, 1, 200);
  Monster(1, 2, 1);
  Monster(2, 1, 2);
  Answer(forms::AnswerYes);
  Click(1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Confirmation|This monster cannot attack unless you sacrifice a monster. Would you like to?",
                         "Effect|Choose a monster to sacrifice."}));
  EXPECT_EQ(g.Targeting.PendingEffect, 120);
  EXPECT_EQ(g.Targeting.ChoosingAttackTarget, 0);
  Click(1);
  EXPECT_EQ(Boxes().back(), "Can't|You cannot sacrifice that monster to itself.");
  Answer(forms::AnswerYes);
  Click(2);
  EXPECT_EQ(Boxes().back(), "Effect|Your Card 200 can now attack during this turn!");
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  // This mark on the attacker records that the sacrifice was paid, and the next click declares the
  // attack without asking again.
  EXPECT_EQ(core::Mon(g, 1, 1).EffectParam3, 1);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  // Now the attack is declared and waits for its target.
  Click(1);
  EXPECT_EQ(Boxes().back(), "Choose|Choose a target to attack.");
  EXPECT_EQ(g.Targeting.ChoosingAttackTarget, 1);
  EXPECT_EQ(g.Targeting.DeclaredAttackerSlot, 1);
}

// Position 1 is defence. The click on such a monster is passed over without a message, and only a
// code such as 319 lets it go on to choose a target.
TEST_F(OwnMonsterClickTest, DefenceMonsterDoesNotAttackUnlessItsCodeAllowsIt) {
  d.PlayerPhase = 4;
  d.StartingPlayer = 2;
  Monster(1, 1, 1, false, 1);
  Monster(2, 1, 2);
  Click(1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(g.Targeting.ChoosingAttackTarget, 0);
  Card(200, 1, 1, 4, 1000, 1000, 319);
  Monster(1, 2, 200, false, 1);
  Click(2);
  EXPECT_EQ(Boxes().back(), "Choose|Choose a target to attack.");
}

}  // namespace
}  // namespace morvask::testing
