/*
 * Shows both duel decks side by side as card names, each under a line with the number of cards
 * left. The lists are filled once, at load, so draws made while the window is open do not appear
 * in it.
 */
#include "duel/screen/deck_list_form.h"

#include <string>

#include "core/duel_access.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void DeckListForm::Design() {
  kit::StyleDuelWindow(*this, "Current Deck List", 6255, 6375);
  for (const auto& [name, left] : {std::pair{"DeckListBox", 120}, std::pair{"OppListBox", 3120}}) {
    forms::Control& list = Add(forms::ControlKind::ListBox, name);
    list.left = left;
    list.top = 120;
    list.width = 2895;
    list.height = 5055;
    list.backColor = forms::colors::Window;
    list.foreColor = forms::colors::WindowText;
    list.font = kit::BoldFont();
  }
  forms::Control& closing = kit::AddButton(*this, "Command1", 2280, 5340, 1575, 375, "Close");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

void DeckListForm::OnLoad() {
  const Game& g = game();
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    forms::Control& list = C(side == core::PlayerSide ? "DeckListBox" : "OppListBox");
    list.items.clear();
    int16_t count = g.Duel.DeckCount[side];
    list.items.push_back("Cards Left: " + std::to_string(count));
    // Deck entries are 1-based, and the second bound keeps a count above DeckCapacity from reading
    // past the deck. The heading line above still shows the count as it is stored.
    for (int16_t i = 1; i <= count && i <= core::DeckCapacity; ++i)
      list.items.push_back(core::CardOf(g, g.Duel.Deck[side][i]).Name);
  }
}

void DeckListForm::OnClick(forms::Control& control) {
  if (control.name != "Command1") return;
  forms::Hide(game(), *this);
  forms::Unload(game(), *this);
}

}  // namespace morvask::duel
