// The scenario language's card fixture writes every field of a card record.
#include <gtest/gtest.h>

#include "script/runner.h"
#include "support/test_game.h"

using namespace morvask;

// The script line and the expected record hold the same values, written out twice by hand.
// Numbered fields that are easily swapped, such as EffectParam1 to EffectParam4 or Material1 to
// Material3, have different values within their group.
TEST(CardFixture, WritesEveryRecordField) {
  morvask::testing::TestGame t;
  script::Runner runner(t.game(), t.ui());
  // The pieces join into one script line, so each but the last needs its trailing blank. The
  // quotes go around the whole "Name=..." pair because the name has blanks in it.
  ASSERT_TRUE(runner.Run(
      "card 900 \"Name=Twin Gale Drake\" Kind=1 SubKind=2 MainType=4 SubType=1 Level=7 Attack=2600 Defense=2100 "
      "Password=41180366 EffectCode=17 EffectParam1=1 EffectParam2=2 EffectParam3=3 EffectParam4=4 "
      "EffectTextParam=Gale FusionResult1=11 FusionResult2=12 FusionPartner1=13 FusionPartner2=14 "
      "AttackName=Gust AbilityName=Howl PictureFile=drake.jpg SmallPictureFile=drake_s.jpg SetNumber=9 "
      "Rarity=3 NameAlias=77 Origin=4 MaterialCount=3 Material1=21 Material2=22 Material3=23\n"))
      << runner.Error();
  // A field not named here takes its default value and would match a fixture that never writes it,
  // so a new record field must be added both here and to the script line, with a value other than
  // its default.
  const cards::CardRecord expected{.Name = "Twin Gale Drake", .Kind = 1, .SubKind = 2, .MainType = 4, .SubType = 1,
                                   .Level = 7, .Attack = 2600, .Defense = 2100, .Password = "41180366",
                                   .EffectCode = 17, .EffectParam1 = 1, .EffectParam2 = 2, .EffectParam3 = 3,
                                   .EffectParam4 = 4, .EffectTextParam = "Gale", .FusionResult1 = 11,
                                   .FusionResult2 = 12, .FusionPartner1 = 13, .FusionPartner2 = 14,
                                   .AttackName = "Gust", .AbilityName = "Howl", .PictureFile = "drake.jpg",
                                   .SmallPictureFile = "drake_s.jpg", .SetNumber = 9, .Rarity = 3, .NameAlias = 77,
                                   .Origin = 4, .MaterialCount = 3, .Material1 = 21, .Material2 = 22, .Material3 = 23};
  // Compared as whole records, so a field the fixture forgets shows up.
  EXPECT_TRUE(t.game().CardLibrary[900] == expected);
  // The whole-record comparison only reports false; these two print the values when they differ.
  EXPECT_EQ(t.game().CardLibrary[900].Password, "41180366");
  EXPECT_EQ(t.game().CardLibrary[900].Material3, 23);
}
