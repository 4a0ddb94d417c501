/*
 * Holds a window's controls and finds them by name and array index. The controls live in a deque
 * and the name index points into it, so both must change together and no control may move. A form
 * that keeps its design copies its properties and controls once, then puts that copy back at later
 * loads, reusing the existing controls when their names and indexes still match.
 */
#include "forms/form.h"

#include <stdexcept>

namespace morvask::forms {

Form::Form(Game& game, std::string name) : game_(game), name_(std::move(name)) {}

// The window's design-time properties and its designed controls.
struct Form::KeptDesign {
  std::string caption;
  int width = 0;
  int height = 0;
  uint32_t backColor = 0;
  uint32_t foreColor = 0;
  Font font;
  int borderStyle = 0;
  bool controlBox = false;
  bool minButton = false;
  bool maxButton = false;
  bool showInTaskbar = false;
  bool centered = false;
  bool keyPreview = false;
  bool staysOnTop = false;
  std::string picture;
  std::string focusName;
  int focusIndex = -1;
  std::deque<Control> controls;
};

void Form::KeepDesign() {
  auto k = std::make_shared<KeptDesign>();
  k->caption = caption;
  k->width = width;
  k->height = height;
  k->backColor = backColor;
  k->foreColor = foreColor;
  k->font = font;
  k->borderStyle = borderStyle;
  k->controlBox = controlBox;
  k->minButton = minButton;
  k->maxButton = maxButton;
  k->showInTaskbar = showInTaskbar;
  k->centered = centered;
  k->keyPreview = keyPreview;
  k->staysOnTop = staysOnTop;
  k->picture = picture;
  k->focusName = focusName;
  k->focusIndex = focusIndex;
  k->controls = controls_;
  // The kept copy is const and shares nothing with the live controls, so later changes to the
  // window cannot reach it. Calling this again replaces the earlier design.
  kept_ = std::move(k);
}

void Form::RestoreDesign() {
  // KeepDesign must have run first, as kept_ is used without a null check.
  const KeptDesign& k = *kept_;
  caption = k.caption;
  width = k.width;
  height = k.height;
  backColor = k.backColor;
  foreColor = k.foreColor;
  font = k.font;
  borderStyle = k.borderStyle;
  controlBox = k.controlBox;
  minButton = k.minButton;
  maxButton = k.maxButton;
  showInTaskbar = k.showInTaskbar;
  centered = k.centered;
  keyPreview = k.keyPreview;
  staysOnTop = k.staysOnTop;
  picture = k.picture;
  focusName = k.focusName;
  focusIndex = k.focusIndex;
  // Names and indexes are compared in order because byName_ depends on them. If they all match,
  // assigning over each control keeps its address, and the pointers in byName_ stay valid.
  bool same = controls_.size() == k.controls.size();
  for (size_t i = 0; same && i < controls_.size(); ++i)
    same = controls_[i].name == k.controls[i].name && controls_[i].index == k.controls[i].index;
  if (!same) {
    // The controls were dropped or changed since: build them again from the
    // kept design.
    ClearControls();
    for (const Control& c : k.controls) {
      controls_.push_back(c);
      byName_[controls_.back().name].push_back(&controls_.back());
    }
    return;
  }
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i] = k.controls[i];
}

Control& Form::Add(ControlKind kind, std::string name, int index) {
  // A name may repeat only with a different index. The check comes before anything is added, so a
  // throw leaves the form unchanged.
  if (Find(name, index) != nullptr)
    throw std::logic_error("form " + name_ + " already has control " + name);
  Control& c = controls_.emplace_back();
  c.kind = kind;
  c.name = std::move(name);
  c.index = index;
  // Font and colours are copied from the form as it is now, so Design() must set the form's own
  // before adding controls that should share them.
  c.font = font;
  // The new control is already counted, so the first one added gets tab index 1.
  c.tabIndex = static_cast<int>(controls_.size());
  byName_[c.name].push_back(&c);
  switch (kind) {
    case ControlKind::Label:
      c.backColor = backColor;
      c.foreColor = foreColor;
      break;
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::ListView:
      c.backColor = colors::Window;
      c.foreColor = colors::WindowText;
      break;
    case ControlKind::Frame:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
      c.backColor = backColor;
      c.foreColor = foreColor;
      break;
    default:
      break;
  }
  return c;
}

// The index must match exactly: the default -1 finds only a control outside an array, not the
// first member of one.
Control* Form::Find(std::string_view name, int index) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (Control* c : it->second)
    if (c->index == index) return c;
  return nullptr;
}

const Control* Form::Find(std::string_view name, int index) const {
  return const_cast<Form*>(this)->Find(name, index);
}

Control& Form::C(std::string_view name, int index) {
  Control* c = Find(name, index);
  if (c == nullptr) {
    std::string label(name);
    if (index >= 0) label += "(" + std::to_string(index) + ")";
    throw std::logic_error("form " + name_ + " has no control " + label);
  }
  return *c;
}

void Form::SetFocus(const Control& control) {
  // Focus is kept as name and index, not as a pointer, so it outlives a rebuild of the controls;
  // Focused() gives null if no such control exists.
  focusName = control.name;
  focusIndex = control.index;
}

Control* Form::Focused() {
  if (focusName.empty()) return nullptr;
  return Find(focusName, focusIndex);
}

}  // namespace morvask::forms
