#pragma once
// The shop's card windows: single cards one copy at a time, the special
// offer of up to five cards as one purchase, and the sale of spare cards.

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace morvask::collection {

// Cards the shop never buys back: the characters' gifts and the storyline's cards.
bool IsUnsellable(int16_t card);

class BuySingleForm : public forms::Form {
 public:
  explicit BuySingleForm(Game& g) : Form(g, "BuySingleForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  int16_t SingleIndex = 1;
  int16_t ShopPrice = 0;

 private:
  int16_t SingleCard();
  void ShowSingle();
};

class BuySpecialForm : public forms::Form {
 public:
  explicit BuySpecialForm(Game& g) : Form(g, "BuySpecialForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // The offer's true total: five values can pass what 16 bits hold.
  int32_t ShopPrice = 0;
};

class SellSingleForm : public forms::Form {
 public:
  explicit SellSingleForm(Game& g) : Form(g, "SellSingleForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
  void OnMouseDown(forms::Control& control, int button, int shift) override;

  int16_t BrowsedCard = 0;
  int16_t ShopPrice = 0;

 private:
  void ShowCardForSale();
  void Sell();
  std::string lastSearch_;
};

}  // namespace morvask::collection
