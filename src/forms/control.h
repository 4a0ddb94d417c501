#pragma once
// A control of a game window, held as plain data: what the window shows and
// what the player can act on. The Qt backend draws it; tests read it.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace morvask::forms {

enum class ControlKind {
  Label,
  Button,
  TextBox,
  ListBox,
  ComboBox,
  OptionButton,
  CheckBox,
  Frame,
  Line,
  PictureBox,
  Image,
  ListView,
  ProgressBar,
  TabStrip,
  Timer,
  Menu,
  MediaPlayer,
};

const char* ControlKindName(ControlKind kind);

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Colours are 0xRRGGBB.
namespace colors {
inline constexpr uint32_t Black = 0x000000;
inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Red = 0xFF0000;
inline constexpr uint32_t Green = 0x00FF00;
inline constexpr uint32_t Blue = 0x0000FF;
inline constexpr uint32_t Magenta = 0xFF00FF;
inline constexpr uint32_t Yellow = 0xFFFF00;
inline constexpr uint32_t Cyan = 0x00FFFF;
inline constexpr uint32_t ButtonFace = 0xD4D0C8;
inline constexpr uint32_t WindowText = 0x000000;
inline constexpr uint32_t Window = 0xFFFFFF;
}  // namespace colors

enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
enum ScrollBars { ScrollNone = 0, ScrollHorizontal = 1, ScrollVertical = 2, ScrollBoth = 3 };

struct ListViewColumn {
  std::string text;
  int width = 1440;  // twips
  bool operator==(const ListViewColumn&) const = default;
};

struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;
  int index = -1;  // control-array index; -1 for a control that is not in an array

  // Geometry in twips; relative to the container when one is named. For a
  // line, left/top is the first point and width/height hold x2/y2.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string container;  // name of the frame or picture box holding it
  int containerIndex = -1;

  std::string caption;  // labels, buttons, frames, options, checks, menus; "&" marks a mnemonic
  std::string text;     // text boxes and combos
  std::vector<std::string> items;  // list and combo items
  std::vector<int32_t> itemData;
  int listIndex = -1;  // selected item, -1 none
  std::vector<bool> selected;  // multi-select lists

  bool visible = true;
  bool enabled = true;
  uint32_t foreColor = colors::WindowText;
  uint32_t backColor = colors::ButtonFace;
  bool transparent = false;  // a label without its own background
  Font font;
  int borderStyle = 0;  // 0 none, 1 fixed single
  int alignment = AlignLeft;
  std::string toolTip;
  std::string picture;  // path of the picture shown, empty none
  bool stretch = false;  // images stretch their picture to the control

  int value = 0;  // check box / option button state, progress value
  int min = 0;
  int max = 100;

  bool multiLine = false;
  bool locked = false;
  int scrollBars = ScrollNone;
  int maxLength = 0;
  bool multiSelect = false;
  bool sorted = false;

  int interval = 0;  // timers, in milliseconds

  std::vector<ListViewColumn> columns;  // list views in report view
  std::vector<std::vector<std::string>> rows;

  std::vector<std::string> tabs;  // tab strips; value is the selected tab (1-based)

  // Menus: the parent menu's name (empty for a top-level menu) and shortcut
  // such as "Ctrl+Shift+F9".
  std::string parentMenu;
  std::string shortcut;
  bool checked = false;

  // A window opened over this one (the card viewer over the duel) leaves the
  // control in sight where the screen has room, as it does the buttons.
  bool keepInSight = false;

  bool isDefault = false;  // the button Enter presses
  bool isCancel = false;   // the button Escape presses
  int tabIndex = 0;

  bool operator==(const Control&) const = default;

  // A shown label of the control for messages: "Name" or "Name(2)".
  std::string Label() const;
};

// A number's decimal digits as std::to_string writes them, kept in place
// rather than in a new string.
class NumberText {
 public:
  explicit NumberText(long long value);
  operator std::string_view() const { return {digits_, size_}; }

 private:
  char digits_[24];
  size_t size_ = 0;
};

// Sets a text property (a caption, text or tooltip) to the pieces joined. A
// property that reads so already is left alone, another rewritten in its own
// storage: the board sets the same texts on every refresh. No piece may lie
// in the property itself.
void SetText(std::string& property, std::initializer_list<std::string_view> pieces);

}  // namespace morvask::forms
