#pragma once
// The password shop: any card of the table for Duel Points, found by its
// printed code, at a price that rises with every copy bought here; the same
// box takes a few hidden unlock codes.

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace morvask::collection {

class PasswordForm : public forms::Form {
 public:
  explicit PasswordForm(Game& g) : Form(g, "PasswordForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Sets unlock flag 9 once 100 different cards were bought here.
  void passwordTotal();

  int16_t FoundCard = 0;
  // The price quoted with the offer, kept apart from the last card value
  // worked out, which another window's prices may change while it waits.
  int16_t QuotedPrice = 0;

 private:
  void Search();
  void Accept();
  void ShowSearching();
  void Say(const std::string& text);
};

}  // namespace morvask::collection
