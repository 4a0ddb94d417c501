#pragma once
// The area screen: one visit to one area of the map. It shows the character
// met in the current slot with its words, the walking buttons and three
// answer buttons whose captions follow the conversation.

#include "forms/form.h"

namespace morvask::campaign {

class AreaForm : public forms::Form {
 public:
  explicit AreaForm(Game& g) : Form(g, "AreaForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

 private:
  void Walk(int16_t step);
  void AcceptDuel();
  void Decline();
  void TradeTalk();
  void AfterWin();
  void AfterLossOrDraw();
  void EndOfGame();
  void Leave();
};

// The window caption of an area 1 to 11.
const char* AreaCaption(int16_t area);

// Plays the current area's music on the area screen when music is on.
// Areas 7 to 11 have no track of their own and play nothing.
void PlayAreaMusic(Game& g, forms::Form& area);

}  // namespace morvask::campaign
