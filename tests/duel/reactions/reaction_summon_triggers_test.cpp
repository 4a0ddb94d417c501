// The summon-time attack locks and the frame of the summon triggers: which
// stages a summon kind meets and how the on-summon effect is chosen.
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/duel_fixture.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/summon_stages.h"
#include "duel/reactions/summon_triggers.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using SummonTriggersTest = DuelTest;

TEST_F(SummonTriggersTest, TheOpponentsLockTakesThePlayersStrongestMonster) {
  Card(71, 1, 0, 4, 1500, 1000, 0);
  Card(72, 1, 0, 4, 1500, 1200, 0);
  struct Case {
    int second;
    int locked;
  };
  // All monsters share the figure 1500, so the next one decides: card 72 with 1200 in slot 4 beats
  // card 71 with 1000 in slot 2. When both slots hold card 72, the tie is complete and the lower
  // slot, 2, is locked.
  for (const Case c : {Case{71, 4}, Case{72, 2}}) {
    core::ClearMonsterSlot(g, 1, 6);
    Monster(1, 2, c.second == 71 ? 71 : 72);
    Monster(1, 4, 72);
    duel::LockStrongestMonster(g, 3, 33);
    // The locked monster remembers the slot that locks it, here the 3 passed to the call.
    EXPECT_EQ(core::Mon(g, 1, c.locked).LockedBySlot, 3);
    EXPECT_EQ(Boxes().back(), "Effect|Your Card 72 cannot attack!");
  }
  const size_t shown = Boxes().size();
  // Code 34 is not a lock code, so the call returns without a box.
  duel::LockStrongestMonster(g, 3, 34);
  EXPECT_EQ(Boxes().size(), shown);
}

TEST_F(SummonTriggersTest, NoLockWhenTheZonesAreOnlyBlocked) {
  Card(852, 1, 1, 4, 1000, 1000, 852, 3);
  Monster(2, 1, 852);
  // Blocked zones count as occupied, so the count is above zero with no monster on side 1. The
  // lock must therefore cope with finding no card although the count says otherwise.
  ASSERT_GT(core::CountMonsters(g, 1), 0);
  duel::LockStrongestMonster(g, 2, 33);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SummonTriggersTest, ThePlayersChoiceOfAMonsterToLock) {
  // Side 2 has no monster yet, so there is nothing to choose: no box appears and no pending effect
  // is left waiting for a click.
  duel::BeginOpponentMonsterChoice(g, 2, 185);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  Monster(2, 1, 120);
  // With a monster present, code 184 still starts nothing; the choice belongs to code 185.
  duel::BeginOpponentMonsterChoice(g, 2, 184);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  duel::BeginOpponentMonsterChoice(g, 2, 185);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Choose|Choose one of your opponent's monsters."}));
  // The pending effect becomes 33, the code LockStrongestMonster takes above, and EffectChoice
  // keeps slot 2, the one that asked for the choice.
  EXPECT_EQ(g.Targeting.PendingEffect, 33);
  EXPECT_EQ(g.Targeting.EffectChoice, 2);
}

// What the stages of a fixture table saw.
std::vector<std::string>* seen = nullptr;

// The lambdas in the fixture tables capture nothing, so they reach the test's log through the seen
// pointer, which must point to a live vector before a stage runs. An entry reads name, side, slot,
// card and kind, as in "flip 1/1/90/2".
void Record(const char* name, const duel::SummonEvent& e) {
  seen->push_back(std::string(name) + " " + std::to_string(e.side) + "/" + std::to_string(e.slot) + "/" +
                  std::to_string(e.card) + "/" + std::to_string(e.summonKind));
}

TEST_F(SummonTriggersTest, EachStageAnswersOnlyItsSummonKinds) {
  std::vector<std::string> log;
  seen = &log;
  // Every stage whose set holds the summon kind runs, in table order: kind 2 meets the first and
  // the third row, so "any" is logged before "flip".
  const duel::SummonAnswerStage player[] = {
      {"any summon", duel::SummonKinds1To7, [](Game&, const duel::SummonEvent& e) { Record("any", e); }},
      {"a set", duel::Kinds({0}), [](Game&, const duel::SummonEvent& e) { Record("set", e); }},
      {"a flip", duel::Kinds({2}), [](Game&, const duel::SummonEvent& e) { Record("flip", e); }},
  };
  const duel::SummonAnswerStage opponent[] = {
      {"any summon", duel::SummonKinds1To7, [](Game&, const duel::SummonEvent& e) { Record("opp", e); }},
  };
  // Each row pairs a code with two functions, the first for a summon by side 1 and the second for
  // one by side 2.
  const duel::OnSummonRow onSummon[] = {
      {264, [](Game&, const duel::SummonEvent& e) { Record("mine 264", e); },
       [](Game&, const duel::SummonEvent& e) { Record("theirs 264", e); }},
      {500, [](Game&, const duel::SummonEvent& e) { Record("mine 500", e); },
       [](Game&, const duel::SummonEvent& e) { Record("theirs 500", e); }},
  };
  Card(90, 1, 1, 4, 1000, 1000, 500);
  Card(91, 1, 1, 4, 1000, 1000, 264);
  // A value other than 0 is planted here so that the check at the end can see the resolver reset
  // it.
  g.Targeting.SummonEffectChosen = -1;
  // Kind -1 meets no stage at all and kind 0 meets just the set stage, yet the on-summon effect of
  // code 500 runs for all four kinds.
  for (int16_t kind : {-1, 0, 2, 3}) duel::ResolveSummonTriggersIn(g, {1, 1, 90, kind}, player, opponent, onSummon);
  duel::ResolveSummonTriggersIn(g, {2, 3, 90, 1}, player, opponent, onSummon);
  // For side 2 a card of code 264 goes through the summon stage, but the second function of its
  // row is not run; the same card on side 1 does run the first one.
  duel::ResolveSummonTriggersIn(g, {2, 3, 91, 1}, player, opponent, onSummon);
  duel::ResolveSummonTriggersIn(g, {1, 3, 91, 1}, player, opponent, onSummon);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "mine 500 1/1/90/-1",
                     "set 1/1/90/0", "mine 500 1/1/90/0",
                     "any 1/1/90/2", "flip 1/1/90/2", "mine 500 1/1/90/2",
                     "any 1/1/90/3", "mine 500 1/1/90/3",
                     "opp 2/3/90/1", "theirs 500 2/3/90/1",
                     "opp 2/3/91/1",
                     "any 1/3/91/1", "mine 264 1/3/91/1",
                 }));
  EXPECT_EQ(g.Targeting.SummonEffectChosen, 0);
  // The log is a local of this test, so the pointer is cleared before it would dangle.
  seen = nullptr;
}

// A code in the both-sides table and in a side's table would lose one of
// the two branches without a word: each side has one branch per code.
TEST(OnSummonTables, EachSideHasOneBranchPerCode) {
  using Tables = std::vector<std::span<const duel::OnSummonEffect>>;
  // The shared table heads both lists, so a code that stands there and again in a side's own table
  // is caught for that side.
  const Tables player = {duel::BothSidesOnSummon(), duel::PlayerOnSummon218To462(), duel::PlayerOnSummon467To675(),
                         duel::PlayerOnSummon682To932()};
  const Tables opponent = {duel::BothSidesOnSummon(), duel::OpponentOnSummon218To534(),
                           duel::OpponentOnSummon551To932()};
  for (const Tables& side : {player, opponent}) {
    // A new set for each side lets the player and the opponent have a branch for the same code.
    std::set<int> codes;
    for (const auto& table : side)
      for (const duel::OnSummonEffect& row : table) {
        // The second member of insert's result is false when the code was already in the set,
        // which is how a duplicate shows itself.
        EXPECT_TRUE(codes.insert(row.code).second) << "code " << row.code << " has two branches";
        EXPECT_NE(row.run, nullptr) << "code " << row.code;
      }
  }
}

}  // namespace
