// The face-up effect counts the rules keep stay what the zones hold under
// every kind of write to a zone, and the runner's board check catches counts
// left stale by a write that goes past them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/duel_fixture.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "sim/card_ledger.h"

namespace morvask::testing {
namespace {

class FaceUpEffectCountsTest : public DuelTest {
 protected:
  // Effect 99 on two player monsters and a face-up opponent magic card,
  // effect 168 on a set opponent trap and a face-up player trap.
  void Lay() {
    d = core::DuelState{};
    DuelTest::SetUp();
    Card(1, 1, 0, 4, 1000, 1000, 99);
    Card(2, 2, 0, 0, 0, 0, 99);
    Card(3, 3, 0, 0, 0, 0, 168);
    Monster(1, 1, 1);
    Monster(1, 2, 1);
    Monster(2, 1, 1, true);
    MagicTrap(2, 1, 2);
    MagicTrap(2, 2, 3, true);
    MagicTrap(1, 3, 3);
  }

  // The occupied face-up cards of that code in a side's zone, walked for.
  int Held(int16_t side, int16_t code, int16_t zone) {
    int n = 0;
    for (int s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, side, s);
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
      if (zone == core::FieldMonsters && m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == code) ++n;
      if (zone == core::FieldMagicTraps && t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == code) ++n;
    }
    return n;
  }

  // Each side and zone's count of each code asked for, as the rules answer
  // it and as the zones hold it; the runner's check agrees.
  void ExpectCountsAsTheZonesHold() {
    for (int16_t code : {99, 168, 0})
      for (int16_t side : {1, 2})
        for (int16_t zone : {core::FieldMonsters, core::FieldMagicTraps}) {
          SCOPED_TRACE(::testing::Message() << "code " << code << ", side " << side << ", zone " << zone);
          EXPECT_EQ(core::CountFaceUpEffect(g, side, code, zone), Held(side, code, zone));
        }
    EXPECT_EQ(sim::CheckBoardRules(g), "");
  }
};

TEST_F(FaceUpEffectCountsTest, StayWhatTheZonesHoldUnderEveryKindOfZoneWrite) {
  struct Write {
    const char* what;
    std::function<void()> run;
  };
  const Write writes[] = {
      {"a monster turned face-down", [this] { core::Mon(g, 1, 1).FaceDown = 1; }},
      {"a set trap turned face-up", [this] { core::MagicTrap(g, 2, 2).FaceDown = 0; }},
      {"a face-down monster flipped by toggling", [this] { core::Mon(g, 2, 1).FaceDown -= 1; }},
      {"a slot's effect code changed", [this] { core::Mon(g, 1, 2).EffectCode = 168; }},
      {"a card number cleared by hand", [this] { core::MagicTrap(g, 2, 1).CardNumber = 0; }},
      {"a monster slot emptied", [this] { core::ClearMonsterSlot(g, 1, 1); }},
      {"every magic/trap slot of both sides emptied", [this] { core::ClearMagicTrapSlot(g, 3, 6); }},
      {"a monster copied into the other side's zone", [this] { core::Mon(g, 2, 3) = core::Mon(g, 1, 1); }},
      {"a monster carried across through the scratch record",
       [this] {
         core::SaveMonsterSlot(g, 1, 2);
         core::RestoreMonsterSlot(g, 2, 4);
         core::ClearMonsterSlot(g, 1, 2);
       }},
      {"slots of the two sides swapped", [this] { std::swap(core::MagicTrap(g, 1, 3), core::MagicTrap(g, 2, 1)); }},
      {"a card filled in from its record", [this] { core::FillMagicTrapFromCard(g, core::MagicTrap(g, 1, 5), 2); }},
      {"the duel state laid anew", [this] { d = core::DuelState{}; }},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.what);
    Lay();
    ExpectCountsAsTheZonesHold();
    ASSERT_TRUE(d.FaceUpEffects.Current());
    w.run();
    ExpectCountsAsTheZonesHold();
  }
}

TEST_F(FaceUpEffectCountsTest, FindFaceUpEffectAnswersTheLastSlotAsTheWalkDoes) {
  Lay();
  EXPECT_EQ(core::FindFaceUpEffect(g, core::BothSides, 99, core::FieldBoth), 1);  // the opponent's magic card
  EXPECT_EQ(core::FindFaceUpEffect(g, core::PlayerSide, 99, core::FieldBoth), 2);
  EXPECT_EQ(core::FindFaceUpEffect(g, core::OpponentSide, 99, core::FieldMonsters), 0);  // face-down
  EXPECT_EQ(core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps), 3);
  EXPECT_EQ(d.FoundSlot, 3);
  EXPECT_EQ(core::FindFaceUpEffect(g, core::BothSides, 412, core::FieldBoth), 0);
  EXPECT_EQ(d.FoundSlot, 0);
  // A code past the counted ones is walked for.
  core::Mon(g, 2, 4).CardNumber = 1;
  core::Mon(g, 2, 4).EffectCode = 3000;
  EXPECT_EQ(core::CountFaceUpEffect(g, core::BothSides, 3000, core::FieldBoth), 1);
  EXPECT_EQ(core::FindFaceUpEffect(g, core::OpponentSide, 3000, core::FieldMonsters), 4);
}

TEST_F(FaceUpEffectCountsTest, TheBoardCheckCatchesCountsLeftStaleByAWritePastThem) {
  Lay();
  ASSERT_EQ(core::CountFaceUpEffect(g, core::OpponentSide, 99, core::FieldMonsters), 0);
  // A faulty routine writing the face word as a plain number: the counts do
  // not hear of it, and the rules go on missing the monster it turned face-up.
  reinterpret_cast<int16_t&>(core::Mon(g, 2, 1).FaceDown) = 0;
  ASSERT_TRUE(d.FaceUpEffects.Current());
  EXPECT_EQ(core::FindFaceUpEffect(g, core::OpponentSide, 99, core::FieldMonsters), 0);
  const std::string bad = sim::CheckBoardRules(g);
  EXPECT_NE(bad.find("the kept count of face-up effect-99 cards in the monster zone of side 2 is 0, the zone holds 1"),
            std::string::npos)
      << bad;
}

}  // namespace
}  // namespace morvask::testing
