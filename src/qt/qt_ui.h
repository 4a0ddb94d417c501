#pragma once
// The Qt backend of the game's interface: draws each form model as a real
// window with absolute geometry, keeps the widgets in step with the models
// after every event, forwards the person's input to the forms layer and runs
// modal windows and message boxes in nested event loops.

#include <QObject>
#include <QMessageBox>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/ui.h"
#include "forms/windows.h"
#include "qt/music_backend.h"

class QEventLoop;
class QMessageBox;
class QWidget;

namespace morvask {
struct Game;
}
namespace morvask::forms {
class HeadlessUi;
}

namespace morvask::qt {

class FormWindow;

class QtUi : public QObject, public forms::Ui {
  Q_OBJECT

 public:
  QtUi();
  ~QtUi() override;

  // The game this interface serves (set once the Game exists).
  void Attach(Game& game) { game_ = &game; }
  Game& game() { return *game_; }
  bool ended() const { return ended_; }

  // Takes every window down; called before the game (and its forms) goes.
  void ReleaseWindows();
  // Brings every shown window in step with its form model.
  void SyncAll();
  // The window drawn for a form, null when none is shown.
  FormWindow* WindowOf(const forms::Form& form);
  // Tests: the players to use instead of the music module's.
  void UseMusicBackend(std::unique_ptr<MusicBackend> music) {
    music_ = std::move(music);
    musicLoaded_ = true;
  }
  // Runs a forms-layer call on behalf of the person, catching the end of the
  // program, then brings the widgets in step with the models: after every
  // event, also one handled inside a modal window's nested loop.
  template <class F>
  void Guard(F&& call);

  // A scripted person instead of a real one (the scenario runner's Qt run):
  // `person` answers the questions and records what was shown, then the real
  // box's button for that answer is pressed; a modal window's hand runs
  // inside the window's real nested loop. A failure or the end of the
  // program met inside an event is kept for TakeFailure instead of being
  // reported in a box.
  void ScriptWith(forms::HeadlessUi& person) { person_ = &person; }
  bool Scripted() const { return person_ != nullptr; }
  // Rethrows what the last events kept (a script failure, the end of the program).
  void TakeFailure();
  // What the shown windows show that differs from their forms, "" nothing.
  std::string Difference();
  // The names of the forms drawn as real windows so far.
  const std::set<std::string>& ShownForms() const { return shown_forms_; }
  // The message box shown while one is up, else null.
  QMessageBox* OpenBox() const { return open_box_; }

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
  void RunModal(forms::Form& form) override;
  void FormShown(forms::Form& form, bool modal) override;
  void FormHidden(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;
  void Sync() override { SyncAll(); }
  std::string PopupMenu(forms::Form& form, const std::string& menuName) override;
  void OpenTextViewer(const std::string& title, const std::string& text) override;
  void CloseTextViewer(const std::string& title) override;
  void PlayMusic(forms::Form& form, const std::string& player, const std::filesystem::path& file) override;
  void StopMusic(forms::Form& form, const std::string& player) override;
  bool PictureLoads(const std::filesystem::path& file) override;
  forms::ClockReading Clock() override;
  void EndProgram() override;

 private:
  void ReportFault(const char* what);
  void Keep(std::exception_ptr failure);
  // A message box filled for a box to show: one kept from an earlier box
  // with the same buttons, or a new one.
  struct KeptBox {
    std::unique_ptr<QMessageBox> box;
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    int style = 0;
    // The button pressed while the box waits.
    std::shared_ptr<QPointer<QAbstractButton>> pressed;
  };
  KeptBox TakeBox(const std::string& prompt, int style, const std::string& title);
  // Whether a window that stays on top is shown.
  bool StaysOnTopShown();
  // Moves the windows that stay on top (the reward) off a window just opened
  // that they would cover.
  void StandClearOf(FormWindow& opened);
  // Frees the windows that belong to `owner` from it, as it goes.
  void LeaveTransients(FormWindow& owner);
  void KeepBox(KeptBox box);

  Game* game_ = nullptr;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  // The hidden windows of unloaded forms that keep their design.
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> kept_windows_;
  std::map<const forms::Form*, QEventLoop*> modal_loops_;
  // Made when the first track plays (see qt/music_backend.h).
  std::unique_ptr<MusicBackend> music_;
  bool musicLoaded_ = false;
  // The players each form has given a track, stopped when the form is
  // unloaded: a closed window's music ends with it.
  std::map<const forms::Form*, std::set<std::string>> formPlayers_;
  std::vector<QPointer<QWidget>> viewers_;
  bool ended_ = false;
  forms::HeadlessUi* person_ = nullptr;
  std::exception_ptr kept_;
  QMessageBox* open_box_ = nullptr;
  // The boxes shown before, hidden, one for each set of buttons.
  std::vector<KeptBox> kept_boxes_;
  // Where the last box answered stood, and its title: the next box of the
  // same title, with no window shown between them, opens at that place.
  std::optional<std::pair<std::string, QPoint>> last_box_;
  std::set<std::string> shown_forms_;
};

template <class F>
void QtUi::Guard(F&& call) {
  if (ended_ || kept_) return;
  try {
    call();
  } catch (const forms::ProgramEnded&) {
    // EndProgram already asked the event loops to finish.
    if (Scripted()) Keep(std::current_exception());
    return;
  } catch (const std::exception& e) {
    // A fault in the game must not take the window down with it unseen.
    if (Scripted()) Keep(std::current_exception());
    else ReportFault(e.what());
    return;
  }
  if (!ended_) SyncAll();
}

// Builds a message box for a style as both the game and the scripted run
// show it: its buttons left to right with their answers, the default and the
// Escape button from the style, and wide enough for its title.
std::vector<std::pair<QAbstractButton*, int>> FillMessageBox(QMessageBox& box, const std::string& prompt, int style,
                                                             const std::string& title);

// Twips to pixels: 15 twips to the pixel at 96 DPI; Qt scales for the screen.
inline int Px(int twips) { return twips / 15; }
// Twips to pixels in a window laid out at `scale` (see FitScale): at 1 the
// same pixels as Px.
inline int Px(int twips, double scale) { return static_cast<int>(twips * scale / 15.0); }

// ---- How a form's window is framed (shared by the window and its tests) ----
// Border styles whose windows cannot be resized.
bool FixedBorder(int borderStyle);
// The window flags that give a form's window exactly the title-bar buttons
// its form has.
Qt::WindowFlags WindowFlagsOf(const forms::Form& form);
// Whether the form's window has a title bar: a caption or a control box.
bool HasTitleBar(const forms::Form& form);
// The client area a form's controls are laid out in, as designed: its outer
// twips less the frame, and less the title bar when it has one.
QSize LayoutSize(const forms::Form& form);
// The scale at which a window whose client area takes `layout`, framed by
// `frame`, fits the screen's available area: 1 where it fits as it is, else
// the largest at which it fits.
double FitScaleWithin(const QSize& layout, const QSize& frame);
// The scale a form's window is laid out at: 1 where the window fits the
// screen's available area as designed, else the largest at which it fits;
// never above `largest` (a window placed beside another takes that one's
// scale). Its controls, fonts and pictures all take it, so the window is
// the designed one made smaller.
double FitScale(const forms::Form& form, double largest = 1.0);
// The client area the controls are laid out in at the window's scale.
QSize FittedLayoutSize(const forms::Form& form, double largest = 1.0);
// The client area of a form's window: its layout size at its scale, widened
// as far as its title needs and the screen's width allows.
QSize ClientSize(const forms::Form& form, double largest = 1.0);
// How far right the controls sit in a window of `windowWidth` widened for
// its title: they keep the middle of the width the title added.
int LayoutOffset(const forms::Form& form, int windowWidth, double largest = 1.0);
// Widens a shown form's window for a longer caption (a fixed one takes its
// client size anew).
void FitWindowToTitle(QWidget& window, const forms::Form& form, double largest = 1.0);
// The title a form's window shows: its caption, or the game's name.
QString TitleOf(const forms::Form& form);
// That title as its window shows it: cut in the middle where the window,
// kept within the screen, is narrower than the title needs.
QString FittedTitleOf(const forms::Form& form, double largest = 1.0);
// The width a title bar needs to show a title whole with its buttons beside it.
int TitleBarWidth(const QString& title);
// A title cut in the middle (an ellipsis in its place) to fit a title bar of `width`.
QString TitleWithin(const QString& title, int width);
// The widest client area the screen leaves a window.
int WidestClientWidth();
// How many of the rectangles `keepClear` a window standing at `placed` hides.
int HiddenBy(const QRect& placed, const std::vector<QRect>& keepClear);
// Where a window of `size` goes beside the window `owner` on `screen`: at
// its side where the screen has room, else over it where it hides the
// fewest of the rectangles `keepClear` (the owner's buttons and life points).
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen, const std::vector<QRect>& keepClear = {});
// The places on the screen of what a window opened over a shown window
// keeps clear of where it can: its buttons, check boxes and option buttons,
// and the controls that keep in sight (the duel's life points).
std::vector<QRect> KeepClearOnScreen(FormWindow& window);

}  // namespace morvask::qt
