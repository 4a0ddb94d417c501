// The entries of the monster effects and of the reverse effects: routing,
// what the entries set, the general stop of a face-up effect-346 card, and
// the early reverse effects 400, 518 and 884. Tables of fixture rows stand
// in for the per-code branches.
#include <vector>

#include "core/duel_fixture.h"
#include "core/duel_access.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/removal/duel_words.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// What the fixture branches saw, kept on the duel's shared result words.
void RecordPlayer(Game& g, const duel::MonsterEffectCall& c) {
  // Packs both slots into one number so that a single check covers them: acting 4 with partner 1
  // gives 401. The opponent's branch packs them the same way, so the box text is what tells the
  // sides apart.
  g.Duel.FoundSlot = static_cast<int16_t>(100 * c.acting + c.partner);
  core::Say(g, "player " + std::to_string(c.code), "Branch");
}
void RecordOpponent(Game& g, const duel::MonsterEffectCall& c) {
  g.Duel.FoundSlot = static_cast<int16_t>(100 * c.acting + c.partner);
  core::Say(g, "opponent " + std::to_string(c.code), "Branch");
}
void ReverseBranch(Game& g, const duel::ReverseEffectCall& c) {
  // Shows the values the entry looked up for the card, so a test can see which card it took them
  // from.
  core::Say(g, c.name + " " + std::to_string(c.p1) + " " + std::to_string(c.p2) + " " + c.text, "Reverse");
}

// A row holds a code, the player's branch and the opponent's branch; nullptr means that side has
// none.
const duel::MonsterEffectRow MonsterRows[] = {
    {44, RecordPlayer, RecordOpponent},
    {55, RecordPlayer, nullptr},
};
const duel::ReverseEffectRow ReverseRows[] = {
    {40, ReverseBranch, ReverseBranch},
    {140, ReverseBranch, nullptr},
};

// The helpers run the entries on the small tables above, while calls to ResolveMonsterEffect and
// ResolveReverseEffect leave those tables out. Monster here hides the fixture's function of the
// same name, so putting a monster on the board takes DuelTest::Monster.
class DispatchTest : public DuelTest {
 protected:
  void Monster(int16_t side, int16_t code, int16_t acting, int16_t partner) {
    duel::ResolveMonsterEffectIn(g, MonsterRows, side, code, acting, partner);
  }
  void Reverse(int16_t side, int16_t cardOrSlot, int16_t code, int16_t flippedSlot) {
    duel::ResolveReverseEffectIn(g, ReverseRows, side, cardOrSlot, code, 0, flippedSlot);
  }
};

TEST_F(DispatchTest, EachSideRunsItsOwnBranchWithTheValuesItWasHanded) {
  Monster(1, 44, 3, 2);
  Monster(2, 44, 4, 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Branch|player 44", "Branch|opponent 44"}));
  // The second call wrote last: 100 * 4 + 1 = 401.
  EXPECT_EQ(d.FoundSlot, 401);
}

TEST_F(DispatchTest, ACodeWithoutABranchForTheSideOnlyMarksAMonsterAsTheSource) {
  // Starts from 2 so that the change to 1 shows, though no branch runs.
  duel::EffectSourceKind(g) = 2;
  Monster(2, 55, 1, 0);  // the player's code only
  EXPECT_EQ(duel::EffectSourceKind(g), 1);
  duel::EffectSourceKind(g) = 2;
  duel::ResolveMonsterEffect(g, 1, 999, 1, 0);  // no branch at all
  EXPECT_EQ(duel::EffectSourceKind(g), 1);
  duel::ResolveMonsterEffect(g, 7, 44, 1, 0);  // no such side
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DispatchTest, TheEntryReseedsFromTheClockSoItsDrawsRepeatUnderAFixedClock) {
  t.ui().SetClock(1234.5);
  g.random.Seed(5);
  // The draw that seed 5 gives without the entry. If the entry did not reseed, the first draw
  // after it would equal this one.
  const double unseeded = g.random.Rnd();
  g.random.Seed(5);
  duel::ResolveMonsterEffect(g, 2, 999, 1, 0);
  const double first = g.random.Rnd();
  g.random.Seed(5);
  duel::ResolveMonsterEffect(g, 1, 999, 1, 0);
  EXPECT_EQ(g.random.Rnd(), first);
  EXPECT_NE(first, unseeded);
}

TEST_F(DispatchTest, TheFlippedCardIsTheSlotsCardWhenASlotIsGiven) {
  cards::CardRecord& c = Card(120, 1, 0, 4, 1000, 1000, 40, 7, 8);
  c.Name = "Test Mole";
  c.EffectTextParam = "burrow";
  DuelTest::Monster(2, 3, 120);
  // With a flipped slot given, the card is read from that slot, so the 3 is not taken as a card
  // number. The next call gives slot 0, and 120 is then the card number itself.
  Reverse(2, 3, 40, 3);
  Reverse(1, 120, 40, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Reverse|Test Mole 7 8 burrow", "Reverse|Test Mole 7 8 burrow"}));
}

TEST_F(DispatchTest, AFaceUp346CardAnywhereStopsEveryReverseEffectButTheEarlyOnes) {
  Card(120, 1, 0, 4, 1000, 1000, 40);
  Card(121, 1, 0, 4, 1000, 1000, 518);
  Card(60, 3, 0, 0, 0, 0, 346);
  DuelTest::Monster(1, 1, 120);
  DuelTest::Monster(1, 2, 121);
  DuelTest::Monster(2, 1, 20);
  MagicTrap(1, 5, 60);
  Reverse(1, 120, 40, 1);
  EXPECT_TRUE(Boxes().empty());
  // ReverseRows has no row for 518, so the entry resolves it by itself, ahead of the effect-346
  // stop that just silenced code 40. It clears monsters on both sides but spares the flipped one
  // in slot 2.
  Reverse(1, 121, 518, 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your Card 121's effect is activated!"}));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 121);
  // Once the card has left, the rows run again; a player-only row does nothing for the opponent.
  core::MagicTrap(g, 1, 5) = core::MagicTrapSlot{};
  DuelTest::Monster(2, 2, 120);
  Reverse(1, 120, 140, 1);
  Reverse(2, 120, 140, 2);
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes().back(), "Reverse|Card 120 0 0 ");
}

TEST_F(DispatchTest, Codes400And884StillResolveUnderAFaceUp346Card) {
  Card(60, 3, 0, 0, 0, 0, 346);
  MagicTrap(2, 2, 60);
  Card(121, 1, 0, 4, 1000, 1000, 400, 0, 5);
  Card(130, 1, 0, 4, 900, 900, 0).SubType = 5;
  Cemetery(1, {130});
  DuelTest::Monster(1, 1, 121);
  Answer(forms::AnswerYes, 3);  // activate, this card, attack position
  duel::ResolveReverseEffect(g, 1, 121, 400, 0, 1);
  // The flipped card still holds slot 1, so the revived monster takes slot 2.
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 130);
  EXPECT_EQ(CemeteryOf(1), std::vector<int>{});
  Card(122, 1, 0, 4, 1000, 1000, 884, 1);
  DuelTest::Monster(2, 1, 122);
  duel::ResolveReverseEffect(g, 2, 1, 884, 0, 1);
  EXPECT_EQ(HandOf(1).size(), 1u);
  // One of the two monsters went back to the hand and the other stayed; a total of 2 shows that
  // neither was lost or doubled.
  EXPECT_EQ(Copies(130) + Copies(121), 2);
}

TEST_F(DispatchTest, Code400RevivesAMonsterOfTheNamedSubTypeForThePlayerOnly) {
  Card(121, 1, 0, 4, 1000, 1000, 400, 0, 5);
  Card(130, 1, 0, 4, 900, 900, 0).SubType = 5;
  Card(131, 1, 0, 4, 800, 800, 0).SubType = 5;
  Card(132, 2, 0, 0, 0, 0, 0).SubType = 5;  // a magic card is not a candidate
  Cemetery(1, {132, 130, 131});
  DuelTest::Monster(1, 1, 121);
  Answer(forms::AnswerYes);  // activate
  // Candidates are offered in cemetery order, and a no moves on to the next one. Card 132 must get
  // no question, or it would use up this answer and shift the rest.
  Answer(forms::AnswerNo);   // not 130
  Answer(forms::AnswerYes);  // 131
  Answer(forms::AnswerYes);  // attack position
  duel::ResolveReverseEffect(g, 1, 121, 400, 0, 1);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{132, 130}));
  EXPECT_EQ(Copies(131), 1);
  Cemetery(2, {130});
  DuelTest::Monster(2, 1, 121);
  duel::ResolveReverseEffect(g, 2, 121, 400, 0, 1);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{130}));
}

TEST_F(DispatchTest, Code884StopsWhenNoCandidateIsLeft) {
  // The effect may take three cards, but the opponent has one monster. After it goes back to the
  // hand, no further question may appear. Being face-down does not keep it from being chosen.
  Card(121, 1, 0, 4, 1000, 1000, 884, 3);
  DuelTest::Monster(1, 1, 121);
  DuelTest::Monster(2, 4, 20, true);
  Answer(forms::AnswerYes);
  duel::ResolveReverseEffect(g, 1, 121, 884, 0, 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Effect|Your Card 121's effect is activated!",
                                               "Confirmation|Choose this card? (Opponent's Monster Slot 4)"}));
  EXPECT_EQ(core::Mon(g, 2, 4).CardNumber, 0);
  EXPECT_EQ(HandOf(2), (std::vector<int>{20}));
}

TEST_F(DispatchTest, Code884OfTheOpponentTakesThePlayersFirstCandidate) {
  Card(121, 1, 0, 4, 1000, 1000, 884, 1);
  DuelTest::Monster(2, 1, 121);
  DuelTest::Monster(1, 2, 20);
  DuelTest::Monster(1, 3, 21);
  // No answer is queued, since the opponent picks without asking. It takes the lowest filled slot,
  // so the monster in slot 2 goes and this one stays.
  duel::ResolveReverseEffect(g, 2, 121, 884, 0, 1);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 3).CardNumber, 21);
  EXPECT_EQ(HandOf(1), (std::vector<int>{20}));
  EXPECT_EQ(Boxes().back(), "Effect|Your opponent chooses this card.");
}

// An exact half goes to the even side: 3 / 2 = 1.5 gives 2, and 5 / 2 = 2.5 also gives 2. Results
// too big for 16 bits stop at 32767, as 200000 / 2 does.
TEST(EffectHelpers, HalvingRoundsToTheEvenNeighbourAndRandomIndexMissesNoEmptyPile) {
  EXPECT_EQ(core::HalfToEven(1), 0);
  EXPECT_EQ(core::HalfToEven(3), 2);
  EXPECT_EQ(core::HalfToEven(5), 2);
  EXPECT_EQ(core::HalfToEven(1255), 628);
  EXPECT_EQ(core::HalfToEven(1253), 626);
  EXPECT_EQ(core::HalfToEven(-3), -2);
  EXPECT_EQ(core::HalfToEven(200000), 32767);
  morvask::testing::TestGame t;
  const uint64_t before = t.game().random.State();
  // An empty pile gives 0, which is no valid index since piles count from 1. It also leaves the
  // random state alone, so asking about an empty pile does not shift later draws.
  EXPECT_EQ(duel::RandomIndex(t.game(), 0), 0);
  EXPECT_EQ(t.game().random.State(), before);
  for (int i = 0; i < 50; ++i) {
    const int16_t k = duel::RandomIndex(t.game(), 3);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 3);
  }
}

}  // namespace
