#pragma once
// The credits window: a locked text of credit lines and a Close button.

#include <string>

#include "forms/form.h"

namespace morvask::campaign {

class CreditsForm : public forms::Form {
 public:
  explicit CreditsForm(Game& g) : Form(g, "CreditsForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Puts the credit lines into txtCredits.
  void CreditsList();
};

// The credit lines joined by line ends, without one after the last.
std::string CreditsText();

}  // namespace morvask::campaign
