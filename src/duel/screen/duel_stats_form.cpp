/*
 * Lays out two rows of four framed counts, one row per side, and fills them once at load. Clicks
 * on the count panels lead further: a discard count opens that side's cemetery, and in debug mode
 * the opponent's hand count names the cards held. The three name arrays tie layout and values
 * together by position, so their order has to match the order in which OnLoad writes the counts.
 */
#include "duel/screen/duel_stats_form.h"

#include <string>

#include "core/duel_access.h"
#include "duel/screen/cemetery_form.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Position 0 is the hand, 1 the deck, 2 the cemetery and 3 the turns, here and in both panel
// arrays. Moving an entry in one array alone would put a count under the wrong heading.
const char* const kFrameCaptions[] = {"Hand Count:", "Deck Count:", "Discard Count:", "Total Turns Played:"};
const char* const kYourPanels[] = {"StatYourHandCountPanel", "StatYourDeckCountPanel", "StatYourDiscardCountPanel",
                                   "StatYourTurnCountPanel"};
const char* const kOppPanels[] = {"StatOppHandCountPanel", "StatOppDeckCountPanel", "StatOppDiscardCountPanel",
                                  "StatOppTurnCountPanel"};

}  // namespace

void DuelStatsForm::Design() {
  kit::StyleDuelWindow(*this, "Duel Statistics", 8295, 4815);
  // Builds one side's row: a heading, then four frames with a count panel inside each. The frame
  // prefix gets the position appended, as in "YourStatFrame0", which keeps the names distinct
  // between the rows.
  auto row = [&](const char* heading, const char* headingName, const char* const panels[], const char* framePrefix,
                 int top) {
    forms::Control& h = kit::AddLabel(*this, headingName, 120, top, 5055, 375, heading);
    h.font = kit::BoldFont(12);
    for (int i = 0; i < 4; ++i) {
      std::string frameName = std::string(framePrefix) + std::to_string(i);
      forms::Control& f = Add(forms::ControlKind::Frame, frameName);
      // The frames start at 120, 2130, 4140 and 6150. With a width of 1935 that leaves 75 between
      // neighbours, and the last one ends at 8085, inside the window's 8295.
      f.left = 120 + i * 2010;
      f.top = top + 420;
      f.width = 1935;
      f.height = 855;
      f.caption = kFrameCaptions[i];
      f.foreColor = forms::colors::White;
      f.backColor = forms::colors::Black;
      f.font = kit::BoldFont();
      forms::Control& p = kit::AddLabel(*this, panels[i], 120, 300, 1695, 435);
      // The panel sits inside its frame, so its left and top count from the frame; that is why all
      // four use the same 120 and 300.
      p.container = frameName;
      p.font = kit::BoldFont(12);
      p.alignment = forms::AlignCenter;
    }
  };
  row("Your Statistics:", "lblYourStatistics", kYourPanels, "YourStatFrame", 120);
  forms::Control& hint = kit::AddLabel(*this, "lblHint", 120, 1500, 7935, 375,
                                  "Click either Discard Count Panel to see that Cemetery.");
  hint.alignment = forms::AlignCenter;
  // The first row's frames end at 1395 (120 + 420 + 855) and the hint covers 1500 to 1875, so this
  // row begins just below it.
  row("Opponent's Statistics:", "lblOppStatistics", kOppPanels, "OppStatFrame", 1980);
  forms::Control& closing = kit::AddButton(*this, "Command3D1", 3300, 3480, 1575, 495, "&OK");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

void DuelStatsForm::OnLoad() {
  const core::DuelState& d = game().Duel;
  for (int side = 1; side <= 2; ++side) {
    const char* const* panels = side == 1 ? kYourPanels : kOppPanels;
    C(panels[0]).caption = std::to_string(d.HandCount[side]);
    C(panels[1]).caption = std::to_string(d.DeckCount[side]);
    C(panels[2]).caption = std::to_string(d.CemeteryCount[side]);
    C(panels[3]).caption = std::to_string(d.TurnCount[side]);
  }
}

void DuelStatsForm::OnClick(forms::Control& control) {
  Game& g = game();
  const core::DuelState& d = g.Duel;
  if (control.name == "Command3D1") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  } else if (control.name == "StatYourDiscardCountPanel" || control.name == "StatOppDiscardCountPanel") {
    int16_t side = control.name == "StatYourDiscardCountPanel" ? core::PlayerSide : core::OpponentSide;
    // An empty cemetery ignores the click, and CemeteryViewSide keeps its value. Otherwise the
    // side has to be set before the call, as the viewer finds its cemetery through it.
    if (d.CemeteryCount[side] <= 0) return;
    g.Targeting.CemeteryViewSide = side;
    ShowCemeteryViewer(g);
  } else if (control.name == "StatOppHandCountPanel") {
    // Outside debug mode the opponent's hand stays secret and the click does nothing.
    if (g.Session.DebugMode <= 0) return;
    // Capped so that a count above HandCapacity cannot read past the hand. Each card then gets its
    // own message box, one after another.
    int16_t count = std::min<int16_t>(d.HandCount[core::OpponentSide], core::HandCapacity);
    for (int16_t i = 1; i <= count; ++i)
      g.ui.MsgBox(core::CardOf(g, d.Hand[core::OpponentSide][i]).Name, forms::OkOnly, "");
  }
}

}  // namespace morvask::duel
