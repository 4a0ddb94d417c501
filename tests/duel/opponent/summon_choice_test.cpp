// The opponent's summon choice: the hand order, sets and normal summons by
// the defence choice, sacrifice summons, and the summons it refuses.
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/summon_choice.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

class SummonChoiceTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    d.WhoseTurn = 2;
    d.OpponentPhase = 3;
  }
};

// A set needs defence well above attack: 1500 over 1200 is enough, 1300 is not. The two low levels
// share 1000 attack and 100 defence, so the level alone makes level 2 attack and level 1 go face
// down.
TEST_F(SummonChoiceTest, ALowLevelMonsterIsSetOrSummonedByItsDefenceChoice) {
  struct Case {
    const char* what;
    int16_t level, attack, defense;
    const char* text;
    int16_t position, faceDown, kind;
  };
  const Case cases[] = {
      {"defence 300 above attack: set", 4, 1200, 1500, "Summon|Your opponent Sets this card.", 1, 1, 0},
      {"defence only 100 above: attack", 4, 1200, 1300, "Summon|Your opponent Normal Summons this card!", 0, 0, 1},
      {"level 2 but attack five times the defence", 2, 1000, 100, "Summon|Your opponent Normal Summons this card!", 0,
       0, 1},
      {"level 1 weak attacker: set", 1, 1000, 100, "Summon|Your opponent Sets this card.", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMonsterSlot(g, 2, 6);
    // Each round makes the one normal summon of the turn; without the reset the next round would
    // be refused.
    d.NormalSummonDone[2] = 0;
    Card(50, 1, 0, c.level, c.attack, c.defense, 0);
    Hand(2, {50});
    const size_t before = Boxes().size();
    duel::ChooseOpponentSummons(g);
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back(), c.text);
    const core::MonsterSlot& m = core::Mon(g, 2, 1);
    EXPECT_EQ(m.CardNumber, 50);
    EXPECT_EQ(m.Position, c.position);
    EXPECT_EQ(m.FaceDown, c.faceDown);
    // The kinds seen in these tests are 0 for a set, 1 for a normal summon, 3 for a special one
    // and 7 for one with a sacrifice.
    EXPECT_EQ(m.SummonKind, c.kind);
    EXPECT_EQ(d.HandCount[2], 0);
    EXPECT_EQ(d.NormalSummonDone[2], 1);
    // A set shows the card back in the viewer.
    EXPECT_EQ(d.DisplayCard, c.faceDown == 1 ? -1 : 50);
  }
}

// The 900 attack in slot 2 is below the new monster's 2200, so it may be given up. The new monster
// takes slot 1, the first free place, and the sacrifice is announced before the summon.
TEST_F(SummonChoiceTest, ALevelSixMonsterSacrificesTheLastWeakerMonster) {
  Card(60, 1, 0, 6, 2200, 1800, 0);
  Card(61, 1, 0, 4, 900, 700, 0);
  Monster(2, 2, 61);
  Hand(2, {60});
  duel::ChooseOpponentSummons(g);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Sacrifice|Your opponent sacrifices Card 61!",
                                               "Summon|Your opponent Normal Summons this card!"}));
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 60);
  EXPECT_EQ(core::Mon(g, 2, 1).SummonKind, 7);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{61}));
  // The sums are the choice's own and are cleared when it ends.
  EXPECT_EQ(g.Targeting.SacrificeAttackTotal, 0);
}

// A refusal shows as no box and an unchanged hand. One own monster does not pay for level 7; the
// 2500 attack of card 61 is above the 2200 it would pay for; and with the summon already made,
// even a level-4 card that needs no sacrifice stays in hand.
TEST_F(SummonChoiceTest, SummonsTheChoiceRefuses) {
  Card(60, 1, 0, 6, 2200, 1800, 0);
  Card(70, 1, 0, 7, 2600, 2000, 0);
  Card(61, 1, 0, 4, 2500, 700, 0);
  struct Case {
    const char* what;
    std::initializer_list<int> hand;
    bool strongerOnField;
    int16_t summonDone;
  };
  const Case cases[] = {
      {"a level-7 monster with one own monster", {70}, false, 0},
      {"a level-6 monster whose sacrifice would be stronger", {60}, true, 0},
      {"the normal summon already made", {50}, false, 1},
  };
  Card(50, 1, 0, 4, 1200, 1300, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::ClearMonsterSlot(g, 2, 6);
    // Card 50 is weaker than card 70, 1200 against 2600, so the level-7 case fails for the number
    // of sacrifices and not for their strength.
    Monster(2, 1, c.strongerOnField ? 61 : 50);
    Hand(2, c.hand);
    d.NormalSummonDone[2] = c.summonDone;
    const size_t before = Boxes().size();
    duel::ChooseOpponentSummons(g);
    EXPECT_EQ(Boxes().size(), before);
    EXPECT_EQ(d.HandCount[2], 1);
  }
}

// Defence 1500 over attack 1200 would normally be set. With the code-65 card face up on the
// player's side, the monster keeps the defence position but lies open, and the message is that of
// a normal summon.
TEST_F(SummonChoiceTest, AFaceUpCode65CardTurnsSetsIntoFaceUpDefence) {
  Card(65, 3, 8, 0, 0, 0, 65);
  MagicTrap(1, 3, 65);
  Card(50, 1, 0, 4, 1200, 1500, 0);
  Hand(2, {50});
  duel::ChooseOpponentSummons(g);
  EXPECT_EQ(Boxes().back(), "Summon|Your opponent Normal Summons this card!");
  EXPECT_EQ(core::Mon(g, 2, 1).Position, 1);
  EXPECT_EQ(core::Mon(g, 2, 1).FaceDown, 0);
}

TEST_F(SummonChoiceTest, FiveMonstersRefuseTheSummonAndTheHandKeepsTheCard) {
  for (int s = 1; s <= 5; ++s) Monster(2, s, 30 + s);
  Card(50, 1, 0, 4, 1200, 1300, 0);
  Hand(2, {50});
  duel::OpponentSummon(g, 1, 0, 0, 1, duel::OpponentSpecialSummon);
  EXPECT_EQ(HandOf(2), (std::vector<int>{50}));
  EXPECT_TRUE(Boxes().empty());
  // An index outside the hand summons nothing.
  core::ClearMonsterSlot(g, 2, 6);
  duel::OpponentSummon(g, 4, 0, 0, 1, duel::OpponentSpecialSummon);
  EXPECT_TRUE(Boxes().empty());
  duel::OpponentSummon(g, 1, 0, 0, 1, duel::OpponentSpecialSummon);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Summon|Your opponent Special Summons this card!"}));
  EXPECT_EQ(core::Mon(g, 2, 1).SummonKind, 3);
  EXPECT_EQ(d.NormalSummonDone[2], 0);
}

// Cards 40, 41 and 42 all score 2000 and keep their hand order, so the sort must be stable. Card
// 45 scores 300 for each of the two monsters in the cemetery, 600; the magic card 44 there does
// not count, nor do card 45's printed 100 and 100.
TEST_F(SummonChoiceTest, TheHandIsSortedByScoreKeepingTiesInOrder) {
  Card(40, 1, 0, 4, 1000, 1000, 0);  // 2000
  Card(41, 1, 0, 4, 1500, 500, 0);   // 2000
  Card(42, 1, 0, 4, 500, 0, 477);    // 500 + 1500
  Card(43, 1, 0, 4, 0, 0, 369);      // 3500
  Card(44, 2, 4, 0, 0, 0, 0);        // 0
  Card(45, 1, 0, 4, 100, 100, 621, 300);
  Cemetery(2, {40, 41, 44});  // two monster cards: 600
  Hand(2, {44, 40, 45, 41, 42, 43});
  duel::SortOpponentHand(g);
  EXPECT_EQ(HandOf(2), (std::vector<int>{43, 40, 41, 42, 45, 44}));
  EXPECT_EQ(duel::HandScore(g, 45), 600);
  // Twice the attack of the opponent's first face-up monster, beyond 16 bits.
  Card(46, 1, 0, 4, 0, 0, 596);
  Card(47, 1, 0, 4, 30000, 0, 0);
  Monster(2, 2, 47);
  // Twice 30000 needs a score wider than int16_t, where 60000 would wrap to -5536.
  EXPECT_EQ(duel::HandScore(g, 46), 60000);
}

TEST_F(SummonChoiceTest, TheSummonLoopStopsOnceTheCountStaysTheSame) {
  Card(50, 1, 0, 4, 1200, 1300, 0);
  Card(51, 1, 0, 4, 1100, 1000, 0);
  Hand(2, {50, 51});
  duel::SummonWhileCountChanges(g);
  // One normal summon a turn: the second pass summons nothing and ends the loop.
  EXPECT_EQ(core::CountMonsters(g, 2), 1);
  EXPECT_EQ(HandOf(2), (std::vector<int>{51}));
}

}  // namespace
