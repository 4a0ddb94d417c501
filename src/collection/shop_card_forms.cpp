/*
 * Sells the player single cards and a special set, and buys spare copies back, all against the
 * campaign's duel points. Each window lays out named controls, fills them when it loads, and
 * answers clicks by comparing those names. What is for sale comes from the shop window's lists, so
 * these must be filled before a buying window loads. ShopPrice keeps the price shown last, and
 * that stored figure is what a purchase or sale moves. Purchases also add to the session's shop
 * spending; sales leave it alone.
 */
#include "collection/shop_card_forms.h"

#include <string>

#include "base/numbers.h"
#include "cards/card_value.h"
#include "collection/collection_browse.h"
#include "collection/shop_form.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

using kit::AddButton;
using kit::AddLabel;

std::string PointsLine(const Game& g) { return "Current Duel Points: " + std::to_string(g.Campaign.DuelPoints); }

void CloseWindow(Game& g, forms::Form& form) {
  forms::Hide(g, form);
  forms::Unload(g, form);
}

// The sum is formed in 64 bits and then brought back into 16, so a count of 32767 stays there
// instead of turning negative.
void AddOne(int16_t& count) { count = base::Saturate16(int64_t{count} + 1); }

// The picture, name and price lines the single and sale windows share.
void DesignCardWindow(forms::Form& form, const std::string& caption, bool withLeft) {
  kit::StyleDuelWindow(form, caption, 5370, 4680);
  kit::AddPicture(form, "PictureBox", 120, 120, 2415, 3495);
  forms::Control& name = AddLabel(form, "NamePanel", 2700, 120, 2535, 615);
  name.alignment = forms::AlignCenter;
  // The sale window alone has this panel, since ShowCardForSale is what fills it; the buying
  // window never looks it up.
  if (withLeft) AddLabel(form, "LeftPanel", 2700, 840, 2535, 315);
  AddLabel(form, "CostPanel", 2700, 1200, 2535, 315);
  AddLabel(form, "CurrentPanel", 2700, 1560, 2535, 315);
  AddButton(form, "LeftButton", 2700, 2160, 1215, 435, "<<");
  AddButton(form, "RightButton", 4020, 2160, 1215, 435, ">>");
  AddButton(form, "CloseButton", 120, 3720, 2415, 435, "Close").isCancel = true;  // Escape leaves, as the button does
}

}  // namespace

// Single numbers plus the range 1153 to 1160, both ends included. Sell asks this on the click, so
// such a card can still be browsed and shown with a price.
bool IsUnsellable(int16_t card) {
  return card == 254 || card == 255 || card == 256 || card == 903 || (card >= 1153 && card <= 1160);
}

// ---- Single cards ----

void BuySingleForm::Design() {
  DesignCardWindow(*this, "Buy Single", false);
  AddButton(*this, "BuyButton", 2700, 2760, 2535, 495, "Buy");
}

void BuySingleForm::OnLoad() {
  SingleIndex = 1;
  ShowSingle();
}

// The card at SingleIndex in the shop's list, which is counted from 1. An index outside the list,
// or a number the card library cannot hold, gives 0 for no card, so callers need no range check of
// their own.
int16_t BuySingleForm::SingleCard() {
  const auto& singles = game().windows.Get<ShopForm>(game()).SinglesList;
  if (SingleIndex < 1 || SingleIndex > SinglesListSize) return 0;
  int16_t card = singles[static_cast<size_t>(SingleIndex)];
  return card >= 0 && card <= cards::CardCount ? card : int16_t{0};
}

// Must follow every change of SingleIndex: the Buy button charges the ShopPrice worked out here,
// while it takes the card from the index.
void BuySingleForm::ShowSingle() {
  Game& g = game();
  int16_t card = SingleCard();
  kit::ShowBigCardPicture(g, C("PictureBox"), card);
  C("NamePanel").caption = core::CardName(g, card);
  ShopPrice = cards::CardPointValue(g, card, 0);
  C("CurrentPanel").caption = PointsLine(g);
  C("CostPanel").caption = "Cost: " + std::to_string(ShopPrice);
}

void BuySingleForm::OnClick(forms::Control& control) {
  Game& g = game();
  // Counted anew on each click, from the wins at that moment.
  int16_t offered = SinglesOnOffer(g.Campaign.TotalWins);
  if (control.name == "LeftButton") {
    // The arrows run in a ring over the cards on offer, not over the whole list: with 6 on offer,
    // left from 1 goes to 6 and right from 6 goes to 1.
    SingleIndex = SingleIndex <= 1 ? offered : static_cast<int16_t>(SingleIndex - 1);
    ShowSingle();
  } else if (control.name == "RightButton") {
    SingleIndex = SingleIndex >= offered ? int16_t{1} : static_cast<int16_t>(SingleIndex + 1);
    ShowSingle();
  } else if (control.name == "PictureBox") {
    core::ShowCard(g, SingleCard());
  } else if (control.name == "BuyButton") {
    int16_t card = SingleCard();
    // Points equal to the price are enough, and a purchase then leaves exactly 0.
    if (g.Campaign.DuelPoints < ShopPrice) {
      g.ui.MsgBox("You don't have enough Duel Points.", forms::OkOnly, "Can't");
      return;
    }
    g.Campaign.DuelPoints -= ShopPrice;
    if (card >= 1) AddOne(g.Campaign.OwnedCount[static_cast<size_t>(card)]);
    AddShopSpent(g, ShopPrice);
    g.ui.MsgBox("The card has been purchased!", forms::OkOnly, "Purchased");
    // Drawn again so that the points line shows what is left; the same card stays up for another
    // copy.
    ShowSingle();
  } else if (control.name == "CloseButton") {
    CloseWindow(g, *this);
  }
}

// ---- The special offer ----

void BuySpecialForm::Design() {
  kit::StyleDuelWindow(*this, "Buy Special", 6675, 3960);
  // Pictures 1170 wide at steps of 1290 leave gaps of 120; the fifth starts at 5280. The number in
  // each name is the position in the offer, which OnClick reads back out of it.
  for (int p = 1; p <= SpecialOfferSize; ++p)
    kit::AddPicture(*this, "SpecialPicture" + std::to_string(p), 120 + (p - 1) * 1290, 120, 1170, 1695);
  forms::Control& name = AddLabel(*this, "SetNamePanel", 120, 1920, 6315, 315);
  name.alignment = forms::AlignCenter;
  AddLabel(*this, "CostPanel", 120, 2340, 3075, 315);
  AddLabel(*this, "CurrentPanel", 3360, 2340, 3075, 315);
  AddButton(*this, "BuyButton", 1200, 2880, 1935, 495, "Buy");
  AddButton(*this, "CloseButton", 3480, 2880, 1935, 495, "Close").isCancel = true;  // Escape leaves, as the button does
}

void BuySpecialForm::OnLoad() {
  Game& g = game();
  const auto& offer = g.windows.Get<ShopForm>(g).SpecialOffer;
  ShopPrice = 0;
  for (int p = 1; p <= SpecialOfferSize; ++p) {
    int16_t card = offer[static_cast<size_t>(p)];
    forms::Control& picture = C("SpecialPicture" + std::to_string(p));
    // A position without a card is hidden and adds nothing to the price: an offer of 0, 152, 0,
    // 153, 0 shows the second and fourth pictures.
    if (card < 1 || card > cards::CardCount) {
      picture.visible = false;
      continue;
    }
    const cards::CardRecord& record = g.CardLibrary[static_cast<size_t>(card)];
    // A card without a small picture gets no tool tip either, but still counts in the price and is
    // still part of the set.
    if (!record.SmallPictureFile.empty()) {
      picture.toolTip = record.Name;
      picture.picture = kit::CardPicturePath(g, record.SmallPictureFile);
    }
    ShopPrice += cards::CardPointValue(g, card, 0);
  }
  // GetSpecialsList left the set's name in this shared text before the window was shown.
  C("SetNamePanel").caption = g.ResultText;
  C("CostPanel").caption = "Cost: " + std::to_string(ShopPrice);
  C("CurrentPanel").caption = PointsLine(g);
}

void BuySpecialForm::OnClick(forms::Control& control) {
  Game& g = game();
  const auto& offer = g.windows.Get<ShopForm>(g).SpecialOffer;
  const std::string& name = control.name;
  if (name.rfind("SpecialPicture", 0) == 0) {
    // "SpecialPicture" is 14 characters long, so the rest is the position: "SpecialPicture4" gives
    // 4.
    int p = std::stoi(name.substr(14));
    if (p >= 1 && p <= SpecialOfferSize) core::ShowCard(g, offer[static_cast<size_t>(p)]);
  } else if (name == "BuyButton") {
    if (g.Campaign.DuelPoints < ShopPrice) {
      g.ui.MsgBox("You don't have enough Duel Points.", forms::OkOnly, "Can't");
      return;
    }
    g.Campaign.DuelPoints -= ShopPrice;
    AddShopSpent(g, ShopPrice);
    for (int p = 1; p <= SpecialOfferSize; ++p) {
      int16_t card = offer[static_cast<size_t>(p)];
      // The same range test as in OnLoad, so the cards handed over are the ones that were priced.
      if (card >= 1 && card <= cards::CardCount) AddOne(g.Campaign.OwnedCount[static_cast<size_t>(card)]);
    }
    g.ui.MsgBox("The set has been purchased!", forms::OkOnly, "Purchased");
    C("CurrentPanel").caption = PointsLine(g);
  } else if (name == "CloseButton") {
    CloseWindow(g, *this);
  }
}

// ---- Selling ----

void SellSingleForm::Design() {
  DesignCardWindow(*this, "Sell Singles", true);
  AddButton(*this, "SellButton", 2700, 2760, 2535, 495, "Sell");
}

void SellSingleForm::OnLoad() {
  Game& g = game();
  lastSearch_.clear();
  BrowsedCard = LowestOwnedCard(g);
  ShowCardForSale();
}

// Works out price, spare copies and button state together from BrowsedCard, so it must run after
// each change of card or count. A BrowsedCard of 0 means no card and turns the Sell button off.
void SellSingleForm::ShowCardForSale() {
  Game& g = game();
  int16_t card = BrowsedCard;
  kit::ShowBigCardPicture(g, C("PictureBox"), card);
  C("NamePanel").caption = core::CardName(g, card);
  // A sixth of the card's value.
  ShopPrice = static_cast<int16_t>(cards::RoundSum(0, cards::CardPointValue(g, card, 0), 6));
  const int16_t spare = SpareForSale(g, card);
  C("LeftPanel").caption = "Left: " + std::to_string(spare);
  C("CurrentPanel").caption = PointsLine(g);
  C("CostPanel").caption = "Cost: " + std::to_string(ShopPrice);
  C("SellButton").enabled = card != 0 && spare > 0;
}

void SellSingleForm::OnClick(forms::Control& control) {
  Game& g = game();
  if (control.name == "LeftButton" || control.name == "RightButton") {
    BrowsedCard = StepOwnedCard(g, BrowsedCard, control.name == "LeftButton" ? -1 : 1);
    ShowCardForSale();
  } else if (control.name == "SellButton") {
    Sell();
  } else if (control.name == "CloseButton") {
    CloseWindow(g, *this);
  }
}

void SellSingleForm::OnMouseDown(forms::Control& control, int button, int shift) {
  (void)shift;
  if (control.name != "PictureBox") return;
  Game& g = game();
  if (button == forms::LeftButton) {
    // A search that reports no success leaves the window as it stands.
    if (SearchOwnedCard(g, BrowsedCard, lastSearch_)) ShowCardForSale();
  } else if (button == forms::RightButton) {
    g.Targeting.DisplaySide = 0;
    core::ShowCard(g, BrowsedCard);
  }
}

void SellSingleForm::Sell() {
  Game& g = game();
  // Keeps 0, the value for no card, and numbers beyond the library from being used as an index
  // into the owned counts.
  if (BrowsedCard < 1 || BrowsedCard > cards::CardCount) return;
  // Counted afresh: the deck editor may have taken copies since the window showed its count.
  if (SpareForSale(g, BrowsedCard) < 1) {
    ShowCardForSale();
    return;
  }
  // Asked before the confirmation, so the player is not offered a price for a card the shop will
  // refuse.
  if (IsUnsellable(BrowsedCard)) {
    g.ui.MsgBox("You can't sell that card.", forms::OkOnly, "Can't");
    return;
  }
  // Any answer but Yes leaves points and copies as they were.
  if (g.ui.MsgBox("Would you like to sell this card for " + std::to_string(ShopPrice) + " Duel Points?", forms::YesNo,
                  "Confirmation") != forms::AnswerYes)
    return;
  // Added in 64 bits and held to 32, so a sale at the upper limit cannot wrap the points to a
  // negative number.
  g.Campaign.DuelPoints = base::Saturate32(int64_t{g.Campaign.DuelPoints} + ShopPrice);
  int16_t& owned = g.Campaign.OwnedCount[static_cast<size_t>(BrowsedCard)];
  owned = static_cast<int16_t>(owned - 1);
  // Called once the owned count is already lowered.
  FollowSaleInDeckEditor(g, BrowsedCard);
  // The sold card stays on show with its new count; when no spare copy is left, this turns the
  // Sell button off.
  ShowCardForSale();
}

}  // namespace morvask::collection
