#pragma once
// The card viewer: one card in full (name, kind, types, level, attack and
// defence, the big picture, the rule text and where the card comes from),
// read from the card record or, for a card on the field, from its zone
// record. It fills itself once, when it loads, from the duel's DisplayCard
// and the targeting state's DisplaySide and DisplaySlot.

#include "forms/form.h"

namespace morvask::duel {

class DisplayForm : public forms::Form {
 public:
  // Shown for nearly every card looked at: designed once, filled at each load.
  explicit DisplayForm(Game& g) : Form(g, "DisplayForm") { keepsDesign = true; }

  void Design() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
