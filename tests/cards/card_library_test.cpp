// The card table build: reset, the chain of fill procedures and its counter,
// rebuilds, the password search and the emptying of picture names.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <cctype>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/card_library.h"

namespace morvask::cards {
namespace {

std::unique_ptr<CardTable> BuiltTable(CardBuildTrace* trace = nullptr) {
  auto table = std::make_unique<CardTable>();
  BuildCardLibrary(*table, trace);
  return table;
}

TEST(CardLibraryBuild, RecordZeroIsNeverWritten) {
  auto table = BuiltTable();
  const CardRecord& zero = (*table)[0];
  EXPECT_EQ(zero.Kind, 0);
  EXPECT_EQ(zero.Rarity, 0);
  EXPECT_EQ(zero.EffectCode, 0);
  EXPECT_EQ(zero.Name, "");
  EXPECT_EQ(zero.PictureFile, "");
  EXPECT_EQ(zero.SmallPictureFile, "");
  EXPECT_EQ(zero, CardRecord{});
}

TEST(CardLibraryBuild, ResetGivesMonsterOfRarityOneAndNothingElse) {
  CardRecord record;
  record.Name = "Old";
  record.Kind = 3;
  record.Attack = 1200;
  record.PictureFile = "OLD.JPG";
  record.Rarity = 0;
  record.Material3 = 5;
  ResetCardRecord(record);
  CardRecord expected;
  expected.Kind = 1;
  expected.Rarity = 1;
  EXPECT_EQ(record, expected);
}

TEST(CardLibraryBuild, CounterIsHandedOnAtEveryBlockBoundary) {
  CardBuildTrace trace;
  BuiltTable(&trace);
  struct Step {
    const char* procedure;
    int entry, first, last, passedOn;
  };
  const Step expected[] = {
      {"BuildCardLibrary", 0, 1, 199, 199},         {"FillCards200To400", 199, 200, 400, 400},
      {"FillCards401To500", 400, 401, 500, 500},    {"FillCards501To600", 500, 501, 600, 600},
      {"FillCards601To700", 600, 601, 700, 700},    {"FillCards701To800", 700, 701, 800, 800},
      {"FillCards801To900", 800, 801, 900, 900},    {"FillCards901To1000", 900, 901, 1000, 1000},
      {"FillCards1001To1100", 1000, 1001, 1100, 1100}, {"FillCards1101To1200", 1100, 1101, 1200, 1200},
      {"FillCards1201To1300", 1200, 1201, 1300, 1300}, {"FillCards1301To1400", 1300, 1301, 1400, 1400},
      {"FillCards1401To1434", 1400, 1401, 1434, 1434},
  };
  ASSERT_EQ(trace.steps.size(), std::size(expected));
  for (size_t i = 0; i < trace.steps.size(); ++i) {
    SCOPED_TRACE(expected[i].procedure);
    EXPECT_EQ(trace.steps[i].procedure, expected[i].procedure);
    EXPECT_EQ(trace.steps[i].counterOnEntry, expected[i].entry);
    EXPECT_EQ(trace.steps[i].firstCard, expected[i].first);
    EXPECT_EQ(trace.steps[i].lastCard, expected[i].last);
    EXPECT_EQ(trace.steps[i].counterPassedOn, expected[i].passedOn);
  }
  EXPECT_EQ(trace.counterAtEnd, CardCount);
}

TEST(CardLibraryBuild, RebuildGivesIdenticalRowsAndRestoresPictureNames) {
  auto first = BuiltTable();
  auto second = std::make_unique<CardTable>(*first);
  // Damage the copy the way a picture check and a stray write would, then
  // build over it.
  for (int card = 1; card <= CardCount; ++card) EmptyCardPictureNames(*second, static_cast<int16_t>(card));
  (*second)[1434].Name = "changed";
  (*second)[700].Attack = 1;
  BuildCardLibrary(*second);
  for (int card = 0; card <= CardCount; ++card) {
    SCOPED_TRACE(card);
    EXPECT_EQ((*first)[card], (*second)[card]);
  }
}

TEST(CardLibraryBuild, LaterAssignmentOfAFieldWins) {
  const char* name = "Twice Told";
  const CardAssignment rows[] = {
      {5, CardField::Name, 0, name, 10},  {5, CardField::Rarity, 2, "", 0},   {5, CardField::Rarity, 3, "", 0},
      {5, CardField::PictureFile, 0, "A.JPG", 5}, {5, CardField::PictureFile, 0, "B.JPG", 5},
  };
  CardRecord record;
  ResetCardRecord(record);
  for (const CardAssignment& a : rows) ApplyCardAssignment(record, a);
  EXPECT_EQ(record.Name, "Twice Told");
  EXPECT_EQ(record.Rarity, 3);
  EXPECT_EQ(record.PictureFile, "B.JPG");
  EXPECT_EQ(record.Kind, 1);
}

TEST(CardLibraryBuild, TextsKeepTheirBlanks) {
  const CardAssignment padded{9, CardField::EffectTextParam, 0, " Hero ", 6};
  CardRecord record;
  ApplyCardAssignment(record, padded);
  EXPECT_EQ(record.EffectTextParam, " Hero ");
}

TEST(CardLibraryBuild, EveryBlockCoversItsCardsInOrder) {
  int expectedFirst = 1;
  for (const CardDataBlock* block : AllCardDataBlocks) {
    EXPECT_EQ(block->first, expectedFirst);
    int previous = block->first;
    for (uint32_t i = 0; i < block->count; ++i) {
      const CardAssignment& a = block->assignments[i];
      ASSERT_GE(a.card, previous) << "assignments out of card order in block from " << block->first;
      ASSERT_LE(a.card, block->last);
      if (a.card != previous || i == 0) {
        EXPECT_EQ(a.field, CardField::Name) << "card " << a.card;
      }
      previous = a.card;
    }
    expectedFirst = block->last + 1;
  }
  EXPECT_EQ(expectedFirst, CardCount + 1);
}

// A small table of passwords for the search rules.
std::unique_ptr<CardTable> PasswordFixture() {
  auto table = std::make_unique<CardTable>();
  for (int card = 1; card <= CardCount; ++card) {
    ResetCardRecord((*table)[card]);
    (*table)[card].Password = "9" + std::to_string(1000000 + card);
  }
  (*table)[3].Password = "";
  (*table)[8].Password = "";
  (*table)[40].Password = "07051966";
  (*table)[41].Password = "07051966";
  (*table)[12].Password = "QEL_0042";
  (*table)[1434].Password = "last one";
  return table;
}

TEST(CardLibraryPassword, FindsTheFirstCardUpwardByExactText) {
  auto table = PasswordFixture();
  struct Case {
    const char* text;
    PasswordSearch search;
    int card;
  };
  const Case cases[] = {
      {"07051966", PasswordSearch::PasswordShop, 40},  // shared: the lower card, every time
      {"07051966", PasswordSearch::CodeFinder, 40},
      {"07051966 ", PasswordSearch::PasswordShop, 0},  // nothing is trimmed
      {" 07051966", PasswordSearch::CodeFinder, 0},
      {"QEL_0042", PasswordSearch::PasswordShop, 12},
      {"qel_0042", PasswordSearch::PasswordShop, 0},  // letter case matters
      {"Qel_0042", PasswordSearch::CodeFinder, 0},
      {"last one", PasswordSearch::PasswordShop, 1434},
      {"", PasswordSearch::PasswordShop, 0},  // the shop never looks for an empty text
      {"", PasswordSearch::CodeFinder, 3},    // the finder takes the first empty password
      {"12345678", PasswordSearch::CodeFinder, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    EXPECT_EQ(FindCardByPassword(*table, c.text, c.search), c.card);
  }
}

TEST(CardLibraryPictures, EmptiesBothNamesOfOneCardOnly) {
  auto table = std::make_unique<CardTable>();
  (*table)[7].PictureFile = "EMBER.JPG";
  (*table)[7].SmallPictureFile = "EMBER_S.JPG";
  (*table)[8].PictureFile = "TIDE.JPG";
  (*table)[8].SmallPictureFile = "TIDE_S.JPG";
  EmptyCardPictureNames(*table, 7);
  EXPECT_EQ((*table)[7].PictureFile, "");
  EXPECT_EQ((*table)[7].SmallPictureFile, "");
  EXPECT_EQ((*table)[8].PictureFile, "TIDE.JPG");
  EXPECT_EQ((*table)[8].SmallPictureFile, "TIDE_S.JPG");
  EXPECT_THROW(EmptyCardPictureNames(*table, 0), std::out_of_range);
  EXPECT_THROW(EmptyCardPictureNames(*table, CardCount + 1), std::out_of_range);
  EXPECT_THROW(EmptyCardPictureNames(*table, -1), std::out_of_range);
}

// ---- The authored rows, as the game builds them ----

TEST(CardLibraryRows, SharedPasswordsFindTheLowestCardAndNothingElse) {
  auto table = BuiltTable();
  const CardTable& t = *table;
  struct Case {
    std::string text;
    int card;
  };
  std::vector<Case> cases = {
      {t[874].Password, 874},        {t[940].Password, 940},        {t[725].Password, 725},
      {t[874].Password + " ", 0},    {" " + t[940].Password, 0},    {t[792].Password, 792},
  };
  if (!t[670].Name.empty()) cases.push_back({t[670].Password, 670});
  // a code with letters typed in another letter case
  std::string lower = t[792].Password;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  cases.push_back({lower, 0});
  EXPECT_EQ(t[899].Password, t[874].Password);
  EXPECT_EQ(t[941].Password, t[940].Password);
  EXPECT_EQ(t[792].Password.substr(0, 4), "QEL_");
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    EXPECT_EQ(FindCardByPassword(t, c.text, PasswordSearch::PasswordShop), c.card);
    EXPECT_EQ(FindCardByPassword(t, c.text, PasswordSearch::CodeFinder), c.card);
  }
  // Card 880 has no password: the shop never finds it, the code finder takes
  // the first card without one.
  EXPECT_EQ(t[880].Password, "");
  EXPECT_EQ(FindCardByPassword(t, "", PasswordSearch::PasswordShop), 0);
  int firstEmpty = 0;
  for (int card = 1; card <= CardCount && !firstEmpty; ++card)
    if (t[card].Password.empty()) firstEmpty = card;
  EXPECT_EQ(FindCardByPassword(t, "", PasswordSearch::CodeFinder), firstEmpty);
}

TEST(CardLibraryRows, NotableRowsReadAsBuilt) {
  auto table = BuiltTable();
  const CardTable& t = *table;
  EXPECT_EQ(t[797].Name, t[1335].Name);
  EXPECT_NE(t[797], t[1335]);
  EXPECT_EQ(t[1057].Kind, 2);
  EXPECT_EQ(t[1057].SubKind, 8);
  for (int card : {982, 1225}) {
    SCOPED_TRACE(card);
    EXPECT_EQ(t[card].Kind, 1);
    EXPECT_EQ(t[card].MainType, 0);
    EXPECT_EQ(t[card].SubType, 0);
    EXPECT_EQ(t[card].Level, 0);
    EXPECT_EQ(t[card].Attack, 0);
    EXPECT_EQ(t[card].Defense, 0);
  }
  std::vector<int> heroes;
  for (int card = 1; card <= CardCount; ++card)
    if (t[card].Name.find(" Hero ") != std::string::npos) heroes.push_back(card);
  EXPECT_EQ(heroes, (std::vector<int>{773, 1421, 1422, 1423, 1428, 1429}));
  EXPECT_EQ(t[1425].EffectTextParam, " Hero ");
  EXPECT_EQ(t[1326].EffectTextParam, " LV");
  // 716's protection names a field card that is in the game
  EXPECT_EQ(t[t[716].EffectParam1].SubKind, 11);
  EXPECT_EQ(t[1143].Defense, 0);
}

TEST(CardLibraryRows, StoresOfResetValuesAndRepeatedStoresReadAsTheirFinalValue) {
  auto table = BuiltTable();
  const CardTable& t = *table;
  // 701 stores neither Kind nor Rarity; 1225 stores Kind 1; both are monsters
  // of Rarity 1.
  EXPECT_EQ(t[701].Kind, 1);
  EXPECT_EQ(t[701].Rarity, 1);
  EXPECT_EQ(t[1225].Kind, 1);
  // 885 stores Rarity twice, 1000 stores its picture names as empty text.
  int rarityStores = 0;
  bool emptyPictureStored = false;
  for (const CardDataBlock* block : AllCardDataBlocks)
    for (uint32_t i = 0; i < block->count; ++i) {
      const CardAssignment& a = block->assignments[i];
      if (a.card == 885 && a.field == CardField::Rarity) ++rarityStores;
      if (a.card == 1000 && a.field == CardField::PictureFile && a.textLength == 0) emptyPictureStored = true;
    }
  EXPECT_EQ(rarityStores, 2);
  EXPECT_EQ(t[885].Rarity, 1);
  EXPECT_EQ(t[885].SetNumber, 5);
  EXPECT_TRUE(emptyPictureStored);
  EXPECT_EQ(t[1000].PictureFile, "");
  EXPECT_EQ(t[1000].SmallPictureFile, "");
  // 1186 stores only its name, kind and code.
  CardRecord expected;
  ResetCardRecord(expected);
  expected.Name = t[1186].Name;
  expected.Kind = 2;
  expected.EffectCode = 9999;
  EXPECT_EQ(t[1186], expected);
}

}  // namespace
}  // namespace morvask::cards
