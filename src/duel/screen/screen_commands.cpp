#include "duel/screen/screen_commands.h"

#include <string>

#include "collection/campaign_state.h"
#include "duel/screen/board_refresh.h"
#include "forms/windows.h"
#include "game/game.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::Runner;

int16_t I16(const std::string& text) { return static_cast<int16_t>(Runner::ParseInt(text)); }

void Need(Runner& r, const Args& a, size_t n) {
  if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

int16_t& TargetWord(Runner& r, const std::string& name) {
  core::TargetingState& t = r.game().Targeting;
  if (name == "DisplaySide") return t.DisplaySide;
  if (name == "DisplaySlot") return t.DisplaySlot;
  if (name == "CemeteryViewSide") return t.CemeteryViewSide;
  if (name == "ViewIndex") return t.ViewIndex;
  if (name == "PickerIndex") return t.PickerIndex;
  if (name == "EffectChoiceValue") return t.EffectChoiceValue;
  if (name == "EffectChoiceKind") return t.EffectChoiceKind;
  if (name == "SelectionRemaining") return t.SelectionRemaining;
  if (name == "PendingSummonSet") return t.PendingSummonSet;
  if (name == "PendingEffectSlot") return t.PendingEffectSlot;
  if (name == "CemeterySummonFlag") return t.CemeterySummonFlag;
  r.Fail("no targeting word named " + name);
}

int16_t& SessionWord(Runner& r, const std::string& name) {
  campaign::SessionState& s = r.game().Session;
  if (name == "MusicOn") return s.MusicOn;
  if (name == "CurrentArea") return s.CurrentArea;
  if (name == "OpponentCharacter") return s.OpponentCharacter;
  if (name == "DebugMode") return s.DebugMode;
  r.Fail("no session value named " + name);
}

// A companion word's expected value: a marker by its flag's name, or a number.
int16_t Marker(const std::string& word) {
  if (word == "marker11") return collection::Flag11Marker;
  if (word == "marker12") return collection::Flag12Marker;
  if (word == "marker13") return collection::Flag13Marker;
  if (word == "marker14") return collection::Flag14Marker;
  return I16(word);
}

}  // namespace

void RegisterScreenCommands(Runner& runner) {
  // Every box of the transcript tells the card the card viewer shows while it
  // is up (none when the viewer is closed), for "expect box ... card N".
  runner.ui().describeBox = [&g = runner.game()](forms::BoxRecord& box) {
    forms::Form* viewer = g.windows.Find("DisplayForm");
    if (viewer == nullptr || !viewer->loaded || !viewer->visible) return;
    box.card = g.Duel.DisplayCard;
    if (box.card >= 1 && box.card <= cards::CardCount) box.cardName = g.CardLibrary[static_cast<size_t>(box.card)].Name;
  };
  // target NAME N: a word of the targeting state the dialogs read.
  runner.AddCommand("target", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    TargetWord(r, a[1]) = I16(a[2]);
  });
  runner.AddCommand("expect-target", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    int16_t found = TargetWord(r, a[1]);
    if (found != I16(a[2])) r.Fail(a[1] + " is " + std::to_string(found) + ", expected " + a[2]);
  });
  // session NAME N: a value of the run the duel window reads.
  runner.AddCommand("session", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    SessionWord(r, a[1]) = I16(a[2]);
  });
  // saved-deck D CARD...: saved deck D holds the cards, repeated to 40; "saved-deck D none" empties it.
  runner.AddCommand("saved-deck", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    int deck = Runner::ParseInt(a[1]);
    if (deck < 1 || deck > collection::DeckCountSaved) r.Fail("a saved deck is 1 to 3, got " + a[1]);
    auto& career = r.game().Campaign;
    if (a[2] == "none") {
      career.DeckSaved[deck] = 0;
      career.DeckCards[deck].fill(0);
      return;
    }
    career.DeckSaved[deck] = 1;
    size_t given = a.size() - 2;
    for (int p = 1; p <= collection::DeckSize; ++p) career.DeckCards[deck][p] = I16(a[2 + (p - 1) % given]);
  });
  // expect-flag N VALUE [WORD MARKER]: an unlock flag, and a companion word.
  runner.AddCommand("expect-flag", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    auto& career = r.game().Campaign;
    int flag = Runner::ParseInt(a[1]);
    if (flag < 1 || flag > collection::UnlockFlagCount) r.Fail("no unlock flag " + a[1]);
    if (career.UnlockFlags[flag] != I16(a[2]))
      r.Fail("unlock flag " + a[1] + " is " + std::to_string(career.UnlockFlags[flag]) + ", expected " + a[2]);
    if (a.size() >= 5) {
      int word = Runner::ParseInt(a[3]);
      if (word < 1 || word > collection::CompanionWordCount) r.Fail("no companion word " + a[3]);
      if (career.FlagCompanionValues[word] != Marker(a[4]))
        r.Fail("companion word " + a[3] + " is " + std::to_string(career.FlagCompanionValues[word]) + ", expected " + a[4]);
    }
  });
  // refresh [M T]: paints the board as it stands, with its two redraw flags
  // (the rules' settling is "settle").
  runner.AddCommand("refresh", [](Runner& r, const Args& a) {
    forms::EventScope scope(r.game());
    PaintBoard(r.game(), a.size() > 1 ? Runner::ParseInt(a[1]) : 1, a.size() > 2 ? Runner::ParseInt(a[2]) : 1);
  });
}

}  // namespace morvask::duel
