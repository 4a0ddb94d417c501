#pragma once
// The one interface through which the game reaches the person: message boxes,
// input boxes, windows, popup menus, the text viewer, music and the clock.
// The headless backend answers from a script; the Qt backend asks a person.

#include <filesystem>
#include <string>
#include <vector>

namespace morvask::forms {

class Form;

// Message box styles and answers, numbered as the old toolkit numbered them.
enum MsgStyle : int {
  OkOnly = 0,
  OkCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5,
  Critical = 16,
  Question = 32,
  Exclamation = 48,
  Information = 64,
  DefaultButton2 = 256,
  DefaultButton3 = 512,
};

enum MsgAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4, AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7 };

// The buttons part of a style (0 to 5) and the words of an answer.
int ButtonsOf(int style);
const char* AnswerName(int answer);
const char* ButtonsName(int buttons);

// The answers of a style's buttons, left to right.
std::vector<int> ButtonAnswers(int style);
// The answer of the button a box starts on (Return presses it): the first
// button unless the style names the second or third.
int DefaultAnswer(int style);
// The answer a box gives when closed by Escape or its close box: Cancel where
// it has one, OK for an OK-only box, 0 when it cannot be closed that way
// (Yes/No, Abort/Retry/Ignore).
int CancelAnswer(int style);

// The program's title, which a box or input box that names no title of its
// own shows.
inline constexpr const char* ApplicationTitle = "Tavrin";
// The title a box shows for the title the game gave it: both backends use it.
std::string ShownTitle(const std::string& title);

struct ClockReading {
  double secondsSinceMidnight = 0;  // with fractions
  int year = 2000;
  int month = 1;
  int day = 1;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // A modal message box; returns the answer. An empty title shows the
  // program's title.
  virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // A modal input box; Cancel gives "".
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;

  // Runs a modal form: returns once the form is hidden or unloaded.
  virtual void RunModal(Form& form) = 0;
  // Notifications of what the forms layer did, for drawing and transcripts.
  virtual void FormShown(Form& form, bool modal) = 0;
  virtual void FormHidden(Form& form) = 0;
  virtual void FormUnloaded(Form& form) = 0;
  // Called after the outermost event handler has returned: bring the screen
  // in step with the form models.
  virtual void Sync() {}

  // Shows a popup menu of the form's menu `menuName`; returns the name of the
  // item chosen, or "" when none was.
  virtual std::string PopupMenu(Form& form, const std::string& menuName) = 0;

  // Opens a read-only, modeless viewer on a document's text (Windows-1252),
  // titled with its file name; the caller goes on at once. The game reads the
  // document itself (forms::OpenDocument), so no backend opens the file. A
  // viewer already open on the document (in any letter case) is brought to
  // the front instead, with the text it shows.
  virtual void OpenTextViewer(const std::string& title, const std::string& text) = 0;
  // Closes the viewers still open on the document of that title (in any
  // letter case, as the game finds its files).
  virtual void CloseTextViewer(const std::string& title) = 0;

  // Music: a player per form control. Setting a file starts it from the
  // beginning; a missing file is silence.
  virtual void PlayMusic(Form& form, const std::string& player, const std::filesystem::path& file) = 0;
  virtual void StopMusic(Form& form, const std::string& player) = 0;

  // Whether a picture file loads (JPEG and GIF).
  virtual bool PictureLoads(const std::filesystem::path& file) = 0;

  // The clock.
  virtual ClockReading Clock() = 0;

  // Ends the program; the forms layer then unwinds to the event loop.
  virtual void EndProgram() = 0;
};

}  // namespace morvask::forms
