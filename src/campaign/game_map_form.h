#pragma once
// The map: the hub of a career. Its buttons follow the career (level,
// unlock flags and their markers, the rivals' wins, the story, the total of
// wins) and open the areas, the story, the shops, the password shop, the
// status screen and the credits; each activation checks the saved decks
// against the restricted list.

#include "forms/form.h"

namespace morvask::campaign {

// The map's caption: the city at the heart of Morvask.
inline constexpr const char* MapCaption = "Kethmoor, City of Morvask";
inline constexpr const char* MapPictureFile = "MAINMAP.JPG";

class GameMapForm : public forms::Form {
 public:
  explicit GameMapForm(Game& g) : Form(g, "GameMapForm") {}

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(forms::Control& control) override;

 private:
  void EnterArea(int16_t area, int32_t stake);
  void StoryStage();
  void OpenShop(int16_t shop);
};

// Evaluates the Secret Stage's condition: true when any of flags 2 to 10
// is set or one of flags 11 to 15 with its marker; each of flags 11 to 15
// set without its marker is withdrawn, whatever the answer.
bool SecretStageOpen(Game& g);

}  // namespace morvask::campaign
