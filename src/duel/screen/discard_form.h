#pragma once
// The discard dialog: the player picks one card of the own hand to discard,
// for the hand limit, upkeep costs and effects. Some effects accept only
// certain cards: the waiting code's hand pick says which (pile_picks.h),
// and takes the choice. One discard per
// opening; openers that need several open it again while DiscardsRemaining
// is above 0.

#include <cstdint>

#include "duel/screen/card_picker.h"
#include "forms/form.h"

namespace morvask::duel {

class DiscardForm : public forms::Form, public CardPicker {
 public:
  explicit DiscardForm(Game& g) : Form(g, "DiscardForm") {}

  std::vector<int16_t> AcceptedEntries() override;
  int16_t ShownEntry() override;
  std::string NextButton() override { return "Command3D2"; }
  std::string ChooseControl() override { return "Command3D3"; }

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(forms::Control& control) override;

 private:
  void ShowPickedCard();
  bool checkPending_ = false;
};

}  // namespace morvask::duel
