#pragma once
// The duel statistics: a snapshot of both sides' pile and turn counts, from
// which either cemetery can be opened.

#include "forms/form.h"

namespace morvask::duel {

class DuelStatsForm : public forms::Form {
 public:
  explicit DuelStatsForm(Game& g) : Form(g, "DuelStatsForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
