// The monsters' kept stats: a settling that skips the stat recomputation
// leaves exactly what a full recomputation would, under every kind of change
// to what the recomputation reads, and the runner's board check catches
// stats left stale by a change the kept board does not cover.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "core/duel_fixture.h"
#include "duel/effects/continuous_stats.h"
#include "duel/effects/turn_boundary.h"
#include "sim/card_ledger.h"

namespace morvask::testing {
namespace {

class KeptMonsterStatsTest : public DuelTest {
 protected:
  // A board whose stats read the hand, the cemetery, the life points, the
  // field card, an equipment card, a text parameter and the modifiers.
  void Lay() {
    d = core::DuelState{};
    DuelTest::SetUp();
    Card(11, 1, 0, 4, 0, 0, 60);          // 1000 per card in its side's hand
    Card(12, 1, 0, 4, 1000, 1000, 98, 100, 100);  // +100 per monster in its side's cemetery
    Card(13, 1, 0, 4, 1000, 1000, 445, 300);      // +300 per own face-up monster named "Card 1..."
    Card(14, 1, 0, 4, 1000, 1000, 0);
    Card(15, 1, 0, 4, 1000, 1000, 776, 50);  // the life point lead while its side owns field card 50
    Card(40, 2, 0, 0, 0, 0, 54, 200);        // equipment: +200 and +200
    Card(41, 2, 0, 0, 0, 0, 0);
    Card(50, 2, 0, 0, 0, 0, 144, 5, 500, 0);  // field: monsters of Main-Type 5 +500 attack
    Monster(1, 1, 11);
    Monster(1, 2, 12);
    Monster(1, 3, 13).EffectTextParam = "Card 1";
    Monster(2, 1, 14).MainType = 5;
    Monster(2, 2, 15);
    MagicTrap(1, 1, 40).AttachedTo = 2;
    d.FieldCardSlot = {50, 2, 144, 5, 500, 0, 0, ""};
    Hand(1, {1, 2, 3});
    Cemetery(1, {4, 5});
    d.LifePoints[1] = 6000;
    d.LifePoints[2] = 8000;
  }

  // A settling's recomputation, checked against a full one of the same board.
  void ExpectSettlingGivesTheFullRecomputation() {
    const duel::MonsterStatsResult full = duel::ComputeMonsterStats(g);
    duel::RecalcMonsterStats(g);
    for (int s = 1; s <= 2; ++s)
      for (int i = 1; i <= core::ZoneSlots; ++i) {
        SCOPED_TRACE(::testing::Message() << "side " << s << ", slot " << i);
        const core::MonsterSlot& m = core::Mon(g, s, i);
        EXPECT_EQ(m.Attack, full.slots[s][i].Attack);
        EXPECT_EQ(m.Defense, full.slots[s][i].Defense);
        EXPECT_EQ(m.Level, full.slots[s][i].Level);
        EXPECT_EQ(m.SubType, full.slots[s][i].SubType);
        if (full.hasNewBaseAttack[s][i]) {
          EXPECT_EQ(m.BaseAttack, full.newBaseAttack[s][i]);
        }
        if (full.clearLock[s][i]) {
          EXPECT_EQ(m.LockedBySlot, 0);
        }
      }
    EXPECT_EQ(sim::CheckBoardRules(g), "");
  }
};

TEST_F(KeptMonsterStatsTest, ASettlingGivesWhatAFullRecomputationGivesUnderEveryKindOfChange) {
  struct Change {
    const char* what;
    std::function<void()> run;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"a card drawn", [this] { Hand(1, {1, 2, 3, 4}); }},
      {"a monster sent to the cemetery", [this] { Cemetery(1, {4, 5, 6}); }},
      {"a cemetery entry replaced by a magic card", [this] { d.Cemetery[1][2] = 41; }},
      {"life points lost", [this] { d.LifePoints[2] = 6500; }},
      {"the field card changing owner", [this] { d.FieldCardSlot.Owner = 1; }},
      {"the field card's parameter", [this] { d.FieldCardSlot.EffectParam2 = 700; }},
      {"the field card's text", [this] { d.FieldCardSlot.EffectTextParam = "Card"; }},
      {"the field card gone", [this] { d.FieldCardSlot = core::FieldCard{}; }},
      {"a turn's bonus", [this] { core::Mon(g, 1, 1).TurnAttackModifier = 300; }},
      {"a battle's bonus", [this] { core::Mon(g, 2, 1).BattleDefenseModifier = -400; }},
      {"a monster turned face-down", [this] { core::Mon(g, 1, 2).FaceDown = 1; }},
      {"a standing attack changed", [this] { core::Mon(g, 2, 1).BaseAttack = 1800; }},
      {"a level counter", [this] { core::Mon(g, 1, 3).LevelCounter = 2; }},
      {"a Main-Type", [this] { core::Mon(g, 2, 2).MainType = 5; }},
      {"a monster's text parameter", [this] { core::Mon(g, 1, 3).EffectTextParam = "Card 12"; }},
      {"an effect parameter", [this] { core::Mon(g, 1, 2).EffectParam1 = 250; }},
      {"an equipment card detached", [this] { core::MagicTrap(g, 1, 1).AttachedTo = 0; }},
      {"an equipment card's parameter", [this] { core::MagicTrap(g, 1, 1).EffectParam1 = 50; }},
      {"a slot emptied", [this] { core::ClearMonsterSlot(g, 1, 1); }},
      {"the attack written by another routine", [this] { core::Mon(g, 2, 1).Attack = 5; }},
      {"the level written by another routine", [this] { core::Mon(g, 2, 1).Level = 9; }},
      {"a card row laid anew", [this] { Card(14, 1, 0, 7, 1000, 1000, 0); }},
      {"the duel state laid anew", [this] { d = core::DuelState{}; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Lay();
    ExpectSettlingGivesTheFullRecomputation();
    ASSERT_TRUE(duel::MonsterStatsKept(g));
    c.run();
    ExpectSettlingGivesTheFullRecomputation();
    ExpectSettlingGivesTheFullRecomputation();
  }
}

TEST_F(KeptMonsterStatsTest, ABoardTheRecomputationChangesIsRecomputedAtTheNextSettling) {
  Lay();
  // 728: the three named cards face-up raise the standing attack for good;
  // the settling that does so still shows the old value, the next one the new.
  Card(16, 1, 0, 4, 1000, 1000, 728, 11, 12, 13);
  Monster(1, 4, 16).EffectParam3 = 13;
  core::Mon(g, 1, 4).EffectParam4 = 2500;
  ExpectSettlingGivesTheFullRecomputation();
  EXPECT_EQ(core::Mon(g, 1, 4).Attack, 1000);
  EXPECT_FALSE(duel::MonsterStatsKept(g));
  ExpectSettlingGivesTheFullRecomputation();
  EXPECT_EQ(core::Mon(g, 1, 4).Attack, 2500);
  EXPECT_TRUE(duel::MonsterStatsKept(g));
  // A lock whose locking slot is empty is cleared, and the board kept from the next settling.
  core::Mon(g, 2, 1).LockedBySlot = 5;
  ExpectSettlingGivesTheFullRecomputation();
  EXPECT_EQ(core::Mon(g, 2, 1).LockedBySlot, 0);
  EXPECT_FALSE(duel::MonsterStatsKept(g));
  ExpectSettlingGivesTheFullRecomputation();
  EXPECT_TRUE(duel::MonsterStatsKept(g));
}

// Every way to write the card table counts a change, so a settling after it
// recomputes from the new rows.
TEST_F(KeptMonsterStatsTest, EveryWritePathOfTheCardTableMakesTheNextSettlingRecompute) {
  struct Case {
    const char* name;
    std::function<void(Game&)> write;
  };
  const Case cases[] = {
      {"operator[]", [](Game& game) { game.CardLibrary[14].Level = 7; }},
      {"at", [](Game& game) { game.CardLibrary.at(14).Level = 7; }},
      {"data", [](Game& game) { game.CardLibrary.data()[14].Level = 7; }},
      {"begin", [](Game& game) { (game.CardLibrary.begin() + 14)->Level = 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay();
    duel::RecalcMonsterStats(g);
    ASSERT_EQ(core::Mon(g, 2, 1).Level, 4);
    ASSERT_TRUE(duel::MonsterStatsKept(g));
    c.write(g);
    EXPECT_FALSE(duel::MonsterStatsKept(g));
    duel::RecalcMonsterStats(g);
    EXPECT_EQ(core::Mon(g, 2, 1).Level, 7);
  }
  // A whole table put in place, by copy or by move, written before the board was kept.
  for (const bool move : {false, true}) {
    SCOPED_TRACE(move ? "move assignment" : "copy assignment");
    Lay();
    cards::CardTable other = g.CardLibrary;
    other[14].Level = 7;
    duel::RecalcMonsterStats(g);
    ASSERT_TRUE(duel::MonsterStatsKept(g));
    if (move)
      g.CardLibrary = std::move(other);
    else
      g.CardLibrary = other;
    EXPECT_FALSE(duel::MonsterStatsKept(g));
    duel::RecalcMonsterStats(g);
    EXPECT_EQ(core::Mon(g, 2, 1).Level, 7);
  }
}

// A slot whose runs leave out a number in the gap before its text and one in
// its tail padding: neither changes the slot's size, and the layout check
// refuses them; the runs that hold every number pass.
struct SlotWithStrayNumbers {
  int16_t a = 0;
  int16_t b = 0;
  int16_t beforeText = 0;
  std::string text;
  int16_t c = 0;
  int16_t inTailPadding = 0;
};
constexpr core::SlotRun kRunsMissingStrays[] = {
    core::FieldsFromTo(offsetof(SlotWithStrayNumbers, a), offsetof(SlotWithStrayNumbers, b)),
    core::FieldsFromTo(offsetof(SlotWithStrayNumbers, c), offsetof(SlotWithStrayNumbers, c))};
constexpr core::SlotRun kRunsHoldingAll[] = {
    core::FieldsFromTo(offsetof(SlotWithStrayNumbers, a), offsetof(SlotWithStrayNumbers, beforeText)),
    core::FieldsFromTo(offsetof(SlotWithStrayNumbers, c), offsetof(SlotWithStrayNumbers, inTailPadding))};
static_assert(!core::RunsHoldEveryField<SlotWithStrayNumbers>(kRunsMissingStrays, 1));
static_assert(core::RunsHoldEveryField<SlotWithStrayNumbers>(kRunsHoldingAll, 1));
// An array field counts its elements, as its bytes lie in the runs.
struct SlotWithArray {
  int16_t a = 0;
  std::array<int16_t, 6> marks{};
  int16_t b = 0;
};
static_assert(base::FieldCount<SlotWithArray>() == 8);

TEST_F(KeptMonsterStatsTest, TheBoardCheckCatchesStatsLeftStaleByAChangePastTheKeptBoard) {
  Lay();
  duel::RecalcMonsterStats(g);
  ASSERT_EQ(core::Mon(g, 2, 1).Level, 4);
  // A card row rewritten while the kept board is made to miss it, as a
  // write path that counted no change would: the settling keeps the old level.
  g.CardLibrary[14].Level = 7;
  d.KeptStats.takenAt = cards::CardTableChanges;
  ASSERT_TRUE(duel::MonsterStatsKept(g));
  duel::RecalcMonsterStats(g);
  EXPECT_EQ(core::Mon(g, 2, 1).Level, 4);
  const std::string bad = sim::CheckBoardRules(g);
  EXPECT_NE(bad.find("the kept stats of monster slot 1 of side 2 are attack 1500, defence 1000, level 4, Sub-Type 0, "
                     "a full recomputation gives attack 1500, defence 1000, level 7, Sub-Type 0"),
            std::string::npos)
      << bad;
}

}  // namespace
}  // namespace morvask::testing
