#include "forms/form.h"

#include <stdexcept>

namespace morvask::forms {

Form::Form(Game& game, std::string name) : game_(game), name_(std::move(name)) {}

Control& Form::Add(ControlKind kind, std::string name, int index) {
  if (Find(name, index) != nullptr)
    throw std::logic_error("form " + name_ + " already has control " + name);
  Control& c = controls_.emplace_back();
  c.kind = kind;
  c.name = std::move(name);
  c.index = index;
  c.font = font;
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
  focusName = control.name;
  focusIndex = control.index;
}

Control* Form::Focused() {
  if (focusName.empty()) return nullptr;
  return Find(focusName, focusIndex);
}

}  // namespace morvask::forms
