// The cemetery dialog: browsing, the chooser's button, multi-picks by clicks
// on the picture, the pick rules per waiting code, a full deck, and choices
// that no card of the cemetery can satisfy.
#include "duel/screen/cemetery_form.h"
#include "screen_fixture.h"

namespace morvask::testing {
namespace {

// These index the two-sided arrays such as Cemetery and DeckCount. They also serve as the view
// side that Pick passes to the dialog.
constexpr int16_t P = core::PlayerSide;
constexpr int16_t O = core::OpponentSide;

class CemeteryDialogTest : public ScreenTest {
 protected:
  // The five cards differ in kind, main type or magic type, so that one cemetery can hold both
  // legal and illegal choices. 402 and 403 carry main types 5 and 6, which the main-type test
  // below relies on.
  CemeteryDialogTest() {
    Card(400, "Ember Imp", cards::KindMonster, 0).MainType = 3;
    Card(401, "Lantern Rite", cards::KindMagic, 4);
    Card(402, "Dawn Knight", cards::KindMonster, 0).MainType = 5;
    Card(403, "Dusk Knight", cards::KindMonster, 0).MainType = 6;
    Card(404, "Iron Gauntlet", cards::KindMagic, 5);
  }
  // Tests call this again after the dialog has closed and read its loaded flag.
  duel::ShowDiscardForm& dialog() { return g().windows.Get<duel::ShowDiscardForm>(g()); }
  // Opens the dialog blocking, with the hand that acts on it.
  void Pick(int16_t code, int16_t side, std::function<void(forms::Form&)> hand) {
    // The state goes in before Show because the dialog reads it while opening, and the hand must
    // be registered first because Show blocks. SelectionRemaining, EffectChoice and
    // CemeteryViewMode are not set here: a test that depends on them sets them before calling
    // Pick.
    g().Targeting.PendingEffect = code;
    g().Targeting.CemeteryViewSide = side;
    ui().SetHand("ShowDiscardForm", std::move(hand));
    forms::Show(g(), dialog(), true);
  }
  bool Click(forms::Form& f, const std::string& name) { return forms::Click(g(), f, name); }
  // A press on the picture picks the entry in view. The -1 is the control index, as for a control
  // outside an array.
  bool PictureDown(forms::Form& f) { return forms::MouseDown(g(), f, "DiscardPicBox", -1, forms::LeftButton, 0); }
};

TEST_F(CemeteryDialogTest, ViewerBrowsesAndListClicksMoveTheCounter) {
  Cemetery(P, {400, 401, 402});
  g().Targeting.CemeteryViewSide = 1;
  forms::Show(g(), dialog(), false);
  auto& d = dialog();
  EXPECT_EQ(d.caption, "Your Cemetery");
  EXPECT_EQ(d.C("DiscardListBox").items, (std::vector<std::string>{"Ember Imp", "Lantern Rite", "Dawn Knight"}));
  EXPECT_EQ(d.C("DiscCount").caption, "3");
  // Command3D2 steps back and wraps: from entry 1 of 3 it lands on 3. Command3D3 steps forward, so
  // the next click goes from 3 to 1.
  ASSERT_TRUE(Click(d, "Command3D2"));
  EXPECT_EQ(g().Targeting.ViewIndex, 3);
  EXPECT_EQ(d.C("NamePanel").caption, "Dawn Knight");
  ASSERT_TRUE(Click(d, "Command3D3"));
  EXPECT_EQ(g().Targeting.ViewIndex, 1);
  // List items count from 0 and cemetery entries from 1, so item 1 is entry 2, the Lantern Rite.
  ASSERT_TRUE(forms::ChooseItem(g(), d, "DiscardListBox", -1, 1));
  EXPECT_EQ(d.C("NamePanel").caption, "Lantern Rite");
  EXPECT_EQ(d.C("CurrentViewPanel").caption, "2");
  ASSERT_TRUE(Click(d, "CloseButton"));
  EXPECT_FALSE(d.loaded);

  Cemetery(O, {401});
  g().Targeting.CemeteryViewSide = 2;
  forms::Show(g(), dialog(), false);
  EXPECT_EQ(dialog().caption, "Your Opponent's Cemetery");
}

TEST_F(CemeteryDialogTest, ChooserEnablesChooseOnlyOnMonsters) {
  Cemetery(P, {400, 401});
  // View mode 1 turns the close button into a Choose button, which is enabled or disabled again at
  // every step.
  g().Duel.CemeteryViewMode = 1;
  Pick(265, P, [&](forms::Form& f) {
    EXPECT_EQ(f.C("CloseButton").caption, "Choose");
    EXPECT_TRUE(f.C("CloseButton").enabled);
    // With two entries, the first step goes from the monster to the magic card and the second
    // wraps back to the monster.
    Click(f, "Command3D3");
    EXPECT_FALSE(f.C("CloseButton").enabled);
    Click(f, "Command3D3");
    EXPECT_TRUE(f.C("CloseButton").enabled);
    // Hiding the form ends the blocking Show without making a choice.
    forms::Hide(g(), f);
  });
}

TEST_F(CemeteryDialogTest, MultiPickRefusesTheSameCardAndTheLastPickChooses) {
  Cemetery(P, {400, 402, 403, 401});
  Hand(P, {400});
  // An accepted pick lowers this by one and a refused pick leaves it alone. When it reaches 0 the
  // choice is carried out, with no click on the button.
  g().Targeting.SelectionRemaining = 2;
  g().Targeting.EffectChoice = 0;
  Pick(180, P, [&](forms::Form& f) {
    PictureDown(f);  // entry 1
    PictureDown(f);  // the same entry again
    Click(f, "Command3D3");
    Click(f, "Command3D3");
    PictureDown(f);  // entry 3: the last pick takes both into the hand
  });
  const auto& boxes = ui().Boxes();
  // The last pick may add boxes of its own, so the total is a lower bound and just the first two
  // texts are checked.
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Selected");
  EXPECT_EQ(boxes[0].title, "Okay");
  EXPECT_EQ(boxes[1].text, "That card has already been selected.");
  EXPECT_EQ(boxes[1].title, "Can't");
  EXPECT_FALSE(dialog().loaded);
  // Entries 1 and 3 (400 and 403) leave together. The remaining cards close the gaps and keep
  // their order: 402 moves from 2 to 1 and 401 from 4 to 2.
  EXPECT_EQ(g().Duel.CemeteryCount[P], 2);
  EXPECT_EQ(g().Duel.Cemetery[P][1], 402);
  EXPECT_EQ(g().Duel.Cemetery[P][2], 401);
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
}

TEST_F(CemeteryDialogTest, LightAndDarkPicksRefuseASecondCardOfOneMainType) {
  core::DuelState& d = g().Duel;
  // This card shares main type 5 with 402, so the two are different entries that still clash under
  // code 482.
  Card(405, "Dawn Squire", cards::KindMonster, 0).MainType = 5;
  Cemetery(P, {402, 405, 403});
  g().Targeting.SelectionRemaining = 2;
  g().Targeting.EffectChoice = 1;
  Pick(482, P, [&](forms::Form& f) {
    PictureDown(f);  // Light
    Click(f, "Command3D3");
    PictureDown(f);  // Light again
    EXPECT_EQ(ui().Boxes().back().text, "That Main-Type has already been chosen.");
    Click(f, "CloseButton");  // picks missing: the button does nothing
    EXPECT_TRUE(f.loaded);
    forms::Hide(g(), f);
  });
  // No card moves until the last pick is made. Two picks were wanted and one was accepted, so the
  // cemetery still holds three and one pick remains.
  EXPECT_EQ(d.CemeteryCount[P], 3);
  EXPECT_EQ(g().Targeting.SelectionRemaining, 1);
}

TEST_F(CemeteryDialogTest, AFullDeckTakesNoCardBack) {
  Cemetery(O, {400, 402, 403});
  // Forty cards is the full deck, so the chosen card has nowhere to go.
  Deck(O, 40, 401);
  Pick(449, O, [&](forms::Form& f) {
    Click(f, "Command3D3");
    Click(f, "CloseButton");
  });
  EXPECT_EQ(LastBox().title, "Can't");
  EXPECT_EQ(LastBox().text, "Your opponent's deck is already full.");
  EXPECT_EQ(g().Duel.DeckCount[O], 40);
  EXPECT_EQ(g().Duel.CemeteryCount[O], 3);
  // This refusal ends the effect and closes the dialog, unlike the refusals in the picker test at
  // the end, which let the player choose again.
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
  EXPECT_FALSE(dialog().loaded);

  // With room, entry 2 goes into the deck and the others keep their order.
  Deck(O, 20, 401);
  // The cemetery still holds three cards because the refusal moved none. Taking entry 2 (402)
  // makes the deck 20 + 1 = 21 and shifts 403 from entry 3 to entry 2.
  Pick(449, O, [&](forms::Form& f) {
    Click(f, "Command3D3");
    Click(f, "CloseButton");
  });
  EXPECT_EQ(g().Duel.DeckCount[O], 21);
  EXPECT_EQ(g().Duel.CemeteryCount[O], 2);
  EXPECT_EQ(g().Duel.Cemetery[O][1], 400);
  EXPECT_EQ(g().Duel.Cemetery[O][2], 403);

  Cemetery(P, {400});
  Deck(P, 40, 401);
  // The dialog opens on entry 1, so the button can be clicked at once. The message now speaks of
  // the player's own deck.
  Pick(452, P, [&](forms::Form& f) { Click(f, "CloseButton"); });
  EXPECT_EQ(LastBox().text, "Your deck is already full.");
  EXPECT_EQ(g().Duel.DeckCount[P], 40);
  EXPECT_EQ(g().Duel.CemeteryCount[P], 1);
}

TEST_F(CemeteryDialogTest, AChoiceWithoutALegalCardSaysSoAndEnds) {
  struct Case {
    int16_t code;
    int16_t mode;
    std::initializer_list<int16_t> cemetery;
  };
  const Case cases[] = {
      {265, 1, {401, 404}},  // a revive with no monster
      {683, 0, {400, 401}},  // equipment magic wanted
      {136, 0, {}},          // an empty cemetery
      {338, 0, {400}},       // two picks wanted, one card
  };
  for (const Case& c : cases) {
    Cemetery(P, c.cemetery);
    g().Duel.CemeteryViewMode = c.mode;
    // Two picks are asked for in every row, but the count decides the outcome in the 338 row,
    // where one card cannot supply two picks.
    g().Targeting.SelectionRemaining = 2;
    g().Targeting.EffectChoice = 0;
    // Boxes pile up over the loop, so each row is measured against the count before it.
    size_t before = ui().Boxes().size();
    // The hand does nothing: the dialog has to report the problem and close by itself.
    Pick(c.code, P, [](forms::Form&) {});
    ASSERT_EQ(ui().Boxes().size(), before + 1) << c.code;
    EXPECT_EQ(LastBox().text, "There is no card in this Cemetery that you can choose.");
    EXPECT_EQ(LastBox().title, "Can't");
    EXPECT_FALSE(dialog().loaded) << c.code;
    EXPECT_EQ(g().Targeting.PendingEffect, 0) << c.code;
    // The view side and mode go back to 0 with the effect, so nothing of this choice is left for
    // the next opening.
    EXPECT_EQ(g().Targeting.CemeteryViewSide, 0);
    EXPECT_EQ(g().Duel.CemeteryViewMode, 0);
    EXPECT_EQ(g().Duel.CemeteryCount[P], static_cast<int16_t>(c.cemetery.size()));
  }
}

TEST_F(CemeteryDialogTest, PickerRefusalsLeaveTheDialogOpen) {
  Cemetery(P, {400, 404, 401});
  g().Targeting.EffectChoiceKind = 2;
  Pick(903, P, [&](forms::Form& f) {
    // Stepping back from entry 1 wraps to entry 3, the last one, which counts as the top of the
    // cemetery.
    Click(f, "Command3D2");  // the top card: the one being played
    Click(f, "CloseButton");
    EXPECT_EQ(ui().Boxes().back().text,
              "You can't choose that card (it is the card that is currently being played).");
    Click(f, "Command3D3");  // entry 1, a monster
    Click(f, "CloseButton");
    EXPECT_EQ(ui().Boxes().back().text, "That card is invalid.");
    EXPECT_TRUE(f.loaded);
    Click(f, "Command3D3");
    Click(f, "CloseButton");  // entry 2, a magic card
  });
  EXPECT_EQ(g().Targeting.EffectChoiceKind, 2);
  // The picker closes and clears the view side but keeps the effect code, since the choice is
  // finished by the code that opened it.
  EXPECT_EQ(g().Targeting.PendingEffect, 903);  // the opener takes it from here
  EXPECT_EQ(g().Targeting.CemeteryViewSide, 0);
  EXPECT_FALSE(dialog().loaded);
}

}  // namespace
}  // namespace morvask::testing
