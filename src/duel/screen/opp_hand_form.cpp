#include "duel/screen/opp_hand_form.h"

#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/screen/card_pictures.h"
#include "duel/screen/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void OppHandForm::Design() {
  StyleDuelWindow(*this, "Opponent's Hand", 2985, 5895);
  forms::Control& name = AddLabel(*this, "CardNamePanel", 120, 120, 2655, 495);
  name.font = BoldFont(12);
  name.alignment = forms::AlignCenter;
  AddPicture(*this, "PictureBox", 240, 720, 2415, 3495);
  AddButton(*this, "Command3D1", 240, 4320, 1095, 495, "<<");
  AddButton(*this, "Command3D2", 1560, 4320, 1095, 495, ">>");
  AddButton(*this, "Command3D3", 240, 4920, 2415, 495, "Choose");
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
  C("PictureBox").picture = c.PictureFile.empty() ? std::string() : CardPicturePath(g, c.PictureFile);
}

void OppHandForm::Close() {
  forms::Hide(game(), *this);
  forms::Unload(game(), *this);
}

void OppHandForm::OnClick(forms::Control& control) {
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  int16_t count = core::PileCount(g, core::OpponentSide, core::Pile::Hand);
  if (control.name == "Command3D1") {
    t.PickerIndex = t.PickerIndex <= 1 ? count : static_cast<int16_t>(t.PickerIndex - 1);
    ShowPickedCard();
    return;
  }
  if (control.name == "Command3D2") {
    t.PickerIndex = t.PickerIndex >= count ? 1 : static_cast<int16_t>(t.PickerIndex + 1);
    ShowPickedCard();
    return;
  }
  if (control.name != "Command3D3") return;
  int16_t card = core::PileCard(g, core::OpponentSide, core::Pile::Hand, t.PickerIndex);
  if (card == 0 && (t.PendingEffect == 90 || t.PendingEffect == 174)) {
    // An empty hand has nothing to take: the effect ends.
    Close();
    t.PendingEffect = 0;
    return;
  }
  switch (t.PendingEffect) {
    case 90:
      core::SendToCemetery(g, core::OpponentSide, card);
      d.Hand[core::OpponentSide][t.PickerIndex] = 0;
      core::CompactHand(g, core::OpponentSide);
      d.HandCount[core::OpponentSide] -= 1;
      Close();
      t.PendingEffect = 0;
      break;
    case 174:
      if (d.DeckCount[core::OpponentSide] >= core::DeckCapacity) {
        // A full deck takes no more: the card stays in the hand.
        g.ui.MsgBox("Your opponent's deck is already full.", forms::OkOnly, "Can't");
        Close();
        t.PendingEffect = 0;
        break;
      }
      d.DeckCount[core::OpponentSide] += 1;
      d.Deck[core::OpponentSide][d.DeckCount[core::OpponentSide]] = card;
      d.Hand[core::OpponentSide][t.PickerIndex] = 0;
      core::CompactHand(g, core::OpponentSide);
      d.HandCount[core::OpponentSide] -= 1;
      core::ShuffleDeck(g, core::OpponentSide);
      Close();
      t.PendingEffect = 0;
      break;
    case 695:
      Close();
      break;
    default:
      break;
  }
}

}  // namespace morvask::duel
