/*
 * Lets the player pick a saved deck and copies it into the duel state before the
 * rock-paper-scissors window opens. OnLoad enables the buttons of saved decks, or sends the player
 * back if there are none; a click then goes through OnClick to ChooseDeck.
 */
#include "duel/screen/select_deck_form.h"

#include "window_kit/form_style.h"
#include "duel/screen/rps_form.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::duel {

namespace {
// Deck numbers count from 1 and this table from 0, so deck d has button d - 1.
const char* const kDeckButtons[] = {"Deck1Button", "Deck2Button", "Deck3Button"};
}

void SelectDeckForm::Design() {
  kit::StyleDuelWindow(*this, "Which Deck Would You Like To Use?", 4395, 2400);
  for (int d = 0; d < 3; ++d) kit::AddButton(*this, kDeckButtons[d], 240 + d * 1320, 600, 1215, 615, "Deck " + std::to_string(d + 1));
}

void SelectDeckForm::OnLoad() {
  Game& g = game();
  bool any = false;
  for (int d = 1; d <= 3; ++d) {
    bool saved = g.Campaign.DeckSaved[d] == 1;
    C(kDeckButtons[d - 1]).enabled = saved;
    any = any || saved;
  }
  if (any) return;
  // Without a saved deck there is nothing to duel with: say so and go back
  // to the area the challenge came from.
  g.ui.MsgBox("You have no saved deck to duel with.  Build a deck first.", forms::OkOnly | forms::Exclamation, "");
  forms::Unload(g, *this);
  if (forms::Form* area = FormByName(g, "AreaForm")) forms::Show(g, *area, false);
}

void SelectDeckForm::OnClick(forms::Control& control) {
  for (int d = 0; d < 3; ++d)
    if (control.name == kDeckButtons[d]) ChooseDeck(d + 1);
}

void SelectDeckForm::ChooseDeck(int deck) {
  Game& g = game();
  // Copies positions 1 to DeckSize; entry 0 is not touched. The saved deck itself stays unchanged.
  for (int position = 1; position <= collection::DeckSize; ++position)
    g.Duel.NextDuelDeck[core::PlayerSide][position] = g.Campaign.DeckCards[deck][position];
  forms::Hide(g, *this);
  forms::Unload(g, *this);
  forms::Show(g, g.windows.Get<RPSForm>(g), false);
}

}  // namespace morvask::duel
