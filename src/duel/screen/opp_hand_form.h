#pragma once
// The opponent's hand, card by card, for the effects that let the player
// choose one of its cards or look at them; the waiting code's pick
// (pile_picks.h) takes the choice.

#include "forms/form.h"

namespace morvask::duel {

class OppHandForm : public forms::Form {
 public:
  explicit OppHandForm(Game& g) : Form(g, "OppHandForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

 private:
  void ShowPickedCard();
};

}  // namespace morvask::duel
