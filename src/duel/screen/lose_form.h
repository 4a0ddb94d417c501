#pragma once
// The debug loss at a duel's end: it closes the duel window, and its OK ends the program.

#include "forms/form.h"

namespace morvask::duel {

class LoseForm : public forms::Form {
 public:
  explicit LoseForm(Game& g) : Form(g, "LoseForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
