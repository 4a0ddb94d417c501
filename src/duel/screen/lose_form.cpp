/*
 * Announces a lost duel in a small window whose one button, OK, ends the whole program.
 */
#include "duel/screen/lose_form.h"

#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void LoseForm::Design() {
  kit::StyleDuelWindow(*this, "You Lose!", 4095, 2640);
  forms::Control& words = kit::AddLabel(*this, "Label1", 120, 240, 3765, 735, "You Lose!");
  words.font = kit::BoldFont(24);
  words.alignment = forms::AlignCenter;
  forms::Control& closing = kit::AddButton(*this, "Command1", 1260, 1320, 1575, 495, "&OK");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

void LoseForm::OnLoad() {
  Game& g = game();
  // Find gives null when there is no duel window, so this form also loads without one. The battle
  // window is hidden first and then unloaded, before the player can answer.
  if (forms::Form* battle = g.windows.Find("BattleForm")) {
    forms::Hide(g, *battle);
    forms::Unload(g, *battle);
  }
}

void LoseForm::OnClick(forms::Control& control) {
  if (control.name == "Command1") forms::EndProgram(game());
}

}  // namespace morvask::duel
