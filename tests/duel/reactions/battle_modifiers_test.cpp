// The battle-phase modifiers, the magic counters and the draws triggered by
// a special summon from a cemetery.
#include "core/duel_fixture.h"
#include "duel/reactions/battle_modifiers.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using BattleModifiersTest = DuelTest;

// A modifier counts while BattleSide names a side and its card is face-up, and each call works it
// out afresh.
TEST_F(BattleModifiersTest, AurasApplyOnlyInTheirBattlePhaseAndOnlyFaceUp) {
  Card(60, 1, 1, 4, 1000, 1000, 338, 0, 0, 200);
  Card(61, 1, 1, 4, 1000, 1000, 342, 0, 0, 300);
  Monster(1, 1, 60).EffectParam3 = 200;
  Monster(1, 2, 60).EffectParam3 = 200;
  Monster(1, 3, 60, true).EffectParam3 = 200;  // face-down: gives nothing
  Monster(2, 1, 61).EffectParam3 = 300;
  Monster(2, 2, 120, true);  // face-down: not lowered
  d.BattleSide = 2;
  duel::ApplyBattleModifiers(g);
  // Two face-up cards of code 338 take 200 each and side 2's own code 342 card gives 300 back, so
  // the sum is -100; a counted face-down card would make it -300.
  EXPECT_EQ(core::Mon(g, 2, 1).BattleAttackModifier, -400 + 300);
  EXPECT_EQ(core::Mon(g, 2, 2).BattleAttackModifier, 0);
  // With no battle side the second call must also clear the -100 left by the first, not merely add
  // nothing.
  d.BattleSide = 0;
  duel::ApplyBattleModifiers(g);
  EXPECT_EQ(core::Mon(g, 2, 1).BattleAttackModifier, 0);
}

TEST_F(BattleModifiersTest, CountersStopAtTheLimitWithoutAMessage) {
  Card(60, 1, 1, 4, 1000, 1000, 569, 3);
  Monster(2, 1, 60).MagicCounterLimit = 3;
  // The first three calls fill the limit of 3, and the fourth changes neither the counter nor the
  // box list.
  for (int i = 0; i < 4; ++i) duel::PlaceMagicCounters(g, 1, 2);
  duel::PlaceMagicCounters(g, 1, 1);
  EXPECT_EQ(core::Mon(g, 2, 1).MagicCounters, 3);
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(BattleModifiersTest, EachFaceUpDrawCardDrawsItsOwnCount) {
  Card(160, 2, 6, 0, 0, 0, 215, 2);
  MagicTrap(1, 1, 160);
  MagicTrap(1, 2, 160);
  MagicTrap(1, 3, 160, true);
  DeckOf(1, 10);
  duel::TriggerDrawCards(g, 1, 215);
  // Two face-up cards draw 2 each, which gives 4; the face-down third adds nothing.
  EXPECT_EQ(d.HandCount[1], 4);
  duel::TriggerDrawCards(g, 1, 216);
  EXPECT_EQ(d.HandCount[1], 4);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).EffectParam1, 2);
}

}  // namespace
