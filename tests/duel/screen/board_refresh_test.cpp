// The board refresh and the zone painters of the duel window: life-point
// colours, zone pictures and labels, what the opponent's hidden cards show,
// the duel feats, the cemetery piles, the play buttons and painting after the
// window is gone.
#include <functional>
#include <string>

#include "collection/campaign_state.h"
#include "duel/effects/board_settling.h"
#include "duel/screen/board_refresh.h"
#include "duel/screen/zone_pictures.h"
#include "screen_fixture.h"

namespace morvask::testing {
namespace {

using duel::SettleBoard;
constexpr int16_t P = core::PlayerSide;
constexpr int16_t O = core::OpponentSide;

// Adds nothing to the shared fixture. Each test loads the window itself, because one of them needs
// a board refresh to run before the window exists. The usual course is to fill the duel state,
// call one painter and read the controls back.
class BoardRefreshTest : public ScreenTest {};

TEST_F(BoardRefreshTest, LifePointPanelsAreColouredByAmount) {
  LoadBattle();
  struct Case {
    int16_t points;
    uint32_t colour;
    const char* text;
  };
  // The cases sit on both sides of each limit: black from 6001 up, blue from 4001 to 6000, magenta
  // from 2001 to 4000, and red from 2000 down, including negative totals.
  const Case cases[] = {
      {8000, forms::colors::Black, "8000"},  {6001, forms::colors::Black, "6001"}, {6000, forms::colors::Blue, "6000"},
      {4001, forms::colors::Blue, "4001"},   {4000, forms::colors::Magenta, "4000"},
      {2001, forms::colors::Magenta, "2001"}, {2000, forms::colors::Red, "2000"},  {0, forms::colors::Red, "0"},
      {-350, forms::colors::Red, "-350"},
  };
  for (const Case& c : cases) {
    g().Duel.LifePoints[P] = c.points;
    // The opponent stays at 8000, so its panel must remain black while the player's changes
    // colour. This catches a colour taken from the wrong side.
    g().Duel.LifePoints[O] = 8000;
    duel::ShowLifePoints(g());
    EXPECT_EQ(B("YourLPPanel").caption, c.text);
    EXPECT_EQ(B("YourLPPanel").foreColor, c.colour) << c.points;
    EXPECT_EQ(B("OppLPPanel").foreColor, forms::colors::Black);
  }
}

TEST_F(BoardRefreshTest, PanelsAndPileTooltipsAreWrittenAgainOnlyWhenTheirNumbersChange) {
  // Set before loading, because the debug count is among the controls this test follows and it
  // belongs to debug mode.
  g().Session.DebugMode = 1;
  LoadBattle();
  Card(180, "Ash Hound", 1);
  g().Duel.LifePoints[P] = 8000;
  g().Duel.LifePoints[O] = 8000;
  Deck(P, 30, 180);
  Deck(O, 30, 180);
  duel::PaintBoard(g());
  // The first paint is asserted, since the "stale" checks below mean something only if the
  // painters have already written and remembered these numbers.
  ASSERT_EQ(B("YourLPPanel").caption, "8000");
  ASSERT_EQ(B("picYourDeck").toolTip, "Cards In Your Deck: 30");
  ASSERT_EQ(B("lblDebugCount").caption, "Mon 0 / 0\r\nM/T 0 / 0");

  // Written past the painters, with nothing changed: left as written.
  for (const char* name : {"YourLPPanel", "OppLPPanel", "lblDebugCount"}) B(name).caption = "stale";
  for (const char* name : {"picYourDeck", "picOppDeck", "picYourCemetery", "picOppCemetery"}) B(name).toolTip = "stale";
  // The painters compare the numbers with those they last painted, not with the text in the
  // control. Text written from elsewhere therefore stays until a number changes or the memory is
  // dropped.
  duel::PaintBoard(g());
  duel::ShowLifePoints(g());
  EXPECT_EQ(B("YourLPPanel").caption, "stale");
  EXPECT_EQ(B("picOppCemetery").toolTip, "stale");
  EXPECT_EQ(B("lblDebugCount").caption, "stale");

  // Any of their numbers changed: every panel or tooltip of that kind is written again.
  g().Duel.LifePoints[O] = 3500;
  // Only the opponent's points changed, yet the player's panel also goes from "stale" back to
  // "8000": the two panels are remembered and written as a pair. The new 3500 falls in the magenta
  // range.
  duel::ShowLifePoints(g());
  EXPECT_EQ(B("YourLPPanel").caption, "8000");
  EXPECT_EQ(B("OppLPPanel").caption, "3500");
  EXPECT_EQ(B("OppLPPanel").foreColor, forms::colors::Magenta);
  // One card fewer in the opponent's deck rewrites the pile tooltips of both sides, even those
  // whose own number stayed the same. The new monster does the same for the debug count, which
  // goes from 0 / 0 to 0 / 1.
  Deck(O, 29, 180);
  Monster(O, 1, 180);
  duel::PaintBoard(g());
  EXPECT_EQ(B("picYourDeck").toolTip, "Cards In Your Deck: 30");
  EXPECT_EQ(B("picOppDeck").toolTip, "Cards In Opponent's Deck: 29");
  EXPECT_EQ(B("picOppCemetery").toolTip, "Cards In Opponent's Cemetery: 0");
  EXPECT_EQ(B("lblDebugCount").caption, "Mon 0 / 1\r\nM/T 0 / 0");

  // The board forgotten, or the window loaded again: all painted afresh.
  B("YourLPPanel").caption = "stale";
  // Needed by code that writes to the controls behind the painters' backs. Without it the next
  // paint would find unchanged numbers and leave "stale" standing.
  battle().ForgetPainted();
  duel::PaintBoard(g());
  EXPECT_EQ(B("YourLPPanel").caption, "8000");
  forms::Unload(g(), battle());
  LoadBattle();
  // Unloading empties the duel and resets the deck counts, so the 29 cards have to be laid out
  // again before painting.
  Deck(O, 29, 180);
  duel::PaintBoard(g());
  EXPECT_EQ(B("YourLPPanel").caption, "8000");
  EXPECT_EQ(B("picOppDeck").toolTip, "Cards In Opponent's Deck: 29");
}

TEST_F(BoardRefreshTest, FaceDownDefendersShowTheOwnValuesAndHideTheOpponents) {
  LoadBattle();
  Card(101, "Moss Warden", cards::KindMonster, 1).Defense = 1200;
  g().CardLibrary[101].Attack = 900;
  // The last two arguments are the position, where 1 is defense, and the face-down flag. Slot 2
  // holds a face-down defender on each side and slot 3 a face-down attacker.
  Monster(P, 2, 101, 1, 1);
  Monster(O, 2, 101, 1, 1);
  Monster(P, 3, 101, 0, 1);  // face-down in attack position
  Monster(O, 3, 101, 0, 1);
  duel::DrawMonsterZones(g());

  EXPECT_TRUE(Shows(B("YourMonPic", 1), "BACK_S.JPG"));
  EXPECT_EQ(B("YourMonPic", 1).toolTip, "Moss Warden, Turns in play: 1");
  EXPECT_EQ(B("YourMonStatPanel", 1).caption, "D 1200");
  EXPECT_TRUE(Shows(B("OppMonPic", 1), "BACK_S.JPG"));
  EXPECT_EQ(B("OppMonPic", 1).toolTip, "");
  // Only the defense value is hidden. The opponent's face-down monster in attack position still
  // shows "A 900" in the next slot.
  EXPECT_EQ(B("OppMonStatPanel", 1).caption, "D ????");
  EXPECT_EQ(B("YourMonStatPanel", 2).caption, "A 900");
  EXPECT_EQ(B("OppMonStatPanel", 2).caption, "A 900");
  // Empty slots are cleared.
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "");
  EXPECT_EQ(B("YourMonPic", 0).picture, "");
}

TEST_F(BoardRefreshTest, MonsterTooltipNamesMagicCountersOnlyWithALimit) {
  LoadBattle();
  Card(102, "Rune Scholar", cards::KindMonster, 1);
  core::MonsterSlot& withLimit = Monster(P, 1, 102);
  // The limit, not the number of counters, decides whether the tooltip mentions them. Slot 1 has a
  // limit of 2 and no counters and reads "0", while slot 2 has 4 counters but no limit and says
  // nothing about them.
  withLimit.MagicCounterLimit = 2;
  withLimit.TurnsInPlay = 3;
  core::MonsterSlot& without = Monster(P, 2, 102);
  without.MagicCounters = 4;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Rune Scholar, Turns in play: 3, Current Magic Counters: 0");
  EXPECT_EQ(B("YourMonPic", 1).toolTip, "Rune Scholar, Turns in play: 1");
}

TEST_F(BoardRefreshTest, AMonsterSlotIsPaintedAgainWhateverOfItsPictureOrTextsChanged) {
  LoadBattle();
  Card(120, "Gale Lynx", cards::KindMonster, 0).Attack = 1400;
  g().CardLibrary[120].Defense = 1000;
  // A reference into the duel state, so the edits below change the slot directly. The test alters
  // one thing between redraws, so that anything the painter forgets to compare leaves an old text
  // or picture behind.
  core::MonsterSlot& m = Monster(P, 1, 120);
  duel::DrawMonsterZones(g());
  ASSERT_EQ(B("YourMonStatPanel", 0).caption, "A 1400");
  ASSERT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 1");

  m.Attack = 1900;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "A 1900");
  // The panel shows a single value, chosen by position. Turning to defense replaces "A 1900" with
  // "D 1000", the defense that the slot took from the card record.
  m.Position = 1;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "D 1000");
  m.Defense = 700;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "D 700");
  m.TurnsInPlay = 2;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 2");
  m.MagicCounterLimit = 3;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 2, Current Magic Counters: 0");
  m.MagicCounters = 1;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 2, Current Magic Counters: 1");
  m.FaceDown = 1;
  duel::DrawMonsterZones(g());
  EXPECT_TRUE(Shows(B("YourMonPic", 0), "BACK_S.JPG"));
  m.FaceDown = 0;
  duel::DrawMonsterZones(g());
  EXPECT_TRUE(Shows(B("YourMonPic", 0), "NP_NOR_S.JPG"));

  // The card's record renamed, or another card in the slot.
  g().CardLibrary[120].Name = "Gale Lynx II";
  // The slot itself is unchanged here. The painter must also notice a new name in the card
  // library, or the tooltip would keep the old one.
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx II, Turns in play: 2, Current Magic Counters: 1");
  Card(121, "Gale Lynx", cards::KindMonster, 1);
  // Only the card number is replaced and the slot keeps its other values, which is why the defense
  // is still 700 further down. Card 121 has sub-kind 1, hence the different placeholder.
  m.CardNumber = 121;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 2, Current Magic Counters: 1");
  EXPECT_TRUE(Shows(B("YourMonPic", 0), "NP_EFF_S.JPG"));

  // An unchanged slot is not written again: controls written past the
  // painter keep what was written until the board forgets what it painted.
  B("YourMonPic", 0).toolTip = "stale";
  B("YourMonPic", 0).picture.clear();
  B("YourMonStatPanel", 0).caption = "stale";
  // This slot is empty. Its cleared state is remembered like any other, so the text stays until
  // ForgetPainted, after which the slot is cleared again.
  B("YourMonStatPanel", 1).caption = "stale";
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "stale");
  EXPECT_EQ(B("YourMonStatPanel", 1).caption, "stale");  // an empty slot, already cleared
  battle().ForgetPainted();
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 2, Current Magic Counters: 1");
  EXPECT_TRUE(Shows(B("YourMonPic", 0), "NP_EFF_S.JPG"));
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "D 700");
  EXPECT_EQ(B("YourMonStatPanel", 1).caption, "");

  // A window loaded again has fresh controls, and they are painted.
  forms::Unload(g(), battle());
  LoadBattle();
  // The unload emptied the slot, so the monster is placed anew. Card 121 was given no defense, and
  // in position 1 the panel therefore reads "D 0".
  Monster(P, 1, 121, 1).TurnsInPlay = 2;
  duel::DrawMonsterZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "Gale Lynx, Turns in play: 2");
  EXPECT_TRUE(Shows(B("YourMonPic", 0), "NP_EFF_S.JPG"));
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "D 0");
}

TEST_F(BoardRefreshTest, MagicTrapSlotsAndTheFieldCardArePaintedAgainWhateverOfTheirPictureOrTooltipChanged) {
  // The same file name is put into a second folder, while the usual card folder does not have it
  // yet. The test later uses this both for a picture that is missing and for a change of folder.
  t.WriteFile("OTHER_PIC/REALM_S.JPG", "picture");
  LoadBattle();
  Card(170, "Iron Gauntlet", cards::KindMagic, 5);
  Card(171, "Ash Hound", cards::KindMonster, 0);
  Card(172, "Tide Serpent", cards::KindMonster, 0);
  Monster(P, 1, 171);
  core::MagicTrapSlot& mine = MagicTrap(P, 1, 170);
  core::MagicTrapSlot& theirs = MagicTrap(O, 1, 170, 1);
  duel::DrawMagicTrapZones(g());
  ASSERT_EQ(B("YourMTPic", 0).toolTip, "Iron Gauntlet, Turns in play: 2");
  ASSERT_TRUE(Shows(B("YourMTPic", 0), "NP_MAG_S.JPG"));
  ASSERT_TRUE(Shows(B("OppMTPic", 0), "BACK_S.JPG"));

  // One change to the board and what the player's first magic/trap slot must show after it. The
  // steps build on each other: a change stays in force for all later rows, so their order matters.
  struct Step {
    const char* change;
    std::function<void()> make;
    const char* picture;
    const char* toolTip;
  };
  // The lambdas capture by reference and run only when the loop calls them. Several rows change
  // something outside the slot, such as the monster it is attached to or that monster's name, and
  // the tooltip has to follow those too.
  const Step steps[] = {
      {"turns in play", [&] { mine.TurnsInPlay = 3; }, "NP_MAG_S.JPG", "Iron Gauntlet, Turns in play: 3"},
      {"attached", [&] { mine.AttachedTo = 1; }, "NP_MAG_S.JPG", "Iron Gauntlet, Turns in play: 3 (Ash Hound)"},
      {"holder replaced", [&] { Monster(P, 1, 172); }, "NP_MAG_S.JPG", "Iron Gauntlet, Turns in play: 3 (Tide Serpent)"},
      {"holder renamed", [&] { g().CardLibrary[172].Name = "Tide Serpent II"; }, "NP_MAG_S.JPG",
       "Iron Gauntlet, Turns in play: 3 (Tide Serpent II)"},
      {"holder gone", [&] { g().Duel.MonsterSlots[P][1] = core::MonsterSlot{}; }, "NP_MAG_S.JPG",
       "Iron Gauntlet, Turns in play: 3 ()"},
      {"set", [&] { mine.FaceDown = 1; }, "BACK_S.JPG", "Iron Gauntlet, Turns in play: 3 ()"},
      {"face-up again", [&] { mine.FaceDown = 0; }, "NP_MAG_S.JPG", "Iron Gauntlet, Turns in play: 3 ()"},
      {"renamed", [&] { g().CardLibrary[170].Name = "Iron Gauntlet II"; }, "NP_MAG_S.JPG",
       "Iron Gauntlet II, Turns in play: 3 ()"},
      {"own picture", [&] {
         // Both file names are filled in, and the slot shows the small one.
         g().CardLibrary[170].PictureFile = "OWN.JPG";
         g().CardLibrary[170].SmallPictureFile = "OWN_S.JPG";
       },
       "OWN_S.JPG", "Iron Gauntlet II, Turns in play: 3 ()"},
      {"another card", [&] { mine.CardNumber = 171; }, "NP_NOR_S.JPG", "Ash Hound, Turns in play: 3 ()"},
      {"written past the painter, then forgotten", [&] {
         B("YourMTPic", 0).picture.clear();
         B("YourMTPic", 0).toolTip = "stale";
         battle().ForgetPainted();
       },
       "NP_NOR_S.JPG", "Ash Hound, Turns in play: 3 ()"},
  };
  // The change is named in the failure message, because the row alone would not tell which kind of
  // change went unnoticed.
  for (const Step& step : steps) {
    step.make();
    duel::DrawMagicTrapZones(g());
    EXPECT_TRUE(Shows(B("YourMTPic", 0), step.picture)) << step.change << ": " << B("YourMTPic", 0).picture;
    EXPECT_EQ(B("YourMTPic", 0).toolTip, step.toolTip) << step.change;
  }

  // The opponent's set card turned face-up shows itself and its name.
  theirs.FaceDown = 0;
  // The opponent's slot holds card 170 as well, so it shows the name and picture which the steps
  // above gave that card.
  duel::DrawMagicTrapZones(g());
  EXPECT_TRUE(Shows(B("OppMTPic", 0), "OWN_S.JPG"));
  EXPECT_EQ(B("OppMTPic", 0).toolTip, "Iron Gauntlet II, Turns in play: 2");
  theirs.FaceDown = 1;
  // Spoiled on purpose: turning the card face-down must actively empty the tooltip, or the old
  // text would give away something about a hidden card.
  B("OppMTPic", 0).toolTip = "stale";
  duel::DrawMagicTrapZones(g());
  EXPECT_TRUE(Shows(B("OppMTPic", 0), "BACK_S.JPG"));
  EXPECT_EQ(B("OppMTPic", 0).toolTip, "");

  // A picture that did not load is tried again once the files may have changed.
  Card(173, "Sunken Realm", cards::KindMagic, 11).PictureFile = "REALM.JPG";
  g().CardLibrary[173].SmallPictureFile = "REALM_S.JPG";
  g().Duel.FieldCardSlot.CardNumber = 173;
  // Card 173 names a small picture that its folder does not hold. The field card then stays
  // without a picture, while a magic/trap slot falls back to NP_NOR_S.JPG, even though the card is
  // a magic card.
  duel::DrawMagicTrapZones(g());
  EXPECT_EQ(B("FieldCardPic").picture, "");
  EXPECT_EQ(B("FieldCardPic").toolTip, "Sunken Realm");
  mine.CardNumber = 173;
  mine.AttachedTo = 0;
  duel::DrawMagicTrapZones(g());
  EXPECT_TRUE(Shows(B("YourMTPic", 0), "NP_NOR_S.JPG"));
  t.WriteFile("CARD_PIC/REALM_S.JPG", "picture");
  // Folder contents are remembered, so a file added later goes unseen until the listings are
  // dropped. The slots themselves did not change, which means the painters must not treat a failed
  // picture as finished.
  g().ForgetFolderListings();
  duel::DrawMagicTrapZones(g());
  EXPECT_TRUE(Shows(B("FieldCardPic"), "REALM_S.JPG"));
  EXPECT_TRUE(Shows(B("YourMTPic", 0), "REALM_S.JPG"));

  // The field card follows its record, the picture folder and writes behind its back.
  g().CardLibrary[173].Name = "Sunken Realm II";
  duel::DrawMagicTrapZones(g());
  EXPECT_EQ(B("FieldCardPic").toolTip, "Sunken Realm II");
  g().Session.CardPicFolder = "\\OTHER_PIC\\";
  duel::DrawMagicTrapZones(g());
  // The file name is the same in both folders, so only the folder part of the path can prove that
  // the picture was loaded again.
  EXPECT_NE(B("FieldCardPic").picture.find("OTHER_PIC"), std::string::npos) << B("FieldCardPic").picture;
  B("FieldCardPic").toolTip = "stale";
  duel::DrawMagicTrapZones(g());
  EXPECT_EQ(B("FieldCardPic").toolTip, "stale");
  battle().ForgetPainted();
  duel::DrawMagicTrapZones(g());
  EXPECT_EQ(B("FieldCardPic").toolTip, "Sunken Realm II");
  g().Session.CardPicFolder = "\\CARD_PIC\\";
  // Another card in the field slot must replace both picture and tooltip. Card 170 still carries
  // its second name and its own picture from the steps.
  g().Duel.FieldCardSlot.CardNumber = 170;
  duel::DrawMagicTrapZones(g());
  EXPECT_TRUE(Shows(B("FieldCardPic"), "OWN_S.JPG"));
  EXPECT_EQ(B("FieldCardPic").toolTip, "Iron Gauntlet II");
}

TEST_F(BoardRefreshTest, PlaceholdersTellTheKind) {
  LoadBattle();
  struct Case {
    int16_t kind, subKind;
    const char* monsterRow;
    const char* magicTrapRow;
  };
  const Case cases[] = {
      {1, 0, "NP_NOR_S.JPG", "NP_NOR_S.JPG"}, {1, 1, "NP_EFF_S.JPG", "NP_EFF_S.JPG"},
      {1, 12, "NP_FUS_S.JPG", "NP_FUS_S.JPG"}, {1, 10, "NP_RIT_S.JPG", "NP_RIT_S.JPG"},
      {2, 4, "NP_MAG_S.JPG", "NP_MAG_S.JPG"}, {3, 8, "NP_TRA_S.JPG", "NP_TRA_S.JPG"},
      {2, 0, "NP_NOR_S.JPG", "NP_MAG_S.JPG"},  // a normal card: by sub-kind in a monster slot, by kind in a magic/trap slot
  };
  // Card 103 is redefined each round and put back into the same slots. The card number never
  // changes, so the picture must follow the kind and sub-kind in the record.
  for (const Case& c : cases) {
    Card(103, "Sample", c.kind, c.subKind);
    Monster(P, 1, 103);
    MagicTrap(P, 1, 103);
    duel::DrawMonsterZones(g());
    duel::DrawMagicTrapZones(g());
    EXPECT_TRUE(Shows(B("YourMonPic", 0), c.monsterRow)) << c.kind << "/" << c.subKind << " " << B("YourMonPic", 0).picture;
    EXPECT_TRUE(Shows(B("YourMTPic", 0), c.magicTrapRow)) << c.kind << "/" << c.subKind;
  }
  // A card with a picture of its own shows its small picture.
  Card(104, "Pictured", 1, 1).PictureFile = "OWN.JPG";
  g().CardLibrary[104].SmallPictureFile = "OWN_S.JPG";
  Monster(P, 1, 104);
  duel::DrawMonsterZones(g());
  EXPECT_TRUE(Shows(B("YourMonPic", 0), "OWN_S.JPG"));
}

TEST_F(BoardRefreshTest, MagicTrapTooltipsNameTheMonsterTheyAreAttachedTo) {
  LoadBattle();
  Card(110, "Iron Gauntlet", cards::KindMagic, 5);
  Card(111, "Ash Hound", cards::KindMonster, 0);
  Card(112, "Tide Serpent", cards::KindMonster, 0);
  Monster(P, 2, 111);
  Monster(O, 2, 112);
  // AttachedTo covers both sides with one number. For the player's cards, 2 is the player's own
  // monster slot 2, while 8 is the opponent's slot 2, since 8 - 6 = 2. A card with no attachment
  // gets no brackets at all.
  MagicTrap(P, 1, 110).AttachedTo = 2;
  MagicTrap(P, 2, 110).AttachedTo = 8;  // the opponent's slot 2
  MagicTrap(P, 3, 110, 1);              // the player's own set card: back, but named
  MagicTrap(O, 1, 110, 1);              // the opponent's set card: back, no tooltip
  MagicTrap(P, 4, 110).AttachedTo = 5;  // an empty slot gives empty brackets
  duel::DrawMagicTrapZones(g());
  EXPECT_EQ(B("YourMTPic", 0).toolTip, "Iron Gauntlet, Turns in play: 2 (Ash Hound)");
  EXPECT_EQ(B("YourMTPic", 1).toolTip, "Iron Gauntlet, Turns in play: 2 (Tide Serpent)");
  EXPECT_TRUE(Shows(B("YourMTPic", 2), "BACK_S.JPG"));
  EXPECT_EQ(B("YourMTPic", 2).toolTip, "Iron Gauntlet, Turns in play: 2");
  EXPECT_TRUE(Shows(B("OppMTPic", 0), "BACK_S.JPG"));
  EXPECT_EQ(B("OppMTPic", 0).toolTip, "");
  EXPECT_EQ(B("YourMTPic", 3).toolTip, "Iron Gauntlet, Turns in play: 2 ()");
  // No field card: empty picture and tooltip.
  EXPECT_EQ(B("FieldCardPic").picture, "");
  EXPECT_EQ(B("FieldCardPic").toolTip, "");
}

TEST_F(BoardRefreshTest, PaintingRedrawsMagicTrapRowsOnlyWhenAsked) {
  LoadBattle();
  Card(120, "Lantern Rite", cards::KindMagic, 6);
  MagicTrap(P, 1, 120);
  duel::PaintBoard(g(), 0, 2);  // any value but 1 asks for nothing
  EXPECT_EQ(B("YourMTPic", 0).toolTip, "");
  // SettleBoard carries the same request in its last argument, so it is tried with 2 as well. The
  // card lies in its slot all along, and its tooltip appears only after the call with 1.
  SettleBoard(g(), 0, 2);
  EXPECT_EQ(B("YourMTPic", 0).toolTip, "");
  duel::PaintBoard(g(), 0, 1);
  EXPECT_EQ(B("YourMTPic", 0).toolTip, "Lantern Rite, Turns in play: 2");
}

TEST_F(BoardRefreshTest, HandTextDebugListAndCemeteryPiles) {
  LoadBattle();
  Card(130, "Ash Hound", 1);
  Card(131, "Moss Warden", 1);
  Card(132, "Lantern Rite", 2).SmallPictureFile = "OWN_S.JPG";
  Hand(P, {130, 131, 132});
  Hand(O, {131, 130});
  // The two decks differ by one card, so a tooltip that took its number from the other side would
  // be noticed.
  Deck(P, 33, 130);
  Deck(O, 34, 131);
  // The last card listed is the top of the pile. Here that is card 132, the one with a small
  // picture, so the pile shows OWN_S.JPG.
  Cemetery(P, {130, 132});
  Cemetery(O, {});
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(B("Text1").text, "Ash Hound, Moss Warden, Lantern Rite");
  EXPECT_TRUE(Shows(B("picYourCemetery"), "OWN_S.JPG"));
  EXPECT_EQ(B("picYourCemetery").toolTip, "Cards In Your Cemetery: 2");
  EXPECT_EQ(B("picOppCemetery").picture, "");
  EXPECT_EQ(B("picOppCemetery").toolTip, "Cards In Opponent's Cemetery: 0");
  EXPECT_EQ(B("picYourDeck").toolTip, "Cards In Your Deck: 33");
  EXPECT_EQ(B("picOppDeck").toolTip, "Cards In Opponent's Deck: 34");

  // A top without a small picture empties the pile's picture.
  Cemetery(P, {132, 130});
  // The same two cards in the other order put 130 on top, which has no small picture. The old
  // picture must go and not linger from the previous top.
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(B("picYourCemetery").picture, "");

  Hand(P, {});
  duel::ShowHandText(g());
  EXPECT_EQ(B("Text1").text, "");

  duel::ShowDebugHandList(g());
  // Outside debug mode the opponent's hand must not be written into the dialogue box.
  EXPECT_EQ(B("DialogueBox").text, "");
  g().Session.DebugMode = 1;
  duel::ShowDebugHandList(g());
  // The list gives card numbers, not names, and puts a separator after each one, so it ends in ",
  // ". The player's hand text above has separators only between the names.
  EXPECT_EQ(B("DialogueBox").text, "131, 130, ");
}

TEST_F(BoardRefreshTest, DebugCountsOnlyInDebugMode) {
  g().Session.DebugMode = 1;
  LoadBattle();
  Card(140, "Ash Hound", 1);
  Monster(P, 1, 140);
  Monster(P, 2, 140);
  Monster(O, 1, 140);
  MagicTrap(O, 2, 140);
  // Each pair reads player / opponent. Two monsters against one and no magic/trap card against one
  // make the pairs uneven, so swapped sides or rows would show.
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(B("lblDebugCount").caption, "Mon 2 / 1\r\nM/T 0 / 1");
}

TEST_F(BoardRefreshTest, PlayButtonsFollowTheSelectedCard) {
  LoadBattle();
  Card(150, "Ash Hound", 1);
  Card(151, "Lantern Rite", 2, 4);
  Card(152, "Snare Pit", 3, 0);
  Card(153, "Sunken Realm", 2, 11);
  struct Case {
    int16_t card;
    const char* play;
    bool playEnabled;
    const char* place;
    bool placeEnabled;
  };
  // A monster allows both buttons, and so does an ordinary magic card. A card of kind 3 can only
  // be set from the hand, and a magic card of sub-kind 11 can only be activated.
  const Case cases[] = {
      {150, "Summon In Attack Mode", true, "Set In Defense Mode", true},
      {151, "Activate Card", true, "Set Card", true},
      {152, "Activate Card", false, "Set Card", true},
      {153, "Activate Card", true, "Set Card", false},
  };
  for (const Case& c : cases) {
    Hand(P, {c.card});
    g().Targeting.SelectedHandIndex = 1;
    duel::UpdatePlayButtons(g());
    EXPECT_EQ(B("PlayButton").caption, c.play);
    EXPECT_EQ(B("PlayButton").enabled, c.playEnabled) << c.card;
    EXPECT_EQ(B("PlayButton2").caption, c.place);
    EXPECT_EQ(B("PlayButton2").enabled, c.placeEnabled) << c.card;
  }
  // An empty hand disables both and keeps the last captions.
  Hand(P, {});
  // The selected index is still 1 from the last case, although the hand no longer has a first
  // card. The update must cope with that and disable both buttons.
  duel::UpdatePlayButtons(g());
  EXPECT_FALSE(B("PlayButton").enabled);
  EXPECT_FALSE(B("PlayButton2").enabled);
  EXPECT_EQ(B("PlayButton").caption, "Activate Card");
}

TEST_F(BoardRefreshTest, FieldFeatSetsFlag11WithItsMarker) {
  LoadBattle();
  Card(958, "Feat Field", 2, 11);
  Card(961, "Feat Monster", 1, 0);
  auto& career = g().Campaign;
  g().Duel.FieldCardSlot.CardNumber = 958;
  g().Duel.FieldCardSlot.Owner = 1;
  Monster(P, 4, 961, 1, 1);  // face-down counts too
  // The board already meets the feat's conditions, and only the opponent is wrong. Changing 32 to
  // 33 with nothing else touched is enough to set the flag.
  g().Session.OpponentCharacter = 32;
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(career.UnlockFlags[11], 0);

  g().Session.OpponentCharacter = 33;
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(career.UnlockFlags[11], 1);
  // Flag 11 stores its marker in companion value 1. The numbering differs between the two arrays,
  // so the neighbours, flag 12 and value 2, are checked as well.
  EXPECT_EQ(career.FlagCompanionValues[1], collection::Flag11Marker);
  // The flags that the shop and the clock own stay untouched.
  EXPECT_EQ(career.UnlockFlags[12], 0);
  EXPECT_EQ(career.FlagCompanionValues[2], 0);
}

TEST_F(BoardRefreshTest, TrioFeatNeedsThreeDifferentCardsFaceUp) {
  LoadBattle();
  for (int16_t c : {int16_t{361}, int16_t{574}, int16_t{628}}) Card(c, "Trio " + std::to_string(c), 1);
  auto& career = g().Campaign;
  // Three face-up monsters, but only two different cards. The feat must look for 361, 574 and 628
  // one by one and not count matching slots.
  Monster(P, 1, 361);
  Monster(P, 2, 361);
  Monster(P, 3, 574);
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(career.UnlockFlags[13], 0);  // two copies of one card do not make three

  Monster(P, 4, 628, 1, 1);
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(career.UnlockFlags[13], 0);  // the only 628 is face-down

  g().Duel.MonsterSlots[P][4].FaceDown = 0;
  // Turning slot 4 face-up completes the trio, and the extra copy of 361 in slot 2 does no harm.
  SettleBoard(g(), 0, 0);
  EXPECT_EQ(career.UnlockFlags[13], 1);
  EXPECT_EQ(career.FlagCompanionValues[3], collection::Flag13Marker);
  EXPECT_EQ(career.UnlockFlags[14], 0);
  EXPECT_EQ(career.FlagCompanionValues[5], 0);
}

TEST_F(BoardRefreshTest, PaintingWithoutTheWindowChangesNoWindowButTheFeatsStillCount) {
  for (int16_t c : {int16_t{361}, int16_t{574}, int16_t{628}}) {
    Card(c, "Trio", 1);
    // The remainder spreads the three cards over separate slots: 361 goes to slot 2, 574 to slot 5
    // and 628 to slot 4. Two cards in one slot would leave the trio incomplete.
    Monster(P, static_cast<int16_t>(c % 5 + 1), c);
  }
  // The duel window was never created: nothing creates or loads it.
  SettleBoard(g(), 1, 1);
  duel::ShowLifePoints(g());
  duel::UpdatePlayButtons(g());
  // Looked up by name with Find, which reports a missing window as null and does not create it.
  // The flag below shows that the feats are judged from the duel state and not from anything
  // painted.
  EXPECT_EQ(g().windows.Find("BattleForm"), nullptr);
  EXPECT_EQ(g().Campaign.UnlockFlags[13], 1);

  // Loaded once and unloaded again: it stays unloaded and hidden.
  LoadBattle();
  forms::Unload(g(), battle());
  // Now the window object exists but is not loaded, a different case from never having been
  // created. A painter that touched its controls carelessly could load it again.
  SettleBoard(g(), 1, 1);
  duel::ShowHandText(g());
  duel::ShowDebugHandList(g());
  EXPECT_FALSE(battle().loaded);
  EXPECT_FALSE(battle().visible);
  EXPECT_TRUE(ui().Boxes().empty());
}

TEST_F(BoardRefreshTest, PaintersDoNothingOnceTheDuelHasAResult) {
  LoadBattle();
  Card(160, "Ash Hound", 1);
  Monster(P, 1, 160);
  // Set after the monster is placed, so there is something to paint and only the result can hold
  // the painters back.
  g().Duel.DuelResult = 1;
  duel::DrawMonsterZones(g());
  duel::DrawMagicTrapZones(g());
  EXPECT_EQ(B("YourMonPic", 0).toolTip, "");
  // "Label6" is the caption the panel has from loading. Painting would have replaced it with the
  // monster's value, so finding it here shows that the panel was not touched.
  EXPECT_EQ(B("YourMonStatPanel", 0).caption, "Label6");
}

}  // namespace
}  // namespace morvask::testing
