// The two-stage protocol's helpers: the waiting card, selections, refusals
// that keep the wait, spending the waiting card and dropping a wait; and the
// deck picker, which ends a pick no deck card can satisfy.
#include "duel/actions/targeting.h"
#include "duel/effects/waiting_card.h"
#include "duel/screen/show_deck_form.h"
#include "screen_fixture.h"

namespace morvask::testing {
namespace {

constexpr int16_t P = core::PlayerSide;

class TargetingTest : public ScreenTest {};

TEST_F(TargetingTest, ArmingWaitingAndRefusing) {
  Card(600, "Shatter Bolt", cards::KindMagic, 4);
  Card(601, "Snare Pit", cards::KindTrap);
  Hand(P, {601, 600});
  g().Targeting.SelectedHandIndex = 2;
  g().Targeting.PendingFromHand = 1;
  duel::ArmWait(g(), 19, "Choose a Magic or Trap card to destroy.");
  EXPECT_EQ(LastBox().title, "Choose");
  EXPECT_TRUE(duel::IsWaiting(g()));
  EXPECT_EQ(duel::WaitingCard(g()), 600);

  duel::RefuseTarget(g(), "That target is invalid.");
  EXPECT_EQ(LastBox().title, "Can't");
  EXPECT_EQ(g().Targeting.PendingEffect, 19);

  // The waiting card in a slot.
  MagicTrap(P, 3, 601);
  g().Targeting.PendingFromHand = 0;
  g().Targeting.PendingMagicTrapSlot = 3;
  EXPECT_EQ(duel::WaitingCard(g()), 601);
  g().Targeting.PendingMagicTrapSlot = 9;  // out of range: no card
  EXPECT_EQ(duel::WaitingCard(g()), 0);
}

TEST_F(TargetingTest, SelectionsFillInClickOrderAndRefuseRepeats) {
  g().Targeting.SelectedSlots = {0, 4, 4, 4, 4, 4};
  duel::StartSelection(g(), 2);
  EXPECT_EQ(g().Targeting.SelectionRemaining, 2);
  EXPECT_FALSE(duel::AlreadySelected(g(), 4));
  for (int16_t slot : {3, 1, 5, 2, 4}) EXPECT_TRUE(duel::RecordSelection(g(), slot));
  EXPECT_EQ(g().Targeting.SelectedSlots, (std::array<int16_t, 6>{0, 3, 1, 5, 2, 4}));
  EXPECT_TRUE(duel::AlreadySelected(g(), 5));
  EXPECT_FALSE(duel::RecordSelection(g(), 1));  // all five taken: nothing written past the end
}

TEST_F(TargetingTest, SpendingDroppingAndPhaseSteps) {
  LoadBattle();
  Card(602, "Shatter Bolt", cards::KindMagic, 4);
  Card(603, "Ash Hound", cards::KindMonster);
  Hand(P, {603, 602, 603});
  g().Targeting.SelectedHandIndex = 2;
  g().Targeting.PendingFromHand = 1;
  g().Targeting.PendingEffect = 19;
  duel::SpendWaitingCard(g());
  EXPECT_EQ(g().Duel.HandCount[P], 2);
  EXPECT_EQ(g().Duel.Hand[P][2], 603);
  EXPECT_EQ(g().Duel.Cemetery[P][1], 602);
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 1);
  core::EndWait(g());
  EXPECT_FALSE(duel::IsWaiting(g()));

  // Laid straight on the cemetery from its slot.
  MagicTrap(P, 2, 602);
  g().Targeting.PendingFromHand = 0;
  g().Targeting.PendingMagicTrapSlot = 2;
  duel::SpendWaitingCard(g(), duel::StraightToCemetery);
  EXPECT_EQ(g().Duel.MagicTrapSlots[P][2].CardNumber, 0);
  EXPECT_EQ(g().Duel.CemeteryCount[P], 2);
  // A slot that no longer holds the card spends nothing.
  duel::SpendWaitingCard(g(), duel::StraightToCemetery);
  EXPECT_EQ(g().Duel.CemeteryCount[P], 2);

  // Read from the slot alone, a wait with no slot named spends the hand
  // card, and the selection stays at its entry.
  Hand(P, {603, 602, 603});
  g().Targeting.SelectedHandIndex = 2;
  g().Targeting.PendingFromHand = 0;
  g().Targeting.PendingMagicTrapSlot = 0;
  duel::SpendWaitingCard(g(), duel::BySlotKeepingSelection);
  EXPECT_EQ(g().Duel.HandCount[P], 2);
  EXPECT_EQ(g().Duel.CemeteryCount[P], 3);
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 2);

  // Dropped, a wait leaves nothing it carried for the next wait to find.
  g().Targeting.PendingEffect = 20;
  g().Targeting.PendingMagicTrapSlot = 4;
  g().Targeting.EffectChoice = 7;
  g().Targeting.EffectChoiceValue = 2;
  g().Targeting.SelectionRemaining = 1;
  g().Targeting.SelectedSlots[1] = 3;
  g().Targeting.RequiredNameText = "Drake";
  duel::DropWait(g());
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
  EXPECT_EQ(g().Targeting.PendingMagicTrapSlot, 0);
  EXPECT_EQ(g().Targeting.EffectChoice, 0);
  EXPECT_EQ(g().Targeting.EffectChoiceValue, 0);
  EXPECT_EQ(g().Targeting.SelectionRemaining, 0);
  EXPECT_EQ(g().Targeting.SelectedSlots[1], 0);
  EXPECT_TRUE(g().Targeting.RequiredNameText.empty());
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 2);  // the selection is not the wait's

  g().Targeting.PendingEffect = 11;
  g().Targeting.ChoosingAttackTarget = 1;
  duel::ClearWaitForPhaseStep(g());
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
  EXPECT_EQ(g().Targeting.ChoosingAttackTarget, 0);
}

TEST_F(TargetingTest, ADeckPickNoDeckCardCanSatisfyEnds) {
  Card(610, "Lantern Rite", cards::KindMagic, 4);
  Card(611, "Ash Hound", cards::KindMonster).Level = 3;
  Deck(P, 5, 610);
  g().Targeting.PendingEffect = 550;  // a monster wanted
  ui().SetHand("ShowDeckForm", [](forms::Form&) {});
  auto& picker = g().windows.Get<duel::ShowDeckForm>(g());
  forms::Show(g(), picker, true);
  EXPECT_EQ(LastBox().text, "There is no card in your deck that you can choose.");
  EXPECT_FALSE(picker.loaded);
  EXPECT_EQ(g().Targeting.PendingEffect, 0);

  // With a fitting card the picker stays for the choice; "Close" stays disabled.
  g().Duel.Deck[P][4] = 611;
  g().Targeting.PendingEffect = 736;
  g().Targeting.EffectChoiceValue = 3;
  ui().SetHand("ShowDeckForm", [&](forms::Form& f) {
    EXPECT_FALSE(f.C("Command3D1").enabled);
    forms::Click(g(), f, "Command3D2");  // the bottom card
    EXPECT_EQ(g().Targeting.ViewIndex, 5);
    forms::Hide(g(), f);
  });
  forms::Show(g(), picker, true);
  EXPECT_EQ(g().Targeting.PendingEffect, 736);
}

}  // namespace
}  // namespace morvask::testing
