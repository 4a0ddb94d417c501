// The program folder: the executable's own folder in the build tree, the
// per-user folder laid out from the shipped files when installed.

#include "base/program_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "base/files.h"
#include "forms/headless_ui.h"
#include "game/game.h"
#include "script/runner.h"

namespace fs = std::filesystem;
using namespace morvask;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A scratch folder holding an install prefix and a home.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("morvask-folder-" + std::to_string(rd()));
    fs::create_directories(root_ / "prefix" / "bin");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path Bin() const { return root_ / "prefix" / "bin"; }
  fs::path Shipped() const { return root_ / "prefix" / "share" / "morvask"; }
  fs::path Data() const { return root_ / "data"; }
  fs::path User() const { return Data() / "morvask"; }
  base::ProgramFolderChoice Start() {
    std::string data = Data().string(), home = (root_ / "home").string();
    return base::ChooseProgramFolder(Bin(), data.c_str(), home.c_str());
  }
  fs::path root_;
};

TEST_F(ProgramFolderTest, BuildTreeRunsBesideTheProgram) {
  // No share/morvask beside bin: the game runs where it is and lays out nothing.
  base::ProgramFolderChoice choice = Start();
  EXPECT_EQ(choice.folder, Bin());
  EXPECT_EQ(choice.error, "");
  EXPECT_FALSE(fs::exists(User()));
  // A build tree's program folder is not called bin either.
  EXPECT_FALSE(base::InstalledDataFolder(fs::path(MORVASK_PROGRAM_DIR)).has_value());
}

TEST_F(ProgramFolderTest, UserFolderFollowsTheEnvironment) {
  EXPECT_EQ(base::UserProgramFolder("/x/data", "/home/p"), fs::path("/x/data/morvask"));
  // An unset, empty or relative XDG_DATA_HOME falls back to the home's.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"})
    EXPECT_EQ(base::UserProgramFolder(xdg, "/home/p"), fs::path("/home/p/.local/share/morvask"));
  EXPECT_FALSE(base::UserProgramFolder(nullptr, nullptr).has_value());
  EXPECT_FALSE(base::UserProgramFolder("", "relative").has_value());
}

TEST_F(ProgramFolderTest, FirstStartCopiesAndANewerInstallRefreshesOnlyShippedFiles) {
  Write(Shipped() / "README.TXT", "readme 1");
  Write(Shipped() / "QELVOSK.INI", "shipped settings");
  Write(Shipped() / "CARD_PIC" / "ONE.JPG", "one");
  base::ProgramFolderChoice first = Start();
  ASSERT_EQ(first.error, "");
  EXPECT_EQ(first.folder, User());
  EXPECT_EQ(Read(User() / "README.TXT"), "readme 1");
  EXPECT_EQ(Read(User() / "QELVOSK.INI"), "shipped settings");
  EXPECT_EQ(Read(User() / "CARD_PIC" / "ONE.JPG"), "one");

  // The player plays: settings, saved games, the slot list and the reading record.
  Write(User() / "QELVOSK.INI", "my settings");
  Write(User() / "SAVELIST.DAT", "slots");
  Write(User() / "SAVE0001.DAT", "career");
  Write(User() / "readchek.dat", "read");
  Write(User() / "CARDPIC.DAT", "index");

  // A newer install changes shipped files, ships a new one and even ships
  // files with the player's names.
  Write(Shipped() / "README.TXT", "readme 2, longer");
  Write(Shipped() / "QELVOSK.INI", "new shipped settings");
  Write(Shipped() / "CARD_PIC" / "TWO.JPG", "two");
  Write(Shipped() / "SAVELIST.DAT", "shipped slots");
  Write(Shipped() / "SAVE0001.DAT", "shipped career");
  Write(Shipped() / "READCHEK.DAT", "shipped record");
  base::ProgramFolderChoice second = Start();
  ASSERT_EQ(second.error, "");
  EXPECT_EQ(Read(User() / "README.TXT"), "readme 2, longer");
  EXPECT_EQ(Read(User() / "CARD_PIC" / "TWO.JPG"), "two");
  EXPECT_EQ(Read(User() / "CARD_PIC" / "ONE.JPG"), "one");
  EXPECT_EQ(Read(User() / "QELVOSK.INI"), "my settings");
  EXPECT_EQ(Read(User() / "SAVELIST.DAT"), "slots");
  EXPECT_EQ(Read(User() / "SAVE0001.DAT"), "career");
  EXPECT_EQ(Read(User() / "readchek.dat"), "read");
  EXPECT_EQ(Read(User() / "CARDPIC.DAT"), "index");

  // A start of the same install copies nothing again: a file the player
  // changed stays as it is until an install ships a new one.
  Write(User() / "README.TXT", "edited");
  ASSERT_EQ(Start().error, "");
  EXPECT_EQ(Read(User() / "README.TXT"), "edited");
}

// A timer's signal many times a millisecond, with no restart of the calls it
// breaks into (as a fuzzer's or profiler's timer does): the lay-out still
// copies every file.
TEST_F(ProgramFolderTest, SignalsDuringTheCopiesDoNotFailTheLayOut) {
  for (int i = 0; i < 200; ++i) Write(Shipped() / "CARD_PIC" / ("P" + std::to_string(i) + ".JPG"), "picture");
  struct sigaction quiet {};
  quiet.sa_handler = [](int) {};
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGALRM, &quiet, &before), 0);
  itimerval often{{0, 20}, {0, 20}}, off{};
  ::setitimer(ITIMER_REAL, &often, nullptr);
  std::string error;
  for (int round = 0; round < 3 && error.empty(); ++round) {
    std::error_code ec;
    fs::remove_all(User(), ec);
    error = Start().error;
  }
  ::setitimer(ITIMER_REAL, &off, nullptr);
  ::sigaction(SIGALRM, &before, nullptr);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Read(User() / "CARD_PIC" / "P199.JPG"), "picture");
}

TEST_F(ProgramFolderTest, ACopyRecordThatCannotBeReadCopiesTheShippedFilesAgainAndNothingElse) {
  Write(Shipped() / "README.TXT", "readme");
  Write(Shipped() / "QELVOSK.INI", "shipped settings");
  ASSERT_EQ(Start().error, "");
  const std::string record = Read(User() / ".shipped");
  ASSERT_NE(record.find("README.TXT\t"), std::string::npos);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      // Its good lines first, then far more than any install's record.
      {"a record past the size limit",
       [&](const fs::path& f) {
         Write(f, record);
         fs::resize_file(f, base::TextFileMaxBytes + 1);
       }},
      {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"a link to the record's copy", [&](const fs::path& f) {
         Write(Data() / "record-copy", record);
         fs::create_symlink(Data() / "record-copy", f);
       }},
  };
  for (const Case& c : cases) {
    Write(User() / "README.TXT", "edited");
    Write(User() / "QELVOSK.INI", "my settings");
    fs::remove(User() / ".shipped");
    c.make(User() / ".shipped");
    ASSERT_EQ(Start().error, "") << c.what;
    EXPECT_EQ(Read(User() / "README.TXT"), "readme") << c.what;
    EXPECT_EQ(Read(User() / "QELVOSK.INI"), "my settings") << c.what;
    EXPECT_EQ(Read(User() / ".shipped"), record) << c.what;
  }
}

TEST_F(ProgramFolderTest, AFolderThatCannotBeMadeIsReported) {
  Write(Shipped() / "README.TXT", "readme");
  Write(Data(), "a file where the folder should be");
  base::ProgramFolderChoice choice = Start();
  EXPECT_NE(choice.error.find("cannot be created"), std::string::npos) << choice.error;
}

TEST_F(ProgramFolderTest, InstalledGameStartsInItsFreshUserFolder) {
  // The shipped folders as the install lays them out.
  fs::create_directories(Shipped());
  fs::copy(fs::path(MORVASK_SOURCE_DIR) / "assets", Shipped(), fs::copy_options::recursive);
  base::ProgramFolderChoice choice = Start();
  ASSERT_EQ(choice.error, "");
  forms::HeadlessUi ui;
  Game game(ui, choice.folder);
  script::Runner runner(game, ui);
  bool ok = runner.Run(
      "open TitleForm\n"
      "expect box \"Initialize\" \"*\"\n"
      "expect box \"READ IT!\" \"*\"\n"
      "expect box \"READ IT!\" \"*\"\n"
      "expect box \"READ IT!\" \"*\"\n"
      "answer no\n"
      "click frmSetup.cmdCardCheck\n"
      "expect box \"Confirmation\" \"*\"\n"
      "click frmSetup.cmdCharCheck\n"
      "click frmSetup.cmdOK\n"
      "expect shown TitleForm\n"
      "expect exists CARDPIC.DAT\n",
      "installed start");
  EXPECT_TRUE(ok) << runner.Error();
  EXPECT_TRUE(fs::exists(User() / "CARDPIC.DAT"));
  EXPECT_FALSE(fs::exists(Shipped() / "CARDPIC.DAT"));
}

}  // namespace
