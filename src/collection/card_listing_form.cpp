/*
 * Shows the card library one card at a time, with a large picture, a small one and the card's
 * value. Design creates the controls, and OnClick tells them apart by the names given there, so
 * both must change together. Loading starts at card 1; each step moves BrowseCard first and then
 * redraws from it.
 */
#include "collection/card_listing_form.h"

#include "cards/card_value.h"
#include "core/announcements.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

std::string SmallPlaceholder(int16_t kind, int16_t subKind) {
  // The last four characters are taken to be the extension, so an empty name must return before
  // the cut.
  std::string big = kit::BigPlaceholder(kind, subKind);
  if (big.empty()) return big;
  return big.substr(0, big.size() - 4) + "_S.JPG";  // "NP_MAG.JPG" -> "NP_MAG_S.JPG"
}

void CardListingForm::Design() {
  kit::StyleDuelWindow(*this, "Card Listing", 4290, 6540);
  controlBox = false;

  kit::AddPicture(*this, "PictureBox", 120, 120, 3015, 4395);
  kit::AddPicture(*this, "ThumbPicture", 3240, 120, 855, 855);
  forms::Control& value = kit::AddLabel(*this, "lblValue", 120, 4620, 3975, 375);
  value.alignment = forms::AlignCenter;
  kit::AddButton(*this, "Command1", 120, 5160, 1215, 495, "<<");
  kit::AddButton(*this, "Command2", 2880, 5160, 1215, 495, ">>");
  kit::AddButton(*this, "CloseButton", 1440, 5160, 1335, 495, "Close").isCancel = true;  // Escape leaves, as the button does
}

void CardListingForm::OnLoad() {
  BrowseCard = 1;
  ShowListingPicture(BrowseCard);
}

void CardListingForm::ShowListingPicture(int16_t card) {
  Game& g = game();
  // The check comes before the library is indexed; a number out of range leaves the window as it
  // was.
  if (card < 1 || card > cards::CardCount) return;
  const cards::CardRecord& r = g.CardLibrary[card];
  // Mode 0 triples the card's sum: a Rarity of 2 alone adds 10 and shows as 30. The call also
  // overwrites g.CardPointResult.
  C("lblValue").caption = std::to_string(cards::CardPointValue(g, card, 0));
  const std::string big = r.PictureFile.empty() ? kit::BigPlaceholder(r.Kind, r.SubKind) : r.PictureFile;
  if (!big.empty()) C("PictureBox").picture = kit::CardPicturePath(g, big);
  const std::string small = r.SmallPictureFile.empty() ? SmallPlaceholder(r.Kind, r.SubKind) : r.SmallPictureFile;
  if (!small.empty()) C("ThumbPicture").picture = kit::CardPicturePath(g, small);
}

void CardListingForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "Command1") {
    // Wraps round: back from card 1 goes to CardCount, never to entry 0.
    BrowseCard = BrowseCard <= 1 ? cards::CardCount : static_cast<int16_t>(BrowseCard - 1);
    ShowListingPicture(BrowseCard);
  } else if (name == "Command2") {
    BrowseCard = BrowseCard >= cards::CardCount ? 1 : static_cast<int16_t>(BrowseCard + 1);
    ShowListingPicture(BrowseCard);
  } else if (name == "PictureBox") {
    core::ShowCard(g, BrowseCard);
  } else if (name == "CloseButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

}  // namespace morvask::collection
