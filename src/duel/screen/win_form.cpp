/*
 * Announces a won duel in a small window whose one button, OK, ends the whole program.
 */
#include "duel/screen/win_form.h"

#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void WinForm::Design() {
  kit::StyleDuelWindow(*this, "You Win!", 4095, 2640);
  forms::Control& words = kit::AddLabel(*this, "Label1", 120, 240, 3765, 735, "You Win!");
  words.font = kit::BoldFont(24);
  words.alignment = forms::AlignCenter;
  forms::Control& closing = kit::AddButton(*this, "Command1", 1260, 1320, 1575, 495, "&OK");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

// Unlike LoseForm, this leaves the duel window alone; ZolmarWinForm, for one, has already unloaded
// it before opening this form.
void WinForm::OnLoad() {}

void WinForm::OnClick(forms::Control& control) {
  if (control.name == "Command1") forms::EndProgram(game());
}

}  // namespace morvask::duel
