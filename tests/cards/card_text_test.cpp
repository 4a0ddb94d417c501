// The card text builder: its dispatch, the Spirit sentence, the fill-in
// rules, the choice templates and the exact texts of the telling templates.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "cards/card_value.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::TestGame;

// The number lies clear of the cards that AddNamedCards fills, which run from 7 to 959. Build
// wipes the record at this index before each text, so a number shared with a named card would
// blank that name in the middle of a test.
constexpr int16_t kCard = 1000;  // the fixture card every row writes

// One case: the code, four parameters and text parameter written into the fixture record, then the
// text wanted back. The tests fill it by position, so reordering the fields would silently shift
// the meaning of every row. Trailing fields may be left out, which is why {484} and {3, 2} are
// complete rows.
struct Row {
  int16_t code;
  int16_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;
  const char* textParam = "";
  // The row only points at its text and does not own it. A text put together at run time, such as
  // spirit490, must live in a named string for as long as the rows are used.
  const char* expected = "";
};

// Names and statistics of the cards the texts below name.
void AddNamedCards(Game& g) {
  // These are the cards that the expected texts name. Some are reached through a parameter of the
  // row, such as 300 to 302. Others are reached with no parameter at all: the row of code 21
  // passes only zeros and still prints [Storm Lash], so their indexes here must match the numbers
  // the templates use.
  CardTable& lib = g.CardLibrary;
  const char* pieces[] = {"Vorth Head", "Vorth Left Hand", "Vorth Right Hand", "Vorth Left Leg", "Vorth Right Leg"};
  // The five pieces take numbers 7 to 11 in this order. The row of code 500 expects all five in
  // the same order, so swapping two entries breaks that text.
  for (int i = 0; i < 5; ++i) lib[7 + i].Name = pieces[i];
  lib[39].Name = "Storm Lash";
  lib[40].Name = "Wave Sweep";
  lib[177].Name = "Gale Broom";
  lib[215].Name = "Lantern Sage";
  lib[356].Name = "Wheel of Whims";
  lib[397].Name = "Mirror Pool";
  lib[748].Name = "Grave Letter [E]";
  lib[959].Name = "Ashen Knight";
  lib[300].Name = "Copper Golem";
  lib[301].Name = "Tin Squire";
  lib[302].Name = "Iron Warden";
  // A token with every statistic set.
  CardRecord& token = lib[310];
  token.Name = "Reed Token";
  token.Kind = KindMonster;
  // The raw numbers and their names are both checked on this card. Code 85 prints them as
  // (20/1/1/300/500), while code 664 prints (Plant/Earth/1/300/500), so sub-type 20 must read as
  // Plant and main type 1 as Earth.
  token.SubType = 20;
  token.MainType = 1;
  token.Level = 1;
  token.Attack = 300;
  token.Defense = 500;
  CardRecord& odd = lib[311];  // types outside the name lists
  odd.Name = "Odd Token";
  odd.Kind = KindMonster;
  // Neither 25 nor the main type 9 below has a name, and the fallback wording depends on the code.
  // Code 155 prints <Unknown Sub-Type> and <Unknown Main-Type>, while code 479 prints a plain
  // <Unknown> for both.
  odd.SubType = 25;
  odd.MainType = 9;
  odd.Level = 2;
  odd.Attack = 100;
  odd.Defense = 200;
}

// Turns a row into the fixture record and has the real builder write its text. The record stays in
// the library after the call, so a test can build the same text again without the row. The text is
// also left in the game's ResultText.
std::string Build(TestGame& t, const Row& r) {
  Game& g = t.game();
  CardRecord& c = g.CardLibrary[kCard];
  // Start from an empty record, so that nothing set for an earlier row, a level or a strength for
  // instance, can leak into this text.
  c = CardRecord{};
  // The name is part of some results: codes 532 and 812 print the card's own name, and their rows
  // expect [Fixture Card].
  c.Name = "Fixture Card";
  c.Kind = KindMagic;
  c.EffectCode = r.code;
  c.EffectParam1 = r.p1;
  c.EffectParam2 = r.p2;
  c.EffectParam3 = r.p3;
  c.EffectParam4 = r.p4;
  c.EffectTextParam = r.textParam;
  return BuildEffectText(g, kCard);
}

// Runs all rows in one game, so a text that depended on what the previous row left behind would
// show up as a mismatch. The code and the first two parameters go into the failure message because
// several rows often share a code.
void ExpectRows(const Row* rows, size_t count) {
  TestGame t;
  AddNamedCards(t.game());
  for (size_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(Build(t, r), r.expected) << "code " << r.code << " p1 " << r.p1 << " p2 " << r.p2;
    // This has to come after the Build above, which fills ResultText. It checks that the stored
    // text equals the returned one, also when the text is empty.
    EXPECT_EQ(t.game().ResultText, r.expected) << "code " << r.code;
  }
}

// Kept as a std::string so that tests can append a template's text with + and measure the length
// of the sentence.
const std::string kSpirit = SpiritRuleText;
const std::string kNotProgrammed = EffectNotProgrammedText;

// Covers how a code is sent to its text. Zero and negative codes give an empty text, and -484 gets
// no Spirit sentence although 484 does. Codes past the last template, such as 948 or 32767, and
// gaps inside the range, such as 34 or 945, give the not-programmed text. Codes 23, 24 and 55 give
// an empty text of their own.
TEST(CardText, DispatchSpiritSentenceAndNumbers) {
  // The two fixed texts are spelled out here because the other expectations are built from the
  // constants themselves. A change of wording would pass unnoticed everywhere else.
  EXPECT_EQ(kNotProgrammed, "<This card effect has not yet been programmed.>");
  EXPECT_EQ(kSpirit,
            "This card can't be Special Summoned.  Return this card to its owner's hand at the end of a turn in "
            "which it was Summoned or Reversed. ");
  // Row keeps a bare pointer into this string, so it must be declared before the rows and outlive
  // the ExpectRows call.
  const std::string spirit490 = kSpirit + "This card has no other effect.";
  const std::string spirit484 = kSpirit + "";  // completed below
  const Row rows[] = {
      {0, 5, 5, 5, 5, "x", ""},
      {-1, 0, 0, 0, 0, "", ""},
      {-484, 0, 0, 0, 0, "", ""},
      {9999, 0, 0, 0, 0, "", EffectNotProgrammedText},
      {948, 0, 0, 0, 0, "", EffectNotProgrammedText},
      {32767, 0, 0, 0, 0, "", EffectNotProgrammedText},
      {945, 0, 0, 0, 0, "", EffectNotProgrammedText},
      {34, 0, 0, 0, 0, "", EffectNotProgrammedText},
      {23, 300, 301, 0, 0, "", ""},
      {24, 0, 0, 0, 0, "", ""},
      {55, 300, 301, 0, 0, "", ""},
      {490, 0, 0, 0, 0, "", spirit490.c_str()},
      {2, -200, 0, 0, 0, "", "Do -200 damage to your opponent."},
      {2, 500, 0, 0, 0, "", "Do 500 damage to your opponent."},
      {226, 2000, 0, 0, 0, "", "Reverse: You may pay 2000 Life Points to do 1000 damage to your opponent."},
      {226, 2001, 0, 0, 0, "", "Reverse: You may pay 2001 Life Points to do 1000.5 damage to your opponent."},
      {226, -3, 0, 0, 0, "", "Reverse: You may pay -3 Life Points to do -1.5 damage to your opponent."},
      {4, 1, 0, 0, 0, "", ""},
      {4, 0, 0, 0, 0, "", "Destroy all Monsters on the Field."},
      {4, 2, 0, 0, 0, "", "Destroy all of your opponent's Monsters on the Field."},
  };
  // The rows of code 226 pin how half of a payment is printed: 2000 gives 1000 with no decimals,
  // 2001 gives 1000.5, and -3 gives -1.5, so the half is not rounded to a whole number.
  ExpectRows(rows, std::size(rows));
  (void)spirit484;

  // Spirit codes with a template: the sentence, then the template, the
  // sentence's last blank the only separator.
  TestGame t;
  const std::string own484 = Build(t, {484});
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. It is an ASSERT because the lines below index the text at the length of the sentence,
  // which is only valid once the prefix is known to be there.
  ASSERT_EQ(own484.rfind(kSpirit, 0), 0u);
  EXPECT_GT(own484.size(), kSpirit.size());
  EXPECT_NE(own484[kSpirit.size()], ' ');
  EXPECT_EQ(Build(t, {518}), kSpirit + "If this card is Normal Summoned or Flipped, destroy all other face-up Monsters on the Field.");
}

// The builder must overwrite ResultText instead of adding to it, and must give the same text twice
// for an unchanged record.
TEST(CardText, ResultTextIsReplacedAndRebuiltTheSame) {
  TestGame t;
  Game& g = t.game();
  g.ResultText = "left by someone else";
  const std::string first = Build(t, {3, 2});
  EXPECT_EQ(first, "Draw 2 cards.");
  // Called directly, without Build, so the record is not rewritten in between. A builder that
  // altered the record or appended to its last result would fail here.
  EXPECT_EQ(BuildEffectText(g, kCard), first);
  // Card numbers outside the table read as the empty record.
  g.ResultText = "stale";
  // Both numbers lie just outside the table, one at each end of what a caller might pass by
  // mistake. They must be treated like a record of code 0, whose text is empty, and not be used as
  // an index.
  EXPECT_EQ(BuildEffectText(g, -1), "");
  EXPECT_EQ(BuildEffectText(g, CardCount + 1), "");
  // An empty result has to be stored as well. If the builder returned early without writing, the
  // word "stale" would still be here.
  EXPECT_EQ(g.ResultText, "");
}

// Covers texts whose wording depends on the parameter values. Where the singular ends differs by
// code and is pinned at zero: code 94 prints "draw 0 card" but code 100 prints "Draw 0 cards". A
// shared plural helper would therefore change some of these texts.
TEST(CardText, ChoiceTemplates) {
  const Row rows[] = {
      {3, 1, 0, 0, 0, "", "Draw 1 cards."},
      {94, 1, 0, 0, 0, "", "When your opponent draws any cards (except for the draw phase), draw 1 card."},
      {94, 2, 0, 0, 0, "", "When your opponent draws any cards (except for the draw phase), draw 2 cards."},
      {94, 0, 0, 0, 0, "", "When your opponent draws any cards (except for the draw phase), draw 0 card."},
      {100, 1, 0, 0, 0, "", "Reverse: Draw 1 card."},
      {100, 0, 0, 0, 0, "", "Reverse: Draw 0 cards."},
      {102, 2, 0, 0, 0, "", "If this card does Battle Damage to your opponent, draw 2 cards."},
      {252, 1, 0, 0, 0, "", "Reverse: Return 1 Monster on the Field to its owner's hand."},
      {252, 3, 0, 0, 0, "", "Reverse: Return up to 3 Monsters on the Field to their owners' hands."},
      {263, 1, 0, 0, 0, "", "If this Monster does Battle Damage to your opponent, your opponent discards 1 card from his or her hand at random."},
      {263, 2, 0, 0, 0, "", "If this Monster does Battle Damage to your opponent, your opponent discards 2 cards from his or her hand at random."},
      {335, 2, 0, 0, 0, "", "Activate when your opponent would draw cards.  Your opponent draws 2 less cards."},
      {73, 500, 0, 0, 0, "", "Increase the attack strength by 500 of 1 Monster until the end of the turn."},
      {73, 0, 0, 0, 0, "", "Increase the  of 1 Monster until the end of the turn."},
      {73, 500, 300, 0, 0, "", "Increase the attack strength by 500 and defense strength by 300 of 1 Monster until the end of the turn."},
      {73, -100, 0, 0, 0, "", "Increase the attack strength by -100 of 1 Monster until the end of the turn."},
      {112, -100, 200, 0, 0, "", "Increase the defense strength by 200."},
      {89, 300, 200, 500, 0, "", "Increase the Equipped Monster's attack strength by 300 and defense strength by 200.  If this card is put into your Cemetery from the Field, you may pay 500 Life Points to put this card on top of your deck."},
      {144, 3, 0, 400, 0, "", "All Fire Main-Type monsters gain 400 Defense."},
      {258, 25, 300, 0, 0, "", "Attach to one of your opponent's monsters that isn't a <Unknown> Sub Type monster.  The attached monster's Attack is reduced by 300 during each of your Standby Phases."},
      {10, 25, 300, 0, 0, "", "Equip only on a <Unknown Sub-Type> Sub-Type Monster.  Increase the Equipped Monster's attack strength by 300."},
      {330, 100, 100, 0, 0, "", "This monster can only be summoned in face down defense mode.  If summoned in face up attack mode, it is destroyed.  Reduce this monster's attack strength by 100 and defense strength by 100 for each monster your opponent has on the field. "},
      {35, 1, 0, 0, 0, "", "Destroy all of your Magic and Trap cards on the Field."},
      {35, 2, 500, 0, 0, "", "Pay 500 Life Points for each of your opponent's Magic and Trap cards on the Field. Destroy all of your opponent's Magic and Trap cards on the Field."},
      {35, 0, -1, 0, 0, "", "Destroy all Magic and Trap cards on the Field."},
      {75, 2, 2, 0, 0, "", "Reverse: Your opponent draws 2 cards.  If any of those cards are Magic cards, they are put into your opponent's Cemetery."},
      {75, 2, 7, 0, 0, "", "Reverse: Your opponent draws 2 cards.  If any of those cards are they are put into your opponent's Cemetery."},
      {210, 3, 0, 0, 0, "", "Reverse: Return a Trap Card from your Cemetery to your hand."},
      {210, 1, 10, 0, 0, "", "Reverse: Return a Effect / Ritual Monster Card from your Cemetery to your hand."},
      {235, 1000, 12, 0, 0, "", "Pay 1000 Life Points and remove this monster from the game.  Summon a random Effect / Fusion Monster that exists in this game."},
      {278, 3, 0, 0, 0, "", "Reverse: Destroy 1 Trap card on the Field.  (If the chosen card is face down, turn it face-up.  If it's a Trap card, destroy it.  Otherwise, turn it back face-down.)"},
      {117, 0, 0, 0, 0, "", "All face-up monsters on the Field become a Sub-Type of your choice while this card is in play. "},
      {117, 7, 0, 0, 0, "", "All face-up monsters on the Field become a Sub-Type of your choice while this card is in play. (Currently, all monsters are Bird Sub-Type.) "},
      {154, 0, 2, 310, 0, "", "Put 2 Reed Token onto the Field (or until your monster slots are full)."},
      {154, 300, 2, 310, 0, "", "You must have a [Copper Golem] on the Field to play this card. Put 2 Reed Token onto the Field (or until your monster slots are full)."},
      {173, 1500, 900, 0, 0, "", "When this monster is put into a Cemetery from the Field, search your deck for a monster with Attack of 1500 or less and put it into your hand.  Shuffle your deck afterward."},
      {173, 0, 900, 0, 0, "", "When this monster is put into a Cemetery from the Field, search your deck for a monster with Defense of 900 or less and put it into your hand.  Shuffle your deck afterward."},
      {313, 800, 1, 0, 0, "", "If this monster is put into your Cemetery during Battle, you gain 800 Life Points.  You may then search your deck for a copy of this monster and summon it to the Field in face down defense mode."},
      {535, 1, 0, 0, 0, "", "Reverse: Return 1 of your opponent's Monsters on the Field to its owner's hand."},
      {535, 2, 0, 0, 0, "", "Reverse: Return 2 of your opponent's Monsters on the Field to their owners' hands."},
      {535, 0, 0, 0, 0, "", "Reverse: Return 0 of your opponent's Monsters on the Field to their owners' hands."},
      {554, 300, 1, 0, 0, "", "When this card is successfully Normal Summoned, you can Special Summon 1 [Copper Golem] from your hand.  When this card successfully completes a direct attack on your opponent, he or she discards 1 card from his or her hand at random."},
      {554, 300, 2, 0, 0, "", "When this card is successfully Normal Summoned, you can Special Summon 1 [Copper Golem] from your hand.  When this card successfully completes a direct attack on your opponent, he or she discards 2 cards from his or her hand at random."},
      {554, 300, 0, 0, 0, "", "When this card is successfully Normal Summoned, you can Special Summon 1 [Copper Golem] from your hand.  When this card successfully completes a direct attack on your opponent, he or she discards 0 card from his or her hand at random."},
      {551, 4, 0, 0, 0, "", "When this card is successfully Normal Summoned or Special Summoned, you can choose 1  in your Cemetery and return it to your hand.  Monsters that this card destroys as a result of Battle do not go to the Cemetery and are removed from the game.  If this card is removed from the Field, it is removed from the game."},
      {551, 2, 0, 0, 0, "", "When this card is successfully Normal Summoned or Special Summoned, you can choose 1 Magic in your Cemetery and return it to your hand.  Monsters that this card destroys as a result of Battle do not go to the Cemetery and are removed from the game.  If this card is removed from the Field, it is removed from the game."},
  };
  // The rows also fix which parameters switch a piece on. Code 73 with -100 still prints the
  // attack piece, while code 112 with -100 and 200 drops it and prints only the defense. Code 173
  // prints the attack limit of 1500 when there is one, and falls back to the defense limit of 900
  // when the first parameter is 0.
  ExpectRows(rows, std::size(rows));
}

// A card of code 145 uses its statistics as more sub-type numbers. The three parameters and the
// level name the sub-types that gain strength, and the attack and defense fields name those that
// lose it. The amount of 200 is part of the text and comes from none of these fields.
TEST(CardText, FieldCardSubTypes) {
  TestGame t;
  Game& g = t.game();
  // Row has no place for a level or strengths, so this helper writes the record itself instead of
  // going through Build. It too starts from an empty record, so each call stands alone.
  auto field = [&](int16_t p1, int16_t p2, int16_t p3, int16_t level, int16_t attack, int16_t defense) {
    CardRecord& c = g.CardLibrary[kCard];
    c = CardRecord{};
    c.Kind = KindMagic;
    c.EffectCode = 145;
    c.EffectParam1 = p1;
    c.EffectParam2 = p2;
    c.EffectParam3 = p3;
    c.Level = level;
    c.Attack = attack;
    c.Defense = defense;
    return BuildEffectText(g, kCard);
  };
  // With attack and defense both 0 no sub-type loses strength, so the second sentence is left out.
  // The blank that would separate the two sentences stays at the end.
  EXPECT_EQ(field(1, 7, 16, 0, 0, 0), "All Dragon, Bird, Electric Sub-Type Monsters gain 200 Attack and 200 Defense. ");
  // Zero entries are skipped, not printed as unknown: 8 and 2 give Demon and Magic User, the two
  // zeros add nothing, and the 9 in the attack field alone makes up the second sentence.
  EXPECT_EQ(field(8, 2, 0, 0, 9, 0),
            "All Demon, Magic User Sub-Type Monsters gain 200 Attack and 200 Defense. All Angel Sub-Type monsters get "
            "-200 Attack and -200 Defense.");
  // All six fields are filled with different numbers, which proves the order. 1 to 4 print as the
  // gaining sub-types, joined by commas, and 5 and 6 as the losing ones, joined by "and".
  EXPECT_EQ(field(1, 2, 3, 4, 5, 6),
            "All Dragon, Magic User, Undead, Warrior Sub-Type Monsters gain 200 Attack and 200 Defense. All Animal "
            "Warrior and Animal Sub-Type monsters get -200 Attack and -200 Defense.");
  // A leading 0 leaves no stray comma, and a number without a name, here 30, still prints, as
  // <Unknown>. The 13 in the defense field gives Fish even though the attack field is empty.
  EXPECT_EQ(field(0, 30, 0, 0, 0, 13),
            "All <Unknown> Sub-Type Monsters gain 200 Attack and 200 Defense. All Fish Sub-Type monsters get -200 "
            "Attack and -200 Defense.");
}

// Covers parameters that are card numbers and the free text parameter. Blanks around the text
// parameter are treated differently by code: 946 turns "  Warrior " into [Warrior], while 527
// prints it with its blanks as [  Warrior ]. A card number of 0 prints an empty name, as in the []
// of code 576.
TEST(CardText, NamedCardsStatisticsAndTextParameter) {
  const Row rows[] = {
      {16, 300, 301, 0, 0, "", "You can activate this card if there is 1 or more [Copper Golem] on the Field.  Special Summon 1 [Copper Golem] or [Tin Squire] from your hand or deck."},
      {56, 300, 301, 0, 0, "", "This card can't be Normal Summoned. This card is Special Summoned from your deck by sacrificing a [Tin Squire] with a [Copper Golem] Equipped on it."},
      {418, 2, 301, 0, 0, "", "Can't attack the turn that it is Summoned.  If a [Tin Squire] is destroyed, so is this card.  If you have a [Tin Squire] on the Field, this card can attack your opponent directly.  If this card does Battle Damage to your opponent, he or she discards 2 card(s) from his or her hand at random."},
      {8, 0, 0, 0, 0, "", "If you have this card, [Vorth Left Hand, Right Hand, Left Leg, and Right Leg] in your hand, you win the game. "},
      {21, 0, 0, 0, 0, "", "Only the computer opponent's copy is ever used: when you activate a [Storm Lash], it is activated at once and the computer opponent's Monsters are not destroyed by that [Storm Lash].  Your own copy has no use: activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is."},
      {22, 0, 0, 0, 0, "", "Only the computer opponent's copy is ever used: when you activate a [Wave Sweep], it is activated at once and your Monsters are destroyed instead of the computer opponent's.  Your own copy has no use: activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is."},
      {41, 0, 0, 0, 0, "", "Only the computer opponent's copy is ever used: when you activate a [Gale Broom], it is activated at once and your Magic and Trap cards, your Field card among them, are destroyed instead of the computer opponent's.  Your own copy has no use: activated where it was Set, it answers \"This effect has not yet been implemented.\" and stays where it is."},
      {108, 0, 0, 0, 0, "", "The Wheel of Whims chooses 1 of ten effects at random.\r\n1: You gain 2000 Life Points.\r\n2: You lose half of your Life Points.\r\n3: Draw 2 cards.\r\n4: Discard 1 card from your hand at random.\r\n5: Do 1000 damage to your opponent.\r\n6: Your opponent loses half of his or her Life Points.\r\n7: Your opponent discards his or her hand.\r\n8: Discard your hand.\r\n9: You lose 2000 Life Points.\r\n10: Nothing happens."},
      {207, 300, 0, 0, 0, "", "When your [Lantern Sage] successfully uses its effect, you may sacrifice a [Copper Golem] to summon this card from your hand or deck.  Then, search your deck for a Magic card and put it into your hand."},
      {327, 0, 0, 0, 0, "", "At the end of your opponent's turn, you may play one Grave Letter [E] [A] [T] [H] (in that order) from your hand or deck. If you spell out [D][E][A][T][H], you win the game.  If this card or any Grave Letter cards leave play, place all of the rest of them into your Cemetery."},
      {380, 300, 301, 400, 0, "", "Can't be Special Summoned unless you have a [Mirror Pool] on the Field. If your opponent does not have a [Mirror Pool] on the Field, this monster can attack your opponent directly. If a [Mirror Pool] is destroyed, this card is also destroyed. Also, Increase this card's attack strength by 400 for each [Copper Golem] or [Tin Squire] in each player's Cemetery."},
      {500, 302, 0, 0, 0, "", "Activate if you have a [Vorth Head], [Vorth Left Hand], [Vorth Right Hand], [Vorth Left Leg] and [Vorth Right Leg] in your Cemetery.  Special Summon 1 [Iron Warden] from your hand."},
      {530, 300, 0, 0, 0, "", "You can only have 1 of these cards on your Field.  While this card is on the Field, your Cemetery is not affected by [Copper Golem].  When this card is Sacrifice Summoned, you can Special Summon 1 Monster from your Cemetery with Ashen in its name."},
      {85, 310, 0, 0, 0, "", "While this card is on the Field, you can't Normal Summon, Reverse Summon or Special Summon.  During your Standby Phase, Special Summon 1 [Reed Token] (20/1/1/300/500) to the Field."},
      {155, 0, 3, 310, 0, "", "If you activate this card, you can't Normal Summon, Reverse Summon or Special Summon during this turn. Put 3 [Reed Token] (Plant Sub-Type/Earth Main-Type/LVL 1/ATK 300/DEF 500) on your Field in defense mode.  (These Monster Tokens can't be sacrificed to summon.)"},
      {155, 0, 1, 311, 0, "", "If you activate this card, you can't Normal Summon, Reverse Summon or Special Summon during this turn. Put 1 [Odd Token] (<Unknown Sub-Type> Sub-Type/<Unknown Main-Type> Main-Type/LVL 2/ATK 100/DEF 200) on your Field in defense mode.  (These Monster Tokens can't be sacrificed to summon.)"},
      {479, 311, 1000, 0, 0, "", "Special Summon 1 [Odd Token] (<Unknown> Sub-Type/<Unknown> Main-Type/LVL 2/ATK 100/DEF 200) to your Field.  This token can't attack. Battle Damage done to a [Odd Token]'s controller due to it being in Battle is done to the opponent instead.  During your Standby Phase, pay 1000 Life Points or destroy the [Odd Token]."},
      {664, 310, 0, 0, 0, "", "When this card is successfully Normal Summoned, Reverse Summoned or Special Summoned, Special Summon 1 [Reed Token] (Plant/Earth/1/300/500) to your Field."},
      {944, 310, 0, 0, 0, "", "If this card is destroyed and sent to a Cemetery while Set, Special Summon 1 [ Reed Token] (Plant/Earth/1/300/500)."},
      {687, 1000, 2, 310, 311, "", "Pay 1000 Life Points.  Choose 1 of the following effects and activate it.\r\n- Special Summon 2 [Reed Token] (Plant/Earth/1/300/500) to your Field.  (These tokens can't be sacrificed to summon.)\r\n- Special Summon [Odd Token] (<Unknown Sub-Type>/<Unknown Main-Type>/2/100/200) in all of your open Monster Slots and draw 1 card.  (These tokens can't be sacrificed to summon.)\r\n"},
      {463, 25, 300, 0, 0, "", "This card can only be Special Summoned by a Fusion Summon.  Increase this card's attack strength by 300 for each other <Unknown> Sub-Type Monster on your Field."},
      {697, 4, 25, 0, 0, "", "Special Summon 1 Level 4 or lower <Unknown Sub-Type> Sub-Type Monster from your deck.  You don't receive a Battle Phase during a turn in which you activate this card."},
      {757, 13, 0, 0, 0, "", "When this card is Normal Summoned or Reverse Summoned, you can choose 1  card or 1  card in your deck, and put it into your hand."},
      {757, 4, 8, 0, 0, "", "When this card is Normal Summoned or Reverse Summoned, you can choose 1 Instant Magic card or 1 Permanent Trap card in your deck, and put it into your hand."},
      {291, 12, 0, 0, 0, "", "When this Monster is Normal Summoned or Reverse Summoned, put 1 Effect and Fusion Monster card from your deck into your hand."},
      {433, 14, 0, 0, 0, "", "Put 1  from your deck into your hand."},
      {858, 4, 2, 300, 0, "", "Can only be Equipped on a Level 4 or lower Fusion Monster. Increase the Equipped Monster's attack and defense strengths by 300."},
      {934, 1, 2, 0, 0, "", "Discard 1 Magic card(s) from your hand.  Gain control of 1 of your opponent's face-up Monsters until the End Phase of this turn."},
      {946, 0, 0, 0, 0, "  Warrior ", "Special Summon 1 Monster from your deck with [Warrior] in its name."},
      {947, 1000, 0, 0, 0, " Hero ", "Whenever a Monster with [Hero] in its name Battles a Monster with a higher attack strength, increase its attack strength by 1000 during Damage Calculation."},
      {527, 500, 0, 0, 0, "  Warrior ", "While this card is on the Field, the effects of each player's Magic, Trap and Effect Monsters that refer to the Cemetery are negated, and cards in a Cemetery can't be removed from the game.  Also, while this card is on the Field, increase the attack and defense strengths of all Monsters on the Field with [  Warrior ] in their names by 500."},
      {845, 0, 0, 0, 0, "Dune Crawler", "While this card is face-up on your Field, your opponent can't target [Dune Crawler (including all Levels)] with Magic, Trap or Monster effects."},
      {532, 800, 0, 0, 0, "Hero", "Sacrifice 1 of your Monsters on the Field with [Hero] in its name to do 800 damage to your opponent.  However, you can't sacrifice a [Fixture Card]."},
      {812, 3, 2, 1000, 0, "", "When you have 3 [Fixture Card] face-up on your Field, draw 2 cards from your deck. Afterward, destroy all [Fixture Card].  When this card goes from the Field to the Cemetery, you gain 1000 Life Points."},
      {523, 300, 0, 0, 0, "", "{While this card is on the Field, the normal Field is [Copper Golem].}"},
      {576, 0, 0, 0, 0, "", "{{{ You can only Normal Summon, Reverse Summon or Special Summon this card if there is a [] on your Field. When this card is successfully Normal Summoned or Special Summoned, you can Equip 1 Equipment Magic card from your Cemetery onto this card. }}}"},
      {399, 300, 0, 0, 0, "", "This card gains the following abilities based on the number of Monsters it has destroyed as a result of Battle.  {FIRST: Negate and destroy all Magic and Trap cards that target this card.} SECOND: You can sacrifice this card to Special Summon 1 [Copper Golem] from your hand or deck."},
      {646, 0, 0, 0, 0, "", "During each of your Standby Phases, roll 1 six-sided die.  Use the effect corresponding to the die roll.\r\n1: Discard 1 card from your hand.\r\n2: Your opponent discards 1 card from his or her hand.\r\n3: Draw 1 card.\r\n4: Your opponent draws 1 card.\r\n5: Destroy 1 Monster on your opponent's Field.\r\n6: Destroy this card."},
  };
  // One game serves all rows, and the named cards must be in place before the first Build, since
  // the builder looks up names such as [Copper Golem] while it writes the text.
  TestGame t;
  AddNamedCards(t.game());
  for (const Row& r : rows) EXPECT_EQ(Build(t, r), r.expected) << "code " << r.code;
}

// A trap that becomes a monster prints its own statistics.
TEST(CardText, OwnStatistics) {
  TestGame t;
  Game& g = t.game();
  CardRecord& c = g.CardLibrary[kCard];
  c.Kind = KindTrap;
  // Sub-types and main types are numbered in separate lists: 17 here and 2 below both print as
  // Water. The statistics come from the card's own record, with no parameter set.
  c.SubType = 17;
  c.MainType = 2;
  c.Level = 10;
  c.Attack = 0;
  c.Defense = 3000;
  c.EffectCode = 481;
  EXPECT_EQ(BuildEffectText(g, kCard),
            "After this card is activated, it becomes a Monster card (Water Sub-Type/Water Main-Type/LVL 10/ATK 0/DEF "
            "3000) and is Special Summoned to your Monster Zone in defense mode.  This card can't attack. (It still "
            "counts as a Trap.)");
  // Only the code and the sub-type change, so level 10 and the strengths 0 and 3000 must appear
  // again, now in the longer wording of code 329. Sub-type 40 has no name and prints as <Unknown>.
  c.EffectCode = 329;
  c.SubType = 40;
  EXPECT_EQ(BuildEffectText(g, kCard),
            "You can only activate this card during your Main Phase.  After activating, it becomes a Monster card "
            "(<Unknown> Sub-Type/Water Main-Type/Level 10/Attack strength 0/Defense strength 3000) and is Special "
            "Summoned to your Monster Zone.  (It's also treated as a Trap card.)");
}

// Which codes have a text: every code 1 to 947 but these 197, and the
// three codes whose text is empty.
TEST(CardText, EveryCodeWithATemplateAndNoOther) {
  // Built by a lambda called on the spot, so that the set can be const. It is the expected answer
  // written out by hand, independent of the HasEffectTemplate it is compared with.
  const std::set<int> without = [] {
    std::set<int> s;
    const int ranges[][2] = {
        {34, 34}, {49, 49}, {61, 61}, {91, 91}, {106, 106}, {119, 119}, {139, 139}, {175, 176}, {185, 185},
        {222, 222}, {253, 253}, {261, 261}, {268, 268}, {272, 272}, {277, 277}, {284, 285}, {287, 287},
        {294, 298}, {303, 303}, {315, 315}, {320, 320}, {323, 324}, {326, 326}, {332, 332}, {343, 344}, {347, 347},
        {361, 361}, {364, 364}, {367, 367}, {370, 373}, {394, 397}, {402, 402}, {407, 407}, {423, 423},
        {425, 425}, {438, 438}, {446, 446}, {453, 453}, {456, 456}, {458, 458}, {470, 471}, {493, 493},
        {497, 497}, {508, 508}, {531, 531}, {533, 533}, {537, 537}, {540, 540}, {558, 558}, {563, 563},
        {565, 566}, {574, 575}, {591, 592}, {594, 595}, {604, 605}, {610, 610}, {612, 613}, {616, 617},
        {627, 639}, {641, 641}, {648, 652}, {688, 688}, {693, 693}, {721, 721}, {729, 729}, {738, 740},
        {742, 742}, {744, 744}, {748, 748}, {750, 751}, {754, 756}, {758, 766}, {769, 769}, {771, 772},
        {779, 779}, {781, 782}, {787, 789}, {791, 791}, {793, 793}, {795, 799}, {804, 811}, {813, 814},
        {816, 816}, {819, 819}, {821, 834}, {847, 847}, {850, 850}, {857, 857}, {860, 860}, {862, 863},
        {868, 870}, {876, 879}, {885, 885}, {887, 888}, {891, 891}, {896, 898}, {900, 901}, {906, 909},
        {911, 911}, {920, 920}, {926, 926}, {941, 941}, {943, 943}, {945, 945}};
    // Both ends belong to the range, so {34, 34} is one code and {175, 176} is two.
    for (const auto& r : ranges)
      for (int c = r[0]; c <= r[1]; ++c) s.insert(c);
    return s;
  }();
  // Guards the list itself. A mistyped range, or two that overlap, would change the size of the
  // set, and the test stops here before reporting misleading failures code by code.
  ASSERT_EQ(without.size(), 197u);

  TestGame t;
  AddNamedCards(t.game());
  // No placeholder may survive into a text (a misspelt one would).
  const std::regex leftover(R"(\{(P|N|S|s|M|m|K|k|R)[0-9o]\}|\{[0-9o]\.[#A-Za-z]+\}|\{(T|t|CRLF|No|Card[0-9]+)\})");
  int withText = 0;
  for (int16_t code = 1; code <= 947; ++code) {
    const bool has = without.count(code) == 0;
    EXPECT_EQ(HasEffectTemplate(code), has) << code;
    // Every parameter gets a different non-zero value and the text parameter a plain word, so that
    // templates which fill in any of them have something to print.
    const std::string text = Build(t, {code, 1, 2, 3, 4, "Word"});
    const bool spirit = (code >= 484 && code <= 491) || code == 518;
    // The Spirit sentence is cut off so that the checks below judge the template's own text.
    // Taking the smaller length keeps substr from throwing when a text is shorter than the
    // sentence; the body is then empty and the checks report it.
    const std::string body = spirit ? text.substr(std::min(text.size(), kSpirit.size())) : text;
    if (has) {
      ++withText;
      EXPECT_NE(body, kNotProgrammed) << code;
      // These four may be empty although they count as having a template. Codes 23, 24 and 55
      // print nothing, and code 4 prints nothing when its first parameter is 1, which is the value
      // passed here.
      if (code != 23 && code != 24 && code != 55 && code != 4) {
        EXPECT_FALSE(body.empty()) << code;
      }
      EXPECT_FALSE(std::regex_search(body, leftover)) << code << ": " << body;
    } else {
      EXPECT_EQ(body, kNotProgrammed) << code;
    }
  }
  // 947 codes less the 197 in the list leave 750. When a template is added or removed, the ranges,
  // the 197 and this number must change together.
  EXPECT_EQ(withText, 750);
  // A card number of 0 names the empty record.
  EXPECT_NE(Build(t, {931, 0}).find("if there is a face-up [] on your Field. If there isn't a [] on your Field, destroy this card."),
            std::string::npos);
}

// The built card table: every card gets a text and a value in both modes.
TEST(CardText, EveryCardOfTheBuiltTable) {
  TestGame t;
  Game& g = t.game();
  // The checks below read the real cards, so the table must be built first. No fixture record is
  // written in this test.
  BuildCardLibrary(g);
  int notProgrammed = 0;
  for (int16_t n = 1; n <= CardCount; ++n) {
    const std::string text = BuildEffectText(g, n);
    const int16_t code = g.CardLibrary[n].EffectCode;
    if (code <= 0) {
      EXPECT_EQ(text, "") << n;
    }
    // Counted, not failed, because a card may carry a code that has no template. The count is used
    // after the loop to prove that such cards exist.
    if (text == kNotProgrammed) ++notProgrammed;
    EXPECT_EQ(text.find("{P"), std::string::npos) << n;
    const int16_t value = CardPointValue(g, n, 0);
    EXPECT_GE(value, 0) << n;
    // CardPointValue leaves its result in the game as well as returning it. This must be checked
    // before the call in the other mode below, which may store a different value.
    EXPECT_EQ(g.CardPointResult, value) << n;
    EXPECT_GE(CardPointValue(g, n, 1), 0) << n;
  }
  EXPECT_GT(notProgrammed, 0);  // cards of code 9999 and of codes without a text
}

}  // namespace
}  // namespace morvask::cards
