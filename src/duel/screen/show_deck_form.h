#pragma once
// The deck picker: the player browses the own deck and chooses one card for
// the waiting effect; the choice is completed by the played effects'
// FinishDeckPick, which closes the picker when it accepts the card.

#include "forms/form.h"

namespace morvask::duel {

class ShowDeckForm : public forms::Form {
 public:
  explicit ShowDeckForm(Game& g) : Form(g, "ShowDeckForm") {}

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(forms::Control& control) override;

 private:
  void ShowName();
  void ShowPicture();
  void Close();
  bool checkPending_ = false;
};

// Whether the deck holds a card the waiting deck pick would accept.
bool DeckHoldsPickableCard(const Game& g);

}  // namespace morvask::duel
