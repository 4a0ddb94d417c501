#pragma once
// The picture set-up window: looks for the picture of every card and every
// opponent character, writes the picture index files that start-up applies,
// lists the missing pictures and can write the picture list. It closes only
// once both index files are initialised.

#include "forms/form.h"

namespace morvask::campaign {

class frmSetup : public forms::Form {
 public:
  explicit frmSetup(Game& g) : Form(g, "frmSetup") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

  // Checks every card's big picture, writes CARDPIC.DAT and reports.
  void runCardCheck();
  // Checks every character's picture, writes CHARPIC.DAT and reports.
  void runCharCheck();
  // Closes the window when both index files are initialised, else warns.
  void checkPics();

 private:
  void DumpPictures();
};

}  // namespace morvask::campaign
