// The script language run against two small windows of the test's own.
#include <gtest/gtest.h>

#include "forms/windows.h"
#include "script/runner.h"
#include "support/test_game.h"

using namespace morvask;
using namespace morvask::forms;

namespace {

class PickForm : public Form {
 public:
  explicit PickForm(Game& g) : Form(g, "PickForm") {}
  void Design() override {
    Add(ControlKind::ListBox, "lstCards").items = {"Ember Wyrm", "Tide Warden"};
    Add(ControlKind::Button, "cmdOK").caption = "OK";
  }
  void OnClick(Control& c) override {
    if (c.name == "cmdOK") {
      game().ResultText = C("lstCards").listIndex >= 0 ? C("lstCards").items[C("lstCards").listIndex] : "";
      Unload(game(), *this);
    }
  }
};

class BoardForm : public Form {
 public:
  explicit BoardForm(Game& g) : Form(g, "BoardForm") {}
  void Design() override {
    caption = "Board";
    Add(ControlKind::Button, "cmdPick").caption = "Pick";
    Add(ControlKind::Label, "lblChosen");
    Add(ControlKind::TextBox, "txtName");
    Add(ControlKind::Button, "cmdHello").caption = "Hello";
  }
  void OnClick(Control& c) override {
    if (c.name == "cmdHello") game().ui.MsgBox("Hello.", OkOnly, "");
    if (c.name != "cmdPick") return;
    if (game().ui.MsgBox("Pick a card?", YesNo, "Choose") != AnswerYes) return;
    Show(game(), game().windows.Get<PickForm>(game()), true);
    C("lblChosen").caption = game().ResultText;
    game().ui.MsgBox("You chose " + game().ResultText + ".", OkOnly, "Effect");
  }
  void OnChange(Control& c) override {
    if (c.name == "txtName") C("lblChosen").caption = "Hello " + c.text;
  }
};

bool RunScript(morvask::testing::TestGame& t, const std::string& text, std::string* error = nullptr) {
  script::Runner runner(t.game(), t.ui());
  runner.AddForm("BoardForm", [](Game& g) -> Form& { return g.windows.Get<BoardForm>(g); });
  runner.AddForm("PickForm", [](Game& g) -> Form& { return g.windows.Get<PickForm>(g); });
  bool ok = runner.Run(text);
  if (error) *error = runner.Error();
  return ok;
}

}  // namespace

TEST(ScriptRunner, PlaysAModalPickInsideAClick) {
  morvask::testing::TestGame t;
  std::string error;
  bool ok = RunScript(t, R"(
open BoardForm
answer Yes
click BoardForm.cmdPick
  # the picker is modal: these lines are its hand
  expect shown PickForm
  choose PickForm.lstCards 1
  click PickForm.cmdOK
expect box "Choose" "Pick a card?"
expect box "Effect" "You chose Tide Warden."
expect no-box
expect caption BoardForm.lblChosen "Tide Warden"
expect unloaded PickForm
type BoardForm.txtName "Ann"
expect caption BoardForm.lblChosen "Hello Ann"
)", &error);
  EXPECT_TRUE(ok) << error;
}

TEST(ScriptRunner, FailuresSayWhatWasExpectedAndWhatCame) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"open BoardForm\nanswer No\nclick BoardForm.cmdPick\nexpect box \"Choose\" \"Pick a card!\"\n",
       "expected box \"Choose\" \"Pick a card!\" but came box \"Choose\" \"Pick a card?\""},
      {"open BoardForm\nclick BoardForm.cmdPick\n", "unscripted question: title \"Choose\""},
      {"open BoardForm\nanswer Yes\nclick BoardForm.cmdPick\n", "the script ended while the modal window PickForm"},
      {"open BoardForm\nexpect caption BoardForm.lblChosen \"x\"\n", "caption of BoardForm.lblChosen is \"\", expected \"x\""},
      {"open BoardForm\nclick BoardForm.cmdNothing\n", "BoardForm has no control cmdNothing"},
      {"frobnicate\n", "unknown command frobnicate"},
  };
  for (const auto& c : cases) {
    morvask::testing::TestGame t;
    std::string error;
    EXPECT_FALSE(RunScript(t, c.script, &error)) << c.script;
    EXPECT_NE(error.find(c.message), std::string::npos) << "script:\n" << c.script << "error:\n" << error;
  }
}

// An answer no question took was meant for a question that never came: the
// script fails at its end, or when a new duel would inherit it, and names
// what was left; answers that were all used pass.
TEST(ScriptRunner, AnswersLeftUnusedFailTheScript) {
  struct Case {
    const char* script;
    const char* message;  // nullptr: the script passes
  } cases[] = {
      {"session MusicOn 0\nopen BoardForm\nduel empty\nanswer Yes\n",
       "queued answers no question used at the end of the script: answer Yes"},
      {"open BoardForm\nanswer Yes\nduel empty\n", "queued answers no question used before a new duel: answer Yes"},
      {"open BoardForm\ninput \"Ash\"\nmenu none\nanswer No 2\nclick BoardForm.cmdPick\n",
       "at the end of the script: answer No, input \"Ash\", menu none"},
      {"open BoardForm\nanswer OK\nclick BoardForm.cmdHello\nanswer No\nclick BoardForm.cmdPick\nduel empty\n", nullptr},
  };
  for (const auto& c : cases) {
    morvask::testing::TestGame t;
    std::string error;
    const bool passed = RunScript(t, c.script, &error);
    if (c.message == nullptr) {
      EXPECT_TRUE(passed) << "script:\n" << c.script << "error:\n" << error;
    } else {
      EXPECT_FALSE(passed) << c.script;
      EXPECT_NE(error.find(c.message), std::string::npos) << "script:\n" << c.script << "error:\n" << error;
    }
  }
}

TEST(ScriptRunner, LinesForABoxRunWhileItIsUp) {
  morvask::testing::TestGame t;
  std::string error;
  bool ok = RunScript(t, R"(
open BoardForm
expect caption BoardForm "Board"
expect caption BoardForm begins "Bo"
on box "Choose" "Pick a card?" default Yes cancel none
  # the question is up: the picker is not, and the answer may come from here
  expect not-shown PickForm
  answer Yes
on box "Effect" begins "You chose"
  expect caption BoardForm.lblChosen "Tide Warden"
  expect unloaded PickForm
click BoardForm.cmdPick
  choose PickForm.lstCards 1
  click PickForm.cmdOK
expect box "Choose" contains "a card"
expect box "Effect" ends "Warden."
# A box the game gives no title shows the program's; the empty title still matches.
click BoardForm.cmdHello
click BoardForm.cmdHello
expect box "Tavrin" "Hello."
expect box "" "Hello."
expect transcript "box "Tavrin" "Hello." [OK]"
expect transcript "[Yes/No, default Yes, cancel none]"
expect caption BoardForm.lblChosen ends "Warden"
expect caption BoardForm.lblChosen contains "de Wa"
)", &error);
  EXPECT_TRUE(ok) << error;
}

TEST(ScriptRunner, BoxLinesAndTextPartsFailWithWhatCame) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      // A box that never comes fails at its "on box" line.
      {"open BoardForm\non box \"Nope\" \"*\"\n  expect shown BoardForm\nclick BoardForm.cmdHello\n",
       ":2: on box \"Nope\" \"*\"\n  the box never came: box \"Nope\" \"*\""},
      // A failed check while the box is up says which box it was.
      {"open BoardForm\non box \"*\" \"*\"\n  expect shown PickForm\nclick BoardForm.cmdHello\n",
       "expected PickForm to be shown\n  (while box \"Tavrin\" \"Hello.\" was up)"},
      {"open BoardForm\nanswer No\nclick BoardForm.cmdPick\nexpect box \"Choose\" \"*\" default No\n",
       "expected box \"Choose\" \"*\" default No but came box \"Choose\" \"Pick a card?\" default Yes"},
      {"open BoardForm\nclick BoardForm.cmdHello\nexpect box \"Tavrin\" begins \"Bye\"\n",
       "expected box \"Tavrin\" begins \"Bye\" but came box \"Tavrin\" \"Hello.\""},
      {"open BoardForm\nexpect caption BoardForm ends \"x\"\n", "caption of BoardForm is \"Board\", expected ends \"x\""},
      {"open BoardForm\nexpect caption BoardForm.cmdPick contains \"x\"\n",
       "caption of BoardForm.cmdPick is \"Pick\", expected contains \"x\""},
      // A caption that is "*" is not a pattern.
      {"open BoardForm\nexpect caption BoardForm.cmdPick \"*\"\n", "caption of BoardForm.cmdPick is \"Pick\", expected \"*\""},
  };
  for (const auto& c : cases) {
    morvask::testing::TestGame t;
    std::string error;
    EXPECT_FALSE(RunScript(t, c.script, &error)) << c.script;
    EXPECT_NE(error.find(c.message), std::string::npos) << "script:\n" << c.script << "error:\n" << error;
  }
}
