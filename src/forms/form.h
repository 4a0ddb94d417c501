#pragma once
// A game window as a plain C++ model: its properties, its controls as data,
// and its events as virtual methods. Forms hold no rules; their handlers call
// the game's routines.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/control.h"

namespace morvask {
struct Game;
}

namespace morvask::forms {

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftMask { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// Key codes of the old toolkit.
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Key0 = 48;  // Key0..Key9 = 48..57
inline constexpr int KeyA = 65;  // KeyA..KeyZ = 65..90
inline constexpr int Numpad0 = 96;  // Numpad0..Numpad9 = 96..105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;  // the keypad's decimal point
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;  // F1..F12 = 112..123
inline constexpr int F9 = 120;
inline constexpr int Period = 190;  // the main keyboard's full stop
}  // namespace keys

class Form {
 public:
  Form(Game& game, std::string name);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Game& game() { return game_; }

  // ---- Properties (design-time values set by Design()) ----
  std::string caption;
  int width = 4800;   // twips, outer size
  int height = 3600;
  uint32_t backColor = colors::ButtonFace;
  uint32_t foreColor = colors::WindowText;
  Font font;
  int borderStyle = 2;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 tool window
  bool controlBox = true;
  bool minButton = true;
  bool maxButton = true;
  bool showInTaskbar = true;
  bool centered = true;
  bool keyPreview = false;  // the form sees key presses before its controls
  // The window stays above the game's other windows while it is shown (a
  // choice that does not wait, which the next window must not hide).
  bool staysOnTop = false;
  std::string picture;      // background picture

  // ---- Controls ----
  Control& Add(ControlKind kind, std::string name, int index = -1);
  Control* Find(std::string_view name, int index = -1);
  const Control* Find(std::string_view name, int index = -1) const;
  // The control, which must exist (a missing control is a programming fault
  // and throws with the form's and control's names).
  Control& C(std::string_view name, int index = -1);
  std::deque<Control>& Controls() { return controls_; }
  const std::deque<Control>& Controls() const { return controls_; }

  // The control that has the focus; key presses go to it.
  std::string focusName;
  int focusIndex = -1;
  void SetFocus(const Control& control);
  Control* Focused();

  // ---- State, kept by the forms layer ----
  // A window shown again and again (the card viewer) sets it in its
  // constructor: it is designed at its first load only; each later load puts
  // that design's window properties and controls back in place (RestoreDesign)
  // and its unload keeps the controls, so nothing is built afresh.
  bool keepsDesign = false;
  bool loaded = false;
  bool visible = false;
  bool modal = false;

  // ---- Events ----
  // Creates the controls with their design-time properties. Runs before Load
  // on every load, so an unloaded form starts afresh.
  virtual void Design() = 0;
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Return true to cancel the unload (the close box or Unload); `fromCode`
  // tells an unload by the game's code from the player's close box.
  virtual bool OnQueryUnload(bool fromCode) {
    (void)fromCode;
    return false;
  }
  virtual void OnUnload() {}
  virtual void OnClick(Control& control) { (void)control; }
  virtual void OnDblClick(Control& control) { (void)control; }
  virtual void OnMouseDown(Control& control, int button, int shift) {
    (void)control;
    (void)button;
    (void)shift;
  }
  // Key presses: `control` is the focused control, or null for the form itself.
  virtual void OnKeyDown(Control* control, int keyCode, int shift) {
    (void)control;
    (void)keyCode;
    (void)shift;
  }
  virtual void OnChange(Control& control) { (void)control; }
  virtual void OnTimer(Control& control) { (void)control; }
  // A click on a form's background (outside any control).
  virtual void OnFormClick() {}

  // The design kept by a form that keepsDesign: whether there is one, taking
  // it after Design(), and putting it back over the form's properties and
  // controls (each copied in place, so the controls keep their addresses).
  bool HasKeptDesign() const { return kept_ != nullptr; }
  void KeepDesign();
  void RestoreDesign();

  // Drops every control (the forms layer calls it on unload).
  void ClearControls() {
    controls_.clear();
    byName_.clear();
  }
  // Hands every control over and leaves the form with none. The controls keep
  // their addresses, so a handler that unloaded its own form can still read
  // the control it was called with until the event is over.
  std::deque<Control> TakeControls() {
    std::deque<Control> taken = std::move(controls_);
    controls_.clear();
    byName_.clear();
    return taken;
  }

 private:
  Game& game_;
  std::string name_;
  std::deque<Control> controls_;
  // The controls by name, each name's array members in the order they were
  // added: the board finds its zone controls on every refresh. A deque keeps
  // its elements' addresses as controls are added.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<Control*>, NameHash, std::equal_to<>> byName_;
  struct KeptDesign;
  std::shared_ptr<const KeptDesign> kept_;
};

}  // namespace morvask::forms
