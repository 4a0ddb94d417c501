/*
 * Plays rock-paper-scissors to settle who begins, then opens the duel window. A sign button leads
 * through OnClick to CalculateRPS, which draws the computer's sign, has RpsOutcome judge the throw
 * and writes the result. The enabled states of the buttons carry the progress: OK works after a
 * decisive throw, the signs work again after a tie.
 */
#include "duel/screen/rps_form.h"

#include <string>

#include "base/numbers.h"
#include "duel/screen/battle_form.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {
// The order is that of the sign numbers 1 to 3, so a sign's button is at sign - 1.
const char* const kSignButtons[] = {"RockButton", "PaperButton", "ScissorsButton"};
}

int RpsOutcome(int16_t playerSign, int16_t computerSign) {
  if (playerSign == computerSign) return 0;
  // Rock beats scissors, paper beats rock, scissors beat paper.
  bool playerWins = (playerSign == 1 && computerSign == 3) || (playerSign == 2 && computerSign == 1) ||
                    (playerSign == 3 && computerSign == 2);
  // Two different signs that are no win for the player count as the computer's win.
  return playerWins ? 1 : 2;
}

void RPSForm::Design() {
  kit::StyleDuelWindow(*this, "See Who Goes First", 5085, 4410);
  forms::Control& title = kit::AddLabel(*this, "Label1", 240, 240, 4455, 495, "Rock-Paper-Scissors");
  title.font = kit::BoldFont(12);
  title.borderStyle = 1;
  title.alignment = forms::AlignCenter;
  kit::AddButton(*this, "RockButton", 240, 960, 1335, 495, "Rock");
  kit::AddButton(*this, "PaperButton", 1800, 960, 1335, 495, "Paper");
  kit::AddButton(*this, "ScissorsButton", 3360, 960, 1335, 495, "Scissors");
  forms::Control& result = kit::AddLabel(*this, "ResultPanel", 240, 1680, 4455, 1095);
  result.font = kit::BoldFont(12);
  result.alignment = forms::AlignCenter;
  kit::AddButton(*this, "CloseButton", 1680, 3120, 1575, 495, "&OK").isDefault = true;
}

void RPSForm::OnLoad() {
  PlayerRpsChoice = 0;
  // OK waits for a decisive throw, because StartingPlayer is set only then.
  C("CloseButton").enabled = false;
}

void RPSForm::OnClick(forms::Control& control) {
  Game& g = game();
  for (int16_t sign = 1; sign <= 3; ++sign) {
    if (control.name == kSignButtons[sign - 1]) {
      PlayerRpsChoice = sign;
      CalculateRPS(PlayerRpsChoice);
      return;
    }
  }
  if (control.name == "CloseButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    // Cleared before the duel window is loaded, so its loading already finds 0.
    g.Duel.DuelStarted = 0;
    BattleForm& battle = g.windows.Get<BattleForm>(g);
    forms::Load(g, battle);
    forms::Show(g, battle, false);
  }
}

void RPSForm::CalculateRPS(int16_t& choice) {
  Game& g = game();
  g.Randomize();
  // A decisive throw leaves the signs disabled, so its result stands; a tie enables them again
  // below.
  for (const char* name : kSignButtons) C(name).enabled = false;
  // A draw of 0.5 gives 1.5, floored to 1, and so sign 2, paper. The sign must stay within 1 to 3,
  // as it indexes kSigns.
  int16_t computer = static_cast<int16_t>(base::Floor(g.random.Rnd() * 3) + 1);
  static const char* const kSigns[] = {"Rock. ", "Paper. ", "Scissors. "};
  std::string text = std::string("Your opponent plays ") + kSigns[computer - 1] + "\r\n";
  switch (RpsOutcome(choice, computer)) {
    case 1:
      text += "You win.";
      g.Duel.StartingPlayer = core::PlayerSide;
      C("CloseButton").enabled = true;
      break;
    case 2:
      text += "Your opponent wins.";
      g.Duel.StartingPlayer = core::OpponentSide;
      C("CloseButton").enabled = true;
      break;
    default:
      text += "A tie.  Play again.";
      for (const char* name : kSignButtons) C(name).enabled = true;
      break;
  }
  C("ResultPanel").caption = text;
}

}  // namespace morvask::duel
