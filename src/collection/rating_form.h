#pragma once
// The battle ratings: the player's wins, losses and draws against each
// opponent met, in a fixed order; hidden opponents only once they are open.

#include <cstdint>

#include "forms/form.h"

namespace morvask::collection {

class RatingForm : public forms::Form {
 public:
  explicit RatingForm(Game& g) : Form(g, "RatingForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Whether the player has fought the character at least once.
  bool haveFought(int16_t character);
};

}  // namespace morvask::collection
