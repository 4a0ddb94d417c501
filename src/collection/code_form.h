#pragma once
// The code finder: looks a card up by its printed password and shows its
// name and its value in Duel Points; a click on the name opens the card
// viewer on it.

#include <cstdint>

#include "forms/form.h"

namespace morvask::collection {

class CodeForm : public forms::Form {
 public:
  explicit CodeForm(Game& g) : Form(g, "CodeForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

 private:
  void Find();
  int16_t found_ = 0;  // the card the labels show, 0 before the first find
};

}  // namespace morvask::collection
