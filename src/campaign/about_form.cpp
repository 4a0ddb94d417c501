/*
 * Builds the about window, fills in its notices and closes it on request. Design creates four
 * label panels and the button; OnLoad finds the panels by the names given there and replaces their
 * captions. OnClick recognises the button by name too, so a renamed control must be changed in
 * each place.
 */
#include "campaign/about_form.h"

#include "forms/windows.h"
#include "game/game.h"

namespace morvask::campaign {

void AboutForm::Design() {
  caption = "About This Tavrin! Morvask Game...";
  width = 7200;
  height = 5760;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
  borderStyle = 3;
  controlBox = false;
  maxButton = false;
  minButton = false;
  showInTaskbar = false;
  centered = true;

  // Tops are 1200 apart and panels 1095 high, which leaves gaps of 105; the last panel ends at
  // 4815, and the button at 4920 keeps the same gap.
  const int tops[] = {120, 1320, 2520, 3720};
  for (int i = 0; i < 4; ++i) {
    forms::Control& panel = Add(forms::ControlKind::Label, "AboutPanel" + std::to_string(i + 1));
    // The panel's own name serves as its caption until OnLoad sets the notice.
    panel.caption = "AboutPanel" + std::to_string(i + 1);
    panel.left = 240;
    panel.top = tops[i];
    panel.width = 6600;
    panel.height = 1095;
    panel.alignment = forms::AlignCenter;
    panel.foreColor = forms::colors::White;
    panel.backColor = forms::colors::Black;
  }
  forms::Control& close = Add(forms::ControlKind::Button, "Command1");
  close.caption = "&Close";
  close.left = 2640;
  close.top = 4920;
  close.width = 1815;
  close.height = 375;
  // Enter and Escape close the window as its button does.
  close.isDefault = true;
  close.isCancel = true;
}

void AboutForm::OnLoad() {
  C("AboutPanel1").caption =
      "Tavrin! Morvask is an unofficial card-duel game for one player, written from the ground up by its own small "
      "team as a hobby.";
  C("AboutPanel2").caption =
      "The rules of the card game that this program follows, and the names and marks that go with them, belong to "
      "their owners, who hold every trademark and licence in them.";
  C("AboutPanel3").caption =
      "This program was written for entertainment only. It is not endorsed by those owners, and all of their rights "
      "are reserved to them.";
  C("AboutPanel4").caption =
      "This game is given away free of charge. It must not be sold, nor passed on as part of anything that is sold.";
}

void AboutForm::OnClick(forms::Control& control) {
  // Clicks on other controls, such as the panels, do nothing.
  if (control.name != "Command1") return;
  forms::Hide(game(), *this);
  forms::Unload(game(), *this);
}

}  // namespace morvask::campaign
