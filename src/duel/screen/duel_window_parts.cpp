/*
 * Carries out what the duel asks of its windows: painting controls of the duel window, and opening
 * or closing other windows by name. Painting goes through DuelControl, whose null result the
 * painters check, so a request made without the duel window changes nothing. Opening goes through
 * WindowNamed, which creates a window at need, while closing only looks for one that exists.
 */
#include "duel/screen/duel_window_parts.h"

#include "core/duel_access.h"
#include "window_kit/card_pictures.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::duel {

// The lookup never creates the duel window, so painting cannot bring it into being as a side
// effect.
forms::Control* DuelControl(Game& g, const std::string& name, int index) {
  forms::Form* f = g.windows.Find("BattleForm");
  if (f == nullptr) return nullptr;
  return forms::PaintTarget(*f, name, index);
}

forms::Form* WindowNamed(Game& g, const std::string& name) {
  if (forms::Form* f = g.windows.Find(name)) return f;
  return FormByName(g, name);
}

namespace {

// Shows a window by name, modal or not; false when the game has none.
bool ShowWindowNamed(Game& g, const char* name, bool modal) {
  forms::Form* form = WindowNamed(g, name);
  if (form == nullptr) return false;
  forms::Show(g, *form, modal);
  return true;
}

}  // namespace

// The card argument only separates 0, which closes, from the rest, which open. The viewer itself
// reads g.Duel.DisplayCard, so the caller has to set that first.
void ShowCardViewer(Game& g, int16_t card) {
  if (card == 0) {
    // Uses Find instead of WindowNamed, so a viewer is not created just to be closed.
    if (forms::Form* viewer = g.windows.Find("DisplayForm"); viewer != nullptr && viewer->loaded)
      forms::Unload(g, *viewer);
    return;
  }
  forms::Form* viewer = WindowNamed(g, "DisplayForm");
  if (viewer == nullptr) return;
  // The viewer fills itself when it loads: an open viewer is reloaded so
  // that it switches to the new card.
  if (viewer->loaded) forms::Unload(g, *viewer);
  forms::Show(g, *viewer, false);
}

void PaintCardPreview(Game& g, int16_t card) {
  // The return comes before the name is touched, so CardNamePanel keeps its last caption.
  if (g.Duel.HandCount[1] <= 0) {
    if (forms::Control* pic = DuelControl(g, "PictureBox"))
      pic->picture = g.Resolve(g.Session.CardPicFolder + "CARDBACK.JPG").string();
    return;
  }
  const cards::CardRecord& c = core::CardOf(g, card);
  if (forms::Control* name = DuelControl(g, "CardNamePanel")) name->caption = c.Name;
  std::string file;
  // A picture of its own that cannot be loaded falls back to the frame picture.
  if (!c.PictureFile.empty()) {
    // The file is tried out before it is used, because a picture that is named and found may still
    // fail to load.
    auto own = g.Resolve(g.Session.CardPicFolder + c.PictureFile);
    if (!own.empty() && g.PictureLoads(own.string())) file = own.string();
  }
  if (file.empty()) {
    std::string frame = kit::BigPlaceholder(c.Kind, c.SubKind);
    if (!frame.empty()) file = g.Resolve(g.Session.CardPicFolder + frame).string();
  }
  // With neither picture available the old one stays, although the name above has already changed.
  if (!file.empty())
    if (forms::Control* pic = DuelControl(g, "PictureBox")) pic->picture = file;
}

void ShowCemeteryTop(Game& g, int16_t side) {
  const core::DuelState& d = g.Duel;
  const int16_t count = d.CemeteryCount[side];
  if (count <= 0) return;
  // The pile is 1-based with its newest card last: for a count of 3 the top is entry 3.
  const std::string& file = core::CardOf(g, d.Cemetery[side][count]).SmallPictureFile;
  if (file.empty()) return;
  if (forms::Control* pic = DuelControl(g, side == core::PlayerSide ? "picYourCemetery" : "picOppCemetery"))
    pic->picture = g.Resolve(g.Session.CardPicFolder + file).string();
}

void ShowDeckBacks(Game& g) {
  for (const char* deck : {"picYourDeck", "picOppDeck"})
    if (forms::Control* pic = DuelControl(g, deck))
      pic->picture = g.Resolve(g.Session.CardPicFolder + "back_s.jpg").string();
}

void ShowDialogueText(Game& g, const std::string& text) {
  if (forms::Control* box = DuelControl(g, "DialogueBox")) box->text = text;
}

void ShowPhaseTexts(Game& g, int16_t phase) {
  // The three texts of a phase: the dialogue line, the phase panel and the button that leaves the
  // phase. Both main phases share one panel text, and only the dialogue line tells them apart.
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
  // Phases count from 1 and the table from 0, so phase 4 reads entry 3, "Battle Phase". A phase
  // outside 1 to 6 would read beyond the table and leaves the texts unchanged.
  if (phase < 1 || phase > 6) return;
  const PhaseTexts& t = texts[phase - 1];
  ShowDialogueText(g, t.dialogue);
  if (forms::Control* c = DuelControl(g, "CurrentPhasePanel")) c->caption = t.panel;
  if (forms::Control* c = DuelControl(g, "DoneButton")) c->caption = t.done;
}

void EnablePlayButtons(Game& g) {
  for (const char* name : {"PlayButton", "PlayButton2"})
    if (forms::Control* c = DuelControl(g, name)) c->enabled = true;
}

namespace {

// Discard and DiscardWithDone share one window, so closing either closes the same form. A value
// outside the cases gives an empty name.
const char* DialogName(core::DuelDialog dialog) {
  switch (dialog) {
    case core::DuelDialog::CemeteryChooser: return "ShowDiscardForm";
    case core::DuelDialog::Discard:
    case core::DuelDialog::DiscardWithDone: return "DiscardForm";
    case core::DuelDialog::DeckPicker: return "ShowDeckForm";
    case core::DuelDialog::OpponentHand: return "OppHandForm";
    case core::DuelDialog::TypeChooser: return "frmChooseType";
    case core::DuelDialog::CardViewer: return "DisplayForm";
  }
  return "";
}

}  // namespace

// Modal, so the result arrives once the dialog is over. True means that it was shown, not that the
// player chose anything.
bool ShowDuelDialog(Game& g, core::DuelDialog dialog) {
  if (dialog != core::DuelDialog::DiscardWithDone) return ShowWindowNamed(g, DialogName(dialog), true);
  // The discard window's "Done" button is hidden by its design: shown after
  // the load, it lets the player stop discarding.
  forms::Form* form = WindowNamed(g, DialogName(dialog));
  if (form == nullptr) return false;
  // The controls have to exist before the button can be reached, which is why loading and showing
  // are separate steps here. The check after it stops a window that closed itself during the load
  // from being shown again.
  forms::Load(g, *form);
  if (!form->loaded) return false;
  form->C("cmdCancel").visible = true;
  forms::Show(g, *form, true);
  return true;
}

void CloseDuelDialog(Game& g, core::DuelDialog dialog) {
  if (forms::Form* window = g.windows.Find(DialogName(dialog)); window != nullptr && window->loaded) {
    forms::Hide(g, *window);
    forms::Unload(g, *window);
  }
}

// Unlike EnablePlayButtons this also covers DoneButton and can disable, so it governs whether the
// player can leave the phase.
void EnableTurnButtons(Game& g, bool enabled) {
  for (const char* name : {"PlayButton", "PlayButton2", "DoneButton"})
    if (forms::Control* c = DuelControl(g, name)) c->enabled = enabled;
}

void CloseDuelWindow(Game& g) {
  forms::Form* battle = g.windows.Find("BattleForm");
  if (battle == nullptr || !battle->loaded) return;
  forms::Hide(g, *battle);
  // Checked again because hiding may already have led to the unload.
  if (battle->loaded) forms::Unload(g, *battle);
}

bool ShowDuelEndWindow(Game& g, core::DuelEndWindow window) {
  switch (window) {
    case core::DuelEndWindow::Win: return ShowWindowNamed(g, "WinForm", false);
    case core::DuelEndWindow::Lose: return ShowWindowNamed(g, "LoseForm", false);
    case core::DuelEndWindow::InstantWin: return ShowWindowNamed(g, "ZolmarWinForm", false);
  }
  // Reached only for a value outside the three named cases; no window is shown then.
  return false;
}

}  // namespace morvask::duel
