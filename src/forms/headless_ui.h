#pragma once
// The headless backend of the game's interface, for tests and tools: it
// records everything the game shows in a transcript, answers message boxes,
// input boxes and popup menus from queued answers (an unscripted question
// fails with its title and text), and hands each modal window to a scripted
// hand that acts on it and closes it. The clock moves only when told.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/ui.h"

namespace morvask::forms {

// A failed expectation or an unscripted question in a headless run.
struct HeadlessFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct BoxRecord {
  std::string title;  // as the game gave it ("" means the program's title)
  std::string text;
  int style = 0;
  int answer = 0;
  std::string shownTitle;  // the title the player reads (ShownTitle)
  int defaultAnswer = 0;   // the button the box starts on
  int cancelAnswer = 0;    // the answer of Escape, 0 when there is none
  // What the screen shows beside the box, filled by `describeBox`: the card
  // in the card viewer (0 when the viewer is closed, -1 a face-down card).
  int card = 0;
  std::string cardName;
};

class HeadlessUi : public Ui {
 public:
  HeadlessUi();

  // ---- Answers ----
  void QueueAnswer(int answer, int times = 1);
  void QueueInput(const std::string& text);
  void QueueMenuChoice(const std::string& item);
  size_t PendingAnswers() const { return answers_.size(); }
  size_t PendingInputs() const { return inputs_.size(); }
  size_t PendingMenuChoices() const { return menus_.size(); }
  // The queued answers no question has used yet, as a script writes them
  // ("answer Yes", "input \"text\"", "menu none"); empty when none is left.
  std::vector<std::string> UnusedAnswers() const;
  // Asked for a question no queued answer covers; returning nothing fails
  // the run. Tools (the duel runner) answer by policy here.
  std::function<std::optional<int>(const BoxRecord&)> onUnscriptedBox;
  std::function<std::optional<std::string>(const std::string& prompt, const std::string& title)> onUnscriptedInput;
  std::function<std::optional<std::string>(Form&, const std::string& menu)> onUnscriptedMenu;
  // Fills in what the screen shows beside a box (the card in the viewer);
  // set by whoever knows the game's windows.
  std::function<void(BoxRecord&)> describeBox;
  // Runs while a box is up, before it is answered (a script's checks).
  std::function<void(const BoxRecord&)> onBox;

  // ---- Modal hands ----
  // The hand that acts on a modal form and closes it; a hand for the form's
  // name wins over the general one. A modal form without a hand fails.
  void SetHand(const std::string& formName, std::function<void(Form&)> hand);
  void ClearHand(const std::string& formName);
  std::function<void(Form&)> onModal;

  // ---- What happened ----
  const std::vector<std::string>& Transcript() const { return transcript_; }
  const std::vector<BoxRecord>& Boxes() const { return boxes_; }
  void Note(const std::string& line) { transcript_.push_back(line); }
  // The transcript's last lines, for failure reports.
  std::string TranscriptTail(size_t lines = 30) const;
  // The documents the text viewer opened, by name, and the text it showed.
  const std::vector<std::string>& ViewerFiles() const { return viewer_; }
  const std::vector<std::string>& ViewerTexts() const { return viewerTexts_; }
  // The documents whose viewers are still open, one each, the one brought to
  // the front last at the end.
  const std::vector<std::string>& OpenViewers() const { return openViewers_; }
  const std::vector<std::string>& MusicPlayed() const { return music_; }
  bool ProgramEnded() const { return ended_; }
  // When set, nothing is recorded (long soak runs).
  bool quiet = false;

  // ---- Clock ----
  void SetClock(double secondsSinceMidnight) { clock_.secondsSinceMidnight = secondsSinceMidnight; }
  void SetDate(int year, int month, int day);
  void Advance(double seconds);

  // ---- Runaway questions ----
  // A run that asks more than `watchdogLimit` questions while `fingerprint`
  // (the game's state) stays the same fails. Without a fingerprint, the
  // count runs from the last ResetWatchdog().
  int watchdogLimit = 2000;
  std::function<uint64_t()> fingerprint;
  void ResetWatchdog();

  // ---- Ui ----
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
  void RunModal(Form& form) override;
  void FormShown(Form& form, bool modal) override;
  void FormHidden(Form& form) override;
  void FormUnloaded(Form& form) override;
  std::string PopupMenu(Form& form, const std::string& menuName) override;
  void OpenTextViewer(const std::string& title, const std::string& text) override;
  void CloseTextViewer(const std::string& title) override;
  void PlayMusic(Form& form, const std::string& player, const std::filesystem::path& file) override;
  void StopMusic(Form& form, const std::string& player) override;
  bool PictureLoads(const std::filesystem::path& file) override;
  ClockReading Clock() override { return clock_; }
  void EndProgram() override;

 private:
  // Counts a question towards the watchdog; true when it makes the run a
  // runaway, which the caller then fails with RunawayFailure.
  bool RunawayQuestion();
  HeadlessFailure RunawayFailure(const std::string& what) const;
  void Record(const std::string& line);

  std::deque<int> answers_;
  std::deque<std::string> inputs_;
  std::deque<std::string> menus_;
  std::map<std::string, std::function<void(Form&)>> hands_;
  std::vector<std::string> transcript_;
  std::vector<BoxRecord> boxes_;
  std::vector<std::string> viewer_;
  std::vector<std::string> viewerTexts_;
  std::vector<std::string> openViewers_;
  std::vector<std::string> music_;
  ClockReading clock_;
  bool ended_ = false;
  int questions_ = 0;
  uint64_t last_fingerprint_ = 0;
};

// Quotes a text for transcripts and failure messages, showing line breaks.
std::string Quoted(const std::string& text);

}  // namespace morvask::forms
