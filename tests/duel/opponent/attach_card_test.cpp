// The opponent's attached cards: the first free slot, the monster turned
// face up, the equipment's kept option, a full zone and a target that names
// no monster.
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_turn.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using AttachCardTest = DuelTest;

TEST_F(AttachCardTest, TargetsAndTheKeptOption) {
  // A permanent card: the equipment checks of the board refresh are not what is tested here.
  Card(148, 2, 6, 0, 0, 0, 148, 400, 300, 200);
  struct Case {
    const char* what;
    int16_t target;
    int16_t choiceValue;
    int16_t attachedTo;
    int16_t p2, p3;
  };
  const Case cases[] = {
      {"the player's slot 3", 9, 0, 9, 1, 200},
      {"its own slot 2, first option kept", 2, 1, 2, 300, 0},
      {"no monster", 0, 0, 0, 1, 200},
      {"a target that names no slot", 6, 0, 0, 1, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMagicTrapSlot(g, 2, 6);
    Monster(1, 3, 120, true, 1);
    Monster(2, 2, 121, true, 1);
    MagicTrap(2, 1, 122);
    g.Targeting.EffectChoiceValue = c.choiceValue;
    EXPECT_TRUE(duel::OpponentAttachCard(g, 148, c.target));
    const core::MagicTrapSlot& t = core::MagicTrap(g, 2, 2);
    EXPECT_EQ(t.CardNumber, 148);
    EXPECT_EQ(t.AttachedTo, c.attachedTo);
    EXPECT_EQ(t.FaceDown, 0);
    EXPECT_EQ(t.Owner, 1);
    EXPECT_EQ(t.TurnsInPlay, 0);
    EXPECT_EQ(t.EffectParam2, c.p2);
    EXPECT_EQ(t.EffectParam3, c.p3);
    EXPECT_EQ(core::Mon(g, 1, 3).FaceDown, c.target == 9 ? 0 : 1);
    EXPECT_EQ(core::Mon(g, 2, 2).FaceDown, c.target == 2 ? 0 : 1);
  }
}

TEST_F(AttachCardTest, AFullZonePlacesNothing) {
  for (int s = 1; s <= 5; ++s) MagicTrap(2, s, 130 + s);
  Monster(1, 1, 120, true, 1);
  EXPECT_FALSE(duel::OpponentAttachCard(g, 148, 7));
  EXPECT_EQ(core::Mon(g, 1, 1).FaceDown, 1);
  EXPECT_EQ(Copies(148), 0);
}

}  // namespace
