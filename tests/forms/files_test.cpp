#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "support/test_game.h"

using namespace morvask;
using namespace morvask::base;

TEST(Paths, GameFileNamesResolveIgnoringCaseAndNeverLeaveTheFolder) {
  morvask::testing::TestGame t;
  t.WriteFile("CARD_PIC/bg_vosk2.jpg", "x");
  t.WriteFile("NP_NOR.JPG", "y");
  auto root = t.folder();
  EXPECT_EQ(*ResolveInFolder(root, "\\card_pic\\BG_VOSK2.JPG"), root / "CARD_PIC" / "bg_vosk2.jpg");
  EXPECT_EQ(*ResolveInFolder(root, "np_nor.jpg"), root / "NP_NOR.JPG");
  EXPECT_EQ(*ResolveInFolder(root, "/CARD_PIC/new.jpg"), root / "CARD_PIC" / "new.jpg");
  EXPECT_FALSE(ResolveInFolder(root, "..\\secret.txt"));
  EXPECT_FALSE(ResolveInFolder(root, "CARD_PIC\\..\\..\\x"));
  EXPECT_FALSE(ResolveInFolder(root, "C:\\Windows\\win.ini"));
  EXPECT_FALSE(ResolveInFolder(root, ""));
  EXPECT_EQ(JoinGamePath("\\CARD_PIC\\", "NP_NOR.JPG"), "\\CARD_PIC\\NP_NOR.JPG");
  EXPECT_EQ(JoinGamePath("\\CARD_PIC", "NP_NOR.JPG"), "\\CARD_PIC\\NP_NOR.JPG");
}

TEST(Files, BinaryRecordsAreBoundsChecked) {
  BinaryWriter w;
  w.Int16(-2);
  w.Int32(123456);
  w.FixedText("Ann", 6);
  std::string bytes = w.Bytes();
  ASSERT_EQ(bytes.size(), 12u);
  BinaryReader r(bytes);
  EXPECT_EQ(r.Int16(), -2);
  EXPECT_EQ(r.Int32(), 123456);
  EXPECT_EQ(r.FixedText(6), "Ann   ");
  EXPECT_FALSE(r.Failed());

  // A damaged (short) record is refused rather than read past its end.
  BinaryReader shortRead(std::string_view(bytes).substr(0, 7));
  shortRead.Int16();
  shortRead.Int32();
  EXPECT_EQ(shortRead.FixedText(6), "");
  EXPECT_TRUE(shortRead.Failed());
  EXPECT_EQ(shortRead.Int16(), 0);
}

TEST(Files, TextLinesAndTheListReader) {
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitLines("a\r\r\nb\n\rc\r"), (std::vector<std::string>{"a", "", "b", "", "c"}));
  EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
  // The line reader gives the same lines one at a time.
  for (std::string_view text : {"a\r\nb\nc", "a\r\n\r\n", "a\r\r\nb\n\rc\r", "", "\n"}) {
    std::vector<std::string> read;
    LineReader reader(text);
    while (std::optional<std::string_view> line = reader.Next()) read.emplace_back(*line);
    EXPECT_EQ(read, SplitLines(text)) << text;
  }
  EXPECT_EQ(ReadListFields(" 12 , \"a, b\",x \r\n 7"), (std::vector<std::string>{"12", "a, b", "x", "7"}));
  EXPECT_EQ(WriteLine().Text("Ann").Number(-1).Number(40).Done(), "\"Ann\",-1,40\r\n");
}

TEST(Files, ReplacingWriteKeepsTheOldFileUntilTheNewOneIsComplete) {
  morvask::testing::TestGame t;
  auto path = t.folder() / "SAVE0001.DAT";
  ASSERT_TRUE(WriteFileReplacing(path, "old"));
  ASSERT_TRUE(WriteFileReplacing(path, "new"));
  EXPECT_EQ(*ReadWholeFile(path), "new");
  EXPECT_FALSE(FileExists(t.folder() / "SAVE0001.DAT.tmp"));
  // A folder that does not exist cannot be written, and says so.
  EXPECT_FALSE(WriteFileReplacing(t.folder() / "missing" / "x.dat", "x"));
}

TEST(Files, AWriteWhoseSyncsArePassedOverStillReplacesTheFileWhole) {
  // The fuzzers' games skip the syncs; every other step still happens.
  morvask::testing::TestGame t;
  auto path = t.folder() / "SAVE0001.DAT";
  std::vector<FileStep> steps;
  ScopedFileFaults skipSyncs([&](FileStep step, const std::filesystem::path&) {
    steps.push_back(step);
    return step == FileStep::SyncTemp || step == FileStep::SyncFolder ? FaultAction::Skip : FaultAction::Proceed;
  });
  ASSERT_TRUE(WriteFileReplacing(path, "old"));
  ASSERT_TRUE(WriteFileReplacing(path, "new"));
  EXPECT_EQ(*ReadWholeFile(path), "new");
  EXPECT_FALSE(FileExists(t.folder() / "SAVE0001.DAT.tmp"));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), FileStep::Rename), 2);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), FileStep::SyncFolder), 2);
}
