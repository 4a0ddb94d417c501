#pragma once
// The card listing: pages through all the cards one by one with their
// picture, thumbnail and value; a click on the picture opens the card
// viewer on it.

#include <cstdint>

#include "forms/form.h"

namespace morvask::collection {

class CardListingForm : public forms::Form {
 public:
  explicit CardListingForm(Game& g) : Form(g, "CardListingForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Fills the value label and both pictures for the card.
  void ShowListingPicture(int16_t card);

  int16_t BrowseCard = 1;
};

// The thumbnail placeholder of a card without a small picture of its own,
// by kind and sub-kind as the big placeholders go; "" when there is none.
std::string SmallPlaceholder(int16_t kind, int16_t subKind);

}  // namespace morvask::collection
