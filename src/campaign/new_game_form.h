#pragma once
// The introduction of a new career: a host walks the player through eight
// pages (name, an optional reference code, the starter deck) and then opens
// the map.

#include "forms/form.h"

namespace morvask::campaign {

// The host's picture in the character picture folder.
inline constexpr const char* HostPictureFile = "HOST.JPG";

class NewGameForm : public forms::Form {
 public:
  explicit NewGameForm(Game& g) : Form(g, "NewGameForm") {}

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(forms::Control& control) override;

 private:
  void NextPage(int16_t step);
};

}  // namespace morvask::campaign
