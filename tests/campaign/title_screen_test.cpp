// The title screen's buttons and the reading gate: the notices, the ten
// ticks of the reading timer and the record they write, the hidden menu and
// key, and the test duel of debug mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "base/files.h"
#include "campaign/about_form.h"
#include "campaign/credits_form.h"
#include "campaign/reading_record.h"
#include "core/duel_state.h"
#include "game/form_catalog.h"
#include "start_up_fixture.h"

using namespace morvask;
using namespace morvask::testing;

namespace {

// A document counts as read when its mark equals this number. A mark of 0 means a new reader with
// ten minutes to go, an older number such as 20030101 a returning one with five.
constexpr int32_t kRevision = 20041025;

// Stand-ins for the windows of later parts of the game, used while the game
// has none of that name.
class StandInRps : public forms::Form {
 public:
  // The name given to Form is the one the window is looked up by. Design adds no controls, which
  // is enough for tests that look at visible and loaded.
  explicit StandInRps(Game& g) : Form(g, "RPSForm") {}
  void Design() override {}
};
class StandInIntro : public forms::Form {
 public:
  explicit StandInIntro(Game& g) : Form(g, "NewGameForm") {}
  void Design() override {}
};
class StandInLoad : public forms::Form {
 public:
  explicit StandInLoad(Game& g) : Form(g, "LoadForm") {}
  void Design() override {}
};
class StandInListing : public forms::Form {
 public:
  explicit StandInListing(Game& g) : Form(g, "CardListingForm") {}
  void Design() override {}
};

template <class StandIn>
forms::Form& WindowNamed(Game& g, const std::string& name) {
  // A window the game already has under this name wins, so the real form is tested where there is
  // one. Tests call this before the click that should open the window and keep the reference to
  // read its state afterwards.
  if (forms::Form* real = FormByName(g, name)) return *real;
  return g.windows.Get<StandIn>(g);
}

// A title screen over a folder with the documents and the picture files in
// place, and a reading record when one is given.
struct Title {
  TestGame t;
  campaign::TitleForm* form = nullptr;
  explicit Title(std::optional<campaign::ReadingRecord> record = std::nullopt) {
    // The files are written before OpenTitle because the title load reads them. Initialised index
    // files keep the set-up window from opening, so the box list starts empty, and the load sets
    // the timer interval from the reading record. Without a record no readchek.dat is written.
    WriteReadyIndexes(t);
    for (const char* doc : {"README.TXT", "HISTORY.TXT", "QELPCFAQ.TXT"}) t.WriteFile(doc, "text\r\n");
    if (record) t.WriteFile("readchek.dat", ReadingRecordBytes((*record)[0], (*record)[1], (*record)[2]));
    form = &OpenTitle(t);
  }
  Game& g() { return t.game(); }
  bool Click(const char* name) { return forms::Click(g(), *form, name); }
  // Needs at least one box to have been shown, since back() on an empty list is undefined.
  const forms::BoxRecord& LastBox() { return t.ui().Boxes().back(); }
  size_t BoxCount() { return t.ui().Boxes().size(); }
  // Runs the reading timer `n` times; false once it no longer ticks.
  bool Tick(int n = 1) {
    for (int i = 0; i < n; ++i)
      if (!forms::TimerTick(g(), *form, "Timer1")) return false;
    return true;
  }
  campaign::ReadingRecord Record() { return campaign::ReadReadingRecord(g()); }
};

// Ends with the blank after the first sentence, before the part that varies with the button name
// and the minutes. Tests compare just this many characters of a box.
std::string NoticeStart(const std::string& file) {
  return "This game has determined that you have not read through the " + file + " file for this version as of yet. ";
}

}  // namespace

TEST(ReadingGate, AFreshInstallationNamesTheReadmeForTenMinutesAndTheTenthTickMarksIt) {
  Title title;
  ASSERT_TRUE(title.Click("NewGameButton"));
  EXPECT_EQ(title.LastBox().title, "");
  EXPECT_EQ(title.LastBox().style, forms::OkOnly);
  EXPECT_EQ(title.LastBox().text,
            "This game has determined that you have not read through the README.TXT file for this version as of yet. "
            "Click the 'View Readme File' button below, and take ten minutes to read through it thoroughly.  If you "
            "don't follow these instructions EXACTLY, you won't be able to start the game!  DO *NOT* E-MAIL THE "
            "PROGRAMMER (ME) ABOUT ANY PROBLEMS WITH READING THE DOCUMENT OR THIS NOTICE!  YOU *MUST* CLICK THE "
            "STATED BUTTON TO READ THE FILE OR YOU WILL *NOT* BE ABLE TO PLAY THE GAME!");
  // The refused click itself creates the record: three values of 0, four bytes each.
  EXPECT_EQ(base::ReadWholeFile(title.t.folder() / "readchek.dat"), std::string(12, '\0'));
  EXPECT_TRUE(title.form->visible) << "the refusal leaves the title screen as it was";

  ASSERT_TRUE(title.Click("cmdReadme"));
  EXPECT_EQ(title.t.ui().ViewerFiles(), std::vector<std::string>{"README.TXT"});
  EXPECT_EQ(title.form->C("Timer1").interval, 60000);
  size_t boxes = title.BoxCount();
  // Ten ticks of 60000 ms make the ten minutes. After nine nothing is shown or written; the tenth
  // writes the mark, shows "Done." and sets the interval to 0, which stops the timer.
  ASSERT_TRUE(title.Tick(9));
  EXPECT_EQ(title.BoxCount(), boxes);
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, 0, 0}));
  ASSERT_TRUE(title.Tick());
  EXPECT_EQ(title.LastBox().text, "Done.");
  EXPECT_EQ(title.LastBox().title, "");
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{kRevision, 0, 0}));
  EXPECT_EQ(title.form->C("Timer1").interval, 0);
  EXPECT_FALSE(title.Tick()) << "the timer has stopped";

  ASSERT_TRUE(title.Click("NewGameButton"));
  EXPECT_EQ(title.LastBox().text.substr(0, NoticeStart("HISTORY.TXT").size()), NoticeStart("HISTORY.TXT"));
  EXPECT_NE(title.LastBox().text.find("Click the 'View History File' button below, and take ten minutes"),
            std::string::npos);
}

TEST(ReadingGate, AReturningReaderGetsFiveMinutesOfThirtySecondTicks) {
  // The old README mark makes this a returning reader: ten ticks of 30000 ms are 300 seconds, or
  // five minutes.
  Title title(campaign::ReadingRecord{20030101, 0, 0});
  ASSERT_TRUE(title.Click("ContinueButton"));
  EXPECT_EQ(title.LastBox().text.substr(0, NoticeStart("README.TXT").size()), NoticeStart("README.TXT"));
  EXPECT_NE(title.LastBox().text.find("and take five minutes"), std::string::npos);
  ASSERT_TRUE(title.Click("cmdReadme"));
  EXPECT_EQ(title.form->C("Timer1").interval, 30000);
  ASSERT_TRUE(title.Tick(10));
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{kRevision, 0, 0}));
  // An older revision's mark on the other files would have been dropped:
  // the next notice speaks to a new reader.
  ASSERT_TRUE(title.Click("ContinueButton"));
  EXPECT_NE(title.LastBox().text.find("HISTORY.TXT"), std::string::npos);
  EXPECT_NE(title.LastBox().text.find("and take ten minutes"), std::string::npos);
}

TEST(ReadingGate, TheTickRewritesOlderRevisionsAsUnread) {
  // HISTORY.TXT is named because it is the first whose mark is not current. Opening the FAQ
  // instead marks the FAQ, and the same write turns 20031111 into 0, so the player then counts as
  // a new reader of HISTORY.TXT.
  Title title(campaign::ReadingRecord{kRevision, 20031111, 1});
  ASSERT_TRUE(title.Click("NewGameButton"));
  EXPECT_NE(title.LastBox().text.find("HISTORY.TXT"), std::string::npos);
  EXPECT_NE(title.LastBox().text.find("five minutes"), std::string::npos);
  ASSERT_TRUE(title.Click("cmdFAQ"));
  ASSERT_TRUE(title.Tick(10));
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{kRevision, 0, kRevision}));
}

TEST(ReadingGate, TheButtonClickedDecidesWhichDocumentIsMarked) {
  Title title;
  ASSERT_TRUE(title.Click("NewGameButton"));  // names README
  // The notice asked for README.TXT, yet the ten ticks go to the document that was opened.
  // README.TXT keeps its 0 and is named again.
  ASSERT_TRUE(title.Click("cmdHistory"));
  ASSERT_TRUE(title.Tick(10));
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, kRevision, 0}));
  ASSERT_TRUE(title.Click("NewGameButton"));
  EXPECT_NE(title.LastBox().text.find("README.TXT"), std::string::npos);
}

TEST(ReadingGate, AnotherViewClickRestartsTheCountForTheNewDocument) {
  Title title;
  ASSERT_TRUE(title.Click("NewGameButton"));
  ASSERT_TRUE(title.Click("cmdReadme"));
  ASSERT_TRUE(title.Tick(9));
  ASSERT_TRUE(title.Click("cmdFAQ"));
  // Eighteen ticks have run by now, nine for each document, and none is marked: the second click
  // started again from 0 and dropped the nine for README.TXT.
  ASSERT_TRUE(title.Tick(9));
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, 0, 0}));
  ASSERT_TRUE(title.Tick());
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, 0, kRevision}));
}

TEST(ReadingGate, ADocumentReadBeforeAnyRefusalCounts) {
  // The title screen tells the player to read the files first; doing so
  // before New Game counts with the long interval of a first-time reader.
  Title title;
  ASSERT_TRUE(title.Click("cmdReadme"));
  EXPECT_EQ(title.t.ui().ViewerFiles(), std::vector<std::string>{"README.TXT"});
  EXPECT_EQ(title.form->C("Timer1").interval, 60000);
  ASSERT_TRUE(title.Tick(10));
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{kRevision, 0, 0}));
}

TEST(ReadingGate, TheTitleLoadArmsTheIntervalFromTheRecord) {
  // A reader of an older revision gets the short interval at once, also
  // after the title was loaded anew.
  Title title(campaign::ReadingRecord{20031111, 0, 0});
  // HISTORY.TXT itself has the mark 0, but the interval is the short one: it goes by the older
  // README.TXT mark found at load, not by the button clicked.
  ASSERT_TRUE(title.Click("cmdHistory"));
  EXPECT_EQ(title.form->C("Timer1").interval, 30000);
  forms::Unload(title.g(), *title.form);
  forms::Show(title.g(), *title.form);
  ASSERT_TRUE(title.Click("cmdHistory"));
  EXPECT_EQ(title.form->C("Timer1").interval, 30000);
  ASSERT_TRUE(title.Tick(10));
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, kRevision, 0}));
}

TEST(ReadingGate, AShortOrMissingRecordMeansNothingWasRead) {
  for (const char* bytes : {"", "\x01\x02\x03\x04\x05"}) {
    Title title;
    // Written after the title has loaded, so the click has to read the file again. Taken as far as
    // they go, the five bytes would give a first value other than 0, the sign of a returning
    // reader; the ten minutes show that a short record is dropped whole.
    title.t.WriteFile("readchek.dat", bytes);
    ASSERT_TRUE(title.Click("NewGameButton"));
    EXPECT_NE(title.LastBox().text.find("README.TXT"), std::string::npos);
    EXPECT_NE(title.LastBox().text.find("ten minutes"), std::string::npos);
    ASSERT_TRUE(title.Click("cmdReadme"));
    ASSERT_TRUE(title.Tick(10));
    EXPECT_EQ(title.Record(), (campaign::ReadingRecord{kRevision, 0, 0}));
    EXPECT_EQ(base::ReadWholeFile(title.t.folder() / "readchek.dat")->size(), 12u);
  }
}

TEST(ReadingGate, ADocumentIsShownWholeOrRefusedAtOnceAndTheCountStillRuns) {
  namespace fs = std::filesystem;
  // How HISTORY.TXT is made in each case.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool shown;
  } cases[] = {
      {"a document", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "History\r\n\x93quoted\x94\r\n"; },
       true},
      {"a document at the size limit", [](const fs::path& f) { fs::resize_file(f, base::DocumentMaxBytes); }, true},
      {"a missing document", [](const fs::path& f) { fs::remove(f); }, false},
      {"a FIFO",
       [](const fs::path& f) {
         // The regular file has to go first, or mkfifo fails because the name is taken. An
         // ordinary open of a FIFO for reading waits for a writer, so code that opens it without
         // checking the kind of file would hang here.
         fs::remove(f);
         ::mkfifo(f.c_str(), 0600);
       },
       false},
      {"a link to an endless device",
       [](const fs::path& f) {
         fs::remove(f);
         // Reading this device never reaches an end, so a reader that runs on to the end of the
         // file would not return.
         fs::create_symlink("/dev/zero", f);
       },
       false},
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       false},
      // Sparse: nothing is really written.
      {"a file past the size limit", [](const fs::path& f) { fs::resize_file(f, base::DocumentMaxBytes + 1); }, false},
      {"a 2 GiB file", [](const fs::path& f) { fs::resize_file(f, uintmax_t{2} << 30); }, false},
  };
  for (const Case& c : cases) {
    Title title;
    const fs::path file = title.t.folder() / "HISTORY.TXT";
    // Runs after the constructor, which has just written a plain HISTORY.TXT for each case to
    // change or replace.
    c.make(file);
    ASSERT_TRUE(title.Click("NewGameButton"));
    const size_t boxes = title.BoxCount();
    ASSERT_TRUE(title.Click("cmdHistory"));
    if (c.shown) {
      EXPECT_EQ(title.BoxCount(), boxes) << c.what;
      EXPECT_EQ(title.t.ui().ViewerFiles(), std::vector<std::string>{"HISTORY.TXT"}) << c.what;
      ASSERT_EQ(title.t.ui().ViewerTexts().size(), 1u) << c.what;
      // The viewer must get the file's bytes unchanged, including the 0x93 and 0x94 around the
      // quoted word, which are not valid UTF-8 on their own.
      EXPECT_EQ(title.t.ui().ViewerTexts()[0], base::ReadWholeFile(file)) << c.what;
    } else {
      EXPECT_TRUE(title.t.ui().ViewerFiles().empty()) << c.what;
      ASSERT_EQ(title.BoxCount(), boxes + 1) << c.what;
      EXPECT_EQ(title.LastBox().title, "Can't") << c.what;
      EXPECT_EQ(title.LastBox().text, "The file HISTORY.TXT could not be read.") << c.what;
    }
    // The count runs after a failed view too. Otherwise a document that can't be opened would keep
    // the player out for good, since the gate wants all three marks.
    ASSERT_TRUE(title.Tick(10)) << c.what;
    EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, kRevision, 0})) << c.what;
  }
}

TEST(TitleScreen, ContinueIsRefusedUntilAllThreeDocumentsAreRead) {
  // README.TXT and HISTORY.TXT are current, so the gate goes past them to the FAQ. Ten ticks later
  // the record is complete, and the same button unloads the title and opens the load window.
  Title title(campaign::ReadingRecord{kRevision, kRevision, 0});
  ASSERT_TRUE(title.Click("ContinueButton"));
  EXPECT_NE(title.LastBox().text.find("QELPCFAQ.TXT"), std::string::npos);
  EXPECT_NE(title.LastBox().text.find("'View FAQ File'"), std::string::npos);
  EXPECT_TRUE(title.form->visible);
  ASSERT_TRUE(title.Click("cmdFAQ"));
  ASSERT_TRUE(title.Tick(10));

  forms::Form& load = WindowNamed<StandInLoad>(title.g(), "LoadForm");
  size_t boxes = title.BoxCount();
  ASSERT_TRUE(title.Click("ContinueButton"));
  EXPECT_FALSE(title.form->loaded);
  EXPECT_EQ(title.g().Session.LoadOpenedFromTitle, 1);
  EXPECT_TRUE(load.visible);
  EXPECT_EQ(title.BoxCount(), boxes) << "the gate passes without a word";
}

TEST(TitleScreen, NewGamePastTheGateOpensTheIntroduction) {
  Title title(campaign::ReadingRecord{kRevision, kRevision, kRevision});
  forms::Form& intro = WindowNamed<StandInIntro>(title.g(), "NewGameForm");
  // Seconds since midnight: 46800 + 420 + 9 = 47229, which is 13:07:09 and is stored as 1:07:09
  // PM. It is set before the click because the click takes the time.
  title.t.ui().SetClock(13 * 3600 + 7 * 60 + 9);
  ASSERT_TRUE(title.Click("NewGameButton"));
  EXPECT_FALSE(title.form->loaded);
  EXPECT_TRUE(intro.loaded);
  EXPECT_EQ(title.g().Session.PlayStartTime, "1:07:09 PM");
}

TEST(TitleScreen, DebugNewGameStartsTheTestDuelWithoutTheGate) {
  Title title;
  Game& g = title.g();
  forms::Form& rps = WindowNamed<StandInRps>(g, "RPSForm");
  // There is no reading record, so without debug mode New Game would be refused. The shortcut
  // shows one box, and a count still at 1 after the click proves that the gate stayed silent.
  ASSERT_TRUE(forms::KeyDown(g, *title.form, forms::keys::F9, forms::CtrlKey | forms::ShiftKey));
  EXPECT_EQ(title.LastBox().text, "DebugMode = 1");
  ASSERT_TRUE(title.Click("NewGameButton"));
  EXPECT_EQ(title.BoxCount(), 1u) << "no reading notice";
  EXPECT_FALSE(title.form->loaded);
  EXPECT_TRUE(rps.visible);
  EXPECT_EQ(g.Campaign.DuelistLevel, 11);
  const auto& mine = g.Duel.NextDuelDeck[core::PlayerSide];
  const auto& theirs = g.Duel.NextDuelDeck[core::OpponentSide];
  for (int p = 1; p <= 40; ++p) {
    EXPECT_EQ(mine[p], p <= 20 ? 1414 : 860) << "position " << p;
    EXPECT_EQ(theirs[p], p <= 20 ? 860 : 7) << "position " << p;
  }
}

TEST(TitleScreen, DebugModeStillAsksTheGateOnContinue) {
  Title title;
  // The title has already loaded once, so the new settings take effect after it is unloaded and
  // shown again. Continue then still meets the gate, which New Game passes by in debug mode.
  WriteSettings(title.t, "0", "xqnor_vilt_1");
  forms::Unload(title.g(), *title.form);
  forms::Show(title.g(), *title.form);
  ASSERT_EQ(title.g().Session.DebugMode, 1);
  ASSERT_TRUE(title.Click("ContinueButton"));
  EXPECT_NE(title.LastBox().text.find("README.TXT"), std::string::npos);
  EXPECT_TRUE(title.form->visible);
}

TEST(TitleScreen, TheHiddenMenuAndTheHiddenKeySwitchDebugModeOn) {
  struct Case {
    const char* what;
    int16_t before;
    const char* focus;
    int key;
    int shift;
    bool switches;
  } cases[] = {
      {"menu shortcut from 0", 0, "NewGameButton", forms::keys::F9, forms::CtrlKey | forms::ShiftKey, true},
      {"menu shortcut from 2", 2, "ContinueButton", forms::keys::F9, forms::CtrlKey | forms::ShiftKey, true},
      {"F9 with Ctrl alone", 0, "NewGameButton", forms::keys::F9, forms::CtrlKey, false},
      {"keypad point from 2 on New Game", 2, "NewGameButton", forms::keys::Decimal, 0, true},
      {"keypad point from 0", 0, "NewGameButton", forms::keys::Decimal, 0, false},
      {"keypad point from 2 on another button", 2, "ContinueButton", forms::keys::Decimal, 0, false},
      {"full stop from 2 on New Game", 2, "NewGameButton", forms::keys::Period, 0, false},
  };
  for (const Case& c : cases) {
    Title title;
    Game& g = title.g();
    // Set after the title has loaded, because the load puts DebugMode back to 0. The focus is set
    // before the key for a similar reason: the keypad point acts from mode 2 with the focus on New
    // Game, and not from another button.
    g.Session.DebugMode = c.before;
    title.form->SetFocus(title.form->C(c.focus));
    ASSERT_TRUE(forms::KeyDown(g, *title.form, c.key, c.shift)) << c.what;
    EXPECT_EQ(g.Session.DebugMode, c.switches ? 1 : c.before) << c.what;
    if (c.switches) {
      ASSERT_EQ(title.BoxCount(), 1u) << c.what;
      EXPECT_EQ(title.LastBox().text, "DebugMode = 1") << c.what;
      EXPECT_EQ(title.LastBox().title, "") << c.what;
    } else {
      EXPECT_EQ(title.BoxCount(), 0u) << c.what;
    }
  }
}

TEST(TitleScreen, TheLogoOpensTheCardListingOnlyInDebugMode) {
  for (int16_t mode : {0, 1, 2}) {
    Title title;
    forms::Form& listing = WindowNamed<StandInListing>(title.g(), "CardListingForm");
    // This too has to follow the title load, which would reset the mode. Modes 1 and 2 both open
    // the listing, and the title stays visible.
    title.g().Session.DebugMode = mode;
    ASSERT_TRUE(title.Click("Picture1"));
    EXPECT_EQ(listing.visible, mode > 0) << "debug mode " << mode;
    EXPECT_TRUE(title.form->visible);
  }
}

TEST(TitleScreen, QuitEndsTheProgramAtOnceLeavingTheRecordAsItWas) {
  Title title;
  ASSERT_TRUE(title.Click("NewGameButton"));
  ASSERT_TRUE(title.Click("cmdReadme"));
  ASSERT_TRUE(title.Tick(9));
  // Quit leaves the click by an exception. The nine ticks counted so far are lost, since the mark
  // is written on the tenth.
  EXPECT_THROW(title.Click("ExitButton"), forms::ProgramEnded);
  EXPECT_TRUE(title.t.ui().ProgramEnded());
  EXPECT_EQ(title.Record(), (campaign::ReadingRecord{0, 0, 0}));
}

TEST(TitleScreen, ClosingTheTitleScreenEndsTheProgramLikeQuit) {
  Title title;
  EXPECT_THROW(forms::CloseBox(title.g(), *title.form), forms::ProgramEnded);
  EXPECT_TRUE(title.t.ui().ProgramEnded());
}

TEST(TitleScreen, AboutAndSetupOpenModallyAndTheirCloseButtonsReturn) {
  Title title;
  Game& g = title.g();
  std::vector<std::string> about;
  // The hand acts while the modal window is open, so it is set before the click that opens it. It
  // copies the captions out and then closes the window with the form's own button, which leaves
  // the form unloaded once the click returns.
  title.t.ui().SetHand("AboutForm", [&](forms::Form& f) {
    EXPECT_EQ(f.caption, "About This Tavrin! Morvask Game...");
    for (int i = 1; i <= 4; ++i) about.push_back(f.C("AboutPanel" + std::to_string(i)).caption);
    ASSERT_TRUE(forms::Click(g, f, "Command1"));
  });
  ASSERT_TRUE(title.Click("AboutButton"));
  ASSERT_EQ(about.size(), 4u);
  // rfind from position 0 tests for a prefix: a panel still captioned with its own control name
  // fails, as does an empty one.
  for (const std::string& paragraph : about) EXPECT_FALSE(paragraph.empty() || paragraph.rfind("AboutPanel", 0) == 0);
  EXPECT_FALSE(g.windows.Get<campaign::AboutForm>(g).loaded);
  bool setupOpened = false;
  title.t.ui().SetHand("frmSetup", [&](forms::Form& f) {
    setupOpened = true;
    ASSERT_TRUE(forms::Click(g, f, "cmdOK"));  // both files are initialised
  });
  ASSERT_TRUE(title.Click("cmdSetup"));
  EXPECT_TRUE(setupOpened);
  EXPECT_TRUE(title.form->visible);
}

TEST(Credits, TheCreditsListHasItsTwentyLinesInOrder) {
  TestGame t;
  auto& credits = t.game().windows.Get<campaign::CreditsForm>(t.game());
  forms::Show(t.game(), credits);
  EXPECT_EQ(credits.caption, "Credits For Qel's Tavrin! Morvask");
  const std::string& text = credits.C("txtCredits").text;
  std::vector<std::string> lines;
  // Splits on CR LF. The piece after the last one is added after the loop, so 19 line ends give 20
  // lines.
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 20u);
  const std::pair<int, const char*> fixed[] = {{1, "----- CREDITS -----"}, {2, ""}, {3, "ORIGINAL PROGRAMMING"},
                                               {5, ""}, {6, "ORIGINAL ART"}, {8, ""}, {9, "EXISTING CARD SCANS"},
                                               {10, "From the trading card game"}, {11, "and"}, {13, ""},
                                               {14, "TITLE PICTURE FROM"}, {16, ""}, {17, "PLAYTESTERS"},
                                               {20, "...and a cast of thousands"}};
  // Line numbers in the table start at 1, hence the - 1. The 14 fixed lines and the 6 that merely
  // must not be empty add up to 20.
  for (auto [line, content] : fixed) EXPECT_EQ(lines[line - 1], content) << "line " << line;
  for (int line : {4, 7, 12, 15, 18, 19}) EXPECT_FALSE(lines[line - 1].empty()) << "line " << line;
  EXPECT_TRUE(credits.C("txtCredits").locked);
  ASSERT_TRUE(forms::Click(t.game(), credits, "CloseButton"));
  EXPECT_FALSE(credits.loaded);
}
