/*
 * Runs a script of player actions and expectations against the game, one line at a time. Run
 * expands the text into lines, and RunLines splits each, looks up its first word in the command
 * table, executes it and compares the screen with the window model. The members next_, current_
 * and end_ are a cursor shared by nested loops: a modal window goes on reading from it inside the
 * command that opened it, while a matching box points it for a while at the lines stored under "on
 * box". Failures travel as HeadlessFailure exceptions up to Run, which turns them into error_.
 */
#include "script/runner.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/files.h"
#include "base/folder_index.h"
#include "game/form_catalog.h"
#include "script/script_text.h"

namespace morvask::script {

namespace {

struct StopRun {};

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char above 127 may give.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWithIgnoreCase(const std::string& text, const std::string& tail) {
  // Without this check the subtraction below would wrap around for a tail longer than the text.
  if (tail.size() > text.size()) return false;
  return Lower(text.substr(text.size() - tail.size())) == Lower(tail);
}

std::string DescribeBox(const forms::BoxRecord& b) {
  std::string text = "box " + forms::Quoted(b.shownTitle) + " " + forms::Quoted(b.text);
  if (b.card != 0) text += " card " + std::to_string(b.card);
  if (forms::ButtonAnswers(b.style).size() > 1) text += std::string(" default ") + forms::AnswerName(b.defaultAnswer);
  return text;
}

// How far a line is indented (its leading blanks and tabs).
size_t Indent(const std::string& line) {
  // A tab counts as one character, the same as a blank, so lines of one block should be indented
  // in the same way.
  size_t n = 0;
  while (n < line.size() && (line[n] == ' ' || line[n] == '\t')) ++n;
  return n;
}

bool Blank(const std::string& line) { return Indent(line) == line.size(); }

// n counts the command word itself: Need(a, 3) asks for two arguments and says so in its message.
void Need(const Args& a, size_t n) {
  if (a.size() < n) throw forms::HeadlessFailure(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

// A player's action that the window refused fails the line with the reason.
void Succeed(bool ok, const std::string& why) {
  // The reason is taken by reference, which callers depend on: they pass the same string that the
  // action in the first argument fills, and it is read here only after that action has run.
  if (!ok) throw forms::HeadlessFailure(why);
}

}  // namespace

// Splits at white space, with double quotes around a word that holds blanks or is empty. A line of
// blanks gives no words, which callers test for before they look at the first one.
Args SplitWords(const std::string& line) {
  Args words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote opens a quoted word only at the word's start; inside an unquoted word it is an
    // ordinary character. A missing closing quote lets the word run to the end of the line.
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) {
          char e = line[++i];
          // An escaped character other than n, r or t stands for itself, which is how a quote or a
          // backslash gets into a quoted word.
          word += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        } else {
          word += line[i];
        }
        ++i;
      }
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

// The Driver methods here hand the action to the forms function of the same name and return its
// answer and reason unchanged. The script words for the player's actions go through driver()
// instead of calling those functions themselves.
bool Driver::Click(Game& g, forms::Form& f, const std::string& name, int index, std::string* why) {
  return forms::Click(g, f, name, index, why);
}
bool Driver::DblClick(Game& g, forms::Form& f, const std::string& name, int index, std::string* why) {
  return forms::DblClick(g, f, name, index, why);
}
bool Driver::MouseDown(Game& g, forms::Form& f, const std::string& name, int index, int button, int shift,
                       std::string* why) {
  return forms::MouseDown(g, f, name, index, button, shift, why);
}
bool Driver::KeyDown(Game& g, forms::Form& f, int keyCode, int shift, std::string* why) {
  return forms::KeyDown(g, f, keyCode, shift, why);
}
bool Driver::TypeText(Game& g, forms::Form& f, const std::string& name, int index, const std::string& text,
                      std::string* why) {
  return forms::TypeText(g, f, name, index, text, why);
}
bool Driver::ChooseItem(Game& g, forms::Form& f, const std::string& name, int index, int item, std::string* why) {
  return forms::ChooseItem(g, f, name, index, item, why);
}
bool Driver::SetValue(Game& g, forms::Form& f, const std::string& name, int index, int value, std::string* why) {
  return forms::SetValue(g, f, name, index, value, why);
}
bool Driver::CloseBox(Game& g, forms::Form& f, std::string* why) { return forms::CloseBox(g, f, why); }

// Built-in words are added first, so a game command registered under the same word replaces the
// built-in one.
Runner::Runner(Game& game, forms::HeadlessUi& ui) : game_(game), ui_(ui) {
  RegisterBuiltins();
  RegisterGameCommands(*this);
}

void Runner::AddCommand(const std::string& word, Command command) { commands_[word] = std::move(command); }

void Runner::AddForm(const std::string& name, std::function<forms::Form&(Game&)> factory) {
  forms_[name] = std::move(factory);
}

// Does not return. FormNamed and other callers rely on that and have no return or other handling
// after the call.
void Runner::Fail(const std::string& message) { throw forms::HeadlessFailure(message); }

// Forms added with AddForm come before the ones FormByName finds, so a name registered there hides
// another of the same name. The factory is called at each lookup.
forms::Form& Runner::FormNamed(const std::string& name) {
  auto it = forms_.find(name);
  if (it != forms_.end()) return it->second(game_);
  if (forms::Form* f = FormByName(game_, name)) return *f;
  Fail("no window named " + name);
}

// Splits "Main.Slot(3)" into the form Main, the name Slot and the index 3; without parentheses the
// index stays -1. Only the form has to exist here: whether it is loaded and has such a control is
// left to ControlOf or to the action.
Runner::ControlRef Runner::ParseControl(const std::string& ref) {
  size_t dot = ref.find('.');
  if (dot == std::string::npos) Fail("expected Form.Control, got " + ref);
  ControlRef r{&FormNamed(ref.substr(0, dot)), ref.substr(dot + 1), -1};
  size_t paren = r.name.find('(');
  if (paren != std::string::npos) {
    if (r.name.back() != ')') Fail("bad control reference " + ref);
    // For "Slot(3)" the parenthesis is at 4 and the length is 7, so 7 - 4 - 2 leaves one
    // character, the "3".
    r.index = ParseInt(r.name.substr(paren + 1, r.name.size() - paren - 2));
    r.name = r.name.substr(0, paren);
  }
  return r;
}

forms::Control& Runner::ControlOf(const ControlRef& ref) {
  if (!ref.form->loaded) Fail(ref.form->Name() + " is not loaded");
  forms::Control* c = ref.form->Find(ref.name, ref.index);
  if (c == nullptr)
    Fail(ref.form->Name() + " has no control " + ref.name + (ref.index >= 0 ? "(" + std::to_string(ref.index) + ")" : ""));
  return *c;
}

// Reads decimal, or hexadecimal after a leading "0x"; a leading zero alone does not mean octal, so
// "010" is 10.
int Runner::ParseInt(const std::string& text) {
  try {
    size_t used = 0;
    int base = 10;
    std::string t = text;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) base = 16;
    long v = std::stol(t, &used, base);
    // std::stol stops quietly at the first character it cannot use, so "12abc" would pass as 12
    // without this. The throw is caught below, together with std::stol's own errors, and becomes
    // one message.
    if (used != t.size()) throw std::invalid_argument(t);
    return static_cast<int>(v);
  } catch (const std::exception&) {
    throw forms::HeadlessFailure("expected a number, got " + forms::Quoted(text));
  }
}

int Runner::ParseAnswer(const std::string& word) {
  std::string w = Lower(word);
  if (w == "yes") return forms::AnswerYes;
  if (w == "no") return forms::AnswerNo;
  if (w == "ok") return forms::AnswerOk;
  if (w == "cancel") return forms::AnswerCancel;
  if (w == "abort") return forms::AnswerAbort;
  if (w == "retry") return forms::AnswerRetry;
  if (w == "ignore") return forms::AnswerIgnore;
  throw forms::HeadlessFailure("unknown answer " + word);
}

int Runner::ParseKey(const std::string& word) {
  std::string w = Lower(word);
  if (w.size() == 1 && std::isalpha(static_cast<unsigned char>(w[0]))) return std::toupper(w[0]);
  // A single digit means that digit's key, given by its character code. A longer number, such as
  // "13", falls through to ParseInt at the end and is taken as a key code.
  if (w.size() == 1 && std::isdigit(static_cast<unsigned char>(w[0]))) return w[0];
  // "f5" gives F1 + 5 - 1, four past F1. A lone "f" was already taken as a letter above.
  if (w.size() >= 2 && w[0] == 'f' && std::isdigit(static_cast<unsigned char>(w[1]))) return forms::keys::F1 + std::stoi(w.substr(1)) - 1;
  if (w.rfind("numpad", 0) == 0 && w.size() == 7) return forms::keys::Numpad0 + (w[6] - '0');
  static const std::map<std::string, int> named = {
      {"return", forms::keys::Return}, {"enter", forms::keys::Return}, {"escape", forms::keys::Escape},
      {"space", forms::keys::Space},   {"left", forms::keys::Left},     {"right", forms::keys::Right},
      {"up", forms::keys::Up},         {"down", forms::keys::Down},     {"delete", forms::keys::Delete},
      {"back", forms::keys::Back},     {"tab", forms::keys::Tab},       {"decimal", forms::keys::Decimal},
      {"period", forms::keys::Period}, {"add", forms::keys::Add},       {"subtract", forms::keys::Subtract},
      {"home", forms::keys::Home},     {"end", forms::keys::End},       {"pageup", forms::keys::PageUp},
      {"pagedown", forms::keys::PageDown},
  };
  auto it = named.find(w);
  if (it != named.end()) return it->second;
  return ParseInt(word);
}

// Comparison is case-sensitive. With a mode word, an empty text matches any value; without one, it
// matches only an empty value.
bool Runner::TextPattern::Matches(const std::string& value) const {
  if (mode.empty()) return text == value;
  // compare looks at no more characters than the value has, so the length test makes plain that a
  // value shorter than the text does not match.
  if (mode == "begins") return value.compare(0, text.size(), text) == 0 && value.size() >= text.size();
  if (mode == "ends") return value.size() >= text.size() && value.compare(value.size() - text.size(), text.size(), text) == 0;
  return value.find(text) != std::string::npos;
}

std::string Runner::TextPattern::Describe() const { return (mode.empty() ? "" : mode + " ") + forms::Quoted(text); }

// Moves first past the words it used, one for a plain text and two for a mode with its text, so
// that ParseBoxPattern can go on with the options behind it.
Runner::TextPattern Runner::ParseTextPattern(const Args& args, size_t& first) {
  if (first >= args.size()) Fail(args[0] + " needs a text");
  const std::string& word = args[first];
  // A mode word counts only with a text after it: "expect text X begins" expects the text "begins".
  if ((word == "begins" || word == "ends" || word == "contains") && first + 1 < args.size()) {
    first += 2;
    return {word, args[first - 1]};
  }
  ++first;
  return {"", word};
}

bool Runner::BoxPattern::Matches(const forms::BoxRecord& box) const {
  // The title the player reads; the empty title the game gave still matches "".
  if (title != "*" && title != box.shownTitle && title != box.title) return false;
  // "*" means any text only when no mode word precedes it; "contains *" looks for an asterisk.
  if (!(text.mode.empty() && text.text == "*") && !text.Matches(box.text)) return false;
  // The optional parts are compared only when the script gave them, so a pattern that leaves out
  // the card accepts a box with any card.
  if (card && *card != box.card) return false;
  if (defaultAnswer && *defaultAnswer != box.defaultAnswer) return false;
  if (cancelAnswer && *cancelAnswer != box.cancelAnswer) return false;
  return true;
}

std::string Runner::BoxPattern::Describe() const {
  std::string d = "box " + forms::Quoted(title) + " " + text.Describe();
  if (card) d += " card " + std::to_string(*card);
  if (defaultAnswer) d += std::string(" default ") + forms::AnswerName(*defaultAnswer);
  if (cancelAnswer) d += std::string(" cancel ") + (*cancelAnswer == 0 ? "none" : forms::AnswerName(*cancelAnswer));
  return d;
}

// Reads a title, a text and then pairs of an option and its value, in any order. The words "*"
// begins "Really" default no card 12 accept any title, a text starting with "Really", the default
// answer no and card 12. An option given twice keeps its last value.
Runner::BoxPattern Runner::ParseBoxPattern(const Args& args, size_t first) {
  if (first + 1 >= args.size()) Fail(args[0] + " box needs a title and a text");
  BoxPattern p;
  p.title = args[first++];
  p.text = ParseTextPattern(args, first);
  while (first < args.size()) {
    const std::string word = Lower(args[first]);
    if (first + 1 >= args.size()) Fail(args[first] + " needs a value");
    const std::string& value = args[first + 1];
    if (word == "card") p.card = ParseInt(value);
    else if (word == "default") p.defaultAnswer = ParseAnswer(value);
    else if (word == "cancel") p.cancelAnswer = Lower(value) == "none" ? 0 : ParseAnswer(value);
    else Fail("unknown box word " + args[first] + " (card, default or cancel)");
    first += 2;
  }
  return p;
}

// Returns true when the script ran to its end or the program ended where the script allows it;
// otherwise error_ says where and why.
bool Runner::Run(const std::string& text, const std::string& sourceName) {
  source_ = sourceName;
  next_ = 0;
  current_ = 0;
  box_hooks_.clear();
  error_.clear();
  try {
    script_ = ExpandScript(text, sourceName);
  } catch (const forms::HeadlessFailure& failure) {
    script_.clear();
    lines_.clear();
    end_ = 0;
    error_ = std::string(failure.what()) + "\n";
    return false;
  }
  lines_.clear();
  // lines_ and script_ keep the same indexes, which lets WhereLine find the source of the line the
  // cursor is on.
  for (const ScriptLine& line : script_) lines_.push_back(line.text);
  end_ = lines_.size();
  // These callbacks let the script go on while a command is still busy: a modal window or a box
  // comes up inside Execute, and the lines meant for it have to run before that call can return.
  ui_.onModal = [this](forms::Form& form) { RunUntilClosed(form); };
  ui_.onBox = [this](const forms::BoxRecord& box) { RunBoxHooks(box); };
  try {
    RunLines();
    // Hooks and answers left over fail a script whose lines all passed, because they stand for
    // boxes and questions that did not come.
    FailUnfiredHooks();
    FailUnusedAnswers("at the end of the script");
  } catch (const forms::HeadlessFailure& failure) {
    std::ostringstream msg;
    msg << WhereLine(current_) << ": " << (current_ < lines_.size() ? lines_[current_] : "") << "\n  "
        << failure.what() << "\n  last of the transcript:\n"
        << ui_.TranscriptTail(12);
    error_ = msg.str();
    return false;
  } catch (const forms::ProgramEnded&) {
    // The game ended the program; the rest of the script cannot run.
    if (!box_hooks_.empty()) {
      // A hook still waiting is a failure even though the program ended, and the report points at
      // its "on box" line.
      current_ = box_hooks_.front().line;
      error_ = WhereLine(current_) + ": the program ended before the box came: " +
               box_hooks_.front().pattern.Describe() + "\n";
      return false;
    }
    if (next_ < lines_.size()) {
      // What is left may only be blank lines, comments and "expect ended"; they are looked at, not
      // executed. The scan goes to the end of lines_ and not to end_, because the program may end
      // inside a block, where end_ stops at the block's end.
      for (size_t i = next_; i < lines_.size(); ++i) {
        Args rest = SplitWords(lines_[i]);
        if (!rest.empty() && rest[0][0] != '#' && !(rest[0] == "expect" && rest.size() > 1 && rest[1] == "ended")) {
          current_ = i;
          error_ = WhereLine(i) + ": the program ended before this line\n";
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    error_ = WhereLine(current_) + ": the game failed: " + e.what() + "\n" + ui_.TranscriptTail(12);
    return false;
  }
  return true;
}

std::string Runner::WhereLine(size_t index) const {
  // The fallback below serves an index past the last line, as with an empty script, and counts
  // from 1 as the reader does.
  if (index < script_.size()) return Where(script_[index]);
  return source_ + ":" + std::to_string(index + 1);
}

void Runner::RunLines() {
  while (next_ < end_) {
    // The cursor moves on before the command runs, so a command can take the following lines for
    // itself or let a modal window consume them, and this loop resumes behind them.
    current_ = next_++;
    Args args = SplitWords(lines_[current_]);
    if (args.empty() || args[0][0] == '#') continue;
    ui_.ResetWatchdog();
    Execute(args);
    CompareScreen();
  }
}

// An empty difference means that both agree. Checking after each executed line makes the failure
// name the line after which they first differed.
void Runner::CompareScreen() {
  std::string difference = driver_->Difference();
  if (!difference.empty()) Fail("the screen and the window model part ways:\n  " + difference);
}

void Runner::RunUntilClosed(forms::Form& form) {
  // Kept because current_ moves on with the lines, while the message must still name the one that
  // opened the window.
  size_t opened_at = current_;
  while (form.loaded && form.visible) {
    if (next_ >= end_)
      Fail(std::string(end_ < lines_.size() ? "the box's lines ended" : "the script ended") + " while the modal window " +
           form.Name() + " (opened at " + WhereLine(opened_at) + ") was open");
    current_ = next_++;
    Args args = SplitWords(lines_[current_]);
    if (args.empty() || args[0][0] == '#') continue;
    Execute(args);
    CompareScreen();
  }
}

void Runner::Execute(const Args& args) {
  auto it = commands_.find(args[0]);
  if (it == commands_.end()) Fail("unknown command " + args[0]);
  it->second(*this, args);
}

void Runner::RunBlock(size_t first, size_t end) {
  const size_t savedNext = next_, savedCurrent = current_, savedEnd = end_;
  next_ = first;
  end_ = end;
  RunLines();
  // On a failure the failing line stays the current one for the report.
  next_ = savedNext;
  current_ = savedCurrent;
  end_ = savedEnd;
}

// Collects the lines below the current one that are indented deeper, for a command that reads them
// as data. Moving next_ past them keeps RunLines from executing them; blank lines and comments are
// consumed but not returned.
std::vector<Args> Runner::TakeIndentedLines() {
  std::vector<Args> lines;
  const size_t indent = Indent(lines_[current_]);
  while (next_ < end_ && (Blank(lines_[next_]) || Indent(lines_[next_]) > indent)) {
    Args words = SplitWords(lines_[next_++]);
    if (!words.empty() && words[0][0] != '#') lines.push_back(std::move(words));
  }
  return lines;
}

void Runner::RunBoxHooks(const forms::BoxRecord& box) {
  // A box fires the earliest waiting hook it matches, and only that one, so
  // that hooks written one after the other take the boxes in turn.
  for (size_t i = 0; i < box_hooks_.size(); ++i) {
    if (!box_hooks_[i].pattern.Matches(box)) continue;
    // The hook is copied and removed before its lines run, because they may bring up another box
    // or add hooks and so change the list. It also means that a hook fires once.
    BoxHook hook = box_hooks_[i];
    box_hooks_.erase(box_hooks_.begin() + static_cast<std::ptrdiff_t>(i));
    try {
      RunBlock(hook.first, hook.end);
    } catch (const forms::HeadlessFailure& failure) {
      // The failure gains the box it happened under, while current_ still points at the failing
      // line inside the block.
      throw forms::HeadlessFailure(std::string(failure.what()) + "\n  (while " + DescribeBox(box) + " was up)");
    }
    return;
  }
}

void Runner::FailUnusedAnswers(const std::string& when) {
  const std::vector<std::string> unused = ui_.UnusedAnswers();
  if (unused.empty()) return;
  std::string list;
  for (const std::string& answer : unused) list += (list.empty() ? "" : ", ") + answer;
  Fail("queued answers no question used " + when + ": " + list);
}

void Runner::FailUnfiredHooks() {
  if (box_hooks_.empty()) return;
  // Makes the report point at the "on box" line instead of the last line that ran.
  current_ = box_hooks_.front().line;
  Fail("the box never came: " + box_hooks_.front().pattern.Describe());
}

void Runner::RegisterOnBox() {
  // on box TITLE TEXT ...: the indented lines below run when the next box
  // that matches is shown, before it is answered.
  AddCommand("on", [](Runner& r, const Args& a) {
    if (a.size() < 2 || a[1] != "box") r.Fail("on takes box TITLE TEXT");
    // The block starts empty, with first and end both at the next line, and end then grows over
    // the blank and deeper indented lines that follow.
    BoxHook hook{r.ParseBoxPattern(a, 2), r.current_, r.next_, r.next_};
    const size_t indent = Indent(r.lines_[r.current_]);
    while (hook.end < r.end_ && (Blank(r.lines_[hook.end]) || Indent(r.lines_[hook.end]) > indent)) ++hook.end;
    if (hook.end == hook.first) r.Fail("on box needs indented lines below it");
    r.box_hooks_.push_back(hook);
    // Jumps over the block, so its lines run only through RunBoxHooks.
    r.next_ = hook.end;
  });
}

void Runner::RegisterBuiltins() {
  RegisterOnBox();
  RegisterSessionCommands();
  RegisterWindowCommands();
  RegisterFileCommands();
  RegisterExpectations();
}

// The generator, the clock and the queued answers to questions.
void Runner::RegisterSessionCommands() {
  AddCommand("seed", [](Runner& r, const Args& a) {
    Need(a, 2);
    r.game().random.Seed(static_cast<uint64_t>(ParseInt(a[1])));
  });
  AddCommand("clock", [](Runner& r, const Args& a) {
    Need(a, 2);
    r.ui().SetClock(std::stod(a[1]));
  });
  AddCommand("date", [](Runner& r, const Args& a) {
    Need(a, 4);
    r.ui().SetDate(ParseInt(a[1]), ParseInt(a[2]), ParseInt(a[3]));
  });
  AddCommand("advance", [](Runner& r, const Args& a) {
    Need(a, 2);
    r.ui().Advance(std::stod(a[1]));
  });
  AddCommand("answer", [](Runner& r, const Args& a) {
    Need(a, 2);
    // The optional third word is a count: "answer yes 3" passes 3, and without it the count is 1.
    r.ui().QueueAnswer(ParseAnswer(a[1]), a.size() > 2 ? ParseInt(a[2]) : 1);
  });
  AddCommand("input", [](Runner& r, const Args& a) {
    Need(a, 2);
    r.ui().QueueInput(a[1]);
  });
  AddCommand("menu", [](Runner& r, const Args& a) {
    Need(a, 2);
    r.ui().QueueMenuChoice(a[1] == "none" ? "" : a[1]);
  });
}

// The windows and what the player does in them.
void Runner::RegisterWindowCommands() {
  AddCommand("open", [](Runner& r, const Args& a) {
    Need(a, 2);
    forms::Form& f = r.FormNamed(a[1]);
    // Makes the opening one event of the player, so that what the game defers meanwhile runs when
    // the scope ends.
    forms::EventScope scope(r.game());
    forms::Show(r.game(), f, a.size() > 2 && a[2] == "modal");
  });
  AddCommand("hide", [](Runner& r, const Args& a) {
    Need(a, 2);
    forms::Hide(r.game(), r.FormNamed(a[1]));
  });
  AddCommand("unload", [](Runner& r, const Args& a) {
    Need(a, 2);
    forms::Unload(r.game(), r.FormNamed(a[1]));
  });
  // Works through the driver as the player's close box does, so it can be refused and fail the
  // line; "hide" and "unload" act on the form directly.
  AddCommand("close", [](Runner& r, const Args& a) {
    Need(a, 2);
    std::string why;
    Succeed(r.driver().CloseBox(r.game(), r.FormNamed(a[1]), &why), why);
  });
  AddCommand("activate", [](Runner& r, const Args& a) {
    Need(a, 2);
    Succeed(forms::UserActivate(r.game(), r.FormNamed(a[1])), a[1] + " cannot be activated now");
  });
  AddCommand("click", [](Runner& r, const Args& a) {
    Need(a, 2);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().Click(r.game(), *c.form, c.name, c.index, &why), why);
  });
  AddCommand("dblclick", [](Runner& r, const Args& a) {
    Need(a, 2);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().DblClick(r.game(), *c.form, c.name, c.index, &why), why);
  });
  AddCommand("rclick", [](Runner& r, const Args& a) {
    Need(a, 2);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().MouseDown(r.game(), *c.form, c.name, c.index, forms::RightButton, 0, &why), why);
  });
  AddCommand("lclick", [](Runner& r, const Args& a) {
    // A left mouse press followed by the click, as on a picture.
    Need(a, 2);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().MouseDown(r.game(), *c.form, c.name, c.index, forms::LeftButton, 0, &why), why);
    // The press may already have unloaded the form or removed the control. The line then ends
    // without a click and without failing.
    if (c.form->loaded && c.form->Find(c.name, c.index))
      Succeed(r.driver().Click(r.game(), *c.form, c.name, c.index, &why), why);
  });
  AddCommand("key", [](Runner& r, const Args& a) {
    Need(a, 3);
    int shift = 0;
    // Modifiers add up: "key Main f5 ctrl shift" sends F5 with both the Ctrl and the Shift bit
    // set.
    for (size_t i = 3; i < a.size(); ++i) {
      std::string m = Lower(a[i]);
      if (m == "ctrl") shift |= forms::CtrlKey;
      else if (m == "shift") shift |= forms::ShiftKey;
      else if (m == "alt") shift |= forms::AltKey;
      else r.Fail("unknown key modifier " + a[i]);
    }
    std::string why;
    Succeed(r.driver().KeyDown(r.game(), r.FormNamed(a[1]), ParseKey(a[2]), shift, &why), why);
  });
  AddCommand("focus", [](Runner& r, const Args& a) {
    Need(a, 2);
    auto c = r.ParseControl(a[1]);
    c.form->SetFocus(r.ControlOf(c));
  });
  AddCommand("type", [](Runner& r, const Args& a) {
    Need(a, 3);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().TypeText(r.game(), *c.form, c.name, c.index, a[2], &why), why);
  });
  AddCommand("choose", [](Runner& r, const Args& a) {
    Need(a, 3);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().ChooseItem(r.game(), *c.form, c.name, c.index, ParseInt(a[2]), &why), why);
  });
  AddCommand("set", [](Runner& r, const Args& a) {
    Need(a, 3);
    auto c = r.ParseControl(a[1]);
    std::string why;
    Succeed(r.driver().SetValue(r.game(), *c.form, c.name, c.index, ParseInt(a[2]), &why), why);
  });
  AddCommand("tick", [](Runner& r, const Args& a) {
    Need(a, 2);
    auto c = r.ParseControl(a[1]);
    int times = a.size() > 2 ? ParseInt(a[2]) : 1;
    for (int i = 0; i < times; ++i) {
      // Looked up anew in each round, because the tick before may have changed the form's controls
      // or the timer's interval. The interval is in milliseconds and the clock takes seconds, so
      // 250 advances it by 0.25.
      forms::Control& timer = r.ControlOf(c);
      r.ui().Advance(timer.interval / 1000.0);
      if (!forms::TimerTick(r.game(), *c.form, c.name, c.index)) break;
      // Ends the rounds quietly when a tick unloads the form; ControlOf would otherwise fail the
      // line in the next round.
      if (!c.form->loaded) break;
    }
  });
}

// Files in the program folder, and printing a window or the transcript.
void Runner::RegisterFileCommands() {
  AddCommand("file", [](Runner& r, const Args& a) {
    Need(a, 3);
    auto path = r.game().Resolve(a[1]);
    if (path.empty()) r.Fail("file name leaves the program folder: " + a[1]);
    std::filesystem::create_directories(path.parent_path());
    // A new file, never a write through a link into the shipped files.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    {
      // Binary mode writes the bytes as the script gives them, and the inner block closes the
      // stream before the folder change is noted.
      std::ofstream out(path, std::ios::binary);
      out << a[2];
    }
    // A file put in place by the script is one the game may see at once.
    base::NoteFolderChanged();
  });
  AddCommand("delete", [](Runner& r, const Args& a) {
    Need(a, 2);
    base::DeleteFile(r.game().Resolve(a[1]));
  });
  AddCommand("print", [](Runner& r, const Args& a) {
    Need(a, 2);
    // Tested before the form lookup, so "transcript" is not taken as a window's name here.
    if (a[1] == "transcript") {
      for (const auto& line : r.ui().Transcript()) r.Print(line);
      return;
    }
    forms::Form& f = r.FormNamed(a[1]);
    r.Print("form " + f.Name() + (f.loaded ? "" : " (not loaded)") + (f.visible ? " shown" : "") +
            " caption " + forms::Quoted(f.caption));
    for (const forms::Control& c : f.Controls()) {
      std::string line = "  " + c.Label() + " " + forms::ControlKindName(c.kind);
      if (!c.caption.empty()) line += " caption " + forms::Quoted(c.caption);
      if (!c.text.empty()) line += " text " + forms::Quoted(c.text);
      if (!c.items.empty()) line += " items " + std::to_string(c.items.size());
      if (!c.visible) line += " hidden";
      if (!c.enabled) line += " disabled";
      r.Print(line);
    }
  });
}

// Registers one command whose second word selects the check. Boxes, windows, program state and
// files are tried first; what none of them takes is read as a property of a control, with
// Form.Control as the third word.
void Runner::RegisterExpectations() {
  // "expect ..." checks what the game shows.
  AddCommand("expect", [](Runner& r, const Args& a) {
    Need(a, 2);
    const std::string& what = a[1];
    auto& boxes = r.ui().Boxes();
    if (what == "box") {
      Need(a, 4);
      const BoxPattern pattern = r.ParseBoxPattern(a, 2);
      // boxes_checked_ is the index of the first box not yet checked, so boxes must be expected in
      // the order they came. A box that does not match fails the line at once instead of being
      // passed over. After two checks of three boxes the index is 2, and "expect no-box" would
      // name the third.
      if (r.boxes_checked_ >= boxes.size()) r.Fail("expected " + pattern.Describe() + " but no further box came");
      const forms::BoxRecord& b = boxes[r.boxes_checked_];
      if (!pattern.Matches(b)) r.Fail("expected " + pattern.Describe() + " but came " + DescribeBox(b));
      ++r.boxes_checked_;
      return;
    }
    if (what == "no-box" || what == "no-more-boxes") {
      if (r.boxes_checked_ < boxes.size()) r.Fail("expected no further box but came " + DescribeBox(boxes[r.boxes_checked_]));
      return;
    }
    if (what == "skip-boxes") {
      // Counts the boxes so far as checked, so the next "expect box" looks only at later ones.
      r.boxes_checked_ = boxes.size();
      return;
    }
    if (what == "shown" || what == "not-shown" || what == "loaded" || what == "unloaded" || what == "active") {
      Need(a, 3);
      forms::Form& f = r.FormNamed(a[2]);
      // An unloaded form counts as not shown whatever its visible flag holds.
      bool ok = what == "shown"      ? f.loaded && f.visible
                : what == "not-shown" ? !(f.loaded && f.visible)
                : what == "loaded"    ? f.loaded
                : what == "unloaded"  ? !f.loaded
                                      : r.game().windows.Active() == &f;
      if (!ok) r.Fail("expected " + f.Name() + " to be " + what);
      return;
    }
    if (what == "ended") {
      // Run accepts this line without executing it once ProgramEnded has been thrown; a line that
      // does get here asks the ui.
      if (!r.ui().ProgramEnded()) r.Fail("expected the program to have ended");
      return;
    }
    if (what == "viewer" || what == "music") {
      Need(a, 3);
      const auto& list = what == "viewer" ? r.ui().ViewerFiles() : r.ui().MusicPlayed();
      // Looks through the whole list, ignoring case, and uses nothing up, so order does not matter
      // and the same name can be expected again.
      for (const auto& name : list)
        if (Lower(name) == Lower(a[2])) return;
      r.Fail("expected " + what + " " + a[2] + " but it was not opened");
    }
    if (what == "transcript") {
      Need(a, 3);
      for (const auto& line : r.ui().Transcript())
        if (line.find(a[2]) != std::string::npos) return;
      r.Fail("expected a transcript line containing " + forms::Quoted(a[2]));
    }
    if (what == "exists" || what == "missing") {
      Need(a, 3);
      bool exists = base::FileExists(r.game().Resolve(a[2]));
      // One comparison serves both words: for "missing" the right side is false, so a file that
      // exists makes the two differ and fails the line.
      if (exists != (what == "exists")) r.Fail("expected file " + a[2] + (exists ? " to be missing" : " to exist"));
      return;
    }
    if (what == "file") {
      Need(a, 4);
      auto bytes = base::ReadWholeFile(r.game().Resolve(a[2]));
      if (!bytes) r.Fail("expected file " + a[2] + " but it cannot be read");
      if (*bytes != a[3]) r.Fail("file " + a[2] + " holds " + forms::Quoted(*bytes) + ", expected " + forms::Quoted(a[3]));
      return;
    }
    // A window's own caption: expect caption Form VALUE
    if (what == "caption" && a.size() > 3 && a[2].find('.') == std::string::npos) {
      // A name without a dot means the window itself; with a dot, the caption is read further down
      // as a control's.
      forms::Form& f = r.FormNamed(a[2]);
      size_t at = 3;
      const TextPattern pattern = r.ParseTextPattern(a, at);
      if (!pattern.Matches(f.caption))
        r.Fail("caption of " + f.Name() + " is " + forms::Quoted(f.caption) + ", expected " + pattern.Describe());
      return;
    }
    // Control properties: expect PROPERTY Form.Control VALUE
    Need(a, 3);
    auto ref = r.ParseControl(a[2]);
    forms::Control& c = r.ControlOf(ref);
    // Ends the check with a message naming the property, the control and both values. The states
    // below are passed as words so that the message can say "hidden" instead of a truth value.
    auto compare = [&](const std::string& found, const std::string& expected) {
      if (found != expected)
        r.Fail(what + " of " + ref.form->Name() + "." + c.Label() + " is " + forms::Quoted(found) + ", expected " +
               forms::Quoted(expected));
    };
    if (what == "visible") return compare(c.visible ? "visible" : "hidden", "visible");
    if (what == "hidden") return compare(c.visible ? "visible" : "hidden", "hidden");
    if (what == "enabled") return compare(c.enabled ? "enabled" : "disabled", "enabled");
    if (what == "disabled") return compare(c.enabled ? "enabled" : "disabled", "disabled");
    if (what == "focus") {
      // No control may have the focus, so the pointer is tested before its label is read.
      const forms::Control* focused = ref.form->Focused();
      return compare(focused != nullptr ? focused->Label() : "(none)", c.Label());
    }
    // The states above need no value; the properties from here on do.
    Need(a, 4);
    if (what == "caption" || what == "text") {
      size_t at = 3;
      const TextPattern pattern = r.ParseTextPattern(a, at);
      const std::string& found = what == "caption" ? c.caption : c.text;
      if (!pattern.Matches(found))
        r.Fail(what + " of " + ref.form->Name() + "." + c.Label() + " is " + forms::Quoted(found) + ", expected " +
               pattern.Describe());
      return;
    }
    if (what == "tooltip") return compare(c.toolTip, a[3]);
    // Numbers are compared as decimal text, here and for the index and the count, so "07" does not
    // match 7.
    if (what == "value") return compare(std::to_string(c.value), a[3]);
    if (what == "index") return compare(std::to_string(c.listIndex), a[3]);
    if (what == "count") return compare(std::to_string(c.kind == forms::ControlKind::ListView ? c.rows.size() : c.items.size()), a[3]);
    if (what == "item") {
      Need(a, 5);
      int i = ParseInt(a[3]);
      if (c.kind == forms::ControlKind::ListView) {
        // A list view's row: its text, then as many sub-items as are given.
        if (i < 0 || i >= static_cast<int>(c.rows.size())) r.Fail(c.Label() + " has no row " + a[3]);
        const auto& row = c.rows[static_cast<size_t>(i)];
        // The fifth word is checked against the row's first cell, the sixth against the second,
        // and so on. "Dragon * 7" checks the first and third cells and skips the second. A cell
        // the row does not have counts as empty.
        for (size_t k = 4; k < a.size(); ++k)
          if (a[k] != "*") compare(k - 4 < row.size() ? row[k - 4] : "", a[k]);
        return;
      }
      if (i < 0 || i >= static_cast<int>(c.items.size())) r.Fail(c.Label() + " has no item " + a[3]);
      return compare(c.items[i], a[4]);
    }
    if (what == "forecolor" || what == "backcolor") {
      uint32_t found = what == "forecolor" ? c.foreColor : c.backColor;
      // Compared as numbers, so the script may write the colour in decimal or with "0x"; the
      // failure message shows the found one in hexadecimal.
      if (found != static_cast<uint32_t>(ParseInt(a[3]))) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%06X", found);
        r.Fail(what + " of " + c.Label() + " is " + buf + ", expected " + a[3]);
      }
      return;
    }
    if (what == "picture") {
      if (a[3] == "none") return compare(c.picture, "");
      // Only the end of the name has to match, ignoring case, so a script can leave out the
      // folders in front of it.
      if (!EndsWithIgnoreCase(c.picture, a[3]))
        r.Fail("picture of " + c.Label() + " is " + forms::Quoted(c.picture) + ", expected one ending in " + a[3]);
      return;
    }
    // Reached only with a loaded control and a value given, since the lines above fail first
    // otherwise.
    r.Fail("unknown expectation " + what);
  });
}

}  // namespace morvask::script
