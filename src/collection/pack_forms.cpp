/*
 * Sells card packs and shows what was in them. BuyPackForm takes the player's consent, charges the
 * points, draws five cards and adds them to the collection; PackDisplayForm then pages through the
 * same five. The two windows share no pointers, only Session.PackCards, which must be filled
 * before the viewer opens. The shop number in the session decides which row of packs is on sale.
 */
#include "collection/pack_forms.h"

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "collection/shop_form.h"
#include "core/announcements.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

// The set number chooses the cards that can be drawn; the name and picture are only for display.
struct PackKind {
  int16_t set;
  const char* name;
  const char* picture;
};

// By shop, packs 1 to 3.
constexpr PackKind kPacks[2][3] = {
    {{1, "Pack One", "pack_a.jpg"}, {2, "Pack Two", "pack_b.jpg"}, {3, "Pack Three", "pack_c.jpg"}},
    {{4, "Pack Four", "pack_d.jpg"}, {5, "Pack Five", "pack_e.jpg"}, {6, "Pack Six", "pack_f.jpg"}},
};

// DrawPackCard depends on this scan: its draw loop would never end for a set and rarity that no
// card has.
bool SetHolds(const Game& g, int16_t set, int16_t rarity) {
  for (int card = 1; card <= cards::CardCount; ++card) {
    const cards::CardRecord& record = g.CardLibrary[static_cast<size_t>(card)];
    if (record.SetNumber == set && record.Rarity == rarity) return true;
  }
  return false;
}

// Builds the control names used by Design, OnLoad and OnClick alike: "PackPicture" and 2 give
// "PackPicture2".
std::string Position(const char* name, int position) { return name + std::to_string(position); }

}  // namespace

int16_t DrawPackCard(Game& g, int16_t set, int16_t rarity) {
  if (!SetHolds(g, set, rarity)) {
    // Rarity 2 falls back to 1, and any other value to 2.
    rarity = rarity == 2 ? 1 : 2;
    if (!SetHolds(g, set, rarity)) return 0;
  }
  // Misses are thrown away and drawn again, so each fitting card keeps the same chance: with 10
  // that fit, 1 in 10 each.
  for (;;) {
    int card = g.random.RandomFrom1(cards::CardCount);
    const cards::CardRecord& record = g.CardLibrary[static_cast<size_t>(card)];
    if (record.SetNumber == set && record.Rarity == rarity) return static_cast<int16_t>(card);
  }
}

void BuyPackForm::Design() {
  kit::StyleDuelWindow(*this, "Buy Pack", 7095, 4920);
  // The three packs on sale stand in the middle of the window, Close below
  // them; the fourth position, never shown, lies under the third.
  for (int p = 1; p <= PackPositions; ++p) {
    // Columns start at 990, 2700 and 4410, and min gives position 4 the same 4410. A width of 1590
    // leaves 120 between packs.
    int left = 990 + (std::min(p, 3) - 1) * 1710;
    forms::Control& picture = kit::AddPicture(*this, Position("PackPicture", p), left, 120, 1590, 2775);
    (void)picture;
    forms::Control& name = kit::AddLabel(*this, Position("PackNamePanel", p), left, 3000, 1590, 315);
    name.alignment = forms::AlignCenter;
    forms::Control& price = kit::AddLabel(*this, Position("PackPricePanel", p), left, 3360, 1590, 315);
    price.alignment = forms::AlignCenter;
    price.borderStyle = 1;
  }
  kit::AddButton(*this, "Close", 2640, 3840, 1695, 495, "Close").isCancel = true;  // Escape leaves, as the button does
}

void BuyPackForm::OnLoad() {
  Game& g = game();
  for (const char* name : {"PackPicture", "PackNamePanel", "PackPricePanel"}) C(Position(name, 4)).visible = false;
  int16_t shop = g.Session.WhichShop;
  // With any other shop number the prices stay unset, and BuyPack turns such a number down as
  // well.
  if (shop != 1 && shop != 2) return;
  for (int p = 1; p <= PackPositions; ++p) {
    prices_[static_cast<size_t>(p)] = PackPrice;
    // The complement of 150 is -151; BuyPack inverts it again to get 150 back.
    guards_[static_cast<size_t>(p)] = static_cast<int16_t>(~PackPrice);
    // The table has three packs per shop, so position 4 must not index it and gets a fixed name.
    std::string name = p <= 3 ? kPacks[shop - 1][p - 1].name : "Pack Seven";
    C(Position("PackPricePanel", p)).caption = std::to_string(PackPrice);
    C(Position("PackPricePanel", p)).toolTip = name;
    C(Position("PackNamePanel", p)).caption = name;
    if (p <= 3) C(Position("PackPicture", p)).picture = kit::CardPicturePath(g, kPacks[shop - 1][p - 1].picture);
  }
}

void BuyPackForm::OnClick(forms::Control& control) {
  Game& g = game();
  for (int16_t p = 1; p <= 3; ++p) {
    if (control.name == Position("PackPicture", p)) BuyPack(g.Session.WhichShop, p);
  }
  if (control.name == "Close") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

void BuyPackForm::BuyPack(int16_t& whichShop, int16_t& whichPack) {
  Game& g = game();
  // Both numbers index the pack table and the price arrays below, so they are checked before
  // anything else happens.
  if (whichShop < 1 || whichShop > 2 || whichPack < 1 || whichPack > 3) return;
  g.Randomize();
  int16_t price = prices_[static_cast<size_t>(whichPack)];
  if (g.ui.MsgBox("This pack will cost you " + std::to_string(price) + " Duel Points. " + "Would you like to buy it?",
                  forms::YesNo, "Confirmation") != forms::AnswerYes)
    return;
  // Nothing has been charged or drawn up to here, so a refusal or a lack of points leaves the
  // campaign unchanged.
  if (g.Campaign.DuelPoints < price) {
    g.ui.MsgBox("You do not have enough Duel Points to pay for that pack.", forms::OkOnly, "Can't");
    return;
  }
  int16_t guarded = static_cast<int16_t>(~guards_[static_cast<size_t>(whichPack)]);
  // The guard copy decides when the two differ: a price reading 10 beside a guard of -151 is still
  // charged as 150.
  int16_t charged = price == guarded ? price : guarded;
  // Subtracting in 64 bits cannot overflow, and the result is then limited to the 32-bit range.
  g.Campaign.DuelPoints = base::Saturate32(int64_t{g.Campaign.DuelPoints} - charged);
  AddShopSpent(g, price);
  auto& pack = g.Session.PackCards;
  pack.fill(0);

  // A rare card comes with one pack in three, always first.
  int16_t set = kPacks[whichShop - 1][whichPack - 1].set;
  // One roll serves the whole pack. A 20 asks for rarities 2, 1, 1, 1, 1 and a 34 for five times
  // 1; DrawPackCard may still switch rarity if the set lacks the one asked for.
  int roll = g.random.RandomFrom1(100);
  for (int position = 1; position <= 5; ++position) {
    int16_t rarity = roll <= 33 && position == 1 ? 2 : 1;
    int16_t card = DrawPackCard(g, set, rarity);
    pack[static_cast<size_t>(position)] = card;
    // A 0 means the set has no card to give; the position stays empty and nothing is added to the
    // collection.
    if (card != 0) {
      int16_t& owned = g.Campaign.OwnedCount[static_cast<size_t>(card)];
      // Stops at the 16-bit maximum, where a plain increment would wrap to a negative count.
      owned = base::Saturate16(int64_t{owned} + 1);
    }
  }
  // The viewer reads PackCards as it loads, so it opens only after all five draws.
  if (forms::Form* viewer = FormByName(g, "PackDisplayForm")) forms::Show(g, *viewer, false);
}

void PackDisplayForm::Design() {
  kit::StyleDuelWindow(*this, "What's In Your Pack?", 2985, 5295);
  kit::AddPicture(*this, "PictureBox", 240, 240, 2415, 3495);
  kit::AddButton(*this, "LeftButton", 240, 3840, 1095, 495, "<<");
  kit::AddButton(*this, "RightButton", 1560, 3840, 1095, 495, ">>");
  forms::Control& closing = kit::AddButton(*this, "CloseButton", 240, 4440, 2415, 375, "Close");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

void PackDisplayForm::OnLoad() {
  // Each opening starts at the first card, the place of the rare one if there is any.
  ViewerPosition = 1;
  ShowPackCard(game().Session.PackCards[1]);
}

void PackDisplayForm::ShowPackCard(int16_t card) { kit::ShowBigCardPicture(game(), C("PictureBox"), card); }

void PackDisplayForm::OnClick(forms::Control& control) {
  Game& g = game();
  // ViewerPosition is a public field and indexes PackCards below, so a value outside 1 to 5 is put
  // back to 1 first.
  if (ViewerPosition < 1 || ViewerPosition > 5) ViewerPosition = 1;
  if (control.name == "LeftButton") {
    // The positions form a ring: left of 1 is 5, and right of 5 is 1.
    ViewerPosition = ViewerPosition == 1 ? int16_t{5} : static_cast<int16_t>(ViewerPosition - 1);
    ShowPackCard(g.Session.PackCards[static_cast<size_t>(ViewerPosition)]);
  } else if (control.name == "RightButton") {
    ViewerPosition = ViewerPosition == 5 ? int16_t{1} : static_cast<int16_t>(ViewerPosition + 1);
    ShowPackCard(g.Session.PackCards[static_cast<size_t>(ViewerPosition)]);
  } else if (control.name == "PictureBox") {
    core::ShowCard(g, g.Session.PackCards[static_cast<size_t>(ViewerPosition)]);
  } else if (control.name == "CloseButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

}  // namespace morvask::collection
