// The card value: the per-code amount, rarity, a monster's statistics, the
// mode, the rounding of halves to the even neighbour, nested values of named
// cards, and the limits that keep a price sound.

#include <gtest/gtest.h>

#include <set>

#include "cards/card_value.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::TestGame;

struct Monster {
  int16_t level, attack, defense;
  int16_t mainType = 1;
  int16_t rarity = 1;
};

CardRecord MakeMonster(const Monster& m) {
  CardRecord c;
  c.Name = "Fixture Monster";
  c.Kind = KindMonster;
  c.MainType = m.mainType;
  c.SubType = 4;
  c.Level = m.level;
  c.Attack = m.attack;
  c.Defense = m.defense;
  c.Rarity = m.rarity;
  return c;
}

CardRecord MakeMagic(int16_t code, int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0, int16_t p4 = 0) {
  CardRecord c;
  c.Name = "Fixture Magic";
  c.Kind = KindMagic;
  c.Rarity = 1;
  c.EffectCode = code;
  c.EffectParam1 = p1;
  c.EffectParam2 = p2;
  c.EffectParam3 = p3;
  c.EffectParam4 = p4;
  return c;
}

TEST(CardValue, WorkedExampleStandardSaleAndPasswordShop) {
  TestGame t;
  Game& g = t.game();
  g.CardLibrary[100] = MakeMonster({4, 1850, 1200});
  EXPECT_EQ(CardPointValue(g, 100, 0), 132);
  EXPECT_EQ(g.CardPointResult, 132);
  EXPECT_EQ(RoundSum(0, CardPointValue(g, 100, 0), 6), 22);  // the sale price
  EXPECT_EQ(CardPointValue(g, 100, 1), 110);
  g.Campaign.PasswordBuyCount[100] = 1;
  EXPECT_EQ(CardPointValue(g, 100, 1), 220);
  g.Campaign.PasswordBuyCount[100] = 2;
  EXPECT_EQ(CardPointValue(g, 100, 1), 330);
  EXPECT_EQ(g.CardPointResult, 330);
  // The standard value ignores the purchases; any mode but 1 is standard.
  EXPECT_EQ(CardPointValue(g, 100, 0), 132);
  EXPECT_EQ(CardPointValue(g, 100, 7), 132);
}

// Standard values of monsters without an effect, chosen so that each row
// isolates one step of the statistics stage. The value is three times the
// running sum.
TEST(CardValue, MonsterStatisticsStepByStep) {
  struct Case {
    const char* what;
    Monster m;
    int expected;
  };
  const Case cases[] = {
      // Level 4, Attack 1700 (no bonus): 4 + 17 = 21; Defense 0 -> 63.
      {"plain level 4", {4, 1700, 0}, 63},
      {"level 4, attack 1800: +10", {4, 1800, 0}, (4 + 18 + 10) * 3},
      {"level 4, attack 2000: +15", {4, 2000, 0}, (4 + 20 + 15) * 3},
      {"level 4, attack 3000: +25", {4, 3000, 0}, (4 + 30 + 25) * 3},
      {"level 5, attack 2000: -5", {5, 2000, 0}, (5 + 20 - 5) * 3},
      {"level 5, attack 2100: +5", {5, 2100, 0}, (5 + 21 + 5) * 3},
      {"level 7, attack 1999: -20", {7, 1999, 0}, (7 + 20 - 20) * 3},
      {"level 7, attack 2000: -15", {7, 2000, 0}, (7 + 20 - 15) * 3},
      {"level 7, attack 2800: -5", {7, 2800, 0}, (7 + 28 - 5) * 3},
      {"level 7, attack 3000: +15", {7, 3000, 0}, (7 + 30 + 15) * 3},
      {"defense 2499: nothing", {1, 0, 2499}, (1 + 25) * 3},
      {"defense 2500: +5", {1, 0, 2500}, (1 + 25 + 5) * 3},
      {"defense 3000: +10", {1, 0, 3000}, (1 + 30 + 10) * 3},
      // Halves follow the parity of the running sum.
      {"4 + 18.5 rounds to 22", {4, 1850, 0}, (22 + 10) * 3},
      {"5 + 18.5 rounds to 24", {5, 1850, 0}, (24 - 10) * 3},
      {"defense half at an odd sum", {1, 0, 250}, 4 * 3},   // round(1 + 2.5) = 4
      {"defense half at an even sum", {2, 0, 250}, 4 * 3},  // round(2 + 2.5) = 4
      {"God gains 200 at any level", {1, 0, 0, 7}, (200 + 1) * 3},
      {"rarity 2 adds 10", {1, 0, 0, 1, 2}, (10 + 1) * 3},
      {"rarity 3 adds 20", {1, 0, 0, 1, 3}, (20 + 1) * 3},
      {"rarity 0 adds nothing", {1, 0, 0, 1, 0}, 1 * 3},
      {"a sum of 0 stays 0", {0, 0, 0}, 0},
      {"a negative sum becomes 1", {5, 100, 0}, 1},  // 5 + 1 - 10 = -4
  };
  for (const Case& c : cases) {
    TestGame t;
    t.game().CardLibrary[5] = MakeMonster(c.m);
    EXPECT_EQ(CardPointValue(t.game(), 5, 0), c.expected) << c.what;
  }
}

TEST(CardValue, MagicCardsAndPasswordShopRounding) {
  TestGame t;
  Game& g = t.game();
  // No entry, rarity 1: worth 0 in both modes.
  g.CardLibrary[1] = MakeMagic(42);
  EXPECT_EQ(CardPointValue(g, 1, 0), 0);
  EXPECT_EQ(CardPointValue(g, 1, 1), 0);
  // Rarity 3 counts for a magic card too.
  g.CardLibrary[1].Rarity = 3;
  EXPECT_EQ(CardPointValue(g, 1, 0), 60);
  // A running sum of 45: code 7 drawing 2 and discarding 0 (35) at rarity 2.
  g.CardLibrary[2] = MakeMagic(7, 2, 0);
  g.CardLibrary[2].Rarity = 2;
  EXPECT_EQ(CardPointValue(g, 2, 0), 135);
  EXPECT_EQ(CardPointValue(g, 2, 1), 112);  // 45 x 2.5 = 112.5 -> 112
  g.Campaign.PasswordBuyCount[2] = 2;
  EXPECT_EQ(CardPointValue(g, 2, 1), 338);  // 45 x 3 x 2.5 = 337.5 -> 338
  // A negative running sum becomes 1 in the password shop as well.
  g.CardLibrary[3] = MakeMagic(25);
  EXPECT_EQ(CardPointValue(g, 3, 0), 1);
  EXPECT_EQ(CardPointValue(g, 3, 1), 1);
}

TEST(CardValue, PasswordShopPriceStopsAtTheLargestQuote) {
  TestGame t;
  Game& g = t.game();
  g.CardLibrary[9] = MakeMonster({4, 1850, 1200});  // running sum 44
  g.Campaign.PasswordBuyCount[9] = 296;             // 44 x 297 x 2.5 = 32670
  EXPECT_EQ(CardPointValue(g, 9, 1), 32670);
  g.Campaign.PasswordBuyCount[9] = 297;  // 44 x 298 x 2.5 = 32780
  EXPECT_EQ(CardPointValue(g, 9, 1), 32767);
  g.Campaign.PasswordBuyCount[9] = 32767;  // the product itself leaves 16 bits
  EXPECT_EQ(CardPointValue(g, 9, 1), 32767);
  EXPECT_EQ(g.CardPointResult, 32767);
  g.Campaign.PasswordBuyCount[9] = 0;
  EXPECT_EQ(CardPointValue(g, 9, 1), 110);
}

TEST(CardValue, CardNumbersOutsideTheTableAreTheEmptyRecord) {
  TestGame t;
  Game& g = t.game();
  EXPECT_EQ(CardPointValue(g, 0, 0), 0);
  EXPECT_EQ(CardPointValue(g, -5, 0), 0);
  EXPECT_EQ(CardPointValue(g, CardCount + 1, 1), 0);
  EXPECT_EQ(CardPointValue(g, INT16_MAX, 0), 0);
  // A parameter naming a card beyond the table values it as empty.
  g.CardLibrary[10] = MakeMagic(836, 0, 0, 0, 20000);  // round(10 + 0/3) = 10
  EXPECT_EQ(CardPointValue(g, 10, 0), 30);
  g.CardLibrary[10] = MakeMagic(664, -3);  // Attack of no card: round(5 + 0) = 5
  EXPECT_EQ(CardPointValue(g, 10, 0), 15);
}

// One row per family of the per-code table: the amount is read back from
// the standard value of a magic card of rarity 1 (three times the amount,
// or 1 when the amount is negative).
TEST(CardValue, PerCodeAmounts) {
  struct Case {
    int16_t code, p1, p2, p3, p4;
    int amount;
  };
  const Case cases[] = {
      // Fixed amounts.
      {25, 0, 0, 0, 0, -15},
      {196, 0, 0, 0, 0, 100},
      {6, 0, 0, 0, 0, 60},
      {500, 0, 0, 0, 0, 1},
      {42, 0, 0, 0, 0, 0},  // no entry
      // Whole-number formulas.
      {3, 2, 0, 0, 0, 50},
      {120, 2, 0, 0, 0, -20},
      {691, 1, 4, 0, 0, 15},
      {716, 0, 0, 3, 0, 70},
      {872, 0, 3, 10, 0, -10},
      {934, 0, 1, 0, 0, 20},
      // Rounded formulas, halves to even.
      {1, 1050, 0, 0, 0, 16},
      {1, 950, 0, 0, 0, 14},
      {54, 250, 125, 0, 0, 12},
      {231, 0, 250, 0, 0, 8},
      {9, 0, 250, 0, 0, 22},     // round(15 + 5) = 20, round(20 + 2.5) = 22
      {37, 500, 250, 0, 0, 18},  // round(10 + 10) = 20, round(20 - 2.5) = 18
      {80, 50, 2, 0, 0, 24},     // round(4.5) = 4, + 20
      {134, 2500, 0, 0, 0, 10},
      {640, 1, 150, 0, 0, 6},    // round(6.5) = 6, round(6 + 0.5) = 6
      {699, 150, 50, 0, 0, 2},   // round(2) = 2, round(2 - 0.5) = 2
      {736, 15, 0, 0, 0, 18},    // round(18.5) = 18
      {892, 10, 0, 0, 0, 2},     // round(2.5) = 2
      {937, 500, 3000, 0, 0, 2}, // round(2.5) = 2
      // Conditional entries.
      {4, 0, 3, 0, 0, 50},
      {4, 2, 3, 0, 0, 80},
      {4, 1, 0, 0, 0, 10},
      {7, 1, -1, 0, 0, 10},
      {35, 2, 0, 0, 0, 35},
      {366, 1000, 0, 0, 0, 17},
      {366, 1001, 0, 0, 0, 2},
      {609, 3, 0, 0, 0, 25},
      {609, 500, 0, 0, 0, 6},
      {609, 1000, 0, 0, 0, 4},
      {609, -1, 0, 0, 0, 5},
      // Our own amounts.
      {189, 2, 0, 0, 0, 30},
      {205, 2, 0, 0, 0, 10},
      {893, 1, 100, 0, 0, 9},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.game().CardLibrary[20] = MakeMagic(c.code, c.p1, c.p2, c.p3, c.p4);
    const int expected = c.amount < 0 ? 1 : c.amount * 3;
    EXPECT_EQ(CardPointValue(t.game(), 20, 0), expected) << "code " << c.code << " p1 " << c.p1;
  }
}

TEST(CardValue, AmountsThatLookAtNamedCards) {
  TestGame t;
  Game& g = t.game();
  CardTable& lib = g.CardLibrary;
  // A monster worth 90: running sum 30 (level 4, attack 1500, defense 1100).
  lib[200] = MakeMonster({4, 1500, 1100});
  ASSERT_EQ(CardPointValue(g, 200, 0), 90);

  struct Case {
    int16_t code, p1, p2, p3, p4;
    int amount;
  };
  const Case cases[] = {
      {836, 0, 0, 0, 200, 40},                 // round(10 + 30)
      {835, 0, 0, 0, 200, 37},                 // round(7 + 30)
      {838, 2, 0, 0, 200, 50},                 // round(20 + 30)
      {842, 0, 0, 0, 200, 30},                 // round(90 / 3)
      {846, 200, 0, 0, 0, 30},                 // round(90 / 3)
      {666, 0, 200, 0, 0, 93},                 // 3 + 90
      {664, 200, 0, 0, 0, 20},                 // round(5 + 15)
      {667, 200, 0, 0, 0, 16},                 // round(5 + 11)
      {682, 1000, 2, 200, 0, 20},              // round(-10) = -10, round(-10 + 30) = 20
      {687, 1000, 2, 200, 200, 20 + 45 + 270}, // ... + round(3 x 1500 / 100) + 3 x 90
  };
  for (const Case& c : cases) {
    lib[21] = MakeMagic(c.code, c.p1, c.p2, c.p3, c.p4);
    const int expected = c.amount < 0 ? 1 : c.amount * 3;
    EXPECT_EQ(CardPointValue(g, 21, 0), expected) << "code " << c.code;
    EXPECT_EQ(g.CardPointResult, expected) << "the named card's value is overwritten";
  }

  // A monster's own attack (code 679).
  lib[22] = MakeMonster({4, 1500, 1100});
  lib[22].EffectCode = 679;  // round(15) = 15, then its statistics
  EXPECT_EQ(CardPointValue(g, 22, 0), (15 + 30) * 3);
}

TEST(CardValue, NestedValueIsTheStandardValueInThePasswordShop) {
  TestGame t;
  Game& g = t.game();
  g.CardLibrary[200] = MakeMonster({4, 1500, 1100});  // worth 90
  g.Campaign.PasswordBuyCount[200] = 5;
  g.CardLibrary[30] = MakeMagic(836, 0, 0, 0, 200);   // amount 40
  EXPECT_EQ(CardPointValue(g, 30, 1), 100);            // 40 x 2.5
  EXPECT_EQ(CardPointValue(g, 200, 0), 90);
}

TEST(CardValue, TwoStepChainsAndSelfReference) {
  TestGame t;
  Game& g = t.game();
  CardTable& lib = g.CardLibrary;
  // 835 -> 836 -> 837 and 842 -> 843 -> 844, as the card data chains them.
  lib[300] = MakeMagic(837);           // 30: worth 90
  lib[301] = MakeMagic(836, 0, 0, 0, 300);  // round(10 + 30) = 40: worth 120
  lib[302] = MakeMagic(835, 0, 0, 0, 301);  // round(7 + 40) = 47: worth 141
  EXPECT_EQ(CardPointValue(g, 302, 0), 141);
  EXPECT_EQ(g.CardPointResult, 141);
  EXPECT_EQ(CardPointValue(g, 301, 0), 120);  // the same inside and outside
  lib[310] = MakeMagic(844);           // 20: worth 60
  lib[311] = MakeMagic(843, 0, 0, 0, 310);  // round(10 + 20) = 30: worth 90
  lib[312] = MakeMagic(842, 0, 0, 0, 311);  // round(90 / 3) = 30: worth 90
  EXPECT_EQ(CardPointValue(g, 312, 0), 90);

  // Edited data only: a card naming itself, and two cards naming each other.
  // A card met again inside its own evaluation counts 0.
  lib[320] = MakeMagic(836, 0, 0, 0, 320);  // round(10 + 0) = 10
  EXPECT_EQ(CardPointValue(g, 320, 0), 30);
  lib[321] = MakeMagic(842, 0, 0, 0, 322);
  lib[321].Rarity = 2;
  lib[322] = MakeMagic(846, 321);
  lib[322].Rarity = 2;
  // Valuing 322 values 321, inside which 322 counts 0: 321 is worth
  // (0 + 10) x 3 = 30 there, and 322 round(30 / 3) + 10 = 20, so 60.
  EXPECT_EQ(CardPointValue(g, 322, 0), 60);
  EXPECT_EQ(CardPointValue(g, 321, 0), 60);
}

TEST(CardValue, TheTableHasAnAmountForExactly670Codes) {
  int withAmount = 0;
  for (int16_t code = 1; code <= 947; ++code) withAmount += HasCodeAmount(code) ? 1 : 0;
  EXPECT_EQ(withAmount, 670);
  for (int16_t code : {0, -1, 948, 9999}) EXPECT_FALSE(HasCodeAmount(code)) << code;
  EXPECT_FALSE(HasCodeAmount(42));
}

}  // namespace
}  // namespace morvask::cards
