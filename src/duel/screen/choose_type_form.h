#pragma once
// The type chooser: one Main-Type (EffectChoice 1) or one Sub-Type
// (EffectChoice 2) from a list; the answer goes back in EffectChoice. It has
// no close box, so it returns only with a choice.

#include "forms/form.h"

namespace morvask::duel {

class frmChooseType : public forms::Form {
 public:
  explicit frmChooseType(Game& g) : Form(g, "frmChooseType") {}

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
