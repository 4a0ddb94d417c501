/*
 * Runs the shop's main window: it opens the buying and selling windows, prepares what they offer,
 * and leads back to the map. The singles and the special set depend on which shop is visited and
 * on the campaign's total wins. Both lists are filled just before their window is shown, because
 * that window reads them from this form. Spending is totalled over one visit and judged on
 * leaving.
 */
#include "collection/shop_form.h"

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "collection/campaign_state.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

// One row per shop. The order matters, as SinglesOnOffer opens a row from its front: three cards
// at 0 wins, all fifteen from 116.
constexpr std::array<int16_t, SinglesListSize> kSingles[] = {
    {385, 413, 180, 332, 1, 468, 252, 380, 39, 361, 186, 370, 43, 528, 403},
    {5, 137, 177, 147, 38, 331, 547, 40, 297, 45, 146, 42, 18, 40, 272},
};

// One special offer: its five positions, and its name: a fixed text, or the
// name of a card followed by " Set".
struct SpecialRow {
  std::array<int16_t, SpecialOfferSize> cards;
  // Read when fixedName is null; rows with a fixed name hold 0 here.
  int16_t namedCard;
  const char* fixedName;
};

// By shop, offers 1 to 5.
constexpr SpecialRow kSpecials[2][5] = {
    {
        {{0, 152, 0, 153, 0}, 153, nullptr},
        {{17, 135, 0, 134, 136}, 17, nullptr},
        {{7, 8, 9, 10, 11}, 0, "Zolmar Set"},
        {{0, 658, 0, 659, 0}, 659, nullptr},
        {{161, 0, 159, 0, 163}, 161, nullptr},
    },
    {
        {{129, 130, 0, 131, 132}, 132, nullptr},
        {{0, 150, 0, 151, 0}, 151, nullptr},
        {{0, 437, 0, 438, 0}, 0, "Vorgrim Set"},
        {{245, 246, 0, 375, 376}, 0, "Kalveth Set"},
        {{397, 398, 399, 400, 401}, 397, nullptr},
    },
};

void ShowWindow(Game& g, const char* name) {
  if (forms::Form* form = FormByName(g, name)) forms::Show(g, *form, false);
}

}  // namespace

// A total at the 16-bit limit stays there, so heavy spending cannot wrap below the mark tested on
// leaving.
void AddShopSpent(Game& g, int64_t price) {
  g.Session.ShopSpent = base::Saturate16(int64_t{g.Session.ShopSpent} + price);
}

// Halves round to the even number: 15 wins give 4.5 and so 4 cards, 25 give 5.5 and so 6. The
// clamp keeps the result a valid index into the singles.
int16_t SinglesOnOffer(int16_t totalWins) {
  int64_t offered = base::RoundHalfEven(totalWins / 10.0 + 3);
  return static_cast<int16_t>(std::clamp<int64_t>(offered, 1, SinglesListSize));
}

void ShopForm::Design() {
  kit::StyleDuelWindow(*this, "Card Shop", 5010, 5160);
  forms::Control& picture = kit::AddPicture(*this, "Picture1", 120, 120, 4575, 1935);
  picture.picture = kit::CardPicturePath(game(), "TITLELOGO.JPG");
  kit::AddButton(*this, "BuyPackButton", 120, 2280, 2235, 615, "Buy Pack");
  kit::AddButton(*this, "BuySingleButton", 2460, 2280, 2235, 615, "Buy Single");
  kit::AddButton(*this, "BuySpecialButton", 120, 3000, 2235, 615, "Buy Special");
  kit::AddButton(*this, "SellButton", 2460, 3000, 2235, 615, "Sell Cards");
  kit::AddButton(*this, "LeaveButton", 1290, 3840, 2235, 615, "Leave").isCancel = true;  // Escape leaves, as the button does
}

void ShopForm::OnLoad() { game().Session.ShopSpent = 0; }

void ShopForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "BuyPackButton") {
    ShowWindow(g, "BuyPackForm");
  } else if (name == "BuySingleButton") {
    GetSinglesList(g.Session.WhichShop);
    ShowWindow(g, "BuySingleForm");
  } else if (name == "BuySpecialButton") {
    GetSpecialsList(g.Session.WhichShop);
    ShowWindow(g, "BuySpecialForm");
  } else if (name == "SellButton") {
    ShowWindow(g, "SellSingleForm");
  } else if (name == "LeaveButton") {
    // 5000 points spent in this visit are the least that set the flag.
    if (g.Session.ShopSpent > 4999) {
      g.Campaign.FlagCompanionValues[2] = Flag12Marker;
      g.Campaign.UnlockFlags[12] = 1;
    }
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    ShowWindow(g, "GameMapForm");
  }
}

void ShopForm::GetSinglesList(int16_t& whichShop) {
  if (whichShop != 1 && whichShop != 2) return;
  const auto& singles = kSingles[whichShop - 1];
  // Place 0 is skipped, since the windows count positions from 1.
  std::copy(singles.begin(), singles.end(), SinglesList.begin() + 1);
}

void ShopForm::GetSpecialsList(int16_t& whichShop) {
  Game& g = game();
  // Cleared first, so a shop number other than 1 or 2 leaves an empty offer rather than the last
  // one.
  SpecialOffer.fill(0);
  // The offer changes about every five wins and starts over after the fifth: 27 wins give 5.4 and
  // offer 5, 28 give 5.6, rounded to 6 and brought back to 1.
  int64_t k = base::RoundHalfEven(g.Campaign.TotalWins / 5.0);
  while (k > 5) k -= 5;
  // Up to 2 wins round to 0, which also means the first offer.
  if (k < 1) k = 1;
  if (whichShop != 1 && whichShop != 2) return;
  const SpecialRow& row = kSpecials[whichShop - 1][k - 1];
  std::copy(row.cards.begin(), row.cards.end(), SpecialOffer.begin() + 1);
  g.ResultText = row.fixedName != nullptr ? row.fixedName : g.CardLibrary[static_cast<size_t>(row.namedCard)].Name + " Set";
}

}  // namespace morvask::collection
