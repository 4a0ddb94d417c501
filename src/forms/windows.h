#pragma once
// The life of the game's windows: loading, showing (modal or not), hiding and
// unloading, which window is active, and the dispatch of the player's events
// into the forms' handlers. Backends call the event entry points; game code
// calls Show, Hide and Unload.

#include <functional>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace morvask {
struct Game;
}

namespace morvask::forms {

// ---- Window life (declared first: the window registry befriends them) ----
void Load(Game& game, Form& form);
// Loads the form if needed and shows it. A modal show returns once the form
// is hidden or unloaded.
void Show(Game& game, Form& form, bool modal = false);
void Hide(Game& game, Form& form);
// Unloads the form (its controls and state are dropped; the next load starts
// afresh). Returns false when the form cancelled it.
bool Unload(Game& game, Form& form, bool fromCode = true);
// Makes a shown form the active one (firing Deactivate and Activate).
void SetActive(Game& game, Form* form);
// Whether the player can reach the form now (shown, and no other modal window open above it).
bool Reachable(Game& game, const Form& form, std::string* why = nullptr);
// Runs `call` once the outermost event handler has returned (at once when no
// handler is running).
void Defer(Game& game, std::function<void()> call);
// Ends the program: tells the backend and unwinds with ProgramEnded.
[[noreturn]] void EndProgram(Game& game);

// Thrown to unwind to the event loop once the game has ended the program.
struct ProgramEnded : std::exception {
  const char* what() const noexcept override { return "program ended"; }
};

class Windows {
 public:
  Windows() = default;
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  // The one instance of a window class, created on first use (not loaded).
  template <class F>
  F& Get(Game& game) {
    for (auto& [name, form] : forms_) {
      if (auto* typed = dynamic_cast<F*>(form.get())) return *typed;
    }
    auto created = std::make_unique<F>(game);
    F& ref = *created;
    lastFound_[0] = lastFound_[1] = nullptr;  // the new window may take the place of one of its name
    forms_[ref.Name()] = std::move(created);
    return ref;
  }
  // A window that exists already, by name; null when it was never created.
  Form* Find(std::string_view name);
  std::vector<Form*> All();

  // Windows that are shown, oldest first; the last is on top.
  const std::vector<Form*>& ShownOrder() const { return shown_; }
  Form* Active() const { return active_; }
  // The modal window the player may act on now, null when none is open.
  Form* TopModal() const { return modal_.empty() ? nullptr : modal_.back(); }
  int Depth() const { return depth_; }
  bool Ended() const { return ended_; }

 private:
  friend class EventScope;
  friend void Load(Game&, Form&);
  friend void Show(Game&, Form&, bool);
  friend void Hide(Game&, Form&);
  friend bool Unload(Game&, Form&, bool);
  friend void Defer(Game&, std::function<void()>);
  friend void EndProgram(Game&);
  friend void SetActive(Game&, Form*);
  friend bool Reachable(Game&, const Form&, std::string*);
  void RunDeferred(Game& game);

  std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
  // The two windows Find found last, the latest first: every refresh of the
  // board asks for the duel window and the cemetery viewer by name.
  Form* lastFound_[2] = {};
  std::vector<Form*> shown_;
  std::vector<Form*> modal_;
  Form* active_ = nullptr;
  int depth_ = 0;
  // The event depth at which each open modal window's loop runs, innermost last.
  std::vector<int> modalDepths_;
  bool ended_ = false;
  std::vector<std::function<void()>> deferred_;
  // Controls of windows unloaded during an event, kept until the outermost
  // handler has returned (handlers may still hold references to them).
  std::vector<std::deque<Control>> retired_;
};

// Marks the running of one event handler; when the outermost one returns,
// the deferred calls run and the backend brings the screen in step. An event
// handled inside a modal window's loop (which runs within the event that
// opened it) brings the screen in step when it returns, too.
class EventScope {
 public:
  explicit EventScope(Game& game);
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

 private:
  Game& game_;
};

// Shows the form's popup menu and runs the chosen item's click.
void PopupMenu(Game& game, Form& form, const std::string& menuName);

// Music of a form's player control.
void PlayMusic(Game& game, Form& form, const std::string& player, const std::string& file);
void StopMusic(Game& game, Form& form, const std::string& player);

// Opens a document of the program folder (README.TXT, TAMSA.TXT) in the
// read-only text viewer. It is read like the game's own files: a regular
// file of at most DocumentMaxBytes, links followed; anything else (missing,
// a FIFO or device, a file far too large) gives a "Can't" message instead.
void OpenDocument(Game& game, const std::string& file);

// The row a key moves a list box's or list view's selection to, as the
// player moves through a list: Up, Down, Home, End, PageUp and PageDown, and
// a letter or digit to the next row beginning with it; -1 for any other key
// (and a letter no row begins with), any other control, and a list that
// selects several rows.
int ListRowAfterKey(const Control& c, int keyCode);

// The controls the keyboard focus moves through with Tab, in reading order:
// row by row from the top, left to right within a row. Only the controls a
// player can act on count (buttons, text boxes, lists, option buttons, check
// boxes, tab strips), shown and enabled, and in a shown frame.
std::vector<Control*> TabOrder(Form& form);

// A control of a loaded form for painting, or null once the form is unloaded,
// so that a painter's write after the unload is simply dropped.
Control* PaintTarget(Form& form, std::string_view name, int index = -1);

// ---- Events, as the player makes them (the backends call these) ----
// Each returns false when the event could not reach the control: the form is
// not loaded or not shown, another modal window is open, or the control is
// hidden or disabled. The reason is left in `why` when given.
bool Click(Game& game, Form& form, const std::string& name, int index = -1, std::string* why = nullptr);
bool DblClick(Game& game, Form& form, const std::string& name, int index = -1, std::string* why = nullptr);
bool MouseDown(Game& game, Form& form, const std::string& name, int index, int button, int shift,
               std::string* why = nullptr);
// Enter presses the focused button, else the window's default button; Space
// the focused button; Escape the cancel button; Tab (Shift+Tab) moves the
// focus to the next (previous) control of TabOrder. Other keys go to the
// form's key handler.
bool KeyDown(Game& game, Form& form, int keyCode, int shift, std::string* why = nullptr);
// The player typed into a text box or combo (sets the text, then Change).
bool TypeText(Game& game, Form& form, const std::string& name, int index, const std::string& text,
              std::string* why = nullptr);
// The player chose a list item (sets the selection, then Click).
bool ChooseItem(Game& game, Form& form, const std::string& name, int index, int item,
                std::string* why = nullptr);
// The player set an option button or check box (sets the value, then Click).
bool SetValue(Game& game, Form& form, const std::string& name, int index, int value,
              std::string* why = nullptr);
// A timer's interval elapsed.
bool TimerTick(Game& game, Form& form, const std::string& name, int index = -1);
// The player closed the window from its title bar.
bool CloseBox(Game& game, Form& form, std::string* why = nullptr);
// The player activated another shown window of the program.
bool UserActivate(Game& game, Form& form);


}  // namespace morvask::forms
