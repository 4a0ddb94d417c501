#pragma once
// The save screen: six slot buttons, each saving the career into its slot
// after asking for a comment.

#include "forms/form.h"

namespace morvask::collection {

class SaveForm : public forms::Form {
 public:
  explicit SaveForm(Game& g) : Form(g, "SaveForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

// The six slot buttons and Cancel of the save and load screens.
void DesignSlotScreen(forms::Form& form, const char* caption, const char* panel);

}  // namespace morvask::collection
