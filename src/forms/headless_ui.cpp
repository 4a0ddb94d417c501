/*
 * Stands in for the player and the screen when the game runs without windows. Message boxes, input
 * boxes and popup menus take their reply from a queue first, then from a callback, and throw
 * HeadlessFailure when neither gives one; modal windows are worked by a hand registered for the
 * form or by a general callback. Each of these questions also counts towards a watchdog that stops
 * endless asking. What happens is written to a transcript unless the run is quiet.
 */
#include "forms/headless_ui.h"

#include <algorithm>
#include <fstream>

#include "base/files.h"
#include "forms/form.h"

namespace morvask::forms {

// Line breaks are escaped so that a text of several lines still takes one transcript line.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out + "\"";
}

// The clock starts at noon, 43200 seconds after midnight, so that runs do not depend on the time
// they are started.
HeadlessUi::HeadlessUi() { clock_.secondsSinceMidnight = 12 * 3600; }

void HeadlessUi::QueueAnswer(int answer, int times) {
  for (int i = 0; i < times; ++i) answers_.push_back(answer);
}

void HeadlessUi::QueueInput(const std::string& text) { inputs_.push_back(text); }

void HeadlessUi::QueueMenuChoice(const std::string& item) { menus_.push_back(item); }

// Lists what is still queued, grouped by kind rather than in the order it was queued. A script can
// check at its end that this is empty.
std::vector<std::string> HeadlessUi::UnusedAnswers() const {
  std::vector<std::string> out;
  for (int answer : answers_) out.push_back(std::string("answer ") + AnswerName(answer));
  for (const std::string& text : inputs_) out.push_back("input " + Quoted(text));
  for (const std::string& item : menus_) out.push_back("menu " + (item.empty() ? std::string("none") : item));
  return out;
}

void HeadlessUi::SetHand(const std::string& formName, std::function<void(Form&)> hand) {
  hands_[formName] = std::move(hand);
}

void HeadlessUi::ClearHand(const std::string& formName) { hands_.erase(formName); }

std::string HeadlessUi::TranscriptTail(size_t lines) const {
  std::string out;
  size_t start = transcript_.size() > lines ? transcript_.size() - lines : 0;
  for (size_t i = start; i < transcript_.size(); ++i) out += "  " + transcript_[i] + "\n";
  return out;
}

void HeadlessUi::SetDate(int year, int month, int day) {
  clock_.year = year;
  clock_.month = month;
  clock_.day = day;
}

void HeadlessUi::Advance(double seconds) {
  clock_.secondsSinceMidnight += seconds;
  while (clock_.secondsSinceMidnight >= 86400) clock_.secondsSinceMidnight -= 86400;
}

void HeadlessUi::ResetWatchdog() {
  questions_ = 0;
  // Taking the fingerprint here makes the next question compare with the state at the reset, not
  // with an older one.
  if (fingerprint) last_fingerprint_ = fingerprint();
}

void HeadlessUi::Record(const std::string& line) {
  if (!quiet) transcript_.push_back(line);
}

// Counts questions asked in a row while the fingerprint stays the same; a changed fingerprint
// starts the count again. With a limit of 3, the fourth such question returns true. Without a
// fingerprint callback, only ResetWatchdog clears the count.
bool HeadlessUi::RunawayQuestion() {
  if (fingerprint) {
    uint64_t now = fingerprint();
    if (now != last_fingerprint_) {
      last_fingerprint_ = now;
      questions_ = 0;
    }
  }
  return ++questions_ > watchdogLimit;
}

HeadlessFailure HeadlessUi::RunawayFailure(const std::string& what) const {
  return HeadlessFailure("runaway questions: " + std::to_string(watchdogLimit) +
                         " questions without the game changing; the last was " + what);
}

namespace {

std::string DescribeButtons(const BoxRecord& box) {
  std::string text = ButtonsName(ButtonsOf(box.style));
  // Default and cancel are told only where there is a choice; a box with one button has just its
  // name.
  if (ButtonAnswers(box.style).size() > 1) {
    text += std::string(", default ") + AnswerName(box.defaultAnswer);
    text += std::string(", cancel ") + (box.cancelAnswer == 0 ? "none" : AnswerName(box.cancelAnswer));
  }
  return text;
}

std::string DescribeCard(const BoxRecord& box) {
  // Card 0 means the box concerns no card. Other results start with a space, as they are appended
  // straight after the box's description.
  if (box.card == 0) return "";
  return " card " + std::to_string(box.card) + (box.cardName.empty() ? "" : " " + Quoted(box.cardName));
}

}  // namespace

int HeadlessUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
  BoxRecord box;
  box.title = title;
  box.text = prompt;
  box.style = style;
  box.shownTitle = ShownTitle(title);
  box.defaultAnswer = DefaultAnswer(style);
  box.cancelAnswer = CancelAnswer(style);
  // This runs before the watchdog and before shown() is used, so whatever it fills in, such as the
  // card, also appears in failures and the transcript.
  if (describeBox && !quiet) describeBox(box);
  // The box as the transcript and the failures tell it, written out only
  // when one of them needs it: a quiet run asks thousands of boxes.
  auto shown = [&] {
    return "box " + Quoted(box.shownTitle) + " " + Quoted(prompt) + " [" + DescribeButtons(box) + "]" +
           DescribeCard(box);
  };
  if (RunawayQuestion()) throw RunawayFailure(shown());
  // The script's checks for this box see the screen as it stands now.
  if (onBox) onBox(box);
  int buttons = ButtonsOf(style);
  int answer = 0;
  // An OK-only box needs no script. Only an OK at the front of the queue is taken; another answer
  // waiting there is left for the next real question.
  if (buttons == OkOnly) {
    answer = AnswerOk;
    // A queued OK for an OK-only box is consumed so scripts may write it.
    if (!answers_.empty() && answers_.front() == AnswerOk) answers_.pop_front();
  } else if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  } else if (onUnscriptedBox) {
    if (auto a = onUnscriptedBox(box)) answer = *a;
  }
  // Zero stands for no answer, so a callback that returns 0 fails just like one that returns
  // nothing.
  if (answer == 0) {
    if (!quiet) Record(shown() + " -> (no answer)");
    throw HeadlessFailure("unscripted question: title " + Quoted(box.shownTitle) + ", text " + Quoted(prompt) + " [" +
                          ButtonsName(buttons) + "]");
  }
  bool valid = false;
  // The answer must belong to one of the box's buttons, so a script that has fallen out of step
  // fails here instead of steering the game wrongly.
  for (int a : ButtonAnswers(style)) valid = valid || a == answer;
  if (!valid)
    throw HeadlessFailure(std::string("answer ") + AnswerName(answer) + " does not fit the box " + shown());
  box.answer = answer;
  if (!quiet) boxes_.push_back(box);
  if (!quiet) Record(shown() + " -> " + AnswerName(answer));
  return answer;
}

std::string HeadlessUi::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  auto shown = [&] {
    return "input " + Quoted(ShownTitle(title)) + " " + Quoted(prompt) + " default " + Quoted(defaultText);
  };
  if (RunawayQuestion()) throw RunawayFailure(shown());
  // An optional tells an empty reply, which is a valid input, from no reply at all.
  std::optional<std::string> answer;
  if (!inputs_.empty()) {
    answer = inputs_.front();
    inputs_.pop_front();
  } else if (onUnscriptedInput) {
    answer = onUnscriptedInput(prompt, title);
  }
  if (!answer) {
    if (!quiet) Record(shown() + " -> (no answer)");
    throw HeadlessFailure("unscripted input box: title " + Quoted(title) + ", prompt " + Quoted(prompt));
  }
  if (!quiet) Record(shown() + " -> " + Quoted(*answer));
  return *answer;
}

void HeadlessUi::RunModal(Form& form) {
  if (RunawayQuestion()) throw RunawayFailure("modal " + form.Name());
  // A hand set for this form's name comes before the general onModal callback.
  auto it = hands_.find(form.Name());
  if (it != hands_.end()) {
    auto hand = it->second;  // the hand may replace itself
    hand(form);
  } else if (onModal) {
    onModal(form);
  } else {
    throw HeadlessFailure("no hand for the modal window " + form.Name());
  }
  // The hand must have closed the window by the time it returns. Hiding it is enough; it need not
  // be unloaded.
  if (form.loaded && form.visible)
    throw HeadlessFailure("the modal window " + form.Name() + " was left open");
}

void HeadlessUi::FormShown(Form& form, bool modal) { Record("show " + form.Name() + (modal ? " modal" : "")); }

void HeadlessUi::FormHidden(Form& form) { Record("hide " + form.Name()); }

void HeadlessUi::FormUnloaded(Form& form) { Record("unload " + form.Name()); }

std::string HeadlessUi::PopupMenu(Form& form, const std::string& menuName) {
  auto shown = [&] { return "menu " + form.Name() + "." + menuName; };
  if (RunawayQuestion()) throw RunawayFailure(shown());
  std::optional<std::string> choice;
  if (!menus_.empty()) {
    choice = menus_.front();
    menus_.pop_front();
  } else if (onUnscriptedMenu) {
    choice = onUnscriptedMenu(form, menuName);
  }
  if (!choice) throw HeadlessFailure("unscripted popup menu " + form.Name() + "." + menuName);
  // An empty choice is a valid reply meaning that no item was picked; only a missing one throws.
  if (!quiet) Record(shown() + " -> " + (choice->empty() ? std::string("(none)") : *choice));
  return *choice;
}

void HeadlessUi::OpenTextViewer(const std::string& title, const std::string& text) {
  // viewer_ and viewerTexts_ grow together on every call, while openViewers_ holds a title once,
  // ignoring case. Opening "a" and then "A" leaves two entries in viewer_ but only "A" open.
  viewer_.push_back(title);
  viewerTexts_.push_back(text);
  // A document already open is brought to the front, not opened twice.
  openViewers_.erase(std::remove_if(openViewers_.begin(), openViewers_.end(),
                                    [&](const std::string& shown) { return base::ToLower(shown) == base::ToLower(title); }),
                     openViewers_.end());
  openViewers_.push_back(title);
  Record("viewer " + title);
}

void HeadlessUi::CloseTextViewer(const std::string& title) {
  // The viewers that stay open move to the front in their old order, and the closed ones gather at
  // the end, where they are recorded before being erased. If no title matches, nothing is
  // recorded.
  auto closed = std::stable_partition(openViewers_.begin(), openViewers_.end(), [&](const std::string& shown) {
    return base::ToLower(shown) != base::ToLower(title);
  });
  for (auto it = closed; it != openViewers_.end(); ++it) Record("viewer closed " + *it);
  openViewers_.erase(closed, openViewers_.end());
}

void HeadlessUi::PlayMusic(Form& form, const std::string& player, const std::filesystem::path& file) {
  // Only the file name is kept, so the transcript does not depend on the folder the game runs
  // from.
  music_.push_back(file.filename().string());
  Record("music " + form.Name() + "." + player + " " + file.filename().string());
}

void HeadlessUi::StopMusic(Form& form, const std::string& player) { Record("music stop " + form.Name() + "." + player); }

bool HeadlessUi::PictureLoads(const std::filesystem::path& file) {
  // A picture is a regular file of a few MiB at most (it may be a link).
  return base::IsRegularFileWithin(file, base::PictureMaxBytes);
}

void HeadlessUi::EndProgram() {
  // Only a flag is set and control returns to the caller; the process itself goes on.
  ended_ = true;
  Record("end program");
}

}  // namespace morvask::forms
