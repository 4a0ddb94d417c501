/*
 * Design builds the career screen, OnLoad fills its controls from the campaign state, and clicks
 * lead to other windows looked up by form name. The methods meet only through control names: the
 * strings given in Design are the ones OnLoad looks up and the handlers compare, so a renamed
 * control must change in each place. Threshold and perk texts come from free functions that depend
 * on nothing but their arguments. StoryProgress entry 1 decides whether the storyline list shows,
 * and a mouse press on that list reaches OfferReplay, which alone writes to the campaign here.
 */
#include "collection/status_form.h"

#include <utility>

#include "collection/campaign_state.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

using kit::AddButton;
using kit::AddLabel;

constexpr const char* kBreak = "\r\n";

// A name the catalog does not know gives null, and then nothing opens.
void ShowWindow(Game& g, const char* name) {
  if (forms::Form* form = FormByName(g, name)) forms::Show(g, *form, false);
}

}  // namespace

// The level is itself the index, so level 3 reads 600. Entry 10 is 0 because no level follows it,
// and levels outside 1 to 10 also give 0 instead of reading past the table.
int32_t NextLevelThreshold(int16_t level) {
  static constexpr int32_t kThresholds[] = {0, 100, 300, 600, 1000, 2000, 4000, 7000, 11000, 20000, 0};
  return level >= 1 && level <= 10 ? kThresholds[level] : 0;
}

std::string PerkLine(int16_t level, int line) {
  switch (line) {
    case 1:
      if (level >= 4) return "Three copies of a card per deck";
      if (level >= 2) return "Two copies of a card per deck";
      return level >= 1 ? "One copy of a card per deck" : "";
    case 2: return level >= 4 ? "Password mode is unlocked" : "";
    case 3: return level >= 5 ? "May play Fusion Monsters without the Fusing" : "";
    case 4: return level >= 7 ? "May play Ritual Monsters without the Ritual Magic card" : "";
    case 5: return level >= 8 ? "Increased chance for getting rare cards from opponent" : "";
    default: return "";
  }
}

// The replay marker counts as well, so the storyline stays listed as finished while it is being
// played again.
bool StorylineFinished(int16_t storyProgress) {
  return storyProgress == StoryFinishedMarker || storyProgress == StoryReplayMarker;
}

void StatusForm::Design() {
  kit::StyleDuelWindow(*this, "", 6255, 6960);
  forms::Control& level = AddLabel(*this, "DuelLevelPanel", 120, 120, 5895, 375);
  level.alignment = forms::AlignCenter;
  level.borderStyle = 1;
  // Three boxes of width 1935 with gaps of 45 between them; the last ends at 4080 + 1935 = 6015,
  // the right edge of the 5895-wide panels.
  for (auto [name, left] : {std::pair{"DuelPointsPanel", 120}, std::pair{"Panel3D3", 2100}, std::pair{"TotalBattlesPanel", 4080}}) {
    forms::Control& label = AddLabel(*this, name, left, 600, 1935, 555);
    label.alignment = forms::AlignCenter;
    label.borderStyle = 1;
  }
  forms::Control& stats = AddLabel(*this, "StatsPanel", 120, 1260, 5895, 555);
  stats.alignment = forms::AlignCenter;
  stats.borderStyle = 1;
  forms::Control& hint = AddLabel(*this, "DrawsPanel", 120, 1860, 5895, 255, "(Click above to see your Duel Record.)");
  hint.alignment = forms::AlignCenter;
  forms::Control& perks = Add(forms::ControlKind::ListBox, "StatusList");
  perks.left = 120;
  perks.top = 2220;
  perks.width = 5895;
  perks.height = 1620;
  // This list only displays text. The story list below is not disabled, since OnMouseDown answers
  // a press on it.
  perks.enabled = false;
  perks.backColor = forms::colors::Window;
  forms::Control& story = Add(forms::ControlKind::ListBox, "lstStoryFinished");
  story.left = 120;
  story.top = 3960;
  story.width = 5895;
  story.height = 645;
  story.backColor = forms::colors::Window;
  AddButton(*this, "SaveButton", 120, 4800, 1875, 495, "&Save");
  AddButton(*this, "DecksButton", 2130, 4800, 1875, 495, "&Decks");
  AddButton(*this, "LoadButton", 4140, 4800, 1875, 495, "&Load");
  AddButton(*this, "CheatButton", 120, 5400, 1875, 495, "Debug");
  AddButton(*this, "CloseButton", 4140, 5400, 1875, 495, "&Close").isCancel = true;  // Escape leaves, as the button does
}

void StatusForm::OnLoad() {
  Game& g = game();
  const CampaignState& career = g.Campaign;
  C("CheatButton").visible = g.Session.DebugMode > 0;
  g.Session.LoadOpenedFromTitle = 0;
  caption = career.PlayerName + "'s Duelist Statistics";
  C("DuelLevelPanel").caption = "Duelist Level: " + std::to_string(career.DuelistLevel) + " (" +
                                std::to_string(career.TotalDuelPoints) + "/" +
                                std::to_string(NextLevelThreshold(career.DuelistLevel)) + ")";
  C("DuelPointsPanel").caption = std::string("Duel Points: ") + kBreak + std::to_string(career.DuelPoints);
  // The sum is taken in 32 bits: 20000 wins, 15000 losses and 10 draws make 35010, more than an
  // int16_t can hold.
  int32_t duels = int32_t{career.TotalWins} + career.TotalLosses + career.TotalDraws;
  C("TotalBattlesPanel").caption = std::string("Total Duels: ") + kBreak + std::to_string(duels);
  C("StatsPanel").caption = kBreak + std::to_string(career.TotalWins) + " / " + std::to_string(career.TotalLosses) +
                            " / " + std::to_string(career.TotalDraws);
  forms::Control& perks = C("StatusList");
  // Emptied first, or loading the form again would append a second set of lines.
  perks.items.clear();
  for (int line = 1; line <= 6; ++line) perks.items.push_back(PerkLine(career.DuelistLevel, line));
  forms::Control& story = C("lstStoryFinished");
  story.items.clear();
  story.visible = false;
  if (StorylineFinished(career.StoryProgress[1])) {
    story.visible = true;
    story.items.push_back("Zeroviva Storyline Finished");
  }
}

void StatusForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "StatsPanel") {
    ShowWindow(g, "RatingForm");
  } else if (name == "DecksButton") {
    ShowWindow(g, "DeckForm");
  } else if (name == "SaveButton") {
    ShowWindow(g, "SaveForm");
  } else if (name == "LoadButton") {
    // Only this branch closes the status window before opening another, so the figures OnLoad took
    // from the present campaign do not stay on screen behind LoadForm.
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    ShowWindow(g, "LoadForm");
  } else if (name == "CheatButton") {
    if (g.Session.DebugMode > 0) ShowWindow(g, "DebugForm");
  } else if (name == "CloseButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

void StatusForm::OnMouseDown(forms::Control& control, int button, int shift) {
  (void)button;
  (void)shift;
  // Any mouse button, with or without a shift key, counts.
  if (control.name == "lstStoryFinished") OfferReplay();
}

void StatusForm::OfferReplay() {
  Game& g = game();
  CampaignState& career = g.Campaign;
  int16_t story = career.StoryProgress[1];
  // Under the replay marker the offer needs StoryActive to be 0; otherwise a press during a
  // running replay could set its chapter counter back to 0.
  bool offered = story == StoryFinishedMarker || (story == StoryReplayMarker && career.StoryActive == 0);
  if (!offered) return;
  if (g.ui.MsgBox("Would you like to replay the [Four Zeroviva] storyline?", forms::YesNo, "Confirmation") !=
      forms::AnswerYes)
    return;
  // These three values belong together: the marker keeps the storyline listed as finished,
  // StoryActive blocks a further offer while it stays 1, and the counter starts the chapters over.
  career.StoryProgress[1] = StoryReplayMarker;
  career.StoryActive = 1;
  career.StoryChapterCounter = 0;
  // The map rebuilds its buttons for the running storyline when it loads.
  if (forms::Form* map = FormByName(g, "GameMapForm")) {
    forms::Unload(g, *map);
    forms::Show(g, *map, false);
  }
  // Comes after the map has been shown, so that this window and not the map ends up active.
  forms::SetActive(g, this);
}

}  // namespace morvask::collection
