#pragma once
// The about box: four notice paragraphs and a Close button.

#include "forms/form.h"

namespace morvask::campaign {

class AboutForm : public forms::Form {
 public:
  explicit AboutForm(Game& g) : Form(g, "AboutForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::campaign
