#pragma once
// The reward after a won area duel: the player browses the five reward
// cards and takes one copy of one of them into the collection. There is no
// way to leave without taking a card.

#include <array>
#include <cstdint>

#include "forms/form.h"

namespace morvask::duel {

class WinCardForm : public forms::Form {
 public:
  explicit WinCardForm(Game& g) : Form(g, "WinCardForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // The five cards offered, 1 to 5 (entry 0 unused), filled before the
  // window is shown.
  std::array<int16_t, 6> RewardCards{};

 private:
  int16_t RewardAtIndex();
  void ShowReward();
};

}  // namespace morvask::duel
