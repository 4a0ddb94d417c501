#pragma once
// The scenario runner's Qt run: the player's actions are delivered as real
// mouse, key and input events to the widgets drawn for the forms, and after
// every line the widgets are compared with their forms.

#include <string>

#include "script/runner.h"

class QWidget;

namespace morvask::qt {

class QtUi;

class QtDriver : public script::Driver {
 public:
  explicit QtDriver(QtUi& ui) : ui_(ui) {}

  bool Click(Game& g, forms::Form& f, const std::string& name, int index, std::string* why) override;
  bool DblClick(Game& g, forms::Form& f, const std::string& name, int index, std::string* why) override;
  bool MouseDown(Game& g, forms::Form& f, const std::string& name, int index, int button, int shift,
                 std::string* why) override;
  bool KeyDown(Game& g, forms::Form& f, int keyCode, int shift, std::string* why) override;
  bool TypeText(Game& g, forms::Form& f, const std::string& name, int index, const std::string& text,
                std::string* why) override;
  bool ChooseItem(Game& g, forms::Form& f, const std::string& name, int index, int item, std::string* why) override;
  bool SetValue(Game& g, forms::Form& f, const std::string& name, int index, int value, std::string* why) override;
  bool CloseBox(Game& g, forms::Form& f, std::string* why) override;
  std::string Difference() override;

 private:
  // The widget of a control the player can act on now, or null (the forms
  // layer then answers, with its reason when it refuses).
  QWidget* Reach(Game& g, forms::Form& f, const std::string& name, int index);
  // Hands on what the events kept (a failure, the end of the program).
  bool Delivered();

  QtUi& ui_;
};

// The Qt key and whether it is on the keypad for a game key code; 0 when the
// game's code has no key.
int QtKeyOf(int keyCode, bool* keypad);

}  // namespace morvask::qt
