/*
 * Pages through the player's hand one card at a time and passes the card on display to the pile
 * pick when it is confirmed. PickerIndex, shared through the targeting state, is the 1-based
 * cursor that loading resets, the arrows move and the choice uses. Paging stops at every card,
 * accepted or not; which ones may be taken is asked of the pile pick.
 */
#include "duel/screen/discard_form.h"

#include <string>

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/effects/pile_picks.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

std::vector<int16_t> DiscardForm::AcceptedEntries() {
  const Game& g = game();
  std::vector<int16_t> entries;
  for (int16_t i = 1; i <= core::PileCount(g, core::PlayerSide, core::Pile::Hand); ++i)
    if (PilePickTakes(g, PickedPile::Hand, i)) entries.push_back(i);
  return entries;
}

int16_t DiscardForm::ShownEntry() { return game().Targeting.PickerIndex; }

void DiscardForm::Design() {
  kit::StyleDuelWindow(*this, "Choose a card to discard", 2985, 7275);
  forms::Control& name = kit::AddLabel(*this, "CardNamePanel", 120, 120, 2655, 495);
  name.font = kit::BoldFont(12);
  name.alignment = forms::AlignCenter;
  kit::AddPicture(*this, "PictureBox", 240, 720, 2415, 3495);
  kit::AddButton(*this, "Command3D1", 240, 4320, 1095, 495, "<<");
  kit::AddButton(*this, "Command3D2", 1560, 4320, 1095, 495, ">>");
  auto number = [&](const char* label, const char* text, const char* panel, int top) {
    kit::AddLabel(*this, label, 240, top, 1695, 375, text);
    forms::Control& c = kit::AddLabel(*this, panel, 1980, top, 675, 375);
    c.alignment = forms::AlignCenter;
    c.borderStyle = 1;
  };
  number("lblCardToDiscard", "Card shown:", "CardToDiscardPanel", 4920);
  number("lblHandCount", "Cards in hand:", "YourHandCountPanel", 5340);
  number("lblAmount", "Still to discard:", "AmountTD", 5760);
  kit::AddButton(*this, "Command3D3", 240, 6240, 1095, 495, "Choose").isDefault = true;
  forms::Control& done = kit::AddButton(*this, "cmdCancel", 1560, 6240, 1095, 495, "Done");
  // Hidden for a discard that has to be made; ShowDuelDialog turns it visible after the load for
  // DiscardWithDone.
  done.visible = false;
}

void DiscardForm::OnLoad() {
  Game& g = game();
  // Set before ShowPickedCard, which reads the cursor to find its card.
  g.Targeting.PickerIndex = 1;
  ShowPickedCard();
  C("YourHandCountPanel").caption = std::to_string(g.Duel.HandCount[core::PlayerSide]);
  C("CardToDiscardPanel").caption = std::to_string(g.Targeting.PickerIndex);
  C("AmountTD").caption = std::to_string(g.Duel.DiscardsRemaining);
  checkPending_ = true;
}

void DiscardForm::OnActivate() {
  // With no card the player may discard, the discard cannot be made: say so
  // and end it, so a forced discard never leaves the player stuck.
  if (!checkPending_) return;
  // Cleared before the call, so a further activation, during it or later, does not repeat the
  // check. The next load arms it again.
  checkPending_ = false;
  EndPilePickWithoutLegalCard(game(), PickedPile::Hand);
}

void DiscardForm::ShowPickedCard() {
  Game& g = game();
  int16_t card = core::PileCard(g, core::PlayerSide, core::Pile::Hand, g.Targeting.PickerIndex);
  C("CardNamePanel").caption = core::CardOf(g, card).Name;
  // For card 0 the name is still rewritten, but the picture is left as it was.
  if (card != 0) kit::ShowBigCardPicture(g, C("PictureBox"), card);
}

void DiscardForm::OnClick(forms::Control& control) {
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  int16_t count = core::PileCount(g, core::PlayerSide, core::Pile::Hand);
  if (control.name == "Command3D1" || control.name == "Command3D2") {
    // The arrows wrap round: with 5 cards in hand, going back from 1 shows 5 and going on from 5
    // shows 1.
    if (control.name == "Command3D1") t.PickerIndex = t.PickerIndex <= 1 ? count : static_cast<int16_t>(t.PickerIndex - 1);
    else t.PickerIndex = t.PickerIndex >= count ? 1 : static_cast<int16_t>(t.PickerIndex + 1);
    C("CardToDiscardPanel").caption = std::to_string(t.PickerIndex);
    ShowPickedCard();
  } else if (control.name == "Command3D3") {
    // Neither this branch nor the one below closes the window here; the entry, or the refusal, is
    // simply handed to the pile pick.
    ChoosePileEntry(g, PickedPile::Hand, t.PickerIndex);
  } else if (control.name == "cmdCancel") {
    GiveUpPilePick(g, PickedPile::Hand);
  }
}

}  // namespace morvask::duel
