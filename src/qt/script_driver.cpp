/*
 * Turns each scripted player action into Qt events on the widget drawn for the control, so that
 * the action runs through the same widget code as a person's input. An action first looks up its
 * widget; where there is none, or the control's kind or the value asked for has no matching
 * gesture, the base Driver carries the action out instead. After events are sent, the failure kept
 * by the QtUi is rethrown, because exceptions met inside an event are stored there and not passed
 * through Qt.
 */
#include "qt/script_driver.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "forms/form.h"
#include "forms/windows.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"

namespace morvask::qt {

namespace {

bool LabelLike(forms::ControlKind kind) {
  using K = forms::ControlKind;
  return kind == K::Label || kind == K::PictureBox || kind == K::Image || kind == K::Frame;
}

// Any value other than the right or middle button counts as the left one.
Qt::MouseButton QtButton(int button) {
  return button == forms::RightButton ? Qt::RightButton : button == forms::MiddleButton ? Qt::MiddleButton : Qt::LeftButton;
}

// The shift value is a bit mask, so several modifiers can be set at once.
Qt::KeyboardModifiers QtModifiers(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & forms::ShiftKey) m |= Qt::ShiftModifier;
  if (shift & forms::CtrlKey) m |= Qt::ControlModifier;
  if (shift & forms::AltKey) m |= Qt::AltModifier;
  return m;
}

// A single mouse event of one kind, as the window system delivers it.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  // The last button argument is the state after the event: on a release no button is held any
  // more, while a press or double click still holds its own.
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
  QApplication::sendEvent(w, &event);
}

}  // namespace

// Letters, digits, function keys and keypad digits are runs of consecutive codes, mapped by their
// offset: KeyA + 2 gives Qt::Key_A + 2, which is Key_C. Keypad digits give the same Qt keys as the
// top row, and only `*keypad` tells them apart. `keypad` must not be null, as it is written on
// every call.
int QtKeyOf(int code, bool* keypad) {
  namespace k = forms::keys;
  *keypad = false;
  if (code >= k::KeyA && code <= k::KeyA + 25) return Qt::Key_A + (code - k::KeyA);
  if (code >= k::Key0 && code <= k::Key0 + 9) return Qt::Key_0 + (code - k::Key0);
  if (code >= k::F1 && code <= k::F1 + 11) return Qt::Key_F1 + (code - k::F1);
  if (code >= k::Numpad0 && code <= k::Numpad0 + 9) {
    *keypad = true;
    return Qt::Key_0 + (code - k::Numpad0);
  }
  switch (code) {
    case k::Return: return Qt::Key_Return;
    case k::Escape: return Qt::Key_Escape;
    case k::Space: return Qt::Key_Space;
    case k::Left: return Qt::Key_Left;
    case k::Right: return Qt::Key_Right;
    case k::Up: return Qt::Key_Up;
    case k::Down: return Qt::Key_Down;
    case k::Home: return Qt::Key_Home;
    case k::End: return Qt::Key_End;
    case k::PageUp: return Qt::Key_PageUp;
    case k::PageDown: return Qt::Key_PageDown;
    case k::Delete: return Qt::Key_Delete;
    case k::Back: return Qt::Key_Backspace;
    case k::Tab: return Qt::Key_Tab;
    case k::Period: return Qt::Key_Period;
    default: break;
  }
  *keypad = true;
  // The flag is raised before this switch so that each case can return directly; a code that
  // matches none lowers it again below.
  switch (code) {
    case k::Decimal: return Qt::Key_Period;
    case k::Add: return Qt::Key_Plus;
    case k::Subtract: return Qt::Key_Minus;
    case k::Multiply: return Qt::Key_Asterisk;
    case k::Divide: return Qt::Key_Slash;
    default: break;
  }
  *keypad = false;
  return 0;
}

// A control that is missing, hidden or disabled gives null even when its widget exists. A non-null
// result therefore means that f.Find found the control, which the callers rely on when they use
// its result unchecked.
QWidget* QtDriver::Reach(Game& g, forms::Form& f, const std::string& name, int index) {
  if (!forms::Reachable(g, f)) return nullptr;
  const forms::Control* c = f.Find(name, index);
  if (c == nullptr || !c->visible || !c->enabled) return nullptr;
  FormWindow* window = ui_.WindowOf(f);
  return window ? window->WidgetOf(name, index) : nullptr;
}

// Returns true only when nothing was kept; otherwise the exception leaves through the calling
// action.
bool QtDriver::Delivered() {
  ui_.TakeFailure();
  return true;
}

// Buttons, check boxes and option buttons get a full press and release, while label-like controls
// get a lone release. Other kinds, such as lists, go to the base Driver even when their widget can
// be reached.
bool QtDriver::Click(Game& g, forms::Form& f, const std::string& name, int index, std::string* why) {
  using K = forms::ControlKind;
  QWidget* w = Reach(g, f, name, index);
  if (w == nullptr) return Driver::Click(g, f, name, index, why);
  const K kind = f.Find(name, index)->kind;
  if (kind == K::Button || kind == K::CheckBox || kind == K::OptionButton) {
    QTest::mouseClick(w, Qt::LeftButton);
    return Delivered();
  }
  if (LabelLike(kind)) {
    // The script's click is the click alone (lclick presses first).
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, {}, w->rect().center());
    return Delivered();
  }
  return Driver::Click(g, f, name, index, why);
}

bool QtDriver::DblClick(Game& g, forms::Form& f, const std::string& name, int index, std::string* why) {
  QWidget* w = Reach(g, f, name, index);
  if (w == nullptr || !LabelLike(f.Find(name, index)->kind)) return Driver::DblClick(g, f, name, index, why);
  SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, {}, w->rect().center());
  return Delivered();
}

// Sends the press alone, with no release after it.
bool QtDriver::MouseDown(Game& g, forms::Form& f, const std::string& name, int index, int button, int shift,
                         std::string* why) {
  QWidget* w = Reach(g, f, name, index);
  if (w == nullptr || !LabelLike(f.Find(name, index)->kind))
    return Driver::MouseDown(g, f, name, index, button, shift, why);
  SendMouse(w, QEvent::MouseButtonPress, QtButton(button), QtModifiers(shift), w->rect().center());
  return Delivered();
}

bool QtDriver::KeyDown(Game& g, forms::Form& f, int keyCode, int shift, std::string* why) {
  FormWindow* window = ui_.WindowOf(f);
  bool keypad = false;
  const int key = QtKeyOf(keyCode, &keypad);
  if (!forms::Reachable(g, f) || window == nullptr || key == 0) return Driver::KeyDown(g, f, keyCode, shift, why);
  // The keyboard focus is where the model has it (the player put it there);
  // the key goes there, as a typed key does.
  QWidget* focus = f.focusName.empty() ? nullptr : window->WidgetOf(f.focusName, f.focusIndex);
  // When the model names no focus, or names a widget that cannot take it, the focus left on
  // another widget is cleared, so that the key goes to the window itself.
  if (focus != nullptr && focus->isVisible() && focus->isEnabled()) focus->setFocus();
  else if (QWidget* stray = window->focusWidget()) stray->clearFocus();
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  Qt::KeyboardModifiers modifiers = QtModifiers(shift);
  if (keypad) modifiers |= Qt::KeypadModifier;
  QTest::keyPress(target, static_cast<Qt::Key>(key), modifiers);
  // The press may have closed the window or ended the program, so the failure is taken first and
  // the window looked up again before `target` is touched. The order of the tests below matters
  // for the same reason.
  ui_.TakeFailure();
  if (!ui_.ended() && ui_.WindowOf(f) == window && target->isVisible())
    QTest::keyRelease(target, static_cast<Qt::Key>(key), modifiers);
  return Delivered();
}

bool QtDriver::TypeText(Game& g, forms::Form& f, const std::string& name, int index, const std::string& text,
                        std::string* why) {
  QWidget* w = Reach(g, f, name, index);
  const forms::Control* c = f.Find(name, index);
  // `c` is safe to read here only because a null `w` is tested first. Empty text is left to the
  // base Driver.
  if (w == nullptr || c->locked || text.empty()) return Driver::TypeText(g, f, name, index, text, why);
  // The whole text replaces what the box holds in one edit, as a paste does.
  w->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->selectAll();
  else return Driver::TypeText(g, f, name, index, text, why);
  // A commit string replaces the current selection, which is why everything was selected above;
  // without that the text would be inserted into the old contents.
  QInputMethodEvent input;
  input.setCommitString(QString::fromStdString(text));
  QApplication::sendEvent(w, &input);
  return Delivered();
}

bool QtDriver::ChooseItem(Game& g, forms::Form& f, const std::string& name, int index, int item, std::string* why) {
  QWidget* w = Reach(g, f, name, index);
  if (w == nullptr) return Driver::ChooseItem(g, f, name, index, item, why);
  if (auto* l = qobject_cast<QListWidget*>(w); l && item >= 0 && item < l->count()) {
    // Item rectangles are in viewport coordinates, so the item must be scrolled into view before
    // its centre can be clicked.
    l->scrollToItem(l->item(item));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(item)).center());
    return Delivered();
  }
  if (auto* tv = qobject_cast<QTreeWidget*>(w); tv && item >= 0 && item < tv->topLevelItemCount()) {
    tv->scrollToItem(tv->topLevelItem(item));
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(tv->topLevelItem(item)).center());
    return Delivered();
  }
  return Driver::ChooseItem(g, f, name, index, item, why);
}

bool QtDriver::SetValue(Game& g, forms::Form& f, const std::string& name, int index, int value, std::string* why) {
  using K = forms::ControlKind;
  QWidget* w = Reach(g, f, name, index);
  if (w == nullptr) return Driver::SetValue(g, f, name, index, value, why);
  const forms::Control* c = f.Find(name, index);
  // Tab values count from 1 and Qt's tabs from 0: value 3 clicks the tab at index 2.
  if (auto* tb = qobject_cast<QTabBar*>(w); tb && value >= 1 && value <= tb->count()) {
    QTest::mouseClick(tb, Qt::LeftButton, {}, tb->tabRect(value - 1).center());
    return Delivered();
  }
  // A click is sent only when it would change the state: a check box at 1 asked for 2 is already
  // on, so the base Driver handles it. An option button asked for 0 goes there too, since clicking
  // one can only select it.
  if ((c->kind == K::CheckBox || c->kind == K::OptionButton) && (c->value != 0) != (value != 0) &&
      (c->kind == K::CheckBox || value != 0)) {
    QTest::mouseClick(w, Qt::LeftButton);
    return Delivered();
  }
  return Driver::SetValue(g, f, name, index, value, why);
}

// Closes through the window's own close event, and only for a form that has a control box.
bool QtDriver::CloseBox(Game& g, forms::Form& f, std::string* why) {
  FormWindow* window = ui_.WindowOf(f);
  if (!forms::Reachable(g, f) || !f.controlBox || window == nullptr) return Driver::CloseBox(g, f, why);
  window->close();
  return Delivered();
}

std::string QtDriver::Difference() { return ui_.Difference(); }

}  // namespace morvask::qt
