// The runner's answers to the pickers that only an accepted card closes: the
// deck picker (its Close disabled), the discard dialog (its Done hidden) and
// the cemetery picker of a waiting effect. With one fitting card among many,
// the scripted player still closes each with that card, whatever its dice.
// The type chooser asked for a Sub-Type is answered with one on the field.

#include <gtest/gtest.h>

#include <string>

#include "core/duel_fixture.h"
#include "duel/screen/cemetery_form.h"
#include "duel/screen/choose_type_form.h"
#include "duel/screen/discard_form.h"
#include "duel/screen/show_deck_form.h"
#include "sim/scripted_player.h"

namespace morvask::testing {
namespace {

class PickerAnswersTest : public DuelTest {
 protected:
  std::string failure;

  void SetUp() override {
    DuelTest::SetUp();
    ShowBattleForm();
    // Cards 101 to 160 are magic cards; 7 is the one level-7 monster.
    for (int n = 101; n <= 160; ++n) Card(n, cards::KindMagic, 0, 0, 0, 0, 0);
    Card(7, cards::KindMonster, 0, 7, 2000, 1000, 0);
  }

  // Opens `picker` modally with the scripted player of dice `seed` answering it.
  void Answer(forms::Form& picker, uint64_t seed) {
    failure.clear();
    sim::Dice dice(seed);
    t.ui().onModal = [&](forms::Form& f) { sim::AnswerModal(g, dice, f, failure); };
    forms::Show(g, picker, true);
  }
};

// A pile of magic cards with the one fitting card at `where`.
template <size_t N>
void PileWithOne(std::array<int16_t, N>& pile, int16_t& count, int size, int where, int16_t card) {
  pile.fill(0);
  count = static_cast<int16_t>(size);
  for (int i = 1; i <= size; ++i) pile[i] = static_cast<int16_t>(i == where ? card : 100 + i);
}

constexpr uint64_t kSeeds = 40;

TEST_F(PickerAnswersTest, DeckPickerOfAMonsterOfOneLevelClosesWithTheFittingCard) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("dice " + std::to_string(seed));
    PileWithOne(d.Deck[1], d.DeckCount[1], 40, 23, 7);
    g.Targeting.PendingEffect = 736;
    g.Targeting.EffectChoiceValue = 7;
    g.Targeting.EffectChoice = 0;
    auto& picker = g.windows.Get<duel::ShowDeckForm>(g);
    Answer(picker, seed);
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(picker.loaded);
    EXPECT_EQ(g.Targeting.EffectChoice, 23);
  }
}

TEST_F(PickerAnswersTest, DiscardOfAMonsterClosesWithTheOneMonsterOfTheHand) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("dice " + std::to_string(seed));
    PileWithOne(d.Hand[1], d.HandCount[1], 30, 17, 7);
    d.CemeteryCount[1] = 0;
    g.Targeting.PendingEffect = 257;
    d.DiscardsRemaining = 1;
    auto& picker = g.windows.Get<duel::DiscardForm>(g);
    Answer(picker, seed);
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(picker.loaded);
    EXPECT_EQ(CemeteryOf(1), std::vector<int>{7});
  }
}

TEST_F(PickerAnswersTest, CemeteryPickerOfANormalMonsterClosesWithTheOneMonster) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("dice " + std::to_string(seed));
    PileWithOne(d.Cemetery[1], d.CemeteryCount[1], 50, 31, 7);
    Hand(1, {});
    g.Targeting.PendingEffect = 853;
    g.Targeting.CemeteryViewSide = 1;
    d.CemeteryViewMode = 0;
    auto& picker = g.windows.Get<duel::ShowDiscardForm>(g);
    Answer(picker, seed);
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(picker.loaded);
    EXPECT_EQ(HandOf(1), std::vector<int>{7});
  }
}

TEST_F(PickerAnswersTest, SubTypeChooserIsAnsweredWithASubTypeOnTheField) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("dice " + std::to_string(seed));
    d = core::DuelState{};
    ShowBattleForm();
    // A face-down monster shows nothing; the face-up ones show 13 and 4.
    Monster(2, 1, 7);
    core::Mon(g, 2, 1).SubType = 13;
    Monster(1, 4, 7);
    core::Mon(g, 1, 4).SubType = 4;
    Monster(1, 2, 7);
    core::Mon(g, 1, 2).SubType = 9;
    core::Mon(g, 1, 2).FaceDown = 1;
    g.Targeting.EffectChoice = 2;
    auto& chooser = g.windows.Get<duel::frmChooseType>(g);
    Answer(chooser, seed);
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(chooser.loaded);
    EXPECT_TRUE(g.Targeting.EffectChoice == 13 || g.Targeting.EffectChoice == 4) << g.Targeting.EffectChoice;
  }
}

}  // namespace
}  // namespace morvask::testing
