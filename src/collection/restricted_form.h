#pragma once
// The restricted-card window: every row of the restricted list, its card's
// name and the copies a deck may hold.

#include "forms/form.h"

namespace morvask::collection {

class frmRestricted : public forms::Form {
 public:
  explicit frmRestricted(Game& g) : Form(g, "frmRestricted") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::collection
