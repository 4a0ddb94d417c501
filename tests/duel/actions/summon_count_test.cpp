// The sacrifice count of the ordinary summon and the rules that change it.

#include <gtest/gtest.h>

#include "core/duel_fixture.h"
#include "duel/actions/normal_summon.h"
#include "duel/actions/own_monster_click.h"

namespace morvask::testing {
namespace {

// Checks how many sacrifices an ordinary summon asks for and what shifts that number. The first
// test asks BaseSacrificeCount directly, while the others go through SummonMonster and read the
// board, the boxes and g.Targeting. A summon that needs no sacrifice puts the monster down at
// once. One that the player can pay for waits with PendingEffect at 61 until RunOwnMonsterClick
// has collected the sacrifices.
class SummonCountTest : public DuelTest {
 protected:
  // Puts `card` alone in the hand and presses Play with it.
  void Summon(int card) {
    Hand(1, {card});
    g.Targeting.SelectedHandIndex = 1;
    int16_t set = 0;
    duel::SummonMonster(g, static_cast<int16_t>(card), set);
  }
};

TEST_F(SummonCountTest, CountFollowsTheLevelAfterTheModifiersOnTheField) {
  struct Case {
    const char* what;
    int16_t level;
    int16_t mainType;
    int16_t reduction;
    int16_t raise698;     // EffectParam1 of a face-up effect-698 card of the opponent, 0 none
    bool field432;        // a field card of effect 432 for the monster's Main-Type
    int expected;
  };
  // Up to level 4 costs nothing, 5 and 6 cost one, and 7 costs two, or three for Main-Type 7. The
  // modifiers move the level before that lookup: 4 + 2 = 6 costs one, and 5 - 1 = 4 costs nothing.
  // A level pushed far below zero must still cost nothing.
  const Case cases[] = {
      {"level 4", 4, 0, 0, 0, false, 0},
      {"level 5", 5, 0, 0, 0, false, 1},
      {"level 6", 6, 0, 0, 0, false, 1},
      {"level 7", 7, 0, 0, 0, false, 2},
      {"level 5 with a reduction of 1", 5, 0, 1, 0, false, 0},
      {"level 7 of Main-Type 7", 7, 7, 0, 0, false, 3},
      {"level 4 raised by 2 by an effect-698 card", 4, 0, 0, 2, false, 1},
      {"level 5 lowered by the effect-432 field card", 5, 3, 0, 0, true, 0},
      {"level 9 with a reduction of 32767 does not wrap", 9, 0, 32767, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Card(200, 1, 0, c.level, 2000, 2000, 0).MainType = c.mainType;
    g.Targeting.SummonLevelReduction = c.reduction;
    // The cases share one board, so it is cleared between them. A leftover effect-698 card would
    // turn the next case into 5 + 2 - 1 = 6 and cost one sacrifice instead of none.
    core::Mon(g, 2, 1) = core::MonsterSlot{};
    core::MagicTrap(g, 2, 1) = core::MagicTrapSlot{};
    d.FieldCardSlot = core::FieldCard{};
    if (c.raise698 > 0) {
      core::MagicTrapSlot& raise = MagicTrap(2, 1, 250);
      raise.EffectCode = 698;
      raise.EffectParam1 = c.raise698;
    }
    if (c.field432) {
      d.FieldCardSlot.CardNumber = 251;
      d.FieldCardSlot.EffectCode = 432;
      d.FieldCardSlot.EffectParam1 = 3;
    }
    EXPECT_EQ(duel::BaseSacrificeCount(g, 200), c.expected);
  }
}

TEST_F(SummonCountTest, OnSummonAbilityCostsOneMoreSacrifice) {
  // Level 5 costs one sacrifice, and saying yes to the effect adds one, hence "Choose 2". Two
  // monsters stand ready so that the summon is not refused for lack of them.
  Card(200, 1, 1, 5, 2000, 1500, 381);
  Monster(1, 1, 1);
  Monster(1, 2, 2);
  Answer(forms::AnswerYes);
  Summon(200);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Confirmation|Would you like to use this Monster's effect?",
                                               "Choose|Choose 2 monsters to sacrifice."}));
  EXPECT_EQ(g.Targeting.SummonEffectChosen, -1);
  EXPECT_EQ(g.Targeting.PendingEffect, 61);
}

TEST_F(SummonCountTest, MonsterHeavyCemeteryTakesOneSacrificeOff) {
  Card(200, 1, 1, 6, 2000, 1500, 675);
  Card(201, 2, 0, 0, 0, 0, 0);
  // Two monsters outnumber one magic card, so the single sacrifice of level 6 falls to zero and
  // the monster lands without a box.
  Cemetery(1, {1, 2, 201});
  Summon(200);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 200);
  // A cemetery with as many magic cards as monsters does not.
  Card(202, 1, 1, 6, 2000, 1500, 675);
  Cemetery(1, {1, 201, 201});
  // The first summon used up the turn's normal summon; without this reset the second would not get
  // as far as its sacrifices. The monster it left in slot 1 is there to pay.
  d.NormalSummonDone[1] = 0;
  Summon(202);
  EXPECT_EQ(g.Targeting.PendingEffect, 61);
}

TEST_F(SummonCountTest, MoreSacrificesThanMonstersAreRefusedAtOnce) {
  Card(200, 1, 0, 7, 2600, 2000, 0);
  Monster(1, 1, 1);
  Summon(200);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|You don't have enough monsters to sacrifice."}));
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{200}));
}

TEST_F(SummonCountTest, DuelistLevelGatesFusionAndRitualMonsters) {
  Card(200, 1, 2, 7, 2500, 2000, 0);  // fusion
  Card(201, 1, 3, 7, 2500, 2000, 0);  // ritual
  g.Campaign.DuelistLevel = 4;
  Summon(200);
  g.Campaign.DuelistLevel = 6;
  Summon(201);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|You cannot play that Monster from your hand.",
                                               "Can't|You cannot play that Monster from your hand."}));
  // The debug test duel's level passes both gates and asks for no sacrifice.
  g.Campaign.DuelistLevel = 11;
  // The field is still empty, so a level 7 monster could not land here if its usual two sacrifices
  // were asked for.
  Summon(201);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 201);
  EXPECT_EQ(core::Mon(g, 1, 1).SummonKind, 1);
}

TEST_F(SummonCountTest, MultiSacrificeMonsterCountsTwiceForItsMainType) {
  Card(200, 1, 0, 7, 2600, 2000, 0).MainType = 4;
  // The last two arguments make this monster worth 2 sacrifices for Main-Type 4. Level 7 needs
  // two, so one click on it pays the whole cost.
  Card(201, 1, 1, 4, 1000, 1000, 516, 4, 2);
  Monster(1, 1, 201);
  Summon(200);
  Answer(forms::AnswerYes);
  int16_t slot = 1;
  duel::RunOwnMonsterClick(g, slot);
  EXPECT_EQ(Boxes().back(), "Summon|Would you like to sacrifice the selected monsters?");
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 200);
  EXPECT_EQ(core::Mon(g, 1, 1).SummonKind, 7);

  // For a monster of another Main-Type it is one sacrifice.
  Card(202, 1, 0, 7, 2600, 2000, 0).MainType = 5;
  // Slot 1 now holds the summoned monster, so the new sacrifice goes to slot 2. Main-Type 5 does
  // not match its parameter, so the click counts as one and 2 - 1 = 1 remains.
  Monster(1, 2, 201);
  d.NormalSummonDone[1] = 0;
  Summon(202);
  slot = 2;
  duel::RunOwnMonsterClick(g, slot);
  EXPECT_EQ(Boxes().back(), "Info|You still have 1 monsters left to sacrifice.");
}

}  // namespace
}  // namespace morvask::testing
