// Sacrificing a monster: no protections and no on-destruction effects, only
// the monster's own sent-to-cemetery effect.
#include "core/duel_fixture.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/duel_words.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using SacrificeTest = DuelTest;

TEST_F(SacrificeTest, HalfTheLifePointsRoundedToTheEvenNeighbour) {
  Card(60, 1, 1, 4, 1000, 1000, 125);
  // Ties go to the even number: half of 7999 is 3999.5 and costs 4000, half of 7997 is 3998.5 and
  // costs 3998, and half of 1 costs 0, so a player at 1 stays there.
  const std::pair<int16_t, int16_t> cases[] = {{7999, 4000}, {7997, 3998}, {1, 0}};
  for (auto [before, loss] : cases) {
    d.LifePoints[1] = before;
    Monster(1, 2, 60);
    duel::SacrificeMonster(g, 1, 2, 0);
    EXPECT_EQ(d.LifePoints[1], before - loss) << "from " << before;
  }
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{60, 60, 60}));
  EXPECT_EQ(Boxes().front(), "Ability Activation|You lose half of your Life Points!");
}

TEST_F(SacrificeTest, AProtectedMonsterIsSacrificedAllTheSame) {
  Card(60, 1, 1, 4, 1000, 1000, 776);
  duel::EffectSourceKind(g) = 2;
  // The card leaves side 2's field for side 1's cemetery, so Owner must not be read as the number
  // of the side that receives it.
  Monster(2, 1, 60).Owner = 2;
  duel::SacrificeMonster(g, 2, 1, 1);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{60}));
}

TEST_F(SacrificeTest, TokensGoNowhereAndLeaveTheirEquipmentToTheBoardChecks) {
  Card(42, 1, 0, 1, 0, 0, 42);
  Monster(1, 1, 42);
  // The equipment stays in its slot with its host gone, because SacrificeMonster leaves attached
  // cards alone.
  MagicTrap(1, 1, 150).AttachedTo = 1;
  duel::SacrificeMonster(g, 1, 1, 1);
  EXPECT_EQ(Copies(42), 0);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 150);
}

TEST_F(SacrificeTest, TheDeckSearchNeedsBothTestsAndAsksUntilYes) {
  Card(60, 1, 1, 4, 1000, 1000, 466, 0, 3, 1200);
  // Both candidates have the wanted sub-type 3, but 1201 is one above the limit of 1200 while
  // exactly 1200 still passes.
  Card(121, 1, 0, 4, 1000, 1201, 0).SubType = 3;
  Card(122, 1, 0, 4, 1000, 1200, 0).SubType = 3;
  Deck(1, {121, 122, 123});
  Monster(1, 1, 60);
  Answer(forms::AnswerNo, 2);
  Answer(forms::AnswerYes);
  duel::SacrificeMonster(g, 1, 1, 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{122}));
  EXPECT_EQ(d.DeckCount[1], 2);
  // Nothing left to find.
  Monster(1, 1, 60);
  // Card 121 is still in the deck and still fails the limit, so the search ends with a message and
  // takes nothing.
  duel::SacrificeMonster(g, 1, 1, 0);
  EXPECT_EQ(Boxes().back(), "Can't|There are no legal monsters left in your deck.");
}

}  // namespace
