#pragma once
// The debug win at a duel's end: its OK ends the program.

#include "forms/form.h"

namespace morvask::duel {

class WinForm : public forms::Form {
 public:
  explicit WinForm(Game& g) : Form(g, "WinForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
