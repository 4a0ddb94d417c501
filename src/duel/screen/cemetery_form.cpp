/*
 * Runs the cemetery dialog: it lists one side's pile, shows one entry of it large, and passes
 * clicks on to the choice rules. The pile, the side and the entry shown live in the game state,
 * not in the form, so the rules and the form read the same values. Loading resets the view to the
 * first entry and fills the controls, and the first activation then checks that a waiting effect
 * can be satisfied at all. Browsing goes through ShowEntry, which keeps list, number, button and
 * picture in step.
 */
#include "duel/screen/cemetery_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/announcements.h"
#include "core/duel_access.h"
#include "duel/effects/cemetery_picks.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

// Gives 0 for any value that is not a side; ShownCount and CemeteryCard then treat the pile as
// empty.
int16_t ShownCemeterySide(const Game& g) {
  int16_t side = g.Targeting.CemeteryViewSide;
  return core::IsSide(side) ? side : 0;
}

// Entries count from 1. Card 0 means "none" and covers a bad side, entry 0 and an entry past the
// count or the array's capacity, so callers may pass an unchecked entry.
int16_t CemeteryCard(const Game& g, int16_t side, int16_t entry) {
  if (!core::IsSide(side)) return 0;
  int16_t count = g.Duel.CemeteryCount[side];
  if (entry < 1 || entry > count || entry > core::CemeteryCapacity) return 0;
  return g.Duel.Cemetery[side][entry];
}

void ShowCemeteryViewer(Game& g) {
  auto& viewer = g.windows.Get<ShowDiscardForm>(g);
  // Read before Show, so that it tells a window that was already up from one this call brings up;
  // the latter is filled by OnLoad.
  const bool open = viewer.loaded;
  forms::Show(g, viewer, false);
  if (open) viewer.FollowCemetery();
}

namespace {

int16_t ShownCount(const Game& g) {
  int16_t side = ShownCemeterySide(g);
  if (side == 0) return 0;
  int16_t count = g.Duel.CemeteryCount[side];
  return count < 0 ? 0 : std::min<int16_t>(count, core::CemeteryCapacity);
}

}  // namespace

std::vector<int16_t> ShowDiscardForm::AcceptedEntries() { return AcceptedCemeteryEntries(game(), *this); }

int16_t ShowDiscardForm::ShownEntry() { return game().Targeting.ViewIndex; }

std::string ShowDiscardForm::ChooseControl() {
  // Multi-pick codes collect their picks by left clicks on the picture.
  const Game& g = game();
  // The mode is tested first because code 267 is both a multi-pick code and a chooser code; in the
  // chooser its card is taken with the button.
  return g.Duel.CemeteryViewMode != 1 && IsMultiPickCode(g.Targeting.PendingEffect) ? "DiscardPicBox" : "CloseButton";
}

// The names given here are the keys for C(), for the click handlers and for ChooseControl, so a
// renamed control must be renamed there too.
void ShowDiscardForm::Design() {
  kit::StyleDuelWindow(*this, "Your Cemetery", 5895, 6510);
  forms::Control& list = Add(forms::ControlKind::ListBox, "DiscardListBox");
  list.left = 120;
  list.top = 120;
  list.width = 2535;
  list.height = 5775;
  list.backColor = forms::colors::Window;
  list.foreColor = forms::colors::WindowText;
  list.font = kit::BoldFont();
  forms::Control& name = kit::AddLabel(*this, "NamePanel", 2760, 120, 3015, 495);
  name.font = kit::BoldFont(12);
  name.alignment = forms::AlignCenter;
  kit::AddPicture(*this, "DiscardPicBox", 3060, 720, 2415, 3495);
  kit::AddButton(*this, "Command3D2", 3060, 4320, 1095, 495, "<<");
  kit::AddButton(*this, "Command3D3", 4380, 4320, 1095, 495, ">>");
  kit::AddLabel(*this, "lblCard", 3060, 4980, 495, 375, "Card");
  forms::Control& view = kit::AddLabel(*this, "CurrentViewPanel", 3600, 4980, 615, 375);
  view.alignment = forms::AlignCenter;
  view.borderStyle = 1;
  kit::AddLabel(*this, "lblOf", 4320, 4980, 375, 375, "of");
  forms::Control& count = kit::AddLabel(*this, "DiscCount", 4740, 4980, 735, 375);
  count.alignment = forms::AlignCenter;
  count.borderStyle = 1;
  kit::AddButton(*this, "CloseButton", 3060, 5520, 2415, 495, "Close").isDefault = true;
}

void ShowDiscardForm::OnLoad() {
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  StartCemeteryPicks(g, *this);
  // Must come before FillFromCemetery, which shows whatever entry ViewIndex holds.
  t.ViewIndex = 1;
  if (g.Duel.CemeteryViewMode == 1) C("CloseButton").caption = "Choose";
  // Escape closes the cemetery shown only to be looked at, not a choice.
  C("CloseButton").isCancel = g.Duel.CemeteryViewMode != 1;
  FillFromCemetery();
  checkPending_ = true;
}

std::string_view ShowDiscardForm::ShownCaption() {
  return ShownCemeterySide(game()) == core::OpponentSide ? "Your Opponent's Cemetery" : "Your Cemetery";
}

std::vector<std::string> ShowDiscardForm::CemeteryNames() {
  Game& g = game();
  std::vector<std::string> names;
  int16_t side = ShownCemeterySide(g);
  // With no valid side ShownCount is 0, so the array is never indexed with side 0.
  for (int16_t entry = 1; entry <= ShownCount(g); ++entry) names.push_back(core::CardOf(g, g.Duel.Cemetery[side][entry]).Name);
  return names;
}

bool ShowDiscardForm::ListsCemetery() {
  const Game& g = game();
  const std::vector<std::string>& items = C("DiscardListBox").items;
  const int16_t side = ShownCemeterySide(g);
  const int16_t count = ShownCount(g);
  // Equal sizes also keep the index in the loop below within the list.
  if (items.size() != static_cast<size_t>(count)) return false;
  for (int16_t entry = 1; entry <= count; ++entry)
    if (items[static_cast<size_t>(entry - 1)] != core::CardOf(g, g.Duel.Cemetery[side][entry]).Name) return false;
  return true;
}

void ShowDiscardForm::FillFromCemetery() {
  Game& g = game();
  C("DiscardListBox").items = CemeteryNames();
  caption = ShownCaption();
  C("DiscCount").caption = std::to_string(ShownCount(g));
  // Comes last because the highlight it sets refers to the list just replaced.
  ShowEntry(g.Targeting.ViewIndex);
}

void ShowDiscardForm::ShowEntry(int16_t entry) {
  Game& g = game();
  // The list highlights the card shown, and the number beside "Card" is its place.
  g.Targeting.ViewIndex = entry;
  C("CurrentViewPanel").caption = std::to_string(entry);
  // The list counts from 0 and entries from 1: entry 3 highlights row 2, and an entry outside the
  // pile highlights none.
  C("DiscardListBox").listIndex = entry >= 1 && entry <= ShownCount(g) ? entry - 1 : -1;
  EnableChooser();
  ShowCardAtView();
}

void ShowDiscardForm::FollowCemetery() {
  // Only the viewer opened from the board stays open while the duel goes
  // on; a picker's cemetery changes by its own choice, after it closes.
  Game& g = game();
  if (!loaded || modal) return;
  // Returning here also guarantees the clamp below an upper bound of at least 1.
  if (ShownCount(g) == 0) {
    Close();
    return;
  }
  // The window's caption serves as the record of which side was last filled in.
  const bool otherSide = caption != ShownCaption();
  if (!otherSide && ListsCemetery()) return;
  // The card looked at stays shown where the pile still reaches it; the
  // other side's cemetery starts at its first card.
  g.Targeting.ViewIndex = otherSide ? int16_t{1} : std::clamp<int16_t>(g.Targeting.ViewIndex, 1, ShownCount(g));
  FillFromCemetery();
}

void ShowDiscardForm::OnActivate() {
  // A choice no card of the cemetery can satisfy ends the effect at once,
  // so the player is never left in a dialog without a way on.
  if (!checkPending_) return;
  // Cleared before the check, which may open a message box, so a further activation does not start
  // it again.
  checkPending_ = false;
  EndChoiceWithoutLegalCard(game(), *this);
}

void ShowDiscardForm::Close() {
  forms::Hide(game(), *this);
  forms::Unload(game(), *this);
}

void ShowDiscardForm::ShowCardAtView() {
  Game& g = game();
  int16_t card = CemeteryCard(g, ShownCemeterySide(g), g.Targeting.ViewIndex);
  C("NamePanel").caption = core::CardOf(g, card).Name;
  if (card != 0) kit::ShowBigCardPicture(g, C("DiscardPicBox"), card);
}

// Tests only for a monster; the button's own rules may still refuse the card once it is clicked.
void ShowDiscardForm::EnableChooser() {
  Game& g = game();
  if (g.Duel.CemeteryViewMode != 1) return;
  int16_t card = CemeteryCard(g, ShownCemeterySide(g), g.Targeting.ViewIndex);
  C("CloseButton").enabled = core::CardOf(g, card).Kind == cards::KindMonster && card != 0;
}

void ShowDiscardForm::OnClick(forms::Control& control) {
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  int16_t count = ShownCount(g);
  if (control.name == "Command3D2") {
    // Both buttons wrap around: in a pile of 5, "<<" at entry 1 goes to 5 and ">>" at entry 5 goes
    // to 1. In an empty pile "<<" gives entry 0, which reads as no card.
    ShowEntry(t.ViewIndex <= 1 ? count : static_cast<int16_t>(t.ViewIndex - 1));
  } else if (control.name == "Command3D3") {
    ShowEntry(t.ViewIndex >= count ? 1 : static_cast<int16_t>(t.ViewIndex + 1));
  } else if (control.name == "DiscardListBox") {
    // A click with no row selected has index -1 and would otherwise ask for entry 0.
    if (control.listIndex < 0) return;
    ShowEntry(static_cast<int16_t>(control.listIndex + 1));
  } else if (control.name == "CloseButton") {
    CompletePendingEffect(g, *this);
  }
}

void ShowDiscardForm::OnMouseDown(forms::Control& control, int button, int shift) {
  (void)shift;
  if (control.name != "DiscardPicBox") return;
  Game& g = game();
  core::TargetingState& t = g.Targeting;
  if (button == forms::LeftButton) {
    if (IsMultiPickCode(t.PendingEffect)) PickShownCard(g, *this);
  } else if (button == forms::RightButton && t.PendingEffect == 0) {
    int16_t card = CemeteryCard(g, ShownCemeterySide(g), t.ViewIndex);
    if (card == 0) return;
    t.DisplaySide = 0;
    core::ShowCard(g, card);
    g.Duel.DisplayCard = 0;
  }
}

}  // namespace morvask::duel
