/*
 * Shows a fixed list of credits in a locked text box. Design creates the controls, OnLoad then
 * fills the box through CreditsList, and a click on the button hides and unloads the window. The
 * text is built anew by CreditsText on each load, so the form keeps no copy of its own.
 */
#include "campaign/credits_form.h"

#include <iterator>

#include "forms/windows.h"
#include "game/game.h"

namespace morvask::campaign {

std::string CreditsText() {
  static constexpr const char* kTeam = "The Tavrin! Morvask team";
  const char* lines[] = {
      "----- CREDITS -----",
      "",
      "ORIGINAL PROGRAMMING",
      kTeam,
      "",
      "ORIGINAL ART",
      kTeam,
      "",
      "EXISTING CARD SCANS",
      "From the trading card game",
      "and",
      "the pictures made for this game",
      "",
      "TITLE PICTURE FROM",
      "this game's own title picture",
      "",
      "PLAYTESTERS",
      kTeam,
      "and the game's own scenario tests",
      "...and a cast of thousands",
  };
  std::string text;
  // The bound comes from the array itself, so credit lines can be added or removed without
  // changing a count. The line end goes before each line but the first.
  for (size_t i = 0; i < std::size(lines); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

void CreditsForm::Design() {
  caption = "Credits For Qel's Tavrin! Morvask";
  width = 6000;
  height = 6600;
  backColor = forms::colors::Black;
  borderStyle = 3;
  controlBox = false;
  maxButton = false;
  minButton = false;
  centered = true;

  forms::Control& credits = Add(forms::ControlKind::TextBox, "txtCredits");
  credits.left = 240;
  credits.top = 240;
  credits.width = 5400;
  credits.height = 5055;
  credits.multiLine = true;
  credits.locked = true;
  credits.alignment = forms::AlignCenter;
  credits.foreColor = forms::colors::White;
  credits.backColor = forms::colors::Black;

  forms::Control& close = Add(forms::ControlKind::Button, "CloseButton");
  close.caption = "Close";
  close.left = 2040;
  close.top = 5520;
  close.width = 1815;
  close.height = 495;
  // Enter and Escape close the window as its button does.
  close.isDefault = true;
  close.isCancel = true;
}

// Needs the text box that Design adds, so the controls must exist before this runs.
void CreditsForm::OnLoad() { CreditsList(); }

void CreditsForm::CreditsList() { C("txtCredits").text = CreditsText(); }

void CreditsForm::OnClick(forms::Control& control) {
  // The name must match the one given in Design; clicks on other controls are ignored.
  if (control.name != "CloseButton") return;
  forms::Hide(game(), *this);
  forms::Unload(game(), *this);
}

}  // namespace morvask::campaign
