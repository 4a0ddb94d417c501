#pragma once
// The script runner: plays a line-based script against a headless game, as a
// player would (open windows, click controls, type, answer questions) and
// checks what the game shows. The language is described in docs/scripts.md.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/headless_ui.h"
#include "game/game.h"

namespace morvask::script {

class Runner;
using Args = std::vector<std::string>;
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

 private:
  void RunLines();
  // Runs lines until `form` is no longer shown (a modal window's hand).
  void RunUntilClosed(forms::Form& form);
  void Execute(const Args& args);
  void RegisterBuiltins();

  Game& game_;
  forms::HeadlessUi& ui_;
  std::map<std::string, Command> commands_;
  std::map<std::string, std::function<forms::Form&(Game&)>> forms_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  size_t current_ = 0;
  size_t boxes_checked_ = 0;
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
