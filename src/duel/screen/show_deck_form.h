#pragma once
// The deck picker: the player browses the own deck and chooses one card for
// the waiting effect; the waiting code's deck pick (pile_picks.h) takes the
// choice and closes the picker when it accepts the card.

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
  bool checkPending_ = false;
};

}  // namespace morvask::duel
