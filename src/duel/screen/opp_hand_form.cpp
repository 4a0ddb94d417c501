/*
 * Pages through the opponent's hand and passes the chosen position on. Targeting.PickerIndex,
 * counted from 1, is the shared state: loading sets it to 1, the arrow buttons move it, and Choose
 * hands it to ChoosePileEntry. A move must be followed by ShowPickedCard, which reads the index
 * again to refresh name and picture.
 */
#include "duel/screen/opp_hand_form.h"

#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/effects/pile_picks.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void OppHandForm::Design() {
  kit::StyleDuelWindow(*this, "Opponent's Hand", 2985, 5895);
  forms::Control& name = kit::AddLabel(*this, "CardNamePanel", 120, 120, 2655, 495);
  name.font = kit::BoldFont(12);
  name.alignment = forms::AlignCenter;
  kit::AddPicture(*this, "PictureBox", 240, 720, 2415, 3495);
  kit::AddButton(*this, "Command3D1", 240, 4320, 1095, 495, "<<");
  kit::AddButton(*this, "Command3D2", 1560, 4320, 1095, 495, ">>");
  kit::AddButton(*this, "Command3D3", 240, 4920, 2415, 495, "Choose").isDefault = true;
}

void OppHandForm::OnLoad() {
  game().Targeting.PickerIndex = 1;
  ShowPickedCard();
}

void OppHandForm::ShowPickedCard() {
  Game& g = game();
  const cards::CardRecord& c = core::CardOf(g, core::PileCard(g, core::OpponentSide, core::Pile::Hand, g.Targeting.PickerIndex));
  C("CardNamePanel").caption = c.Name;
  // This dialog shows a card's own picture only, no placeholder.
  C("PictureBox").picture = c.PictureFile.empty() ? std::string() : kit::CardPicturePath(g, c.PictureFile);
}

void OppHandForm::OnClick(forms::Control& control) {
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  int16_t count = core::PileCount(g, core::OpponentSide, core::Pile::Hand);
  if (control.name == "Command3D1") {
    // Wraps from the first card to the last: with four cards, 1 becomes 4. In an empty hand count
    // is 0, and so is the new index.
    t.PickerIndex = t.PickerIndex <= 1 ? count : static_cast<int16_t>(t.PickerIndex - 1);
    ShowPickedCard();
    return;
  }
  if (control.name == "Command3D2") {
    // The test is >= so that an index beyond the end also returns to 1.
    t.PickerIndex = t.PickerIndex >= count ? 1 : static_cast<int16_t>(t.PickerIndex + 1);
    ShowPickedCard();
    return;
  }
  if (control.name != "Command3D3") return;
  ChoosePileEntry(g, PickedPile::OpponentHand, t.PickerIndex);
}

}  // namespace morvask::duel
