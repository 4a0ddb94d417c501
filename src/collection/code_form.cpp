/*
 * Looks a card up by the exact text of its password. Find writes the match's name and value into
 * two labels and keeps its number in found_, which a later click on the name panel reads to open
 * the card viewer. OnLoad sets found_ back to 0, so a freshly loaded window has no card to open.
 */
#include "collection/code_form.h"

#include "cards/card_value.h"
#include "core/announcements.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

void CodeForm::Design() {
  kit::StyleDuelWindow(*this, "Test Card Codes", 4800, 2760);
  controlBox = false;
  minButton = false;

  forms::Control& text = Add(forms::ControlKind::TextBox, "Text1");
  text.left = 120;
  text.top = 120;
  text.width = 3015;
  text.height = 315;
  kit::AddButton(*this, "FindButton", 3240, 120, 1335, 375, "Find").isDefault = true;  // Enter searches for the text typed
  forms::Control& name = kit::AddLabel(*this, "FoundNamePanel", 120, 600, 4455, 375);
  name.alignment = forms::AlignCenter;
  forms::Control& value = Add(forms::ControlKind::Label, "FoundValuePanel");
  value.left = 120;
  value.top = 1080;
  value.width = 4455;
  value.height = 375;
  value.alignment = forms::AlignCenter;
  value.backColor = 0xC0C0C0;
  kit::AddButton(*this, "DoneButton", 1680, 1680, 1335, 495, "Done").isCancel = true;  // Escape leaves, as the button does
}

void CodeForm::OnLoad() { found_ = 0; }

// Walks the library upward and stops at the first card whose password equals the typed text
// exactly, letter case and blanks included. Without a match the labels and found_ stay as they
// were, so the name panel still belongs to the card it names.
void CodeForm::Find() {
  Game& g = game();
  const std::string& password = C("Text1").text;
  // An empty search text names no password.
  if (password.empty()) return;
  for (int16_t card = 1; card <= cards::CardCount; ++card) {
    if (g.CardLibrary[card].Password != password) continue;
    C("FoundNamePanel").caption = g.CardLibrary[card].Name;
    C("FoundValuePanel").caption = std::to_string(cards::CardPointValue(g, card, 0));
    g.Duel.DisplayCard = card;
    found_ = card;
    return;
  }
}

void CodeForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "FindButton") {
    Find();
  } else if (name == "FoundNamePanel") {
    // Before the first find the name panel names no card to show.
    if (found_ == 0) return;
    g.Targeting.DisplaySide = 0;
    core::ShowCard(g, found_);
  } else if (name == "DoneButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

}  // namespace morvask::collection
