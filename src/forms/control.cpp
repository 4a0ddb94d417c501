#include "forms/control.h"

namespace morvask::forms {

const char* ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::TextBox: return "text box";
    case ControlKind::ListBox: return "list box";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::OptionButton: return "option button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::Frame: return "frame";
    case ControlKind::Line: return "line";
    case ControlKind::PictureBox: return "picture box";
    case ControlKind::Image: return "image";
    case ControlKind::ListView: return "list view";
    case ControlKind::ProgressBar: return "progress bar";
    case ControlKind::TabStrip: return "tab strip";
    case ControlKind::Timer: return "timer";
    case ControlKind::Menu: return "menu";
    case ControlKind::MediaPlayer: return "media player";
  }
  return "control";
}

std::string Control::Label() const {
  if (index < 0) return name;
  return name + "(" + std::to_string(index) + ")";
}

}  // namespace morvask::forms
