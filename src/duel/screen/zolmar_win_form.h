#pragma once
// The instant win of the five piece cards, opened by the duel window's
// debug instant win: the five pieces' pictures, then the duel's end.

#include "forms/form.h"

namespace morvask::duel {

class ZolmarWinForm : public forms::Form {
 public:
  explicit ZolmarWinForm(Game& g) : Form(g, "ZolmarWinForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
};

}  // namespace morvask::duel
