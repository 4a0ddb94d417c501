// The windowing layer driven headless: modal windows inside handlers,
// scripted answers, window life, activation and deferred calls.
#include <gtest/gtest.h>

#include "forms/windows.h"
#include "support/test_game.h"

using namespace morvask;
using namespace morvask::forms;

namespace {

// A dialog that asks one question when its OK button is pressed and keeps the answer.
class AskForm : public Form {
 public:
  explicit AskForm(Game& g) : Form(g, "AskForm") {}
  int answer = 0;
  int loads = 0;
  void Design() override {
    caption = "Ask";
    Add(ControlKind::Button, "cmdOK").caption = "OK";
  }
  void OnLoad() override { ++loads; }
  void OnClick(Control& c) override {
    if (c.name == "cmdOK") {
      // MsgBox returns inside this handler, so the answer is stored before Hide ends the modal
      // Show that MainForm is waiting in.
      answer = game().ui.MsgBox("Really?", YesNo, "Confirmation");
      Hide(game(), *this);
    }
  }
};

// A main window whose button opens AskForm modally and goes on with its answer.
class MainForm : public Form {
 public:
  explicit MainForm(Game& g) : Form(g, "MainForm") {}
  int loads = 0;
  int activations = 0;
  std::string after;
  std::vector<std::string> log;
  void Design() override {
    caption = "Main";
    Add(ControlKind::Button, "cmdAsk").caption = "Ask";
    Add(ControlKind::Button, "cmdDefer").caption = "Defer";
    Add(ControlKind::Label, "lblInfo").caption = "start";
    Add(ControlKind::Button, "cmdLoop").caption = "Loop";
    Add(ControlKind::Button, "cmdClose").caption = "Close";
  }
  void OnLoad() override { ++loads; }
  void OnActivate() override { ++activations; }
  void OnClick(Control& c) override {
    if (c.name == "cmdAsk") {
      auto& ask = game().windows.Get<AskForm>(game());
      // A modal Show does not return until AskForm is hidden, so the answer read below is the one
      // given during this call.
      Show(game(), ask, true);
      // Every value but AnswerYes counts as "no", including the 0 that answer holds when the
      // question was never put.
      after = ask.answer == AnswerYes ? "yes" : "no";
      C("lblInfo").caption = after;
    } else if (c.name == "cmdDefer") {
      log.push_back("handler start");
      // The lambda keeps a bare this, so the form object has to live until the deferred call has
      // run.
      Defer(game(), [this] { log.push_back("deferred"); });
      log.push_back("handler end");
    } else if (c.name == "cmdClose") {
      Unload(game(), *this);
      // The control this handler was called with outlives the unload until the event is over.
      log.push_back("closed by " + c.caption);
    } else if (c.name == "cmdLoop") {
      // Leaves only on an answer other than AnswerYes; the watchdog test relies on this to get a
      // loop that never ends by itself.
      while (game().ui.MsgBox("Again?", YesNo, "Loop") == AnswerYes) {
      }
    }
  }
};

}  // namespace

TEST(Windows, ModalDialogInsideAClickReturnsItsAnswerToTheCaller) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  // The hand plays the player while AskForm is modal. It must be set before cmdAsk is clicked,
  // because that click does not return until the dialog is gone.
  t.ui().SetHand("AskForm", [&](Form& f) {
    // Queued ahead of the click, since the OK handler puts its question before Click returns.
    t.ui().QueueAnswer(AnswerYes);
    ASSERT_TRUE(Click(g, f, "cmdOK"));
  });
  // One call runs the whole chain: cmdAsk's handler, the modal Show, the hand, cmdOK's handler,
  // the message box and the Hide. Everything checked below is settled when it returns.
  ASSERT_TRUE(Click(g, main, "cmdAsk"));
  EXPECT_EQ(main.after, "yes");
  EXPECT_EQ(main.C("lblInfo").caption, "yes");
  // An ASSERT, because the next lines index the first box and must not run on an empty list.
  ASSERT_EQ(t.ui().Boxes().size(), 1u);
  EXPECT_EQ(t.ui().Boxes()[0].title, "Confirmation");
  EXPECT_EQ(t.ui().Boxes()[0].answer, AnswerYes);
}

TEST(Windows, TheWindowUnderAModalOneTakesNoClicks) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  std::string why;
  t.ui().SetHand("AskForm", [&](Form& f) {
    // Tried from within the hand, the one moment when AskForm is open above main.
    EXPECT_FALSE(Click(g, main, "cmdDefer", -1, &why));
    // The dialog still has to be answered and hidden, or the outer click on cmdAsk could not
    // finish.
    t.ui().QueueAnswer(AnswerNo);
    Click(g, f, "cmdOK");
  });
  Click(g, main, "cmdAsk");
  EXPECT_NE(why.find("behind the modal window AskForm"), std::string::npos) << why;
  EXPECT_EQ(main.after, "no");
}

TEST(Windows, AnUnscriptedQuestionFailsWithItsTitleAndText) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  // No answer is queued here, so the question throws. The exception passes out through both click
  // handlers and the modal Show to the catch below.
  t.ui().SetHand("AskForm", [&](Form& f) { Click(g, f, "cmdOK"); });
  try {
    Click(g, main, "cmdAsk");
    FAIL() << "the question was answered";
  } catch (const HeadlessFailure& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("\"Confirmation\""), std::string::npos) << what;
    EXPECT_NE(what.find("\"Really?\""), std::string::npos) << what;
  }
}

TEST(Windows, LoadRunsAgainAfterUnloadButNotAfterHide) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  // Differs from the "start" that Design sets, so the checks below can tell kept controls from
  // rebuilt ones.
  main.C("lblInfo").caption = "changed";
  Hide(g, main);
  Show(g, main);
  EXPECT_EQ(main.loads, 1);
  EXPECT_EQ(main.C("lblInfo").caption, "changed");  // Hide keeps state
  Unload(g, main);
  EXPECT_FALSE(main.loaded);
  Show(g, main);
  EXPECT_EQ(main.loads, 2);
  EXPECT_EQ(main.C("lblInfo").caption, "start");  // Unload resets it
}

TEST(Windows, ActivateFiresAgainAfterAModalWindowCloses) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  EXPECT_EQ(main.activations, 1);
  t.ui().SetHand("AskForm", [&](Form& f) {
    t.ui().QueueAnswer(AnswerNo);
    // Hiding AskForm makes main the active window again, which takes its count from 1 to 2.
    Click(g, f, "cmdOK");
  });
  Click(g, main, "cmdAsk");
  EXPECT_EQ(main.activations, 2);
  // A message box closing fires no Activate.
  t.ui().QueueAnswer(AnswerNo);
  // The queued No ends the loop after a single question, so exactly one box opens and closes over
  // main.
  Click(g, main, "cmdLoop");
  EXPECT_EQ(main.activations, 2);
}

TEST(Windows, ADeferredCallRunsOnlyAfterTheOutermostHandlerReturns) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  Click(g, main, "cmdDefer");
  // Checked straight after Click, so the deferred call has to run before Click returns, yet after
  // the handler's last line.
  EXPECT_EQ(main.log, (std::vector<std::string>{"handler start", "handler end", "deferred"}));
}

TEST(Windows, APaintersWriteAfterUnloadIsDroppedWithoutReloading) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  Unload(g, main);
  // Asking for the label of an unloaded window gives null and must not load it again, hence the
  // load count of 1 below.
  EXPECT_EQ(PaintTarget(main, "lblInfo"), nullptr);
  EXPECT_FALSE(main.loaded);
  EXPECT_EQ(main.loads, 1);
}

TEST(Windows, TheWatchdogStopsRunawayQuestions) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  t.ui().watchdogLimit = 50;
  // With every question answered Yes, cmdLoop's loop can end only through the exception the
  // watchdog throws.
  t.ui().onUnscriptedBox = [](const BoxRecord&) { return std::optional<int>(AnswerYes); };
  t.ui().ResetWatchdog();
  try {
    Click(g, main, "cmdLoop");
    FAIL() << "the loop was not stopped";
  } catch (const HeadlessFailure& e) {
    EXPECT_NE(std::string(e.what()).find("runaway questions"), std::string::npos) << e.what();
  }
}

TEST(Windows, HiddenOrDisabledControlsTakeNoClicks) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  main.C("cmdDefer").enabled = false;
  std::string why;
  EXPECT_FALSE(Click(g, main, "cmdDefer", -1, &why));
  EXPECT_EQ(why, "cmdDefer is disabled");
  main.C("cmdDefer").enabled = true;
  // The button was enabled again first, so this second refusal can come only from its being
  // hidden.
  main.C("cmdDefer").visible = false;
  EXPECT_FALSE(Click(g, main, "cmdDefer", -1, &why));
  // The cmdDefer handler logs as its first step, so an empty log shows that neither click reached
  // it.
  EXPECT_TRUE(main.log.empty());
}

TEST(Windows, AHandlerMayUnloadItsOwnWindowAndStillReadItsControl) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& main = g.windows.Get<MainForm>(g);
  Show(g, main);
  // The click still counts as taken although its handler unloaded the window it was made on.
  ASSERT_TRUE(Click(g, main, "cmdClose"));
  EXPECT_FALSE(main.loaded);
  EXPECT_EQ(main.log, (std::vector<std::string>{"closed by Close"}));
  // MainForm does not set keepsDesign, so unloading it discards its controls.
  EXPECT_TRUE(main.Controls().empty());
}

namespace {

// A viewer shown again and again that keeps its first design.
class KeptViewerForm : public Form {
 public:
  // Set in the constructor so that it already holds at the first Show.
  explicit KeptViewerForm(Game& g) : Form(g, "KeptViewerForm") { keepsDesign = true; }
  int designs = 0;
  // Set by the test before each Show and read by OnLoad.
  std::string fill;
  void Design() override {
    ++designs;
    caption = "Viewer";
    width = 3000;
    Add(ControlKind::Label, "lblName").caption = "Name";
    Add(ControlKind::Label, "lblLevel");
    Add(ControlKind::Button, "cmdClose").caption = "OK";
    SetFocus(C("cmdClose"));
  }
  void OnLoad() override {
    C("lblName").caption = fill;
    // Other fills leave the label alone, so text left from an earlier load would show if the
    // design were not restored first.
    if (fill == "monster") C("lblLevel").caption = "Level 4";
  }
  void OnClick(Control& c) override {
    if (c.name == "cmdClose") Unload(game(), *this);
  }
};

}  // namespace

TEST(Windows, AFormThatKeepsItsDesignIsDesignedOnceAndStartsEachLoadFromThatDesign) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  auto& viewer = g.windows.Get<KeptViewerForm>(g);
  viewer.fill = "monster";
  Show(g, viewer);
  // This pointer stays usable across the unload only because the form keeps its controls.
  Control* level = &viewer.C("lblLevel");
  EXPECT_EQ(level->caption, "Level 4");
  // What the game and the player change while it is up.
  viewer.caption = "Changed";
  viewer.width = 9000;
  viewer.C("cmdClose").enabled = false;
  // Enabled again because the click below would otherwise be refused.
  viewer.C("cmdClose").enabled = true;
  viewer.C("lblName").visible = false;
  ASSERT_TRUE(Click(g, viewer, "cmdClose"));
  EXPECT_FALSE(viewer.loaded);

  viewer.fill = "magic";
  Show(g, viewer);
  EXPECT_EQ(viewer.designs, 1);
  EXPECT_EQ(&viewer.C("lblLevel"), level);  // the same control, filled afresh
  // Design gives this label no caption and OnLoad skips it for "magic", so "Level 4" can vanish
  // only by restoring the design.
  EXPECT_EQ(viewer.C("lblLevel").caption, "");
  EXPECT_EQ(viewer.C("lblName").caption, "magic");
  EXPECT_TRUE(viewer.C("lblName").visible);
  EXPECT_EQ(viewer.caption, "Viewer");
  EXPECT_EQ(viewer.width, 3000);
  ASSERT_NE(viewer.Focused(), nullptr);
  EXPECT_EQ(viewer.Focused()->name, "cmdClose");
  // Design adds three controls, and the second load must add no more to them.
  EXPECT_EQ(viewer.Controls().size(), 3u);
}
