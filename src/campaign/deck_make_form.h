#pragma once
// The opponent deck maker: builds a deck of 40 card numbers by hand, loads
// and saves it as an opponent deck file of the character data folder.

#include <array>
#include <cstdint>
#include <string>

#include "forms/form.h"

namespace morvask::campaign {

class frmDeckMake : public forms::Form {
 public:
  explicit frmDeckMake(Game& g) : Form(g, "frmDeckMake") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Refreshes the deck list and its count label.
  void showDeck();
  // Closes the gap a removal left: one pass that moves each empty position
  // up by one, so the single gap goes to the end.
  void cleanThisDeck();

  std::array<int16_t, 41> MakerDeck{};  // positions 1 to 40, 0 empty
  int16_t MakerDeckCount = 0;
  std::string DeckTitle;
  std::string DeckSecondLine;

 private:
  void AddCard();
  void RemoveCard();
  void LoadDeck();
  void SaveDeck();
};

}  // namespace morvask::campaign
