#pragma once
// The deck choice before an area duel: one of the three saved decks becomes
// the player's next-duel deck, then the who-goes-first dialog opens.

#include "forms/form.h"

namespace morvask::duel {

class SelectDeckForm : public forms::Form {
 public:
  explicit SelectDeckForm(Game& g) : Form(g, "SelectDeckForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

 private:
  void ChooseDeck(int deck);
};

}  // namespace morvask::duel
