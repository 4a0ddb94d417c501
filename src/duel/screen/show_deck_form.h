#pragma once
// The deck picker: the player browses the own deck and chooses one card for
// the waiting effect; the choice is completed by the played effects'
// FinishDeckPick, which closes the picker when it accepts the card.

#include "duel/screen/card_picker.h"
#include "forms/form.h"

namespace morvask::duel {

class ShowDeckForm : public forms::Form, public CardPicker {
 public:
  explicit ShowDeckForm(Game& g) : Form(g, "ShowDeckForm") {}

  std::vector<int16_t> AcceptedEntries() override;
  int16_t ShownEntry() override;
  std::string NextButton() override { return "Command3D3"; }
  std::string ChooseControl() override { return "CloseButton"; }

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
// Whether Choose takes the player's deck entry `index` for the waiting code:
// 135 any card, 550 a monster, 736 a monster of the level EffectChoiceValue;
// the picker of any other code closes whatever it shows.
bool DeckPickAccepts(const Game& g, int16_t index);

}  // namespace morvask::duel
