/*
 * Takes forms through load, show, hide and unload, and turns player input into calls of their
 * event handlers. Code that runs handlers does so inside an EventScope, which counts the nesting
 * in the shared Windows state; when the outermost scope closes normally, deferred calls run and
 * the backend syncs. Player input must first pass Reachable, and input on a named control also
 * Usable; then the control's state changes and the handler is called, so the handler sees the new
 * state. The visible forms stand in shown_ from bottom to top, and forms in a modal run in modal_.
 */
#include "forms/windows.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/files.h"
#include "game/game.h"

namespace morvask::forms {

namespace {

void RemoveShown(std::vector<Form*>& shown, Form* form) {
  shown.erase(std::remove(shown.begin(), shown.end(), form), shown.end());
}

// The window that becomes active when the active one goes away: the topmost
// shown window, or the topmost modal window when one is open.
Form* NextActive(const Windows& w) {
  // A modal form that is hidden while its RunModal has yet to return is passed over, and the shown
  // windows decide.
  if (Form* modal = w.TopModal(); modal != nullptr && modal->visible) return modal;
  const auto& shown = w.ShownOrder();
  return shown.empty() ? nullptr : shown.back();
}

// Tests the control's own flags and not those of its containers; TabOrder walks the containers
// itself. `why` may be null.
bool Usable(const Control& c, std::string* why) {
  if (!c.visible) {
    if (why) *why = c.Label() + " is not visible";
    return false;
  }
  if (!c.enabled) {
    if (why) *why = c.Label() + " is disabled";
    return false;
  }
  return true;
}

}  // namespace

Form* Windows::Find(std::string_view name) {
  // A hit here saves the map lookup. The slots hold plain pointers to forms the map owns, so a
  // form taken out of the map must leave them too.
  for (Form* found : lastFound_)
    if (found != nullptr && found->Name() == name) return found;
  auto it = forms_.find(name);
  if (it == forms_.end()) return nullptr;
  lastFound_[1] = lastFound_[0];
  lastFound_[0] = it->second.get();
  return lastFound_[0];
}

std::vector<Form*> Windows::All() {
  std::vector<Form*> all;
  for (auto& [name, form] : forms_) all.push_back(form.get());
  return all;
}

void Windows::RunDeferred(Game& game) {
  // Deferred calls may defer more; run until none is left.
  while (!deferred_.empty() && !ended_) {
    // The batch is moved out first, because a call may Defer again and so push onto deferred_
    // while this loop walks its calls.
    auto calls = std::move(deferred_);
    deferred_.clear();
    for (auto& call : calls) {
      // Run from depth 0, this scope is itself an outermost one: when it closes, whatever the call
      // deferred runs at once. If A and B are queued and A defers X, the order is A, X, B.
      EventScope scope(game);
      call();
      if (ended_) break;
    }
  }
}

EventScope::EventScope(Game& game) : game_(game) { ++game_.windows.depth_; }

EventScope::~EventScope() {
  Windows& w = game_.windows;
  // While an exception unwinds, neither the deferred calls nor the sync run, since they would call
  // into the game in the middle of it.
  if (--w.depth_ == 0 && !w.ended_ && std::uncaught_exceptions() == 0) {
    w.RunDeferred(game_);
    game_.ui.Sync();
  } else if (!w.modalDepths_.empty() && w.depth_ == w.modalDepths_.back() && !w.ended_ &&
             std::uncaught_exceptions() == 0) {
    // Back at the depth where the innermost modal run began, a handler inside that run has just
    // ended. The screen is synced, but deferred calls go on waiting for depth 0.
    game_.ui.Sync();
  }
  // Controls of unloaded forms live until here, because handlers further up the stack may still
  // hold references to them. This happens during unwinding too.
  if (w.depth_ == 0) w.retired_.clear();
}

void SetActive(Game& game, Form* form) {
  Windows& w = game.windows;
  if (w.active_ == form) return;
  Form* previous = w.active_;
  // Set before the handlers run, so that a handler which activates another form works from the new
  // state.
  w.active_ = form;
  EventScope scope(game);
  if (previous != nullptr && previous->loaded) previous->OnDeactivate();
  // OnDeactivate may have activated yet another form; this one then gets no OnActivate.
  if (form != nullptr && form->loaded && w.active_ == form) form->OnActivate();
}

void Load(Game& game, Form& form) {
  if (form.loaded) return;
  EventScope scope(game);
  if (form.keepsDesign && form.HasKeptDesign()) {
    form.RestoreDesign();
  } else {
    form.ClearControls();
    form.Design();
    // The design is kept before OnLoad runs, so a later restore brings back the plain design
    // without the changes OnLoad made.
    if (form.keepsDesign) form.KeepDesign();
  }
  // Set before OnLoad, so that a handler which shows or loads its own form does not load it a
  // second time.
  form.loaded = true;
  form.OnLoad();
}

// A modeless show returns once the form is active; a modal one returns when the modal run is over,
// with the form hidden or unloaded.
void Show(Game& game, Form& form, bool modal) {
  Windows& w = game.windows;
  if (w.ended_) return;
  EventScope scope(game);
  Load(game, form);
  if (!form.loaded) return;  // the load itself unloaded it again
  if (modal && form.visible) {
    // A shown window cannot become modal; bring it to the top instead.
    modal = false;
  }
  if (!form.visible) {
    form.visible = true;
    // A window opens with the focus where the player expects it, unless its
    // load put it somewhere: on its default button, else on the first
    // control in reading order.
    if (const Control* focused = form.Focused(); focused == nullptr || !Usable(*focused, nullptr)) {
      const std::vector<Control*> order = TabOrder(form);
      // The default button counts only if TabOrder lists it, so a hidden or disabled one is passed
      // over. With an empty order the focus stays as it was.
      auto start = std::find_if(order.begin(), order.end(), [](const Control* c) { return c->isDefault; });
      if (start == order.end()) start = order.begin();
      if (start != order.end()) form.SetFocus(**start);
    }
    RemoveShown(w.shown_, &form);
    w.shown_.push_back(&form);
    game.ui.FormShown(form, modal);
  } else {
    // Moving an already shown form to the back of the list raises it to the top. The backend gets
    // no FormShown for this.
    RemoveShown(w.shown_, &form);
    w.shown_.push_back(&form);
  }
  if (!modal) {
    SetActive(game, &form);
    return;
  }
  form.modal = true;
  w.modal_.push_back(&form);
  SetActive(game, &form);
  // Taken after SetActive has closed its own scope. For a Show called from outside any handler the
  // depth is 1: a handler in the modal run raises it to 2, and its return to 1 is what ~EventScope
  // matches.
  w.modalDepths_.push_back(w.depth_);
  try {
    game.ui.RunModal(form);
  } catch (...) {
    // An exception, such as the ProgramEnded thrown by EndProgram, must leave the modal records as
    // they were before the run. No other window is activated on this path.
    w.modalDepths_.pop_back();
    w.modal_.erase(std::remove(w.modal_.begin(), w.modal_.end(), &form), w.modal_.end());
    form.modal = false;
    throw;
  }
  w.modalDepths_.pop_back();
  w.modal_.erase(std::remove(w.modal_.begin(), w.modal_.end(), &form), w.modal_.end());
  form.modal = false;
  // The window that was under the modal one becomes active again.
  if (w.active_ == &form || w.active_ == nullptr || !w.active_->visible) SetActive(game, NextActive(w));
}

// The form stays loaded and keeps its controls, so a later Show does not run OnLoad again.
void Hide(Game& game, Form& form) {
  Windows& w = game.windows;
  if (!form.loaded || !form.visible) return;
  EventScope scope(game);
  form.visible = false;
  RemoveShown(w.shown_, &form);
  game.ui.FormHidden(form);
  if (w.active_ == &form) {
    // A modal window hands activation back once its modal run returns.
    if (form.modal) {
      // Show is still waiting in RunModal for this form; finding active_ empty afterwards, it
      // activates the next window itself. SetActive is bypassed here, hence the direct
      // OnDeactivate.
      w.active_ = nullptr;
      form.OnDeactivate();
    } else {
      SetActive(game, NextActive(w));
    }
  }
}

bool Unload(Game& game, Form& form, bool fromCode) {
  Windows& w = game.windows;
  if (!form.loaded) return true;
  EventScope scope(game);
  // A true result from OnQueryUnload is a refusal: the form stays loaded and the caller gets
  // false. `fromCode` tells the handler whether the game or the close box asked.
  if (form.OnQueryUnload(fromCode)) return false;
  form.OnUnload();
  if (!form.loaded) return true;  // the handler unloaded it itself
  // Read after OnUnload, because that handler may have activated another window.
  bool was_active = (w.active_ == &form);
  if (form.visible) {
    form.visible = false;
    RemoveShown(w.shown_, &form);
    game.ui.FormHidden(form);
  }
  form.loaded = false;
  // A form that keeps its design keeps its controls too (its next load copies
  // the design back over them in place).
  if (!form.keepsDesign) w.retired_.push_back(form.TakeControls());
  // With the old focus forgotten, the next Show picks the starting control afresh.
  form.focusName.clear();
  form.focusIndex = -1;
  game.ui.FormUnloaded(form);
  if (was_active) {
    // Emptied before SetActive, so the unloaded form gets no OnDeactivate. For a modal form, Show
    // picks the next window once RunModal returns.
    w.active_ = nullptr;
    if (!form.modal) SetActive(game, NextActive(w));
  }
  return true;
}

void Defer(Game& game, std::function<void()> call) {
  Windows& w = game.windows;
  if (w.ended_) return;
  // Outside any handler there is nothing to wait for, so the call runs now, in a scope of its own.
  // Otherwise it is queued until the outermost handler has returned.
  if (w.depth_ == 0) {
    EventScope scope(game);
    call();
    return;
  }
  w.deferred_.push_back(std::move(call));
}

void EndProgram(Game& game) {
  // Set first, so that the scopes closing while ProgramEnded unwinds run no deferred calls and no
  // sync. This function does not return to its caller.
  game.windows.ended_ = true;
  game.windows.deferred_.clear();
  game.ui.EndProgram();
  throw ProgramEnded();
}

void PopupMenu(Game& game, Form& form, const std::string& menuName) {
  if (!form.loaded) return;
  EventScope scope(game);
  std::string chosen = game.ui.PopupMenu(form, menuName);
  if (chosen.empty()) return;
  Control* item = form.Find(chosen);
  // The item is looked up after the menu has closed. A choice that names no control of the form,
  // or a disabled one, is dropped without a message.
  if (item != nullptr && item->enabled) form.OnClick(*item);
}

void PlayMusic(Game& game, Form& form, const std::string& player, const std::string& file) {
  if (!form.loaded) return;
  // The control keeps the name as the game gave it, while the backend gets the resolved path. A
  // player without a control of that name is still passed on.
  if (Control* c = form.Find(player)) c->text = file;
  game.ui.PlayMusic(form, player, game.Resolve(file));
}

void StopMusic(Game& game, Form& form, const std::string& player) {
  if (!form.loaded) return;
  game.ui.StopMusic(form, player);
}

void OpenDocument(Game& game, const std::string& file) {
  std::filesystem::path path = game.Resolve(file);
  std::optional<std::string> text = base::ReadRegularFile(path, base::DocumentMaxBytes, base::FinalLink::Follow);
  // An empty path has no file name to show, so the name the game gave stands in.
  const std::string shownName = path.empty() ? file : path.filename().string();
  if (!text) {
    game.ui.MsgBox("The file " + shownName + " could not be read.", Exclamation, "Can't");
    return;
  }
  game.ui.OpenTextViewer(shownName, *text);
}

int ListRowAfterKey(const Control& c, int keyCode) {
  const bool listView = c.kind == ControlKind::ListView;
  // -1 tells KeyDown that the key moves nothing. Multi-select lists are left out, as are controls
  // that are not lists.
  if ((c.kind != ControlKind::ListBox && !listView) || c.multiSelect) return -1;
  const int count = static_cast<int>(listView ? c.rows.size() : c.items.size());
  if (count == 0) return -1;
  // A page is the rows the list shows at once: a row of the default font is
  // 195 twips high, and a list view's header takes one row.
  const int rowHeight = std::max(1, static_cast<int>(195 * c.font.size / 8.25 + 0.5));
  // At font size 8.25 a row is 195 high, so a height of 1950 gives a page of 10 rows, or 9 in a
  // list view. At size 12 a row is 284 and the page 6.
  const int page = std::max(1, c.height / rowHeight - (listView ? 1 : 0));
  const int now = c.listIndex;
  int row = -1;
  switch (keyCode) {
    case keys::Up: row = now < 0 ? 0 : now - 1; break;
    case keys::Down: row = now < 0 ? 0 : now + 1; break;
    case keys::Home: row = 0; break;
    case keys::End: row = count - 1; break;
    // Moving by one row less than a page keeps one row in common: with a page of 10, row 20 goes
    // to 11. Without a selection the first row is taken.
    case keys::PageUp: row = now < 0 ? 0 : now - (page - 1); break;
    case keys::PageDown: row = now < 0 ? 0 : now + (page - 1); break;
    default: {
      // A letter or digit goes to the next row that begins with it, round
      // from the end to the start.
      const bool letter = keyCode >= keys::KeyA && keyCode <= keys::KeyA + 25;
      const bool digit = keyCode >= keys::Key0 && keyCode <= keys::Key0 + 9;
      if (!letter && !digit) return -1;
      const char wanted = letter ? static_cast<char>('a' + (keyCode - keys::KeyA)) : static_cast<char>(keyCode);
      for (int step = 1; step <= count; ++step) {
        // The current row is tried last. With 5 rows and row 3 selected, the steps visit 4, 0, 1,
        // 2 and 3; with nothing selected they start at 0.
        const int at = ((now < 0 ? -1 : now) + step) % count;
        const std::string& text = listView ? (c.rows[at].empty() ? std::string() : c.rows[at][0]) : c.items[at];
        if (!text.empty() && std::tolower(static_cast<unsigned char>(text[0])) == wanted) return at;
      }
      return -1;
    }
  }
  // Up on the first row and Down on the last stay where they are, which KeyDown takes as no move
  // and sends no click.
  return std::clamp(row, 0, count - 1);
}

std::vector<Control*> TabOrder(Form& form) {
  struct Place {
    Control* control;
    int left, top, height;
  };
  std::vector<Place> places;
  for (Control& c : form.Controls()) {
    using K = ControlKind;
    if (c.kind != K::Button && c.kind != K::TextBox && c.kind != K::ListBox && c.kind != K::ComboBox &&
        c.kind != K::OptionButton && c.kind != K::CheckBox && c.kind != K::ListView && c.kind != K::TabStrip)
      continue;
    if (!Usable(c, nullptr)) continue;
    // Placed on the window through its containers, each of them shown.
    int left = c.left, top = c.top;
    bool shown = true;
    for (const Control* in = &c; shown && !in->container.empty();) {
      in = form.Find(in->container, in->containerIndex);
      // A container the form does not have ends the walk, and the control keeps the position added
      // up so far. A hidden container drops the control altogether.
      if (in == nullptr) break;
      shown = in->visible;
      left += in->left;
      top += in->top;
    }
    if (shown) places.push_back({&c, left, top, c.height});
  }
  // The stable sort leaves controls with equal tops in the form's own order, which then also
  // settles ties in the sort by left.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.top < b.top; });
  // Rows: a control whose top lies above the middle of a row's first
  // control stands in that row; each row is read left to right.
  std::vector<Control*> order;
  for (size_t first = 0; first < places.size();) {
    // If the first control has top 100 and height 300, tops below 250 join its row and one at 250
    // starts the next. The minimum of 1 lets controls of no height share a row when their tops are
    // equal.
    size_t end = first + 1;
    while (end < places.size() && places[end].top < places[first].top + std::max(1, places[first].height / 2)) ++end;
    std::stable_sort(places.begin() + first, places.begin() + end,
                     [](const Place& a, const Place& b) { return a.left < b.left; });
    for (size_t i = first; i < end; ++i) order.push_back(places[i].control);
    first = end;
  }
  return order;
}

Control* PaintTarget(Form& form, std::string_view name, int index) {
  // A form that keeps its design still has its controls after unloading, so the lookup alone would
  // not tell that it is gone. Hidden and disabled controls are returned too.
  if (!form.loaded) return nullptr;
  return form.Find(name, index);
}

bool Reachable(Game& game, const Form& form, std::string* why) {
  Windows& w = game.windows;
  if (w.ended_) {
    if (why) *why = "the program has ended";
    return false;
  }
  if (!form.loaded || !form.visible) {
    if (why) *why = form.Name() + " is not shown";
    return false;
  }
  Form* top = w.TopModal();
  // A form under the top modal window is refused even if it is modal itself.
  if (top != nullptr && top != &form) {
    if (why) *why = form.Name() + " is behind the modal window " + top->Name();
    return false;
  }
  return true;
}

namespace {

// The common gate for input on a named control: null means refused, with the reason in `why` when
// it is given. A negative index is left out of the message.
Control* Target(Game& game, Form& form, const std::string& name, int index, std::string* why) {
  if (!Reachable(game, form, why)) return nullptr;
  Control* c = form.Find(name, index);
  if (c == nullptr) {
    if (why) *why = form.Name() + " has no control " + name + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
    return nullptr;
  }
  if (!Usable(*c, why)) return nullptr;
  return c;
}

// Menu items count as usable when they are enabled; a hidden menu still
// answers its shortcut key.
bool ShortcutMatches(const Control& c, int keyCode, int shift) {
  if (c.kind != ControlKind::Menu || c.shortcut.empty() || !c.enabled) return false;
  std::string want;
  // The modifiers are joined in this fixed order and compared as text, so a shortcut must be
  // written the same way: F1 + 4 with Ctrl and Shift held gives "Ctrl+Shift+F5".
  if (shift & CtrlKey) want += "Ctrl+";
  if (shift & ShiftKey) want += "Shift+";
  if (shift & AltKey) want += "Alt+";
  if (keyCode >= keys::F1 && keyCode <= keys::F1 + 11) {
    want += "F" + std::to_string(keyCode - keys::F1 + 1);
  } else if ((keyCode >= keys::KeyA && keyCode <= keys::KeyA + 25) ||
             (keyCode >= keys::Key0 && keyCode <= keys::Key0 + 9)) {
    want += static_cast<char>(keyCode);
  } else {
    return false;
  }
  return c.shortcut == want;
}

}  // namespace

bool Click(Game& game, Form& form, const std::string& name, int index, std::string* why) {
  Control* c = Target(game, form, name, index, why);
  if (c == nullptr) return false;
  EventScope scope(game);
  if (c->kind == ControlKind::Button || c->kind == ControlKind::TextBox || c->kind == ControlKind::ListBox ||
      c->kind == ControlKind::ComboBox || c->kind == ControlKind::OptionButton || c->kind == ControlKind::CheckBox)
    form.SetFocus(*c);
  if (c->kind == ControlKind::OptionButton) {
    // A group is the option buttons with the same container name and index. The whole group is
    // cleared, the clicked button with it, before that one is set.
    for (Control& other : form.Controls())
      if (other.kind == ControlKind::OptionButton && other.container == c->container &&
          other.containerIndex == c->containerIndex)
        other.value = 0;
    c->value = 1;
  } else if (c->kind == ControlKind::CheckBox) {
    c->value = c->value ? 0 : 1;
  }
  form.OnClick(*c);
  return true;
}

bool DblClick(Game& game, Form& form, const std::string& name, int index, std::string* why) {
  Control* c = Target(game, form, name, index, why);
  if (c == nullptr) return false;
  EventScope scope(game);
  // Focus, value and OnClick are not touched; they belong to Click.
  form.OnDblClick(*c);
  return true;
}

bool MouseDown(Game& game, Form& form, const std::string& name, int index, int button, int shift, std::string* why) {
  Control* c = Target(game, form, name, index, why);
  if (c == nullptr) return false;
  EventScope scope(game);
  form.OnMouseDown(*c, button, shift);
  return true;
}

// True means the form could take the key, not that something acted on it.
bool KeyDown(Game& game, Form& form, int keyCode, int shift, std::string* why) {
  if (!Reachable(game, form, why)) return false;
  EventScope scope(game);
  // Shortcuts come before any other use of the key. Returning straight after the click also ends
  // the walk over controls the handler may have changed.
  for (Control& c : form.Controls()) {
    if (ShortcutMatches(c, keyCode, shift)) {
      form.OnClick(c);
      return true;
    }
  }
  // Enter presses the focused button or else the window's default button,
  // Escape its cancel button, Space the focused button; the key goes no
  // further.
  if (shift == 0 && (keyCode == keys::Return || keyCode == keys::Escape || keyCode == keys::Space)) {
    Control* press = nullptr;
    if (Control* focused = form.Focused(); keyCode != keys::Escape && focused != nullptr &&
                                           focused->kind == ControlKind::Button && Usable(*focused, nullptr))
      press = focused;
    for (Control& c : form.Controls()) {
      if (press != nullptr || keyCode == keys::Space) break;
      if (c.kind == ControlKind::Button && Usable(c, nullptr) && (keyCode == keys::Return ? c.isDefault : c.isCancel))
        press = &c;
    }
    // When no button fits, the key goes on to the OnKeyDown handlers below. A press here does not
    // move the focus.
    if (press != nullptr) {
      form.OnClick(*press);
      return true;
    }
  }
  // Tab moves the focus and is no key press for the window or its controls.
  if (keyCode == keys::Tab && (shift & (CtrlKey | AltKey)) == 0) {
    const std::vector<Control*> order = TabOrder(form);
    if (order.empty()) return true;
    const Control* focused = form.Focused();
    auto at = std::find(order.begin(), order.end(), focused);
    const bool back = (shift & ShiftKey) != 0;
    size_t next = 0;
    // A focus outside the order enters at the first control, or at the last with Shift. Otherwise
    // it wraps: among 4 controls, Shift+Tab on the first gives (0 + 3) % 4 = 3.
    if (at == order.end()) next = back ? order.size() - 1 : 0;
    else next = (static_cast<size_t>(at - order.begin()) + (back ? order.size() - 1 : 1)) % order.size();
    form.SetFocus(*order[next]);
    return true;
  }
  Control* focused = form.Focused();
  // The null control marks the form's own turn at the key, which comes before the focused
  // control's.
  if (form.keyPreview || focused == nullptr) form.OnKeyDown(nullptr, keyCode, shift);
  if (!form.loaded) return true;
  // Read again, because the form's handler may have moved the focus or removed the control.
  focused = form.Focused();
  if (focused == nullptr) return true;
  form.OnKeyDown(focused, keyCode, shift);
  // A list moves its selection on, as a click on the row would: the row is
  // selected and the list's Click follows.
  if (!form.loaded || (focused = form.Focused()) == nullptr || (shift & (CtrlKey | AltKey)) != 0) return true;
  // The handler may also have hidden or disabled the list, so both are checked once more before
  // the selection moves.
  if (const int row = ListRowAfterKey(*focused, keyCode); row >= 0 && row != focused->listIndex && focused->visible &&
                                                           focused->enabled) {
    focused->listIndex = row;
    form.OnClick(*focused);
  }
  return true;
}

bool TypeText(Game& game, Form& form, const std::string& name, int index, const std::string& text, std::string* why) {
  Control* c = Target(game, form, name, index, why);
  if (c == nullptr) return false;
  // Checked before the focus moves, so a refused text leaves the form as it was.
  if (c->locked) {
    if (why) *why = c->Label() + " is locked";
    return false;
  }
  EventScope scope(game);
  form.SetFocus(*c);
  // The text replaces what was there and OnChange follows once for the whole of it. A maxLength of
  // 0 sets no limit.
  c->text = c->maxLength > 0 ? base::HeadWithin(text, static_cast<size_t>(c->maxLength)) : text;
  form.OnChange(*c);
  return true;
}

bool ChooseItem(Game& game, Form& form, const std::string& name, int index, int item, std::string* why) {
  Control* c = Target(game, form, name, index, why);
  if (c == nullptr) return false;
  int count = c->kind == ControlKind::ListView ? static_cast<int>(c->rows.size()) : static_cast<int>(c->items.size());
  if (item < 0 || item >= count) {
    if (why) *why = c->Label() + " has no item " + std::to_string(item);
    return false;
  }
  EventScope scope(game);
  form.SetFocus(*c);
  c->listIndex = item;
  if (c->kind == ControlKind::ComboBox) c->text = c->items[item];
  if (c->multiSelect) {
    // `selected` may be shorter than the list, so it is filled up with false first. Choosing item
    // 2 twice selects it and then clears it again.
    c->selected.resize(c->items.size(), false);
    c->selected[item] = !c->selected[item];
  }
  form.OnClick(*c);
  return true;
}

bool SetValue(Game& game, Form& form, const std::string& name, int index, int value, std::string* why) {
  Control* c = Target(game, form, name, index, why);
  if (c == nullptr) return false;
  EventScope scope(game);
  if (c->kind == ControlKind::TabStrip) {
    c->value = value;
    form.OnClick(*c);
    return true;
  }
  // Setting an option button to 0 leaves the rest of its group alone, so a group can end up with
  // none set.
  if (c->kind == ControlKind::OptionButton && value) {
    for (Control& other : form.Controls())
      if (other.kind == ControlKind::OptionButton && other.container == c->container &&
          other.containerIndex == c->containerIndex)
        other.value = 0;
  }
  c->value = value;
  form.OnClick(*c);
  return true;
}

bool TimerTick(Game& game, Form& form, const std::string& name, int index) {
  // Reachable is not asked: timers of a loaded form tick while it is hidden or behind a modal
  // window.
  if (game.windows.Ended() || !form.loaded) return false;
  Control* c = form.Find(name, index);
  if (c == nullptr || c->kind != ControlKind::Timer || !c->enabled || c->interval <= 0) return false;
  EventScope scope(game);
  form.OnTimer(*c);
  return true;
}

bool CloseBox(Game& game, Form& form, std::string* why) {
  if (!Reachable(game, form, why)) return false;
  if (!form.controlBox) {
    if (why) *why = form.Name() + " has no close box";
    return false;
  }
  EventScope scope(game);
  // The result is dropped: true says the close box was pressed, even if OnQueryUnload kept the
  // form open.
  Unload(game, form, false);
  return true;
}

bool UserActivate(Game& game, Form& form) {
  if (!Reachable(game, form)) return false;
  // Changes which form is active but not its place in shown_, which Show decides.
  SetActive(game, &form);
  return true;
}

}  // namespace morvask::forms
