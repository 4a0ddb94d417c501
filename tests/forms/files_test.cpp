/*
 * Checks the file helpers in layers: names resolved inside a game folder, fixed binary records,
 * text split into lines and fields, then whole files replaced on disk. The write tests work on
 * real files in the folder of a TestGame, so they see what a write leaves beside its target as
 * well as what it returns. Replacement goes through a temporary file that is renamed over the
 * target, and the last test plants temporary files of several owners to see which of them the next
 * write removes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
  // No such picture exists, so the folder part takes its spelling from disk and the last part
  // keeps the caller's.
  EXPECT_EQ(*ResolveInFolder(root, "/CARD_PIC/new.jpg"), root / "CARD_PIC" / "new.jpg");
  EXPECT_FALSE(ResolveInFolder(root, "..\\secret.txt"));
  // The first ".." cancels CARD_PIC and the second climbs out of the root, so counting depth
  // matters, not just the first part.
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
  // Padded with spaces to its width, which makes the record 2 + 4 + 6 = 12 bytes; reading it back
  // keeps the padding.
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
  // Seven bytes cover the two numbers (2 + 4) and leave one of the six the text needs. The text
  // comes back empty, not cut short, and a later read gives 0.
  shortRead.Int16();
  shortRead.Int32();
  EXPECT_EQ(shortRead.FixedText(6), "");
  EXPECT_TRUE(shortRead.Failed());
  EXPECT_EQ(shortRead.Int16(), 0);
}

TEST(Files, TextLinesAndTheListReader) {
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // A line ending closes a line and does not open another, so the last "\r\n" adds nothing after
  // the empty line.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  // "\r\n" counts as one ending but a lone "\r" is one too: "a\r" ends a, the following "\r\n"
  // ends an empty line, and "\n\r" is two endings with an empty line between them.
  EXPECT_EQ(SplitLines("a\r\r\nb\n\rc\r"), (std::vector<std::string>{"a", "", "b", "", "c"}));
  EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
  // The line reader gives the same lines one at a time.
  for (std::string_view text : {"a\r\nb\nc", "a\r\n\r\n", "a\r\r\nb\n\rc\r", "", "\n"}) {
    std::vector<std::string> read;
    LineReader reader(text);
    while (std::optional<std::string_view> line = reader.Next()) read.emplace_back(*line);
    EXPECT_EQ(read, SplitLines(text)) << text;
  }
  // Blanks around an unquoted field are dropped, a comma inside quotes belongs to the field, and a
  // line break separates fields as a comma does.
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
  // The hook is asked about a step and its answer decides whether the step is done. It writes to
  // steps by reference, so steps is declared first and outlives it.
  ScopedFileFaults skipSyncs([&](FileStep step, const std::filesystem::path&) {
    steps.push_back(step);
    return step == FileStep::SyncTemp || step == FileStep::SyncFolder ? FaultAction::Skip : FaultAction::Proceed;
  });
  ASSERT_TRUE(WriteFileReplacing(path, "old"));
  ASSERT_TRUE(WriteFileReplacing(path, "new"));
  EXPECT_EQ(*ReadWholeFile(path), "new");
  EXPECT_FALSE(FileExists(t.folder() / "SAVE0001.DAT.tmp"));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), FileStep::Rename), 2);
  // Skipped steps are still announced to the hook, hence one folder sync for each of the two
  // writes.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), FileStep::SyncFolder), 2);
}

TEST(Files, EachWriteHasATemporaryNameOfItsOwnAndClearsAwayOnlyWhatWritesThatAreOverLeft) {
  morvask::testing::TestGame t;
  const auto path = t.folder() / "SAVELIST.DAT";
  const auto mine = OwnTempPathFor(path);
  // Two calls for the same path differ, so the name must rest on more than the path and the
  // process id.
  EXPECT_NE(mine, OwnTempPathFor(path));
  EXPECT_EQ(OwnerInName(mine.filename().string()), static_cast<long>(::getpid()));
  struct Case {
    const char* name;
    long owner;
  } names[] = {
      {"SAVELIST.DAT.4242-0123456789abcdef.tmp", 4242},
      {"SAVELIST.DAT.tmp", 0},                            // the older game's one name
      {"SAVELIST.DAT.42x2-0123456789abcdef.tmp", 0},      // not a process id
      {"SAVELIST.DAT.4242-0123456789abcdeg.tmp", 0},      // not hexadecimal
      {"SAVELIST.DAT.4242-0123456789abcde.tmp", 0},       // too short
      {"SAVELIST.DAT.4242-0123456789abcdef", 0},          // no ending
      {"SAVELIST.DAT.-0123456789abcdef.tmp", 0},
  };
  for (const Case& c : names) EXPECT_EQ(OwnerInName(c.name), c.owner) << c.name;

  // A file of this process, of a process that no longer runs, or of one that
  // runs (the first process of the system) but older than an hour.
  auto left = [&](long owner) {
    char name[64];
    std::snprintf(name, sizeof name, "SAVELIST.DAT.%ld-0123456789abcdef.tmp", owner);
    std::ofstream(t.folder() / name) << "x";
    return t.folder() / name;
  };
  pid_t gone = ::fork();
  // _exit leaves the child without running the test program's exit handlers or flushing its copied
  // output buffers.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const auto own = left(::getpid()), ofGone = left(gone), running = left(1);
  EXPECT_TRUE(IsLeftOver(own));
  EXPECT_TRUE(IsLeftOver(ofGone));
  EXPECT_FALSE(IsLeftOver(running));
  std::filesystem::last_write_time(running, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_TRUE(IsLeftOver(running));
  // Made young again: a write of another running copy, kept by a write.
  std::filesystem::last_write_time(running, std::filesystem::file_time_type::clock::now());
  const auto& ofOther = running;
  EXPECT_TRUE(WriteFileReplacing(path, "list"));
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_FALSE(std::filesystem::exists(ofGone));
  EXPECT_TRUE(std::filesystem::exists(ofOther)) << "a waiting file of a write still going on";
  EXPECT_EQ(*ReadWholeFile(path), "list");
}
