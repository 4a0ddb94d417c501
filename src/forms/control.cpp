/*
 * Turns control data into text: names and labels for messages, digits for numbers, and joined
 * pieces for captions and tooltips. The number and joining helpers build no temporary strings, so
 * a text that has not changed costs only a comparison.
 */
#include "forms/control.h"

#include <charconv>
#include <cstring>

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

// The longest 64-bit value, -9223372036854775808, takes 20 characters, so the 24-byte buffer holds
// it. No terminator is written; -42 gives a size of 3.
NumberText::NumberText(long long value) {
  size_ = static_cast<size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_);
}

void SetText(std::string& property, std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  if (property.size() == size) {
    const char* at = property.data();
    bool same = true;
    for (std::string_view piece : pieces) {
      // An empty piece may have a null data pointer, which memcmp and memcpy must not be given
      // even for zero bytes.
      if (!piece.empty() && std::memcmp(at, piece.data(), piece.size()) != 0) {
        same = false;
        break;
      }
      at += piece.size();
    }
    if (same) return;
  }
  // From here the old text is overwritten, which is why no piece may point into it.
  property.resize(size);
  char* to = property.data();
  for (std::string_view piece : pieces) {
    if (!piece.empty()) std::memcpy(to, piece.data(), piece.size());
    to += piece.size();
  }
}

}  // namespace morvask::forms
