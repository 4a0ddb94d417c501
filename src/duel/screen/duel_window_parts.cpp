#include "duel/screen/duel_window_parts.h"

#include "core/duel_access.h"
#include "duel/screen/card_pictures.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Shows a window by name, modal or not; false when the game has none.
bool ShowWindowNamed(Game& g, const char* name, bool modal) {
  forms::Form* form = core::WindowNamed(g, name);
  if (form == nullptr) return false;
  forms::Show(g, *form, modal);
  return true;
}

}  // namespace

void ShowCardViewer(Game& g, int16_t card) {
  if (card == 0) {
    if (forms::Form* viewer = g.windows.Find("DisplayForm"); viewer != nullptr && viewer->loaded)
      forms::Unload(g, *viewer);
    return;
  }
  forms::Form* viewer = core::WindowNamed(g, "DisplayForm");
  if (viewer == nullptr) return;
  // The viewer fills itself when it loads: an open viewer is reloaded so
  // that it switches to the new card.
  if (viewer->loaded) forms::Unload(g, *viewer);
  forms::Show(g, *viewer, false);
}

void PaintCardPreview(Game& g, int16_t card) {
  if (g.Duel.HandCount[1] <= 0) {
    if (forms::Control* pic = core::DuelControl(g, "PictureBox"))
      pic->picture = g.Resolve(g.Session.CardPicFolder + "CARDBACK.JPG").string();
    return;
  }
  const cards::CardRecord& c = core::CardOf(g, card);
  if (forms::Control* name = core::DuelControl(g, "CardNamePanel")) name->caption = c.Name;
  std::string file;
  // A picture of its own that cannot be loaded falls back to the frame picture.
  if (!c.PictureFile.empty()) {
    auto own = g.Resolve(g.Session.CardPicFolder + c.PictureFile);
    if (!own.empty() && g.PictureLoads(own.string())) file = own.string();
  }
  if (file.empty()) {
    std::string frame = BigPlaceholder(c.Kind, c.SubKind);
    if (!frame.empty()) file = g.Resolve(g.Session.CardPicFolder + frame).string();
  }
  if (!file.empty())
    if (forms::Control* pic = core::DuelControl(g, "PictureBox")) pic->picture = file;
}

void ShowCemeteryTop(Game& g, int16_t side) {
  const core::DuelState& d = g.Duel;
  const int16_t count = d.CemeteryCount[side];
  if (count <= 0) return;
  const std::string& file = core::CardOf(g, d.Cemetery[side][count]).SmallPictureFile;
  if (file.empty()) return;
  if (forms::Control* pic = core::DuelControl(g, side == core::PlayerSide ? "picYourCemetery" : "picOppCemetery"))
    pic->picture = g.Resolve(g.Session.CardPicFolder + file).string();
}

void ShowDeckBacks(Game& g) {
  for (const char* deck : {"picYourDeck", "picOppDeck"})
    if (forms::Control* pic = core::DuelControl(g, deck))
      pic->picture = g.Resolve(g.Session.CardPicFolder + "back_s.jpg").string();
}

void ShowDialogueText(Game& g, const std::string& text) {
  if (forms::Control* box = core::DuelControl(g, "DialogueBox")) box->text = text;
}

void ShowPhaseTexts(Game& g, int16_t phase) {
  struct PhaseTexts {
    const char* dialogue;
    const char* panel;
    const char* done;
  };
  static const PhaseTexts texts[] = {
      {"Draw Phase", "Draw Phase", "Go to Standby Phase"},  {"Standby Phase", "Standby Phase", "Go to Main Phase"},
      {"Main Phase 1", "Main Phase", "Go to Battle Phase"}, {"Battle Phase", "Battle Phase", "Go to Main Phase"},
      {"Main Phase 2", "Main Phase", "Go to End Phase"},    {"End Phase", "End Phase", "End Your Turn"},
  };
  if (phase < 1 || phase > 6) return;
  const PhaseTexts& t = texts[phase - 1];
  ShowDialogueText(g, t.dialogue);
  if (forms::Control* c = core::DuelControl(g, "CurrentPhasePanel")) c->caption = t.panel;
  if (forms::Control* c = core::DuelControl(g, "DoneButton")) c->caption = t.done;
}

void EnablePlayButtons(Game& g) {
  for (const char* name : {"PlayButton", "PlayButton2"})
    if (forms::Control* c = core::DuelControl(g, name)) c->enabled = true;
}

bool ShowDiscardWindow(Game& g) { return ShowWindowNamed(g, "DiscardForm", true); }

void CloseDuelWindow(Game& g) {
  forms::Form* battle = g.windows.Find("BattleForm");
  if (battle == nullptr || !battle->loaded) return;
  forms::Hide(g, *battle);
  if (battle->loaded) forms::Unload(g, *battle);
}

bool ShowDuelEndWindow(Game& g, core::DuelEndWindow window) {
  switch (window) {
    case core::DuelEndWindow::Win: return ShowWindowNamed(g, "WinForm", false);
    case core::DuelEndWindow::Lose: return ShowWindowNamed(g, "LoseForm", false);
    case core::DuelEndWindow::InstantWin: return ShowWindowNamed(g, "ZolmarWinForm", false);
  }
  return false;
}

}  // namespace morvask::duel
