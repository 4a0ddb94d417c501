// Destroying a monster: where the card goes, the protections, the monsters
// that stay or come back, and the on-destruction effects of the first group.
#include "core/duel_fixture.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Sets up a small board with the DuelTest helpers, calls duel::DestroyMonster with a side, a slot
// and a battle flag, and checks where the cards went, what stayed on the field and how life points
// or revival records changed. Many tests define card 60 anew with the effect code under trial.
// SetUp gives each test the effect source kind 1, which gets past codes 776 and 501 in the
// protection table; tests that need another kind overwrite it before the call.
class DestroyMonsterTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    duel::EffectSourceKind(g) = 1;
  }
};

TEST_F(DestroyMonsterTest, TheCardGoesToItsOwnersCemeteryWithItsEquipment) {
  Monster(1, 2, 140);
  // AttachedTo numbers the monster slots of both sides in one row: 2 is slot 2 of side 1, while 8
  // is slot 3 of side 2 (5 + 3).
  MagicTrap(1, 1, 150).AttachedTo = 2;
  MagicTrap(2, 4, 151).AttachedTo = 8;
  Monster(2, 3, 141).Owner = 2;  // taken from the player
  duel::DestroyMonster(g, 1, 2, 0);
  duel::DestroyMonster(g, 2, 3, 0);
  // Equipment is filed before its monster, so 150 precedes 140. Card 141 ends here although side 2
  // held it, because Owner 2 means the side opposite the holder.
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{150, 140, 141}));
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{151}));
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 3).CardNumber, 0);
}

TEST_F(DestroyMonsterTest, TokensAndVanishingMonstersReachNoCemetery) {
  for (int code : {42, 480, 551, 552, 553, 665}) {
    Card(60, 1, 1, 3, 0, 0, static_cast<int16_t>(code));
    Monster(1, 1, 60);
    duel::DestroyMonster(g, 1, 1, 0);
    EXPECT_EQ(Copies(60), 0) << "code " << code;
  }
  EXPECT_TRUE(CemeteryOf(1).empty());
}

TEST_F(DestroyMonsterTest, ProtectionsHoldOnlyAgainstTheKindsOfCardTheyName) {
  struct Case {
    int16_t code;
    int16_t source;
    bool stays;
  };
  // Code 776 holds against kind 2 alone of the three kinds, and 501 against kinds 2 and 3. Code 0
  // has no protection and shows that kind 2 does destroy an ordinary monster.
  const Case cases[] = {
      {776, 2, true}, {776, 3, false}, {776, 1, false}, {836, 2, true}, {580, 2, true},
      {501, 2, true}, {501, 3, true},  {501, 1, false}, {0, 2, false},
  };
  for (const Case& c : cases) {
    Card(60, 1, 1, 6, 1000, 1000, c.code);
    Monster(1, 3, 60);
    // Reset for each case, so that the 6 expected below can only come from this call.
    d.HighestDestroyedLevel[1] = 0;
    duel::EffectSourceKind(g) = c.source;
    duel::DestroyMonster(g, 1, 3, 0);
    EXPECT_EQ(core::Mon(g, 1, 3).CardNumber != 0, c.stays) << "code " << c.code << " source " << c.source;
    // The level counts also when the monster stays.
    EXPECT_EQ(d.HighestDestroyedLevel[1], 6);
    core::ClearMonsterSlot(g, 1, 3);
  }
}

TEST_F(DestroyMonsterTest, AFieldBoundMonsterIsProtectedByItsFieldCardOrACardBearingItsName) {
  Card(60, 1, 1, 4, 1000, 1000, 308, 200);
  // The monster's parameter names card 200. Field card 201 counts as that card through its alias,
  // while 202 further down does not match and the monster falls.
  Card(201, 2, 11, 0, 0, 0, 0).NameAlias = 200;
  duel::EffectSourceKind(g) = 2;
  Monster(2, 1, 60);
  d.FieldCardSlot.CardNumber = 201;
  duel::DestroyMonster(g, 2, 1, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 60);
  d.FieldCardSlot.CardNumber = 202;
  duel::DestroyMonster(g, 2, 1, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
}

TEST_F(DestroyMonsterTest, TheMonsterThatNeverLeavesOnlyTurnsFaceUp) {
  Card(60, 1, 1, 4, 1000, 1000, 677);
  for (int side : {1, 2}) {
    Monster(side, 1, 60, true);
    // The equipment must stay as well: a destruction that is refused may not strip the cards
    // attached to the monster.
    MagicTrap(side, 2, 150).AttachedTo = 1;
    duel::DestroyMonster(g, static_cast<int16_t>(side), 1, 0);
    EXPECT_EQ(core::Mon(g, side, 1).CardNumber, 60);
    EXPECT_EQ(core::Mon(g, side, 1).FaceDown, 0);
    EXPECT_EQ(core::MagicTrap(g, side, 2).CardNumber, 150);
  }
  EXPECT_TRUE(CemeteryOf(1).empty());
  EXPECT_TRUE(CemeteryOf(2).empty());
}

TEST_F(DestroyMonsterTest, ALinkedTokenOppositeTheSlotFallsFirst) {
  Card(61, 1, 1, 1, 0, 0, 552);
  Monster(1, 2, 140);
  Monster(2, 2, 61);
  Monster(2, 3, 61);
  duel::DestroyMonster(g, 1, 2, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your opponent's Monster is destroyed!"}));
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 3).CardNumber, 61);  // another slot is not looked at
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{140}));
}

TEST_F(DestroyMonsterTest, TheSacrificedMonsterComesBackWhileThereIsRoom) {
  // The destroyed monster still holds its slot while room is sought. With four monsters the
  // revived 120 therefore lands in slot 5, not in slot 1; with five there is no room and the
  // cemetery keeps both copies. The copy nearest the end of the pile is taken, and card 60 is
  // filed only afterwards, which gives 120, 130, 60.
  Card(60, 1, 1, 7, 2500, 2000, 581);
  for (int counted : {4, 5}) {
    for (int s = 1; s <= 5; ++s) core::ClearMonsterSlot(g, 1, static_cast<int16_t>(s));
    Cemetery(1, {120, 130, 120});
    Monster(1, 1, 60).EffectParam2 = 120;
    for (int s = 2; s <= counted; ++s) Monster(1, s, 140);
    if (counted == 4) Answer(forms::AnswerYes);  // attack position
    duel::DestroyMonster(g, 1, 1, 0);
    if (counted == 4) {
      EXPECT_EQ(core::Mon(g, 1, 5).CardNumber, 120);
      EXPECT_EQ(CemeteryOf(1), (std::vector<int>{120, 130, 60}));
    } else {
      EXPECT_EQ(CemeteryOf(1), (std::vector<int>{120, 130, 120, 60}));
    }
  }
}

TEST_F(DestroyMonsterTest, HalfTheLifePointsRoundToTheEvenNeighbour) {
  Card(60, 1, 1, 4, 1000, 1000, 125);
  // The loss is rounded, not the remainder: 3999.5 becomes 4000, 3998.5 becomes 3998 and 0.5
  // becomes 0, so a side with 1 life point loses nothing.
  const std::pair<int16_t, int16_t> cases[] = {{7999, 4000}, {7997, 3998}, {1, 0}, {8000, 4000}};
  for (int side : {1, 2})
    for (auto [before, loss] : cases) {
      d.LifePoints[side] = before;
      Monster(side, 1, 60);
      duel::DestroyMonster(g, static_cast<int16_t>(side), 1, 0);
      EXPECT_EQ(d.LifePoints[side], before - loss) << "side " << side << " from " << before;
      // Cleared so that no case starts from a duel that is already over.
      d.DuelResult = 0;
      d.DuelEnded = false;
    }
  EXPECT_EQ(t.ui().Boxes().front().text, "You lose half of your Life Points!");
  EXPECT_EQ(t.ui().Boxes().back().text, "Your opponent loses half of his or her Life Points!");
}

TEST_F(DestroyMonsterTest, NoOnDestructionEffectsDuringThePlayersBattlePhaseOutsideAnAttack) {
  Card(60, 1, 1, 4, 1000, 1000, 125);
  d.PlayerPhase = 4;
  Monster(1, 1, 60);
  duel::DestroyMonster(g, 1, 1, 0);
  EXPECT_EQ(d.LifePoints[1], 8000);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{60}));
}

TEST_F(DestroyMonsterTest, TheLoserOfAnAttackGetsItsOnDestructionEffectsInTheBattlePhase) {
  Card(60, 1, 1, 4, 1000, 1000, 125);
  d.PlayerPhase = 4;
  // Together with the battle flag passed below, this lets the effect run in phase 4, where the
  // test above sees none: side 2 drops from 8000 to 4000.
  g.Battle.BattleInProgress = -1;
  Monster(2, 1, 60);
  duel::DestroyMonster(g, 2, 1, 1);
  g.Battle.BattleInProgress = 0;
  EXPECT_EQ(d.LifePoints[2], 4000);
}

TEST_F(DestroyMonsterTest, StandbyRevivalsAreArmedOnlyForTheOtherSidesEffects) {
  Card(60, 1, 1, 4, 1000, 1000, 404);
  Card(61, 1, 1, 4, 1000, 1000, 469);
  struct Case {
    int side;
    int card;
    int16_t acting;
    int16_t byBattle;
    bool faceDown;
    int16_t pending;
  };
  // A revival is armed when the acting side is the one opposite the monster and the battle flag is
  // 0. Card 61 must also have been face-up, as its two rows for side 1 show.
  const Case cases[] = {
      {1, 60, 2, 0, false, 1}, {1, 60, 1, 0, false, 0}, {1, 60, 2, 1, false, 0},
      {2, 60, 1, 0, false, 1}, {2, 60, 2, 0, false, 0}, {1, 61, 2, 0, false, 1},
      {1, 61, 2, 0, true, 0},  {2, 61, 1, 0, false, 1},
  };
  for (const Case& c : cases) {
    // Both records are emptied first, or a Pending left at 1 by an earlier row would be read as
    // the result of this one.
    d.EffectRevival = {};
    d.FaceUpRevival = {};
    Monster(c.side, 1, c.card, c.faceDown);
    d.ActingSide = c.acting;
    duel::DestroyMonster(g, static_cast<int16_t>(c.side), 1, c.byBattle);
    const core::RevivalRecord& rec = c.card == 60 ? d.EffectRevival[c.side] : d.FaceUpRevival[c.side];
    EXPECT_EQ(rec.Pending, c.pending) << "side " << c.side << " card " << c.card << " acting " << c.acting;
    if (c.pending == 1) {
      EXPECT_EQ(rec.Card, c.card);
    }
  }
}

}  // namespace
