// The duel's dialogs: deck choice, who goes first, the card viewer, the
// discard dialog, the opponent's hand, the type chooser, the statistics, the
// deck list and the reward window.
#include "base/random.h"
#include "collection/campaign_state.h"
#include "duel/screen/choose_type_form.h"
#include "duel/screen/deck_list_form.h"
#include "duel/screen/discard_form.h"
#include "duel/screen/display_form.h"
#include "duel/screen/duel_stats_form.h"
#include "duel/screen/opp_hand_form.h"
#include "duel/screen/rps_form.h"
#include "duel/screen/select_deck_form.h"
#include "duel/screen/win_card_form.h"
#include "screen_fixture.h"

namespace morvask::testing {
namespace {

constexpr int16_t P = core::PlayerSide;
constexpr int16_t O = core::OpponentSide;

// Shared by the tests below; the viewer and discard fixtures derive from it.
class DialogTest : public ScreenTest {
 protected:
  // Without modal, Show returns at once and the test can work the form directly. A modal Show
  // blocks, so those tests register a hand first and let it do the clicking.
  template <class F>
  F& Open(bool modal = false) {
    F& f = g().windows.Get<F>(g());
    forms::Show(g(), f, modal);
    return f;
  }
  bool Click(forms::Form& f, const std::string& name, int index = -1) { return forms::Click(g(), f, name, index); }
};

// ---- Deck choice ----

TEST_F(DialogTest, DeckChoiceOffersSavedDecksAndCopiesAllFortyPositions) {
  auto& career = g().Campaign;
  // Index 0 is unused: decks 1 and 2 are saved and deck 3 is not, so its button must be disabled
  // but still visible.
  career.DeckSaved = {0, 1, 1, 0};
  // Every seventh position is left empty (7, 14, 21, 28 and 35) and the others hold 301 to 340. A
  // copy that closed the gaps or stopped at the first zero would fail the comparison below.
  for (int p = 1; p <= 40; ++p) career.DeckCards[2][p] = p % 7 == 0 ? 0 : static_cast<int16_t>(300 + p);
  // A marker in the opponent's deck, to show that choosing a deck writes the player's side alone.
  g().Duel.NextDuelDeck[O][1] = 77;
  auto& choice = Open<duel::SelectDeckForm>();
  EXPECT_TRUE(choice.C("Deck1Button").enabled);
  EXPECT_TRUE(choice.C("Deck2Button").enabled);
  EXPECT_FALSE(choice.C("Deck3Button").enabled);
  EXPECT_TRUE(choice.C("Deck3Button").visible);
  ASSERT_TRUE(Click(choice, "Deck2Button"));
  for (int p = 1; p <= 40; ++p) EXPECT_EQ(g().Duel.NextDuelDeck[P][p], career.DeckCards[2][p]);
  EXPECT_EQ(g().Duel.NextDuelDeck[O][1], 77);
  EXPECT_FALSE(choice.loaded);
  EXPECT_TRUE(g().windows.Get<duel::RPSForm>(g()).visible);
}

TEST_F(DialogTest, DeckChoiceWithoutASavedDeckSaysSoAndCloses) {
  g().Campaign.DeckSaved = {0, 0, 0, 0};
  auto& choice = Open<duel::SelectDeckForm>();
  ASSERT_EQ(ui().Boxes().size(), 1u);
  EXPECT_EQ(LastBox().text, "You have no saved deck to duel with.  Build a deck first.");
  EXPECT_FALSE(choice.loaded);
  // Find gives null here, so the refusal did not go on to the throw window.
  EXPECT_EQ(g().windows.Find("RPSForm"), nullptr);
}

// ---- Who goes first ----

// The computer's sign the next throw will show at the fixed clock.
int16_t NextComputerSign(Game& g) {
  // Working on a copy leaves the game's generator where it is, so the real throw draws the same
  // number. The forecast depends on both the generator's state and the clock, so it has to be made
  // after the last throw and with the clock already set.
  base::Random copy = g.random;
  copy.Randomize(g.ui.Clock().secondsSinceMidnight);
  // Turns the draw into a sign from 1 to 3. A draw of 0.5 gives 1.5, which is cut to 1 and becomes
  // 2, Paper.
  return static_cast<int16_t>(static_cast<int>(copy.Rnd() * 3) + 1);
}

// In the table 0 is a tie, 1 a win for the player and 2 a win for the computer. Rock against Paper
// is row 0, column 1, which holds 2. Signs count from 1, hence the - 1 on both indices.
TEST_F(DialogTest, RockPaperScissorsOutcomes) {
  // Rows: the player's sign; columns: the computer's (rock, paper, scissors).
  const int table[3][3] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
  for (int16_t p = 1; p <= 3; ++p)
    for (int16_t c = 1; c <= 3; ++c) EXPECT_EQ(duel::RpsOutcome(p, c), table[p - 1][c - 1]) << p << " vs " << c;
}

TEST_F(DialogTest, ATieLetsThePlayerThrowAgainAndOkWaitsForADecisiveThrow) {
  const char* const buttons[] = {"RockButton", "PaperButton", "ScissorsButton"};
  const char* const signs[] = {"Rock. ", "Paper. ", "Scissors. "};
  auto& rps = Open<duel::RPSForm>();
  EXPECT_FALSE(rps.C("CloseButton").enabled);
  EXPECT_EQ(rps.PlayerRpsChoice, 0);

  // Find a clock at which the computer plays Paper, then tie with Paper.
  double clock = 1000;
  // The test runs before the body, so the fixture's own clock is tried first. After a round, clock
  // stands one second past the time that was set.
  for (; NextComputerSign(g()) != 2; clock += 1) ui().SetClock(clock);
  ASSERT_TRUE(Click(rps, "PaperButton"));
  EXPECT_EQ(rps.C("ResultPanel").caption, std::string("Your opponent plays Paper. ") + "\r\n" + "A tie.  Play again.");
  // A tie decides nothing: OK stays disabled and the sign buttons stay usable, the reverse of what
  // a decisive throw leaves.
  EXPECT_FALSE(rps.C("CloseButton").enabled);
  for (const char* b : buttons) EXPECT_TRUE(rps.C(b).enabled);

  // A throw that beats the computer's next sign wins.
  ui().SetClock(clock + 5);
  // Forecast again here, because the tied throw has moved the generator on and the clock has
  // changed.
  int16_t computer = NextComputerSign(g());
  // The winning sign is the next one in the cycle: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 =
  // 1.
  int16_t winning = static_cast<int16_t>(computer % 3 + 1);  // paper beats rock, scissors paper, rock scissors
  ASSERT_TRUE(Click(rps, buttons[winning - 1]));
  EXPECT_EQ(rps.C("ResultPanel").caption, std::string("Your opponent plays ") + signs[computer - 1] + "\r\nYou win.");
  EXPECT_EQ(g().Duel.StartingPlayer, P);
  EXPECT_TRUE(rps.C("CloseButton").enabled);
  for (const char* b : buttons) EXPECT_FALSE(rps.C(b).enabled);
}

// ---- Card viewer ----

class ViewerTest : public DialogTest {
 protected:
  duel::DisplayForm& View(int16_t card, int16_t side = 0, int16_t slot = 0) {
    auto& viewer = g().windows.Get<duel::DisplayForm>(g());
    // Unloading first makes Show load the form afresh from the display fields set below. Repeated
    // calls return the same form, so a reference taken from an earlier view shows the later card.
    forms::Unload(g(), viewer);
    g().Duel.DisplayCard = card;
    g().Targeting.DisplaySide = side;
    g().Targeting.DisplaySlot = slot;
    forms::Show(g(), viewer, false);
    return viewer;
  }
};

TEST_F(ViewerTest, AFaceDownCardRevealsNothing) {
  // Card number -1 stands for a face-down card. The caption and name become question marks and the
  // value panels stay blank, so not even the kind of card leaks out.
  auto& v = View(-1);
  EXPECT_EQ(v.caption, "???");
  EXPECT_EQ(v.C("DisplayNamePanel").caption, "???");
  EXPECT_EQ(v.C("DisplayEffectText").text, "This card is currently face-down.");
  EXPECT_TRUE(Shows(v.C("PictureBox"), "BACK.JPG"));
  for (const char* label : {"DisplayCardTypePanel", "DisplayMonsterTypesPanel", "DisplayLevelPanel", "DisplayAttackPanel",
                            "DisplayDefensePanel"})
    EXPECT_EQ(v.C(label).caption, "") << label;
}

TEST_F(ViewerTest, AMonsterOnTheFieldShowsItsEffectiveValuesAndCounters) {
  cards::CardRecord& c = Card(260, "Rune Scholar", cards::KindMonster, 1);
  c.MainType = 5;
  c.SubType = 2;
  c.Level = 4;
  c.Attack = 1400;
  c.Defense = 1000;
  c.Origin = 2;
  // The slot has its own copy of the values. Its attack of 1900 differs from the record's 1400, so
  // the panel tells which of the two was read.
  core::MonsterSlot& m = Monster(P, 2, 260);
  m.MainType = 5;
  m.SubType = 2;
  m.Level = 4;
  m.Attack = 1900;
  m.Defense = 1000;
  // The limit alone brings up the counter line, which is why it is expected with 0 counters on the
  // card.
  m.MagicCounterLimit = 2;
  // Side 1 and slot 2 point the viewer at the monster slot filled above; side 0 and slot 0 mean a
  // card seen in a list.
  auto& v = View(260, 1, 2);
  EXPECT_EQ(v.caption, "Rune Scholar");
  EXPECT_EQ(v.C("DisplayCardTypePanel").caption, "Effect Monster Card");
  EXPECT_EQ(v.C("DisplayMonsterTypesPanel").caption, "Light / \r\nMagic User");
  EXPECT_EQ(v.C("DisplayLevelPanel").caption, "Level:\r\n4");
  EXPECT_EQ(v.C("DisplayAttackPanel").caption, "Attack:\r\n1900");
  EXPECT_TRUE(Shows(v.C("PictureBox"), "NP_EFF.JPG"));
  const std::string& text = v.C("DisplayEffectText").text;
  EXPECT_NE(text.find("\r\n { There are currently 0 Magic Counter(s) on this card. }"), std::string::npos) << text;
  EXPECT_EQ(v.C("lblOrigin").caption, "Qel's PC Game Original Card");

  // The same card from a list shows its printed values.
  auto& printed = View(260, 0, 0);
  EXPECT_EQ(printed.C("DisplayAttackPanel").caption, "Attack:\r\n1400");
  // Counters belong to a slot, so the list view has no counter line.
  EXPECT_EQ(printed.C("DisplayEffectText").text.find("Magic Counter"), std::string::npos);
}

TEST_F(ViewerTest, HandStrengthMonstersMaterialsAndRuleNames) {
  cards::CardRecord& x = Card(261, "Hoard Giant", cards::KindMonster, 1);
  // Effect code 60 makes the viewer print X000 for attack and defense in place of the record's
  // numbers.
  x.EffectCode = 60;
  auto& v = View(261);
  EXPECT_EQ(v.C("DisplayAttackPanel").caption, "Attack:\r\nX000");
  EXPECT_EQ(v.C("DisplayDefensePanel").caption, "Defense:\r\nX000");

  Card(262, "Ember Imp", cards::KindMonster);
  Card(263, "Frost Imp", cards::KindMonster);
  Card(264, "Storm Imp", cards::KindMonster);
  cards::CardRecord& fusion = Card(265, "Tempest Lord", cards::KindMonster, 2);
  fusion.MaterialCount = 3;
  fusion.Material1 = 262;
  fusion.Material2 = 263;
  fusion.Material3 = 264;
  auto& f = View(265);
  const std::string& text = f.C("DisplayEffectText").text;
  // A reverse search limited to position 0 is a prefix test: the materials line must open the
  // text, not merely occur in it.
  EXPECT_EQ(text.rfind("[Ember Imp] + [Frost Imp] + [Storm Imp]\r\n", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  // A name for the rules is named only for cards that are not normal.
  Card(266, "Old Name", cards::KindMonster, 0).NameAlias = 262;
  EXPECT_EQ(View(266).C("DisplayEffectText").text.find("For the rules"), std::string::npos);
  // Kind argument 1 in place of the 0 above makes this an effect monster, and the rules name then
  // opens the text.
  Card(267, "New Name", cards::KindMonster, 1).NameAlias = 262;
  EXPECT_EQ(View(267).C("DisplayEffectText").text.rfind("For the rules, this card's name is [Ember Imp]. ", 0), 0u);
}

TEST_F(ViewerTest, TheFieldCardIsReadFromItsSlotWhateverSideWasLeft) {
  Card(270, "Sunken Realm", cards::KindMagic, 11);
  g().Duel.FieldCardSlot.CardNumber = 270;
  // Slot -1 selects the field card. The side of 2 is a leftover that must not send the viewer to
  // the opponent's slots.
  auto& v = View(270, 2, -1);
  EXPECT_EQ(v.C("DisplayCardTypePanel").caption, "Field Magic Card");
  EXPECT_EQ(v.C("DisplayMonsterTypesPanel").caption, "");
  ASSERT_TRUE(Click(v, "CloseButton"));
  EXPECT_FALSE(v.loaded);
  // Closing clears the side, the slot and the card, so a later view does not inherit them.
  EXPECT_EQ(g().Targeting.DisplaySide, 0);
  EXPECT_EQ(g().Targeting.DisplaySlot, 0);
  EXPECT_EQ(g().Duel.DisplayCard, 0);
}

TEST_F(ViewerTest, ACloneTokenNamesTheMonsterItCopies) {
  cards::CardRecord& token = Card(280, "Mirror Token", cards::KindMonster, 1);
  token.EffectCode = 552;
  Card(281, "Tide Serpent", cards::KindMonster);
  core::MonsterSlot& m = Monster(P, 1, 280);
  // The effect code is set in the slot as well as in the record, and the parameter below is the
  // number of the opponent's slot that was copied.
  m.EffectCode = 552;
  m.EffectParam1 = 3;
  Monster(O, 3, 281);
  // Copied into a string of its own, because the next View call refills the same text control.
  const std::string text = View(280, 1, 1).C("DisplayEffectText").text;
  EXPECT_NE(text.find(" This Monster is a clone of your opponent's [Tide Serpent] in Slot 3.  If that Monster is "
                      "destroyed and goes to a Cemetery, this Token is destroyed."),
            std::string::npos)
      << text;
  // With the slot emptied the name between the brackets is blank, while the slot number stays, as
  // it comes from the token's parameter.
  g().Duel.MonsterSlots[O][3] = core::MonsterSlot{};
  const std::string empty = View(280, 1, 1).C("DisplayEffectText").text;
  EXPECT_NE(empty.find("[] in Slot 3."), std::string::npos) << empty;
}

// ---- Discard dialog ----

class DiscardTest : public DialogTest {
 protected:
  // The two monsters differ in main type (3 and 2) and the other two cards are no monsters, so a
  // discard rule can fail on either ground.
  DiscardTest() {
    Card(290, "Ember Imp", cards::KindMonster).MainType = 3;
    Card(291, "Tide Serpent", cards::KindMonster).MainType = 2;
    Card(292, "Lantern Rite", cards::KindMagic, 4);
    Card(293, "Snare Pit", cards::KindTrap);
  }
};

TEST_F(DiscardTest, BrowsingWrapsAroundTheHand) {
  Hand(P, {290, 291, 292, 293, 290});
  g().Duel.DiscardsRemaining = 1;
  auto& d = Open<duel::DiscardForm>();
  EXPECT_EQ(d.C("YourHandCountPanel").caption, "5");
  EXPECT_EQ(d.C("AmountTD").caption, "1");
  // Command3D1 steps back here and Command3D2 forward, while Command3D3 discards. The cemetery
  // dialog gives Command3D2 and Command3D3 other roles. From card 1 of 5, one step back lands on 5
  // and one step forward returns to 1.
  ASSERT_TRUE(Click(d, "Command3D1"));
  EXPECT_EQ(g().Targeting.PickerIndex, 5);
  EXPECT_EQ(d.C("CardToDiscardPanel").caption, "5");
  ASSERT_TRUE(Click(d, "Command3D2"));
  EXPECT_EQ(g().Targeting.PickerIndex, 1);
  EXPECT_EQ(d.C("CardNamePanel").caption, "Ember Imp");
}

TEST_F(DiscardTest, A783DiscardTakesOnlyAMonsterOfTheWantedMainType) {
  Hand(P, {291, 292, 290});
  g().Duel.DiscardsRemaining = 1;
  g().Targeting.PendingEffect = 783;
  // The wanted main type. In this hand 291 has type 2, 292 is magic, and just 290 at position 3
  // has type 3.
  g().Targeting.EffectChoiceValue = 3;  // Fire
  // Starts at 2 so that the 1 expected at the end must come from the discard.
  g().Targeting.SelectedHandIndex = 2;
  ui().SetHand("DiscardForm", [&](forms::Form& f) {
    Click(f, "Command3D3");  // the Water monster
    Click(f, "Command3D2");
    Click(f, "Command3D3");  // the magic card
    Click(f, "Command3D2");
    Click(f, "Command3D3");  // the Fire monster
  });
  forms::Show(g(), g().windows.Get<duel::DiscardForm>(g()), true);
  // One box for each of the two refused cards and none for the accepted one. A refusal keeps the
  // dialog open, so the hand can go on to the next card.
  ASSERT_EQ(ui().Boxes().size(), 2u);
  EXPECT_EQ(ui().Boxes()[0].text, "That card is invalid.");
  EXPECT_EQ(ui().Boxes()[0].title, "Can't");
  EXPECT_EQ(g().Duel.HandCount[P], 2);
  EXPECT_EQ(g().Duel.Cemetery[P][1], 290);
  EXPECT_EQ(g().Duel.DiscardsRemaining, 0);
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 1);
}

TEST_F(DiscardTest, AForcedDiscardWithoutAQualifyingCardEndsWithAMessage) {
  Hand(P, {292, 293});
  g().Duel.DiscardsRemaining = 1;
  g().Targeting.PendingEffect = 257;  // a monster is wanted
  ui().SetHand("DiscardForm", [](forms::Form&) {});
  auto& d = g().windows.Get<duel::DiscardForm>(g());
  forms::Show(g(), d, true);
  ASSERT_EQ(ui().Boxes().size(), 1u);
  EXPECT_EQ(LastBox().text, "You have no card in your hand that you can discard.");
  EXPECT_EQ(LastBox().title, "Can't");
  EXPECT_FALSE(d.loaded);
  // The demand is dropped although nothing was discarded: the counter returns to 0 and both cards
  // stay in the hand.
  EXPECT_EQ(g().Duel.DiscardsRemaining, 0);
  EXPECT_EQ(g().Duel.HandCount[P], 2);

  // An empty hand too.
  Hand(P, {});
  // No effect is pending this time, so the empty hand by itself has to close the dialog and clear
  // the two discards.
  g().Targeting.PendingEffect = 0;
  g().Duel.DiscardsRemaining = 2;
  forms::Show(g(), d, true);
  EXPECT_FALSE(d.loaded);
  EXPECT_EQ(g().Duel.DiscardsRemaining, 0);
}

TEST_F(DiscardTest, DoneDiscardsNothing) {
  Hand(P, {290});
  g().Duel.DiscardsRemaining = 3;
  auto& d = g().windows.Get<duel::DiscardForm>(g());
  // Loaded ahead of Show so that the Done button can be made visible before the blocking call
  // begins.
  forms::Load(g(), d);
  d.C("cmdCancel").visible = true;
  ui().SetHand("DiscardForm", [&](forms::Form& f) { Click(f, "cmdCancel"); });
  forms::Show(g(), d, true);
  // Done gives up all three remaining discards at once and leaves the hand as it was.
  EXPECT_EQ(g().Duel.DiscardsRemaining, 0);
  EXPECT_EQ(g().Duel.HandCount[P], 1);
}

// ---- Opponent's hand ----

TEST_F(DialogTest, OpponentsHandShufflesAChosenCardIntoTheDeckUnlessItIsFull) {
  Card(300, "Ash Hound", cards::KindMonster);
  Card(301, "Moss Warden", cards::KindMonster);
  Hand(O, {300, 301, 300});
  // There is room for exactly one more card, so the first choice fills the deck to 40 and sets up
  // the refusal in the second half.
  Deck(O, 39, 300);
  g().Targeting.PendingEffect = 174;
  ui().SetHand("OppHandForm", [&](forms::Form& f) {
    // Steps from card 1 to card 2; the next click chooses it. The hand goes from 3 to 2 and the
    // deck from 39 to 40.
    Click(f, "Command3D2");
    Click(f, "Command3D3");
  });
  forms::Show(g(), g().windows.Get<duel::OppHandForm>(g()), true);
  EXPECT_EQ(g().Duel.HandCount[O], 2);
  EXPECT_EQ(g().Duel.DeckCount[O], 40);
  EXPECT_EQ(g().Targeting.PendingEffect, 0);

  // A full deck takes no more: the card stays and the effect ends.
  g().Targeting.PendingEffect = 174;
  forms::Show(g(), g().windows.Get<duel::OppHandForm>(g()), true);
  EXPECT_EQ(LastBox().title, "Can't");
  EXPECT_EQ(g().Duel.HandCount[O], 2);
  EXPECT_EQ(g().Duel.DeckCount[O], 40);
  EXPECT_EQ(g().Targeting.PendingEffect, 0);
}

TEST_F(DialogTest, OpponentsHandWithOneCardStaysOnItAndCode695OnlyLooks) {
  Card(302, "Ash Hound", cards::KindMonster);
  Hand(O, {302});
  g().Targeting.PendingEffect = 695;
  ui().SetHand("OppHandForm", [&](forms::Form& f) {
    Click(f, "Command3D1");
    // With one card, stepping back and stepping forward both wrap onto card 1, so the index does
    // not reach 0 or 2.
    EXPECT_EQ(g().Targeting.PickerIndex, 1);
    Click(f, "Command3D2");
    EXPECT_EQ(g().Targeting.PickerIndex, 1);
    Click(f, "Command3D3");
  });
  forms::Show(g(), g().windows.Get<duel::OppHandForm>(g()), true);
  EXPECT_EQ(g().Duel.HandCount[O], 1);
  // Looking moves no card and leaves the code pending, whereas code 174 above is cleared once it
  // has been dealt with.
  EXPECT_EQ(g().Targeting.PendingEffect, 695);
}

// ---- Type chooser ----

TEST_F(DialogTest, TypeChooserReturnsTheChosenCodeAndHasNoCloseBox) {
  // EffectChoice carries the request in and the answer out: 2 asks for the list of twenty types,
  // and after the dialog it holds the chosen code.
  g().Targeting.EffectChoice = 2;
  auto& chooser = g().windows.Get<duel::frmChooseType>(g());
  ui().SetHand("frmChooseType", [&](forms::Form& f) {
    EXPECT_EQ(f.C("lstType").items.size(), 20u);
    // The chooser refuses its close box, so the player cannot leave without an answer.
    EXPECT_FALSE(forms::CloseBox(g(), f));
    // The click itself succeeds because the button is enabled; with no selection the form simply
    // stays open.
    EXPECT_TRUE(Click(f, "cmdChoose"));  // nothing selected: nothing happens
    EXPECT_TRUE(f.loaded);
    // Items count from 0 and codes from 1, so item 2 returns code 3.
    forms::ChooseItem(g(), f, "lstType", -1, 2);
    Click(f, "cmdChoose");
  });
  forms::Show(g(), chooser, true);
  EXPECT_EQ(g().Targeting.EffectChoice, 3);

  // Set anew because the first answer overwrote it. A value of 1 asks for the six main types.
  g().Targeting.EffectChoice = 1;
  ui().SetHand("frmChooseType", [&](forms::Form& f) {
    EXPECT_EQ(f.C("lstType").items.size(), 6u);
    EXPECT_EQ(f.C("lstType").items.back(), "Dark");
    forms::ChooseItem(g(), f, "lstType", -1, 0);
    Click(f, "cmdChoose");
  });
  forms::Show(g(), chooser, true);
  EXPECT_EQ(g().Targeting.EffectChoice, 1);
}

// ---- Statistics and deck list ----

TEST_F(DialogTest, StatisticsAreASnapshot) {
  Card(310, "Ash Hound", cards::KindMonster);
  Card(311, "Moss Warden", cards::KindMonster);
  Hand(P, {310, 310});
  Hand(O, {310, 311, 310, 311});
  Deck(P, 30, 310);
  Cemetery(P, {});
  g().Duel.TurnCount[O] = 3;
  auto& stats = Open<duel::DuelStatsForm>();
  EXPECT_EQ(stats.C("StatYourHandCountPanel").caption, "2");
  EXPECT_EQ(stats.C("StatYourDeckCountPanel").caption, "30");
  EXPECT_EQ(stats.C("StatOppTurnCountPanel").caption, "3");
  // The hand grows to three after the window opened, yet the panel must go on showing the two
  // counted at opening.
  Hand(P, {310, 310, 310});
  EXPECT_EQ(stats.C("StatYourHandCountPanel").caption, "2");

  // An empty cemetery opens nothing; outside debug mode the opponent's hand stays hidden.
  ASSERT_TRUE(Click(stats, "StatYourDiscardCountPanel"));
  EXPECT_EQ(g().windows.Find("ShowDiscardForm"), nullptr);
  ASSERT_TRUE(Click(stats, "StatOppHandCountPanel"));
  EXPECT_TRUE(ui().Boxes().empty());
  g().Session.DebugMode = 1;
  ASSERT_TRUE(Click(stats, "StatOppHandCountPanel"));
  // In debug mode the click shows one box per card in hand order, four in all, so box 1 is the
  // second card, 311.
  ASSERT_EQ(ui().Boxes().size(), 4u);
  EXPECT_EQ(ui().Boxes()[1].text, "Moss Warden");
  EXPECT_EQ(ui().Boxes()[1].title, "");
}

TEST_F(DialogTest, DeckListShowsTheCardsLeftInDrawOrder) {
  Card(320, "Ash Hound", cards::KindMonster);
  Card(321, "Moss Warden", cards::KindMonster);
  Deck(P, 35, 320);
  // Position 1 is the next card to be drawn. Making it differ from the other 34 shows that the
  // list starts there.
  g().Duel.Deck[P][1] = 321;
  Deck(O, 0, 0);
  auto& list = Open<duel::DeckListForm>();
  const auto& items = list.C("DeckListBox").items;
  // One heading line and 35 cards. An empty deck still gets its heading, as the opponent's list
  // shows.
  ASSERT_EQ(items.size(), 36u);
  EXPECT_EQ(items[0], "Cards Left: 35");
  EXPECT_EQ(items[1], "Moss Warden");
  EXPECT_EQ(list.C("OppListBox").items, std::vector<std::string>{"Cards Left: 0"});
  ASSERT_TRUE(Click(list, "Command1"));
  EXPECT_FALSE(list.loaded);
}

// ---- Reward window ----

TEST_F(DialogTest, RewardWindowWrapsAndAddsACopy) {
  auto& reward = g().windows.Get<duel::WinCardForm>(g());
  // Index 0 is unused and the five rewards sit at 1 to 5. They are filled in before Show, which
  // displays them.
  reward.RewardCards = {0, 330, 331, 332, 333, 334};
  for (int16_t c = 330; c <= 334; ++c) Card(c, "Reward", cards::KindMagic, 4);
  g().Campaign.OwnedCount[334] = 2;
  forms::Show(g(), reward, false);
  // The window keeps its position in SelectedHandIndex: left from 1 wraps to 5, and right from 5
  // wraps to 1.
  ASSERT_TRUE(Click(reward, "LeftButton"));
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 5);
  ASSERT_TRUE(Click(reward, "RightButton"));
  EXPECT_EQ(g().Targeting.SelectedHandIndex, 1);
  // Back to position 5, card 334, the one whose owned count was set to 2. Closing adds the card in
  // view to the collection, which makes it 3.
  ASSERT_TRUE(Click(reward, "LeftButton"));
  ASSERT_TRUE(Click(reward, "PictureBox"));
  EXPECT_TRUE(g().windows.Get<duel::DisplayForm>(g()).loaded);
  ASSERT_TRUE(Click(reward, "CloseButton"));
  EXPECT_EQ(g().Campaign.OwnedCount[334], 3);
  EXPECT_FALSE(reward.loaded);
}

}  // namespace
}  // namespace morvask::testing
