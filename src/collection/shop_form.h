#pragma once
// The card shop: packs, single cards, special offers and the sale of spare
// cards. Spending 5000 Duel Points or more in one visit earns unlock flag 12.

#include <array>
#include <cstdint>

#include "forms/form.h"

namespace morvask::collection {

inline constexpr int SinglesListSize = 15;
inline constexpr int SpecialOfferSize = 5;

class ShopForm : public forms::Form {
 public:
  explicit ShopForm(Game& g) : Form(g, "ShopForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Fills SinglesList with the shop's single cards.
  void GetSinglesList(int16_t& whichShop);
  // Fills SpecialOffer with the offer of the present win count, and its name
  // into the game's ResultText.
  void GetSpecialsList(int16_t& whichShop);

  // The single cards, positions 1 to 15, and the special offer, 1 to 5.
  std::array<int16_t, SinglesListSize + 1> SinglesList{};
  std::array<int16_t, SpecialOfferSize + 1> SpecialOffer{};
};

// Raises ShopSpent by a purchase's price, stopping at 32767.
void AddShopSpent(Game& g, int64_t price);

// How many singles can be browsed at the player's win count, 1 to 15.
int16_t SinglesOnOffer(int16_t totalWins);

}  // namespace morvask::collection
