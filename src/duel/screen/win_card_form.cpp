#include "duel/screen/win_card_form.h"

#include "base/numbers.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void WinCardForm::Design() {
  kit::StyleDuelWindow(*this, "Choose A Card", 2985, 5700);
  // The choice does not wait, so whatever the game opens next (the map, a
  // duel, a box) would hide it: it stays above them until a card is taken.
  staysOnTop = true;
  kit::AddPicture(*this, "PictureBox", 240, 240, 2415, 3495);
  forms::Control& name = kit::AddLabel(*this, "CardNamePanel", 240, 3825, 2415, 315);
  name.alignment = forms::AlignCenter;
  kit::AddButton(*this, "LeftButton", 240, 4245, 1095, 495, "<<");
  kit::AddButton(*this, "RightButton", 1560, 4245, 1095, 495, ">>");
  kit::AddButton(*this, "CloseButton", 240, 4845, 2415, 375, "Choose").isDefault = true;
}

int16_t WinCardForm::RewardAtIndex() {
  int16_t index = game().Targeting.SelectedHandIndex;
  if (index < 1 || index > 5) return 0;
  return RewardCards[index];
}

void WinCardForm::OnLoad() {
  game().Targeting.SelectedHandIndex = 1;
  ShowReward();
}

void WinCardForm::ShowReward() {
  // A card without a picture or placeholder leaves the last picture; its
  // name shows under it all the same.
  const int16_t card = RewardAtIndex();
  kit::ShowBigCardPicture(game(), C("PictureBox"), card);
  C("CardNamePanel").caption = card >= 1 && card <= cards::CardCount ? game().CardLibrary[card].Name : "";
}

void WinCardForm::OnClick(forms::Control& control) {
  Game& g = game();
  int16_t& index = g.Targeting.SelectedHandIndex;
  if (control.name == "LeftButton") {
    index = index <= 1 ? 5 : static_cast<int16_t>(index - 1);
    ShowReward();
  } else if (control.name == "RightButton") {
    index = index >= 5 ? 1 : static_cast<int16_t>(index + 1);
    ShowReward();
  } else if (control.name == "PictureBox") {
    core::ShowCard(g, RewardAtIndex());
  } else if (control.name == "CloseButton") {
    int16_t card = RewardAtIndex();
    if (card >= 1 && card <= cards::CardCount) {
      int16_t& owned = g.Campaign.OwnedCount[card];
      owned = base::Saturate16(static_cast<int64_t>(owned) + 1);
    }
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

}  // namespace morvask::duel
