// A program folder the game cannot write into (read-only, or a disk that
// fills up): the first start says which files could not be written and
// where, and still reaches the title screen; the picture checks' results and
// the documents read count for the rest of the run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "campaign/reading_record.h"
#include "campaign/settings.h"
#include "game/form_catalog.h"
#include "start_up_fixture.h"

using namespace morvask;
using namespace morvask::testing;
namespace fs = std::filesystem;

namespace {

enum class Unwritable { ReadOnlyFolder, FullDisk, ReadOnlyRights };

struct Case {
  const char* what;
  Unwritable how;
  const char* reason;  // what the system says
};

// Makes every write into the folder fail the way the case says, for as long
// as it lives: through the file layer's seam (a folder where no file can be
// created, a disk that fills up half way through a file), or with the
// folder's own rights, which only bind a user other than root.
class Unwritten {
 public:
  Unwritten(const fs::path& folder, Unwritable how) : folder_(folder) {
    if (how == Unwritable::ReadOnlyRights) {
      ::chmod(folder.c_str(), 0555);
      rightsSet_ = true;
      return;
    }
    const base::FileStep failing = how == Unwritable::FullDisk ? base::FileStep::WriteTemp : base::FileStep::CreateTemp;
    faults_ = std::make_unique<base::ScopedFileFaults>([failing](base::FileStep step, const fs::path&) {
      return step == failing ? base::FaultAction::Fail : base::FaultAction::Proceed;
    });
  }
  ~Unwritten() {
    if (rightsSet_) ::chmod(folder_.c_str(), 0755);
  }

 private:
  fs::path folder_;
  bool rightsSet_ = false;
  std::unique_ptr<base::ScopedFileFaults> faults_;
};

std::vector<Case> Cases() {
  std::vector<Case> cases = {{"a folder where no file can be made", Unwritable::ReadOnlyFolder, "Permission denied"},
                             {"a disk that fills up", Unwritable::FullDisk, "No space left on device"}};
  // Root writes whatever the rights say.
  if (::geteuid() != 0)
    cases.push_back({"a folder of read-only rights", Unwritable::ReadOnlyRights, "Permission denied"});
  return cases;
}

// The box of a file that could not be written: its whole path, and why.
std::string NotWritten(const TestGame& t, const std::string& name, const std::string& reason = "Permission denied") {
  return "The file " + (t.folder() / name).string() + " could not be written.  " + reason + ".";
}

std::vector<std::string> BoxTexts(TestGame& t, size_t from = 0) {
  std::vector<std::string> texts;
  for (size_t i = from; i < t.ui().Boxes().size(); ++i) texts.push_back(t.ui().Boxes()[i].text);
  return texts;
}

size_t CountOf(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

}  // namespace

TEST(UnwritableFolder, AFirstStartReachesTheTitleAndTheReadingCountsForTheRun) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    TestGame t;
    WriteSettings(t, "0", "");
    for (const char* doc : {"README.TXT", "HISTORY.TXT", "QELPCFAQ.TXT"}) t.WriteFile(doc, "text\r\n");
    Unwritten unwritten(t.folder(), c.how);
    int setups = 0;
    t.ui().SetHand("frmSetup", [&](forms::Form& f) {
      ++setups;
      // Missing pictures are not dumped to a report.
      t.ui().QueueAnswer(forms::AnswerNo, 2);
      ASSERT_TRUE(forms::Click(t.game(), f, "cmdCardCheck"));
      ASSERT_TRUE(forms::Click(t.game(), f, "cmdCharCheck"));
      // The checks' results hold though their files could not be written.
      ASSERT_TRUE(forms::Click(t.game(), f, "cmdOK"));
      EXPECT_FALSE(f.loaded) << "OK keeps asking for the checks just run";
    });
    campaign::TitleForm& title = OpenTitle(t);
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(title.visible);
    std::vector<std::string> boxes = BoxTexts(t);
    // The stubs first, then each check's file.
    EXPECT_EQ(CountOf(boxes, NotWritten(t, "CARDPIC.DAT", c.reason)), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(CountOf(boxes, NotWritten(t, "CHARPIC.DAT", c.reason)), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes.front(), NotWritten(t, "CARDPIC.DAT", c.reason));
    EXPECT_EQ(t.ui().Boxes().front().title, "Can't");
    EXPECT_EQ(CountOf(boxes, "The Card Picture and Character Picture files have not been initialized.  Please click "
                             "the corresponding buttons above."),
              0u);
    EXPECT_FALSE(fs::exists(t.folder() / "CARDPIC.DAT"));

    // The title shown again (back from the map) asks for no set-up again and
    // says nothing more about the index files.
    size_t before = t.ui().Boxes().size();
    forms::Unload(t.game(), title);
    OpenTitle(t);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(BoxTexts(t, before), std::vector<std::string>{});

    // Each document read for its ten minutes counts: Continue opens the load
    // screen at the end, though the record never reached the disk.
    for (const char* button : {"cmdReadme", "cmdHistory", "cmdFAQ"}) {
      ASSERT_TRUE(forms::Click(t.game(), title, button));
      for (int tick = 0; tick < 10; ++tick) ASSERT_TRUE(forms::TimerTick(t.game(), title, "Timer1"));
      EXPECT_EQ(t.ui().Boxes().back().text, "Done.");
      EXPECT_EQ(t.ui().Boxes()[t.ui().Boxes().size() - 2].text, NotWritten(t, "readchek.dat", c.reason));
    }
    EXPECT_FALSE(fs::exists(t.folder() / "readchek.dat"));
    EXPECT_EQ(campaign::ReadReadingRecord(t.game()),
              (campaign::ReadingRecord{campaign::ProgramRevisionNumber, campaign::ProgramRevisionNumber,
                                       campaign::ProgramRevisionNumber}));
    ASSERT_TRUE(forms::Click(t.game(), title, "ContinueButton"));
    forms::Form* load = t.game().windows.Find("LoadForm");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->visible);
  }
}

TEST(UnwritableFolder, AFileWrittenAgainOnceTheFolderCanBeWrittenLeavesNothingHeld) {
  TestGame t;
  WriteSettings(t, "0", "");
  WriteReadyIndexes(t);
  {
    Unwritten unwritten(t.folder(), Unwritable::ReadOnlyFolder);
    EXPECT_FALSE(campaign::WriteReadingRecord(t.game(), {1, 2, 3}));
  }
  EXPECT_EQ(campaign::ReadReadingRecord(t.game()), (campaign::ReadingRecord{1, 2, 3}));
  EXPECT_TRUE(campaign::WriteReadingRecord(t.game(), {4, 5, 6}));
  EXPECT_EQ(t.game().HeldOwnFiles.count(campaign::ReadCheckFileName), 0u);
  // What the disk holds is read again, changes behind the game's back too.
  t.WriteFile("readchek.dat", ReadingRecordBytes(7, 8, 9));
  EXPECT_EQ(campaign::ReadReadingRecord(t.game()), (campaign::ReadingRecord{7, 8, 9}));
}

TEST(UnwritableFolder, ThePictureListThatCannotBeWrittenIsNotSaidToBeDumped) {
  TestGame t;
  WriteSettings(t, "0", "");
  WriteReadyIndexes(t);
  OpenTitle(t);
  forms::Form* setup = FormByName(t.game(), "frmSetup");
  ASSERT_NE(setup, nullptr);
  t.ui().SetHand("frmSetup", [&](forms::Form& f) {
    Unwritten unwritten(t.folder(), Unwritable::ReadOnlyFolder);
    t.ui().QueueAnswer(forms::AnswerYes);
    ASSERT_TRUE(forms::Click(t.game(), f, "cmdDumpPictures"));
    forms::Unload(t.game(), f);
  });
  forms::Show(t.game(), *setup, true);
  EXPECT_EQ(t.ui().Boxes().back().text, NotWritten(t, "PICTURE_LIST.TXT"));
  EXPECT_EQ(t.ui().Boxes().back().title, "Can't");
  EXPECT_FALSE(fs::exists(t.folder() / "PICTURE_LIST.TXT"));
}
