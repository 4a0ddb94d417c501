#pragma once
// Who goes first: rock-paper-scissors against the computer until one side
// wins; the winner begins the duel, and OK opens the duel window.

#include <cstdint>

#include "forms/form.h"

namespace morvask::duel {

class RPSForm : public forms::Form {
 public:
  explicit RPSForm(Game& g) : Form(g, "RPSForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Plays one throw with the player's sign (1 rock, 2 paper, 3 scissors):
  // the computer throws at random, the result is shown, and a decisive throw
  // sets StartingPlayer and enables OK; a tie lets the player throw again.
  void CalculateRPS(int16_t& choice);

  // The sign the player chose last, 0 before the first choice.
  int16_t PlayerRpsChoice = 0;
};

// The outcome of one throw: 1 the player wins, 2 the computer wins, 0 a tie.
int RpsOutcome(int16_t playerSign, int16_t computerSign);

}  // namespace morvask::duel
