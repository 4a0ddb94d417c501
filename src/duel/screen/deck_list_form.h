#pragma once
// The deck list (a debug window): the cards left in both duel decks, in the
// order they will be drawn.

#include "forms/form.h"

namespace morvask::duel {

class DeckListForm : public forms::Form {
 public:
  explicit DeckListForm(Game& g) : Form(g, "DeckListForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
