/*
 * Shows the player's deck one card at a time and passes the pick to the effect code.
 * Targeting.ViewIndex, counted from 1, holds the position on view; OnLoad resets it, the arrows
 * move it, and ShowName and ShowPicture redraw from it. The CardPicker methods expose the same
 * position and the acceptable ones to code that drives the picker.
 */
#include "duel/screen/show_deck_form.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/effects/pile_picks.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

// Tests each deck position with PilePickTakes and returns the accepted positions in deck order,
// not card numbers. The list is empty if the deck is empty or no card fits.
std::vector<int16_t> ShowDeckForm::AcceptedEntries() {
  const Game& g = game();
  std::vector<int16_t> entries;
  for (int16_t i = 1; i <= core::PileCount(g, core::PlayerSide, core::Pile::Deck); ++i)
    if (PilePickTakes(g, PickedPile::Deck, i)) entries.push_back(i);
  return entries;
}

int16_t ShowDeckForm::ShownEntry() { return game().Targeting.ViewIndex; }

void ShowDeckForm::Design() {
  kit::StyleDuelWindow(*this, "Your Deck", 2985, 6495);
  forms::Control& name = kit::AddLabel(*this, "NamePanel", 120, 120, 2655, 495);
  name.font = kit::BoldFont(12);
  name.alignment = forms::AlignCenter;
  kit::AddPicture(*this, "DiscardPicBox", 240, 720, 2415, 3495);
  kit::AddButton(*this, "Command3D2", 240, 4320, 1095, 495, "<<");
  kit::AddButton(*this, "Command3D3", 1560, 4320, 1095, 495, ">>");
  kit::AddButton(*this, "CloseButton", 240, 4920, 2415, 495, "Choose").isDefault = true;
  forms::Control& close = kit::AddButton(*this, "Command3D1", 240, 5520, 2415, 375, "Close");
  close.isCancel = true;
  // Giving up the pick is closed to the player until this button is enabled.
  close.enabled = false;
}

void ShowDeckForm::OnLoad() {
  game().Targeting.ViewIndex = 1;
  ShowName();
  ShowPicture();
  // The check for a possible pick is left to the first activation, after loading is done.
  checkPending_ = true;
}

void ShowDeckForm::OnActivate() {
  // A pick no card of the deck can satisfy ends the effect at once; the
  // picker has no other way out.
  if (!checkPending_) return;
  // Cleared before the call, so that a further activation, even one during the call, does not run
  // the check again.
  checkPending_ = false;
  EndPilePickWithoutLegalCard(game(), PickedPile::Deck);
}

void ShowDeckForm::ShowName() {
  Game& g = game();
  C("NamePanel").caption = core::CardOf(g, core::PileCard(g, core::PlayerSide, core::Pile::Deck, g.Targeting.ViewIndex)).Name;
}

void ShowDeckForm::ShowPicture() {
  Game& g = game();
  const cards::CardRecord& c = core::CardOf(g, core::PileCard(g, core::PlayerSide, core::Pile::Deck, g.Targeting.ViewIndex));
  // This dialog shows a card's own picture only, no placeholder.
  C("DiscardPicBox").picture = c.PictureFile.empty() ? std::string() : kit::CardPicturePath(g, c.PictureFile);
}

void ShowDeckForm::OnClick(forms::Control& control) {
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  int16_t count = core::PileCount(g, core::PlayerSide, core::Pile::Deck);
  if (control.name == "Command3D2") {
    // Wraps from the first card to the last: in a deck of 30, 1 becomes 30. An empty deck gives 0.
    t.ViewIndex = t.ViewIndex <= 1 ? count : static_cast<int16_t>(t.ViewIndex - 1);
    ShowName();
    ShowPicture();
  } else if (control.name == "Command3D3") {
    t.ViewIndex = t.ViewIndex >= count ? 1 : static_cast<int16_t>(t.ViewIndex + 1);
    ShowName();
    // With an empty deck the index becomes 1 though no card is there, so the picture is left
    // alone.
    if (count > 0) ShowPicture();
  } else if (control.name == "DiscardPicBox") {
    int16_t card = core::PileCard(g, core::PlayerSide, core::Pile::Deck, t.ViewIndex);
    // Card number 0 means there is no card at this position to enlarge.
    if (card == 0) return;
    // DisplaySide is reset before the card is shown, DisplayCard only after ShowCard has returned.
    t.DisplaySide = 0;
    core::ShowCard(g, card);
    g.Duel.DisplayCard = 0;
  } else if (control.name == "CloseButton") {
    FinishDeckPick(g);
  } else if (control.name == "Command3D1") {
    GiveUpPilePick(g, PickedPile::Deck);
  }
}

}  // namespace morvask::duel
