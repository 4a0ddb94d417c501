// The recomputation of attack, defence, level and Sub-Type, tested as a
// function of the board: the order of its steps, the halving aura, the
// clamp, the equipment, the count and field-card rows, and its two lasting
// writes.
#include <tuple>

#include "core/duel_fixture.h"
#include "duel/effects/continuous_stats.h"
#include "duel/effects/turn_boundary.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class StatsTest : public DuelTest {
 protected:
  // A monster card of that attack and defence, with a code and parameters.
  void MonsterCard(int n, int16_t attack, int16_t defense, int16_t code = 0, int16_t p1 = 0, int16_t p2 = 0,
                   int16_t p3 = 0, int16_t p4 = 0) {
    cards::CardRecord& c = Card(n, 1, 0, 4, attack, defense, code, p1, p2, p3);
    c.EffectParam4 = p4;
  }
  core::MonsterSlot& Put(int side, int slot, int card, bool faceDown = false, int16_t position = 0) {
    core::MonsterSlot& m = Monster(side, slot, card, faceDown, position);
    const cards::CardRecord& c = g.CardLibrary[card];
    m.MainType = c.MainType;
    m.EffectParam3 = c.EffectParam3;
    m.EffectParam4 = c.EffectParam4;
    m.EffectTextParam = c.EffectTextParam;
    return m;
  }
  // A magic/trap card of that kind and code attached to a monster slot.
  core::MagicTrapSlot& Attach(int side, int slot, int card, int16_t kind, int16_t code, int16_t attachedTo,
                              int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0) {
    Card(card, kind, 0, 0, 0, 0, code, p1, p2, p3);
    core::MagicTrapSlot& t = MagicTrap(side, slot, card);
    t.AttachedTo = attachedTo;
    t.EffectParam3 = p3;
    return t;
  }
  duel::SlotStats Stats(int side, int slot) { return duel::ComputeMonsterStats(g).slots[side][slot]; }
  void Refresh() { duel::RecalcMonsterStats(g); }
  int16_t AttackOf(int side, int slot) { return core::Mon(g, side, slot).Attack; }
};

TEST_F(StatsTest, WithNoEffectInPlayTheStandingValuesShowAndTheLevelAddsTheCounter) {
  MonsterCard(11, 1200, 900);
  Put(1, 2, 11).LevelCounter = 2;
  Put(2, 5, 11, true, 1);
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 2).Attack, 1200);
  EXPECT_EQ(core::Mon(g, 1, 2).Defense, 900);
  EXPECT_EQ(core::Mon(g, 1, 2).Level, 6);
  EXPECT_EQ(core::Mon(g, 2, 5).Attack, 1200);
  EXPECT_EQ(core::Mon(g, 2, 5).Level, 4);
  // An empty slot is rebuilt from its cleared values.
  EXPECT_EQ(core::Mon(g, 1, 1).Attack, 0);
}

TEST_F(StatsTest, TheOtherSidesFaceUp149CardHalvesAttackOnceToTheEvenNeighbour) {
  const int16_t bases[] = {1500, 1, 3, 5};
  for (int i = 0; i < 4; ++i) {
    MonsterCard(11 + i, bases[i], 800);
    Put(1, i + 1, 11 + i);
    Put(2, i + 1, 11 + i);
  }
  Card(40, 2, 0, 0, 0, 0, 149);
  Card(41, 2, 0, 0, 0, 0, 149);
  MagicTrap(2, 1, 40);
  MagicTrap(2, 2, 41);  // a second such card halves no further
  MagicTrap(1, 1, 41, true);  // a face-down one halves nothing
  Refresh();
  const int16_t shown[] = {750, 0, 2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(AttackOf(1, i + 1), shown[i]) << "base " << bases[i];
    EXPECT_EQ(core::Mon(g, 1, i + 1).Defense, 800);
    EXPECT_EQ(AttackOf(2, i + 1), bases[i]);
  }
}

TEST_F(StatsTest, TurnBonusesComeAfterTheHalvingAndTheClampHoldsBothEnds) {
  MonsterCard(11, 1000, 1000);
  Card(40, 2, 0, 0, 0, 0, 149);
  MagicTrap(2, 1, 40);
  Put(1, 1, 11).TurnAttackModifier = 300;  // 500 + 300, not (1000 + 300) / 2
  Put(1, 2, 11).TurnAttackModifier = -1200;  // 500 - 1200 = -700
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 800);
  EXPECT_EQ(AttackOf(1, 2), 0);
}

TEST_F(StatsTest, AHandOfFortyUnderEffect60ShowsTheCeilingNotAnOverflow) {
  MonsterCard(11, 0, 0, 60);
  Put(1, 1, 11);
  d.HandCount[1] = 40;
  for (int i = 1; i <= 40; ++i) d.Hand[1][i] = 200;
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 32000);
  EXPECT_EQ(core::Mon(g, 1, 1).Defense, 32000);
  // Bonuses far past 16 bits on one monster still end at the ceiling.
  MonsterCard(12, 30000, 30000);
  Put(2, 1, 12).TurnAttackModifier = 30000;
  core::Mon(g, 2, 1).BattleAttackModifier = 30000;
  Refresh();
  EXPECT_EQ(AttackOf(2, 1), 32000);
}

TEST_F(StatsTest, Effect13DoublesTheLowerSidesFirstMonsterAndHalvesTheHigherSides) {
  MonsterCard(11, 1200, 1000);
  Put(1, 1, 11);
  Put(1, 2, 11);
  Put(2, 1, 11);
  Attach(1, 1, 40, 2, 13, 1);
  Attach(1, 2, 41, 2, 13, 2);  // a second effect-13 card in a higher slot does nothing
  Attach(2, 1, 42, 2, 13, 1);
  d.LifePoints[1] = 3000;
  d.LifePoints[2] = 5000;
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 2400);
  EXPECT_EQ(AttackOf(1, 2), 1200);
  EXPECT_EQ(AttackOf(2, 1), 600);
  d.LifePoints[2] = 3000;
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 1200);
  EXPECT_EQ(AttackOf(2, 1), 1200);
}

TEST_F(StatsTest, Effect728LatchesItsStandingAttackForGood) {
  MonsterCard(21, 100, 100);
  MonsterCard(22, 100, 100);
  MonsterCard(23, 100, 100);
  MonsterCard(11, 1000, 1000, 728, 21, 22, 23, 2500);
  Put(1, 1, 11);
  Put(1, 2, 21);
  Put(1, 3, 22);
  Put(1, 4, 23);
  const duel::MonsterStatsResult first = duel::ComputeMonsterStats(g);
  EXPECT_TRUE(first.hasNewBaseAttack[1][1]);
  duel::ApplyMonsterStats(g, first);
  EXPECT_EQ(core::Mon(g, 1, 1).BaseAttack, 2500);
  EXPECT_EQ(AttackOf(1, 1), 1000);
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 2500);
  for (int s = 2; s <= 4; ++s) core::Mon(g, 1, s) = core::MonsterSlot{};
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 2500);
}

TEST_F(StatsTest, Effect728NeedsAllThreeNamedCardsFaceUpOnItsOwnSide) {
  MonsterCard(21, 100, 100);
  MonsterCard(22, 100, 100);
  MonsterCard(23, 100, 100);
  MonsterCard(11, 1000, 1000, 728, 21, 22, 23, 2500);
  Put(1, 1, 11);
  Put(1, 2, 21);
  Put(1, 3, 22, true);
  Put(2, 4, 23);
  Refresh();
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).BaseAttack, 1000);
}

TEST_F(StatsTest, Effect258LowersByItsParametersTimesItsTurnsInPlay) {
  MonsterCard(11, 2000, 2000);
  for (int16_t turns : {0, 1, 2, 3}) {
    Put(2, 3, 11);
    core::MagicTrapSlot& t = Attach(1, 2, 40, 3, 258, 3 + 6, 0, 150, 70);
    t.TurnsInPlay = turns;
    Refresh();
    EXPECT_EQ(AttackOf(2, 3), 2000 - 150 * turns) << turns << " turns";
    EXPECT_EQ(core::Mon(g, 2, 3).Defense, 2000 - 70 * turns) << turns << " turns";
  }
}

TEST_F(StatsTest, EquipmentIsSwitchedOffByFaceLocksAndTheMonstersImmunity) {
  MonsterCard(11, 1000, 1000);
  MonsterCard(12, 1000, 1000, 776);  // takes nothing from magic cards
  Put(1, 1, 11);
  Put(1, 2, 12);
  Attach(1, 1, 40, 2, 54, 1, 300);  // magic +300
  Attach(1, 2, 41, 3, 54, 1, 50);   // trap +50
  Attach(1, 3, 42, 2, 54, 2, 300);  // magic on the 776 monster
  Attach(1, 4, 43, 3, 54, 2, 50);   // trap on the 776 monster
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 1350);
  EXPECT_EQ(AttackOf(1, 2), 1050);
  // A face-up effect-162 card on either side switches magic equipment off.
  Card(44, 2, 0, 0, 0, 0, 162);
  MagicTrap(2, 5, 44);
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 1050);
  // A face-down equipment card gives nothing.
  core::MagicTrap(g, 2, 5) = core::MagicTrapSlot{};
  core::MagicTrap(g, 1, 1).FaceDown = 1;
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 1050);
}

TEST_F(StatsTest, TableTwoAndTheCardsOnTheOtherSidesMonsters) {
  struct Case {
    int16_t code, p1, p2, p3;
    int16_t turns;
    int16_t attack, defense;
  };
  const Case cases[] = {
      {9, 0, 200, 100, 0, 1200, 1100},  {88, 300, 100, 0, 0, 1300, 1100}, {306, 1000, 200, 0, 3, 1400, 1000},
      {362, 0, 7, 250, 0, 1250, 1000},  {589, 400, 0, 0, 0, 1000, 1400},  {586, 300, 0, 0, 0, 700, 1000},
      {935, 100, 500, 0, 0, 1100, 1000},
  };
  MonsterCard(11, 1000, 1000);
  for (const Case& c : cases) {
    Put(1, 1, 11);
    Attach(1, 1, 40, 2, c.code, 1, c.p1, c.p2, c.p3).TurnsInPlay = c.turns;
    Refresh();
    EXPECT_EQ(AttackOf(1, 1), c.attack) << "code " << c.code;
    EXPECT_EQ(core::Mon(g, 1, 1).Defense, c.defense) << "code " << c.code;
  }
  EXPECT_EQ(core::Mon(g, 1, 1).SubType, 0);  // the last case was 935
  // 362 sets the Sub-Type while it stays.
  Attach(1, 1, 40, 2, 362, 1, 0, 7, 250);
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).SubType, 7);
  // 171 on the other side's monster, no face or lock test.
  Put(2, 2, 11);
  Attach(1, 2, 41, 2, 171, 2 + 6, 300, 200).FaceDown = 1;
  Refresh();
  EXPECT_EQ(AttackOf(2, 2), 700);
  EXPECT_EQ(core::Mon(g, 2, 2).Defense, 800);
}

TEST_F(StatsTest, Effect57DoublesWhatCameBeforeItButNotTheLaterRows) {
  MonsterCard(11, 1000, 1000, 57);
  Put(1, 1, 11);
  Card(40, 2, 0, 0, 0, 0, 112, 200, 0);  // every slot of its side +200, a later row
  MagicTrap(1, 1, 40);
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 2200);
  MonsterCard(12, 500, 500);
  Put(1, 2, 12);  // no longer the only monster
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 1200);
  EXPECT_EQ(AttackOf(1, 2), 700);
}

TEST_F(StatsTest, Field432LowersTheLevelOfItsMainTypeOnly) {
  MonsterCard(11, 1000, 1000);
  g.CardLibrary[11].MainType = 3;
  MonsterCard(12, 1000, 1000);
  g.CardLibrary[12].MainType = 4;
  Put(1, 1, 11);
  Put(2, 1, 11);
  Put(1, 2, 12);
  Card(50, 2, 0, 0, 0, 0, 432, 3, 100);
  d.FieldCardSlot = {50, 1, 432, 3, 100, 0, 0, ""};
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).Level, 3);
  EXPECT_EQ(core::Mon(g, 2, 1).Level, 3);
  EXPECT_EQ(core::Mon(g, 1, 2).Level, 4);
  EXPECT_EQ(AttackOf(1, 1), 1100);
  EXPECT_EQ(AttackOf(1, 2), 1000);
}

TEST_F(StatsTest, Field117ChangesFaceUpSubTypesUntilItLeaves) {
  MonsterCard(11, 1000, 1000);
  g.CardLibrary[11].SubType = 2;
  MonsterCard(12, 1000, 1000, 552);
  g.CardLibrary[12].SubType = 2;
  Put(1, 1, 11);
  Put(1, 2, 11, true);
  Put(2, 1, 12);
  d.FieldCardSlot = {50, 0, 117, 9, 0, 0, 0, ""};
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).SubType, 9);
  EXPECT_EQ(core::Mon(g, 1, 2).SubType, 2);
  EXPECT_EQ(core::Mon(g, 2, 1).SubType, 9);
  d.FieldCardSlot = {};
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).SubType, 2);
  EXPECT_EQ(core::Mon(g, 2, 1).SubType, 9);  // effect 552 keeps what it has
}

TEST_F(StatsTest, CountRowsAndTheFieldCardsOfTablesThreeAndFour) {
  // 621: 500 per monster card in its own cemetery.
  MonsterCard(11, 1000, 1000, 621, 500);
  Put(1, 1, 11);
  Card(60, 2, 0, 0, 0, 0, 0);
  Cemetery(1, {20, 21, 60, 22, 60});
  Cemetery(2, {23});
  Refresh();
  EXPECT_EQ(AttackOf(1, 1), 2500);
  // 145: F1 and the card's level both name Sub-Type 4 (+400); the card's
  // attack names Sub-Type 6 (-200).
  MonsterCard(12, 1000, 1000);
  g.CardLibrary[12].SubType = 4;
  MonsterCard(13, 1000, 1000);
  g.CardLibrary[13].SubType = 6;
  Put(2, 1, 12, true);
  Put(2, 2, 13);
  Card(50, 2, 0, 4, 6, 0, 145, 4, 0, 0);
  d.FieldCardSlot = {50, 0, 145, 4, 0, 0, 0, ""};
  Refresh();
  EXPECT_EQ(AttackOf(2, 1), 1400);
  EXPECT_EQ(AttackOf(2, 2), 800);
  // 527: face-up monsters whose names hold the text, any letter case.
  g.CardLibrary[12].Name = "Ember Wolf";
  g.CardLibrary[13].Name = "emberling";
  core::Mon(g, 2, 1).FaceDown = 0;
  d.FieldCardSlot = {51, 1, 527, 300, 0, 0, 0, "EMBER"};
  Put(1, 2, 13, true);
  Refresh();
  EXPECT_EQ(AttackOf(2, 1), 1300);
  EXPECT_EQ(AttackOf(2, 2), 1300);
  EXPECT_EQ(AttackOf(1, 2), 1000);
}

TEST_F(StatsTest, AStaleAttackLockIsClearedOnceTheLockingSlotEmpties) {
  MonsterCard(11, 1000, 1000);
  Put(1, 1, 11).LockedBySlot = 3;
  Put(2, 3, 11);
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).LockedBySlot, 3);
  core::Mon(g, 2, 3) = core::MonsterSlot{};
  Refresh();
  EXPECT_EQ(core::Mon(g, 1, 1).LockedBySlot, 0);
}

TEST_F(StatsTest, TheComputationChangesNothingUntilItIsApplied) {
  MonsterCard(11, 1000, 1000, 60);
  Put(1, 1, 11);
  Hand(1, {20, 21});
  const core::MonsterSlot before = core::Mon(g, 1, 1);
  const duel::SlotStats s = Stats(1, 1);
  EXPECT_EQ(s.Attack, 2000);
  EXPECT_EQ(core::Mon(g, 1, 1).Attack, before.Attack);
  EXPECT_EQ(core::Mon(g, 1, 1).Level, before.Level);
}

}  // namespace
