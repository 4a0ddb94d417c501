// The card table build: reset, the chain of fill procedures and its counter,
// rebuilds, the password search and the emptying of picture names.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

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

}  // namespace
}  // namespace morvask::cards
