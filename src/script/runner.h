#pragma once
// The script runner: plays a line-based script against a headless game, as a
// player would (open windows, click controls, type, answer questions) and
// checks what the game shows. The language is described in docs/scripts.md.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/headless_ui.h"
#include "game/game.h"
#include "script/script_text.h"

namespace morvask::script {

class Runner;
using Args = std::vector<std::string>;

// How the player's actions reach the windows: by default straight to the
// forms layer; the Qt run delivers them as real events to the widgets drawn
// for the forms. Each answers as the forms layer does (false with why not).
class Driver {
 public:
  virtual ~Driver() = default;
  virtual bool Click(Game& g, forms::Form& f, const std::string& name, int index, std::string* why);
  virtual bool DblClick(Game& g, forms::Form& f, const std::string& name, int index, std::string* why);
  virtual bool MouseDown(Game& g, forms::Form& f, const std::string& name, int index, int button, int shift,
                         std::string* why);
  virtual bool KeyDown(Game& g, forms::Form& f, int keyCode, int shift, std::string* why);
  virtual bool TypeText(Game& g, forms::Form& f, const std::string& name, int index, const std::string& text,
                        std::string* why);
  virtual bool ChooseItem(Game& g, forms::Form& f, const std::string& name, int index, int item, std::string* why);
  virtual bool SetValue(Game& g, forms::Form& f, const std::string& name, int index, int value, std::string* why);
  virtual bool CloseBox(Game& g, forms::Form& f, std::string* why);
  // Checked after every line: what the screen shows that differs from the
  // window models, empty when nothing does.
  virtual std::string Difference() { return ""; }
};
using Command = std::function<void(Runner&, const Args&)>;

class Runner {
 public:
  // Runs against `game`, whose interface must be `ui`.
  Runner(Game& game, forms::HeadlessUi& ui);

  // Adds a command word (later subsystems add board set-up commands).
  void AddCommand(const std::string& word, Command command);
  // Adds a window the "open" command and control references may name,
  // beside the game's own catalog.
  void AddForm(const std::string& name, std::function<forms::Form&(Game&)> factory);

  // Delivers the player's actions through `driver` (kept by the caller).
  void SetDriver(Driver& driver) { driver_ = &driver; }
  Driver& driver() { return *driver_; }

  // Runs the whole script text. Returns true when every line passed; the
  // failure (line number, what was expected, what came) is in Error().
  bool Run(const std::string& text, const std::string& sourceName = "script");
  const std::string& Error() const { return error_; }
  // Lines printed by "print" commands.
  const std::string& Output() const { return output_; }

  // ---- For command implementations ----
  Game& game() { return game_; }
  forms::HeadlessUi& ui() { return ui_; }
  [[noreturn]] void Fail(const std::string& message);
  // Fails the script when queued answers (answer, input, menu) are left that
  // no question used: they were meant for a question that never came. `when`
  // says where the script stands ("at the end of the script").
  void FailUnusedAnswers(const std::string& when);
  void Print(const std::string& line) { output_ += line + "\n"; }
  forms::Form& FormNamed(const std::string& name);
  // "Form.Control" or "Form.Control(2)".
  struct ControlRef {
    forms::Form* form;
    std::string name;
    int index;
  };
  ControlRef ParseControl(const std::string& ref);
  forms::Control& ControlOf(const ControlRef& ref);
  static int ParseInt(const std::string& text);
  static int ParseAnswer(const std::string& word);
  static int ParseKey(const std::string& word);

  // A text as a script expects it: the whole text ("*" any), or with
  // "begins", "ends" or "contains" before it, a part. `first` is the index of
  // the mode word or the text; it is moved past what was read.
  struct TextPattern {
    std::string mode;  // "", "begins", "ends" or "contains"
    std::string text;
    bool Matches(const std::string& value) const;
    std::string Describe() const;
  };
  TextPattern ParseTextPattern(const Args& args, size_t& first);
  // The lines indented below the current one, split into words (blank and
  // comment lines left out); the script goes on after them.
  std::vector<Args> TakeIndentedLines();

 private:
  void RunLines();
  // Runs lines until `form` is no longer shown (a modal window's hand).
  void RunUntilClosed(forms::Form& form);
  void Execute(const Args& args);
  // Fails the line when the screen and the window models part ways.
  void CompareScreen();
  void RegisterBuiltins();
  void RegisterSessionCommands();
  void RegisterWindowCommands();
  void RegisterFileCommands();
  void RegisterExpectations();
  // "expect box" and "on box": TITLE [begins|ends|contains] TEXT [card N]
  // [default ANSWER] [cancel ANSWER|none].
  struct BoxPattern {
    std::string title;
    TextPattern text;
    std::optional<int> card, defaultAnswer, cancelAnswer;
    bool Matches(const forms::BoxRecord& box) const;
    std::string Describe() const;
  };
  BoxPattern ParseBoxPattern(const Args& args, size_t first);
  // Lines waiting for the next box that matches ("on box").
  struct BoxHook {
    BoxPattern pattern;
    size_t line;         // the "on box" line
    size_t first, end;   // its indented lines
  };
  void RegisterOnBox();
  void RunBoxHooks(const forms::BoxRecord& box);
  // Runs lines [first, end) in the middle of the script, as a box's hook.
  void RunBlock(size_t first, size_t end);
  void FailUnfiredHooks();

  // "file:line" of a line of the written-out script.
  std::string WhereLine(size_t index) const;

  Game& game_;
  forms::HeadlessUi& ui_;
  Driver direct_driver_;
  Driver* driver_ = &direct_driver_;
  std::map<std::string, Command> commands_;
  std::map<std::string, std::function<forms::Form&(Game&)>> forms_;
  std::vector<ScriptLine> script_;   // the script written out (includes and repeats)
  std::vector<std::string> lines_;  // their texts
  size_t next_ = 0;
  size_t current_ = 0;
  size_t end_ = 0;  // lines run up to here (the script's end, or a hook's)
  size_t boxes_checked_ = 0;
  std::vector<BoxHook> box_hooks_;
  std::string source_;
  std::string error_;
  std::string output_;
};

// Splits a script line into words; double quotes group a text, in which \n,
// \r, \t, \" and \\ stand for themselves.
Args SplitWords(const std::string& line);

// Adds the commands of every subsystem that has any (board set-up and so on).
void RegisterGameCommands(Runner& runner);

}  // namespace morvask::script
