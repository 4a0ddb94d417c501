#pragma once
// Packs of the card shop: the pack window with its three packs per shop,
// the purchase and draw of a pack, and the pack viewer that shows the five
// cards of Session.PackCards (the bonus packs of a won duel fill it too).

#include <array>
#include <cstdint>

#include "forms/form.h"

namespace morvask::collection {

inline constexpr int16_t PackPrice = 150;
inline constexpr int PackPositions = 4;

// A card of set `set` and rarity `rarity`, drawn uniformly over the card
// numbers until one fits. A set without a card of that rarity gives one of
// its other rarity, a set without cards gives 0, so the draw always ends.
int16_t DrawPackCard(Game& g, int16_t set, int16_t rarity);

class BuyPackForm : public forms::Form {
 public:
  explicit BuyPackForm(Game& g) : Form(g, "BuyPackForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Asks, charges, draws a pack into PackCards, adds it to the collection
  // and shows the pack viewer.
  void BuyPack(int16_t& whichShop, int16_t& whichPack);

 private:
  // Each pack's price with a guard copy (its bitwise complement), so that a
  // price changed behind the window's back does not decide the charge.
  std::array<int16_t, PackPositions + 1> prices_{};
  std::array<int16_t, PackPositions + 1> guards_{};
};

class PackDisplayForm : public forms::Form {
 public:
  explicit PackDisplayForm(Game& g) : Form(g, "PackDisplayForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  void ShowPackCard(int16_t card);

  int16_t ViewerPosition = 1;
};

}  // namespace morvask::collection
