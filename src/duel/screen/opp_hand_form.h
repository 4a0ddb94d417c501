#pragma once
// The opponent's hand, card by card, for the effects that let the player
// choose one of its cards: 90 the opponent discards it, 174 it is shuffled
// into the opponent's deck, 695 the player only looks.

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
  void Close();
};

}  // namespace morvask::duel
