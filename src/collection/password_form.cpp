/*
 * Runs the password shop as a two-state exchange kept in World.DialogueState: at 0 the buttons
 * search and leave, at 1 they accept or decline an offer. Search matches the typed text against
 * the card table and the unlock codes; a plain card match leaves its number in FoundCard and its
 * price in QuotedPrice, which Accept then charges and credits to the campaign. Accept checks
 * neither value itself, so it must be reached only through state 1.
 */
#include "collection/password_form.h"

#include <string>

#include "base/numbers.h"
#include "campaign/new_game_form.h"
#include "cards/card_value.h"
#include "collection/password_codes.h"
#include "core/announcements.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

constexpr const char* kCodeRegistered =
    "Hmmm...That code registered, but nothing happened.  Maybe it's just my imagination.  Try again with another code.";

}  // namespace

void PasswordForm::Design() {
  kit::StyleDuelWindow(*this, "Password Shop!", 6870, 4560);
  kit::AddPicture(*this, "PasswordPic", 120, 120, 2415, 3495);
  forms::Control& words = Add(forms::ControlKind::TextBox, "DialogueBox");
  words.left = 2700;
  words.top = 120;
  words.width = 3915;
  words.height = 2055;
  words.multiLine = true;
  words.locked = true;
  words.foreColor = forms::colors::White;
  words.backColor = forms::colors::Black;
  words.font = kit::BoldFont();
  forms::Control& code = Add(forms::ControlKind::TextBox, "CodeBox");
  code.left = 2700;
  code.top = 2400;
  code.width = 3915;
  code.height = 375;
  code.backColor = forms::colors::Window;
  kit::AddButton(*this, "SearchButton", 2700, 3000, 1875, 495, "Search").isDefault = true;  // Enter searches for the text typed
  kit::AddButton(*this, "CloseButton", 4740, 3000, 1875, 495, "Leave").isCancel = true;  // Escape leaves, as the button does
}

void PasswordForm::OnLoad() {
  Game& g = game();
  C("PasswordPic").picture = g.Resolve(g.Session.CharPicFolder + campaign::HostPictureFile).string();
  Say("This is the area in which you can enter passwords that are located at the bottom right of cards in the real "
      "card game.  However, doing so will reduce your duel points.");
  // The state lives in the world, not in the form, so a 1 left over would send the first press of
  // Search to Accept with no offer made.
  g.World.DialogueState = 0;
}

void PasswordForm::Say(const std::string& text) { C("DialogueBox").text = text; }

void PasswordForm::ShowSearching() {
  game().World.DialogueState = 0;
  C("SearchButton").caption = "Search";
  C("CloseButton").caption = "Leave";
}

void PasswordForm::OnClick(forms::Control& control) {
  Game& g = game();
  if (control.name == "SearchButton") {
    // While an offer waits (DialogueState 1) the buttons read Yes and No.
    if (g.World.DialogueState == 1)
      Accept();
    else
      Search();
  } else if (control.name == "CloseButton") {
    // Escape presses this button too, so during an offer the first Escape only declines and the
    // next one leaves.
    if (g.World.DialogueState == 1) {
      ShowSearching();
      return;
    }
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    if (forms::Form* map = FormByName(g, "GameMapForm")) forms::Show(g, *map, false);
  }
}

void PasswordForm::Search() {
  Game& g = game();
  CampaignState& career = g.Campaign;
  const std::string typed = C("CodeBox").text;
  g.World.DialogueState = 0;
  bool found = false;
  bool cardFound = false;
  // An empty box skips the table, or it would match the first card whose Password is empty.
  if (!typed.empty()) {
    // Where several cards share a code only the lowest is found.
    for (int card = 1; card <= cards::CardCount && !cardFound; ++card) {
      if (g.CardLibrary[static_cast<size_t>(card)].Password != typed) continue;
      FoundCard = static_cast<int16_t>(card);
      core::ShowCard(g, FoundCard);
      cardFound = found = true;
    }
  }
  const HiddenCode* hidden = nullptr;
  for (const HiddenCode& code : HiddenUnlockCodes)
    if (typed == code.text && (!code.debugOnly || g.Session.DebugMode > 0)) hidden = &code;
  bool flag17Code = typed == Flag17Code && career.UnlockFlags[16] == 1;
  found = found || hidden != nullptr || flag17Code;
  if (!found) {
    Say("I'm sorry, I could not find a card with that code.");
    return;
  }
  // A hidden code wins over a card with the same text: its flag is set and no offer follows,
  // although the card has already been shown.
  if (hidden != nullptr) {
    career.UnlockFlags[static_cast<size_t>(hidden->flag)] = 1;
    Say(kCodeRegistered);
  } else if (typed != Flag17Code) {
    // Only a card match gets here, so FoundCard belongs to this search.
    QuotedPrice = cards::CardPointValue(g, FoundCard, cards::CardValuePasswordShop);
    Say("I have found that code in the database. It will cost you " + std::to_string(QuotedPrice) +
        " Duel Points if you want this card.  Do you want it?");
    C("SearchButton").caption = "Yes";
    C("CloseButton").caption = "No";
    g.World.DialogueState = 1;
  } else {
    career.UnlockFlags[17] = 1;
    // Flags 16 and 17 share word 6. ValidateUnlockFlags accepts either marker for both, so
    // overwriting the word does not cost the player flag 16 at the next load.
    career.FlagCompanionValues[6] = Flag17Marker;
    Say(kCodeRegistered);
  }
}

void PasswordForm::Accept() {
  Game& g = game();
  CampaignState& career = g.Campaign;
  if (career.DuelPoints < QuotedPrice) {
    Say("I'm sorry, but you do not have enough Duel Points for that card.");
  } else {
    career.DuelPoints -= QuotedPrice;
    size_t card = static_cast<size_t>(FoundCard);
    // Saturating holds a full count at 32767; a wrap to -32768 would be a negative count, and
    // SaveGame refuses such a career.
    career.OwnedCount[card] = base::Saturate16(int64_t{career.OwnedCount[card]} + 1);
    career.PasswordBuyCount[card] = base::Saturate16(int64_t{career.PasswordBuyCount[card]} + 1);
    Say("Card received!");
    passwordTotal();
  }
  // The offer ends even when the points fall short, so another try needs a new search.
  ShowSearching();
}

// Counts cards, not copies: three copies of one card add 1. The same count is taken again by
// ValidateUnlockFlags after a load, so the two limits of 100 must agree.
void PasswordForm::passwordTotal() {
  CampaignState& career = game().Campaign;
  int bought = 0;
  for (int card = 1; card <= cards::CardCount; ++card)
    if (career.PasswordBuyCount[static_cast<size_t>(card)] > 0) ++bought;
  if (bought >= 100) career.UnlockFlags[9] = 1;
}

}  // namespace morvask::collection
