#pragma once
// The load screen: six slot buttons, the empty ones disabled; a click loads
// that slot's career and goes to the map.

#include "forms/form.h"

namespace morvask::collection {

class LoadForm : public forms::Form {
 public:
  explicit LoadForm(Game& g) : Form(g, "LoadForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::collection
