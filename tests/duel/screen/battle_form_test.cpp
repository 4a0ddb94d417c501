// The duel window: loading (debug controls, music), the first activation
// that starts the duel, later activations, unloading, and the controls that
// do more than forward a call (hand browser, zone menus, piles, field card,
// the big hand picture, the debug wins).
#include "duel/screen/battle_form.h"
#include "duel/screen/display_form.h"
#include "screen_fixture.h"

namespace morvask::testing {
namespace {

// P and O index the per-side arrays throughout, so a check on one side can be read against the
// other.
constexpr int16_t P = core::PlayerSide;
constexpr int16_t O = core::OpponentSide;

// Adds deck filling to the shared screen fixture. DecksOf has to run before the window is first
// shown, because the first activation is what starts the duel from these decks.
class BattleFormTest : public ScreenTest {
 protected:
  // Forty copies of a plain monster in both next-duel decks.
  void DecksOf(int16_t card) {
    Card(card, "Deck Filler", cards::KindMonster, 0);
    // Deck entries count from 1, so the loop runs from 1 through 40 and leaves index 0 alone.
    for (int i = 1; i <= 40; ++i) g().Duel.NextDuelDeck[P][i] = g().Duel.NextDuelDeck[O][i] = card;
  }
};

TEST_F(BattleFormTest, DebugControlsShowOnlyInDebugMode) {
  // Modes 1 and 2 must both show the controls, so the rule is "above 0" and not "equal to 1". The
  // unload at the end of each round gives the next mode a fresh load to act on.
  for (int16_t mode : {0, 1, 2}) {
    g().Session.DebugMode = mode;
    LoadBattle();
    for (const char* name : {"ListDeckButton", "QuitGameButton", "cmdQuickWin", "lblDebugCount"})
      EXPECT_EQ(B(name).visible, mode > 0) << name << " in mode " << mode;
    forms::Unload(g(), battle());
  }
}

TEST_F(BattleFormTest, MusicTrackByArea) {
  struct Case {
    int16_t area, character;
    const char* track;
  };
  // Areas 4 and 5 share one track. Area 6 is the one whose track also depends on the character: 28
  // gives VOICE.MP3 while 27 gives 12.MP3.
  const Case cases[] = {{1, 0, "21.MP3"}, {2, 0, "03.MP3"}, {3, 0, "10.MP3"}, {4, 0, "19.MP3"}, {5, 0, "19.MP3"},
                        {6, 28, "VOICE.MP3"}, {6, 27, "12.MP3"}, {0, 0, ""}, {7, 0, ""}, {11, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(duel::DuelMusicTrack(c.area, c.character), c.track) << c.area;

  g().Session.MusicOn = 1;
  g().Session.CurrentArea = 6;
  g().Session.OpponentCharacter = 28;
  LoadBattle();
  // An assertion and not an expectation, since calling back() on an empty list is undefined.
  ASSERT_FALSE(ui().MusicPlayed().empty());
  EXPECT_EQ(ui().MusicPlayed().back(), "VOICE.MP3");
  forms::Unload(g(), battle());
  // With the music off the player is left alone.
  g().Session.MusicOn = 0;
  // Counted after the first load, so the comparison below sees only what the second load would
  // add.
  size_t played = ui().MusicPlayed().size();
  LoadBattle();
  EXPECT_EQ(ui().MusicPlayed().size(), played);
}

TEST_F(BattleFormTest, PlayerBeginsWithSixCardsAndTheDrawNotice) {
  DecksOf(201);
  g().Duel.StartingPlayer = P;
  g().Duel.DuelResult = 0;
  // Showing the window activates it, and that first activation starts the duel. The hand ends at 6
  // while the notice speaks of 1 drawn card, which leaves 5 for the opening hand.
  forms::Show(g(), battle(), false);
  EXPECT_EQ(g().Duel.DuelStarted, 1);
  EXPECT_EQ(g().Duel.HandCount[P], 6);
  EXPECT_EQ(g().Duel.TurnCount[P], 1);
  EXPECT_EQ(g().Duel.TurnCount[O], 0);
  EXPECT_EQ(B("DialogueBox").text, "[Draw Phase]: You have drawn 1 card(s).");
  EXPECT_EQ(B("YourLPPanel").caption, "8000");
  EXPECT_EQ(B("OppLPPanel").caption, "8000");
  EXPECT_TRUE(Shows(B("picYourDeck"), "back_s.jpg"));
  EXPECT_TRUE(Shows(B("picOppDeck"), "back_s.jpg"));

  // Activating the window again during the duel starts nothing.
  auto hand = g().Duel.Hand;
  auto deckCount = g().Duel.DeckCount;
  // Opening and unloading another window on top of the duel gives the duel window a real reason to
  // be activated again. A second start would show up as a changed hand, a smaller deck or a turn
  // count above 1.
  duel::DisplayForm& viewer = g().windows.Get<duel::DisplayForm>(g());
  g().Duel.DisplayCard = 201;
  forms::Show(g(), viewer, false);
  forms::Unload(g(), viewer);
  forms::UserActivate(g(), battle());
  EXPECT_EQ(g().Duel.Hand, hand);
  EXPECT_EQ(g().Duel.DeckCount, deckCount);
  EXPECT_EQ(g().Duel.TurnCount[P], 1);
}

TEST_F(BattleFormTest, OpponentBeginsAfterTheEndOfTurnBox) {
  DecksOf(202);
  g().Duel.StartingPlayer = O;
  forms::Show(g(), battle(), false);
  // The front box is the one checked because the opponent's turn may raise further boxes after it.
  // For the same reason the turn count below has only a lower bound.
  ASSERT_FALSE(ui().Boxes().empty());
  EXPECT_EQ(ui().Boxes().front().title, "End of Turn");
  EXPECT_EQ(ui().Boxes().front().text, "It is your opponent's turn");
  EXPECT_GE(g().Duel.TurnCount[O], 1);
}

TEST_F(BattleFormTest, UnloadEmptiesTheDuel) {
  LoadBattle();
  // Apart from the countdown, each value set from here on differs from the one expected after the
  // unload, so a field that was skipped shows. The deck counts of 12 and 3, for example, must both
  // become 40.
  auto& d = g().Duel;
  Card(203, "Ash Hound", 1);
  Hand(P, {203, 203});
  Hand(O, {203});
  Cemetery(P, {203});
  Cemetery(O, {203, 203});
  d.DeckCount[P] = 12;
  d.DeckCount[O] = 3;
  d.TurnCount[P] = 4;
  d.DiscardsRemaining = 2;
  d.SkipDrawCount[O] = 1;
  d.CountdownEffect[P].TurnsLeft = 3;
  d.BattleRevival[O].Pending = 1;
  // Slots 1 and 5 are the two ends of a monster row, so clearing that stops one slot short at
  // either end is noticed.
  Monster(P, 1, 203);
  Monster(O, 5, 203);
  MagicTrap(P, 2, 203).Placed = 1;
  MagicTrap(O, 3, 203);
  d.FieldCardSlot.CardNumber = 203;
  d.CemeteryViewMode = 1;
  g().Targeting.PendingFromHand = 1;
  forms::Unload(g(), battle());

  for (int16_t side : {P, O}) {
    EXPECT_EQ(d.HandCount[side], 0);
    EXPECT_EQ(d.CemeteryCount[side], 0);
    // The deck count returns to 40 and not to 0, unlike the hand and cemetery counts around it.
    EXPECT_EQ(d.DeckCount[side], 40);
    EXPECT_EQ(d.TurnCount[side], 0);
    EXPECT_EQ(d.Hand[side][1], 0);
    EXPECT_EQ(d.Cemetery[side][1], 0);
    for (int slot = 1; slot <= 5; ++slot) {
      EXPECT_EQ(d.MonsterSlots[side][slot].CardNumber, 0);
      EXPECT_EQ(d.MagicTrapSlots[side][slot].CardNumber, 0);
      EXPECT_EQ(d.MagicTrapSlots[side][slot].Placed, 0);
    }
  }
  EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
  EXPECT_EQ(d.DiscardsRemaining, 0);
  EXPECT_EQ(d.SkipDrawCount[O], 0);
  EXPECT_EQ(d.BattleRevival[O].Pending, 0);
  EXPECT_EQ(d.CountdownEffect[P].TurnsLeft, 3);  // the countdowns outlive the window
  EXPECT_EQ(d.CemeteryViewMode, 0);
  EXPECT_EQ(g().Targeting.PendingFromHand, 0);
}

// Fixture for tests that press controls in a running duel. The flag is set between loading and
// showing, because the activation that comes with showing would otherwise deal hands and start a
// turn before the test lays out its own cards.
class BattleControlsTest : public BattleFormTest {
 protected:
  BattleControlsTest() {
    LoadBattle();
    g().Duel.DuelStarted = 1;  // a duel is running: showing the window starts none
    forms::Show(g(), battle(), false);
  }
};

TEST_F(BattleControlsTest, HandBrowserWrapsAndDropsAWaitingEffect) {
  // Cards 210 to 215 fill hand places 1 to 6, so the name panel tells which place is selected.
  // Left from place 1 wraps to 6 (card 215), and right from 6 wraps back to 1 (card 210).
  for (int16_t c = 210; c <= 215; ++c) Card(c, "Card " + std::to_string(c), cards::KindMonster);
  Hand(P, {210, 211, 212, 213, 214, 215});
  g().Targeting.SelectedHandIndex = 1;
  // An effect waiting for a target, together with its magic/trap slot, is dropped as soon as the
  // player browses to another card.
  g().Targeting.PendingEffect = 19;
  g().Targeting.PendingMagicTrapSlot = 2;
  ASSERT_TRUE(forms::Click(g(), battle(), "LeftCardButton"));
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 6);
  EXPECT_EQ(B("CardNamePanel").caption, "Card 215");
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
  EXPECT_EQ(g().Targeting.PendingMagicTrapSlot, 0);
  ASSERT_TRUE(forms::Click(g(), battle(), "RightCardButton"));
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 1);
  EXPECT_EQ(B("CardNamePanel").caption, "Card 210");
}

TEST_F(BattleControlsTest, RightClickOnAnOwnMonsterOffersChangeModeAndDisplay) {
  Card(220, "Moss Warden", cards::KindMonster, 1).Defense = 1500;
  core::MonsterSlot& m = Monster(P, 3, 220, 1, 1);
  // Set on the zone record only and not on the card record, so the 2100 in the viewer can only
  // have come from the slot.
  m.Attack = 2100;  // effective, after continuous effects
  // The choice has to be queued before the click, because the menu opens and is answered inside
  // the MouseDown call.
  ui().QueueMenuChoice("mnuPlayerDisplay");
  // Control arrays count from 0 and slots from 1, so picture 2 belongs to monster slot 3.
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "YourMonPic", 2, forms::RightButton, 0));
  EXPECT_NE(ui().TranscriptTail(5).find("menu BattleForm.mnuPlayerMon -> mnuPlayerDisplay"), std::string::npos);
  duel::DisplayForm& viewer = g().windows.Get<duel::DisplayForm>(g());
  ASSERT_TRUE(viewer.loaded);
  // The own face-down monster is shown, with its zone record's values.
  EXPECT_EQ(viewer.C("DisplayNamePanel").caption, "Moss Warden");
  EXPECT_EQ(viewer.C("DisplayAttackPanel").caption, "Attack:\r\n2100");
  EXPECT_EQ(B("mnuPlayerChangeMode").caption, "Change Mode");
  EXPECT_EQ(B("mnuPlayerDisplay").caption, "Display");

  // The opponent's face-down monster is shown face-down.
  Monster(O, 1, 220, 1, 1);
  // Unloading does not destroy the form object, so the viewer reference is still used below. The
  // second menu choice then fills it from a fresh load.
  forms::Unload(g(), viewer);
  ui().QueueMenuChoice("mnuOppDisplay");
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "OppMonPic", 0, forms::RightButton, 0));
  EXPECT_EQ(g().Duel.DisplayCard, -1);
  EXPECT_EQ(viewer.C("DisplayNamePanel").caption, "???");
}

TEST_F(BattleControlsTest, RightClickOnAMonsterCardInAMagicTrapSlotShowsItsRecord) {
  Card(221, "Bound Wyrm", cards::KindMonster, 0);
  MagicTrap(P, 4, 221);
  ui().QueueMenuChoice("");  // dismissed without a choice: the values stay set
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "YourMTPic", 3, forms::RightButton, 0));
  EXPECT_EQ(g().Targeting.DisplaySide, 0);
  // Picture 3 is magic/trap slot 4, and DisplaySlot holds it as 9, which is 5 above the slot
  // number.
  EXPECT_EQ(g().Targeting.DisplaySlot, 9);
}

TEST_F(BattleControlsTest, CemeteryPilesOpenTheViewerAndClearAWait) {
  Card(230, "Ash Hound", cards::KindMonster);
  Cemetery(P, {});
  g().Targeting.PendingEffect = 136;
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "picYourCemetery", -1, forms::LeftButton, 0));
  EXPECT_EQ(g().Targeting.PendingEffect, 136);  // an empty pile does nothing
  Cemetery(P, {230});
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "picYourCemetery", -1, forms::LeftButton, 0));
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
  EXPECT_EQ(g().Targeting.CemeteryViewSide, 1);
  // Find returns null for a window that was never created, so this proves that the click itself
  // opened the viewer.
  forms::Form* viewer = g().windows.Find("ShowDiscardForm");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->visible);
  EXPECT_FALSE(viewer->modal);
}

TEST_F(BattleControlsTest, FieldCardTakesAWaitingDestroyEffectFromTheHand) {
  Card(240, "Sunken Realm", cards::KindMagic, 11);
  Card(241, "Shatter Bolt", cards::KindMagic, 4);
  Card(242, "Ash Hound", cards::KindMonster);
  g().Duel.FieldCardSlot.CardNumber = 240;
  g().Duel.FieldCardSlot.Owner = 2;
  Hand(P, {242, 241});
  // Place 2 is card 241, whose effect is waiting. Once it resolves, that card moves from the hand
  // to the cemetery, the hand shrinks from 2 to 1, and the selection must drop to 1 to stay within
  // it.
  g().Targeting.SelectedHandIndex = 2;
  g().Targeting.PendingFromHand = 1;
  g().Targeting.PendingEffect = 19;
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "FieldCardPic", -1, forms::LeftButton, 0));
  EXPECT_EQ(g().Duel.FieldCardSlot.CardNumber, 0);
  EXPECT_EQ(g().Duel.HandCount[P], 1);
  EXPECT_EQ(g().Duel.Hand[P][1], 242);
  // The cemetery counts from 1, so its count is also the index of the card added last.
  EXPECT_EQ(g().Duel.Cemetery[P][g().Duel.CemeteryCount[P]], 241);
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 1);
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
}

TEST_F(BattleControlsTest, HandEffect669OnlyInTheMainPhases) {
  Card(250, "Scout Hare", cards::KindMonster, 1).EffectCode = 669;
  Hand(P, {250});
  g().Targeting.SelectedHandIndex = 1;
  g().Duel.PlayerPhase = 4;
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "PictureBox", -1, forms::LeftButton, 0));
  EXPECT_TRUE(ui().Boxes().empty());
  // Get may be called here without spoiling the check, because it does not load the window.
  EXPECT_FALSE(g().windows.Get<duel::DisplayForm>(g()).loaded);

  g().Duel.PlayerPhase = 3;
  // Answering No shows that the question was asked without letting the effect run, so the card
  // must still be in the hand afterwards.
  ui().QueueAnswer(forms::AnswerNo);
  ASSERT_TRUE(forms::MouseDown(g(), battle(), "PictureBox", -1, forms::LeftButton, 0));
  EXPECT_EQ(LastBox().text, "Would you like to activate this card's effect?");
  EXPECT_EQ(LastBox().title, "Effect");
  EXPECT_EQ(g().Duel.HandCount[P], 1);
}

TEST_F(BattleControlsTest, DebugWinsNeedDebugMode) {
  // Without debug mode the life-point panel does nothing.
  ASSERT_TRUE(forms::Click(g(), battle(), "YourLPPanel"));
  EXPECT_EQ(g().Duel.DuelResult, 0);
  EXPECT_TRUE(ui().Boxes().empty());
  std::string why;
  // The two controls refuse differently. The life-point panel accepts the click and does nothing,
  // so Click returns true, while the click on cmdQuickWin is itself refused and returns false.
  EXPECT_FALSE(forms::Click(g(), battle(), "cmdQuickWin", -1, &why));

  // The window is not loaded again after this change, so the panel must look at the debug mode at
  // the moment of the click.
  g().Session.DebugMode = 1;
  ASSERT_TRUE(forms::Click(g(), battle(), "YourLPPanel"));
  // The window is already unloaded by the time Click returns, so the result must survive the
  // clearing that the unload does.
  EXPECT_EQ(g().Duel.DuelResult, 1);
  EXPECT_EQ(LastBox().text, "ZOLMAR HAS BEEN SUMMONED!  YOU WIN!");
  EXPECT_EQ(LastBox().title, "End");
  EXPECT_FALSE(battle().loaded);
  forms::Form* zolmar = g().windows.Find("ZolmarWinForm");
  ASSERT_NE(zolmar, nullptr);
  EXPECT_TRUE(zolmar->visible);
}

}  // namespace
}  // namespace morvask::testing
