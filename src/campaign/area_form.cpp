/*
 * Runs a visit to one area as a conversation driven by World.DialogueState. OnLoad sets up the
 * buttons and lets ShowAreaSlot place the first character. From then on OnClick reads the state to
 * decide what the same few controls mean: 0 walks, 1 answers a challenge, 2 answers a trade, 3 and
 * 4 follow a finished duel, and 5 starts a duel from a click on the words. During a duel the
 * window is hidden rather than unloaded, so the result is handled on the same screen. Leave and
 * EndOfGame clear the visit's shared values before the map returns.
 */
#include "campaign/area_form.h"

#include "base/paths.h"
#include "campaign/area_encounters.h"
#include "campaign/rewards.h"
#include "campaign/trades.h"
#include "core/announcements.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

const char* AreaTrack(int16_t area) {
  static constexpr const char* kTracks[] = {"", "07.MP3", "06.MP3", "27.MP3", "11.MP3", "16.MP3", "19.MP3"};
  // Entry 0 is a filler so that the area number indexes the table directly. Outside 1 to 6 the
  // result is an empty string, never null, because PlayAreaMusic looks at its first character.
  return area >= 1 && area <= 6 ? kTracks[area] : "";
}

void SetEnabled(forms::Form& f, std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) f.C(name).enabled = enabled;
}

}  // namespace

const char* AreaCaption(int16_t area) {
  static constexpr const char* kCaptions[] = {"",
                                              "Stage 1",
                                              "Stage 2",
                                              "Stage 3",
                                              "Stage 4",
                                              "Stage 5",
                                              "Stage 6 -- The Final Stage",
                                              "The Secret Stage!",
                                              "The Side Battle",
                                              "Memorial Stage",
                                              "Stage A",
                                              "Stage B"};
  return area >= 1 && area <= 11 ? kCaptions[area] : "";
}

void PlayAreaMusic(Game& g, forms::Form& area) {
  const char* track = AreaTrack(g.Session.CurrentArea);
  if (g.Session.MusicOn == 1 && *track != '\0')
    forms::PlayMusic(g, area, "MediaPlayer1", base::JoinGamePath(g.Session.MusDatFolder, track));
}

void AreaForm::Design() {
  kit::StyleDuelWindow(*this, "", 11070, 6675);
  controlBox = false;
  forms::Control& picture = kit::AddPicture(*this, "CharacterPictureBox", 360, 120, 10455, 4455);
  picture.stretch = false;
  forms::Control& box = kit::AddLabel(*this, "DialogueBox", 360, 4800, 5535, 975);
  box.borderStyle = 1;
  // The player reads the character's words here and clicks on: a window
  // opened over the area (the reward) leaves it in sight.
  box.keepInSight = true;
  kit::AddButton(*this, "LeftButton", 360, 6000, 495, 495, "<<");
  kit::AddButton(*this, "RightButton", 1080, 6000, 495, 495, ">>");
  // The answer buttons start without captions; OnLoad and the conversation fill them in. OnClick
  // finds controls by these names, so a renamed control must be renamed there too.
  kit::AddButton(*this, "YesButton", 1800, 6000, 1215, 495, "");
  kit::AddButton(*this, "NoButton", 3240, 6000, 1215, 495, "");
  kit::AddButton(*this, "MiscButton", 4680, 6000, 1215, 495, "");
  forms::Control& player = Add(forms::ControlKind::MediaPlayer, "MediaPlayer1");
  player.left = 6720;
  player.top = 5760;
  player.width = 2775;
  player.height = 615;
  player.visible = false;
}

void AreaForm::OnLoad() {
  Game& g = game();
  g.World.DialogueState = 0;
  // A map still loaded is dropped here, so leaving the area later shows it anew instead of in its
  // old state.
  if (forms::Form* map = g.windows.Find("GameMapForm"); map != nullptr && map->loaded) forms::Unload(g, *map);
  C("YesButton").enabled = true;
  C("YesButton").caption = "Walk Around";
  C("NoButton").enabled = true;
  C("NoButton").caption = "To Map";
  C("MiscButton").enabled = false;
  C("MiscButton").caption.clear();
  // In the Side Battle the player can neither walk nor go back to the map, so of the five buttons
  // just YesButton stays enabled at this point.
  if (g.Session.CurrentArea == SideBattleArea) SetEnabled(*this, {"LeftButton", "RightButton", "NoButton", "MiscButton"}, false);
  // Comes after the defaults above: a walk that reaches nobody leaves the screen alone, and those
  // captions and buttons are then what the player sees.
  ShowAreaSlot(g, 1);
  caption = AreaCaption(g.Session.CurrentArea);
  PlayAreaMusic(g, *this);
}

void AreaForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  // Copied before any handler runs, since the handlers change DialogueState; one click is judged
  // by the state it was made in.
  const int16_t state = g.World.DialogueState;
  if (name == "LeftButton" || name == "RightButton") {
    Walk(name == "LeftButton" ? -1 : 1);
  } else if (name == "NoButton" && control.caption == "To Map") {
    Leave();
  } else if (name == "YesButton") {
    if (state == 0) ShowAreaSlot(g, 1);
    else if (state == 1) AcceptDuel();
    else if (state == 2) AcceptTrade(g);
  } else if (name == "NoButton") {
    if (state == 1) Decline();
    else if (state == 2) RefuseTrade(g);
  } else if (name == "MiscButton") {
    if (state == 1) TradeTalk();
  } else if (name == "DialogueBox") {
    if (state == 3) AfterWin();
    else if (state == 4) AfterLossOrDraw();
    else if (state == 5) {
      AcceptDuel();
      g.World.DialogueState = 0;
    }
  }
}

void AreaForm::Walk(int16_t step) {
  // Enabled before the walk, so that YesButton is usable even when the walk reaches nobody and
  // changes nothing.
  C("YesButton").enabled = true;
  ShowAreaSlot(game(), step);
}

void AreaForm::AcceptDuel() {
  Game& g = game();
  forms::StopMusic(g, *this, "MediaPlayer1");
  // Hidden, not unloaded: loading the window again would run OnLoad, which resets DialogueState
  // and walks on to another character.
  forms::Hide(g, *this);
  if (forms::Form* choice = FormByName(g, "SelectDeckForm")) forms::Show(g, *choice);
}

void AreaForm::Decline() {
  Game& g = game();
  std::string& text = C("DialogueBox").caption;
  text.clear();
  // The lines are joined without a separator, so any space must be in the text itself: "Maybe "
  // and "later." give "Maybe later." Entry 0 is not used.
  for (int i = 1; i <= 5; ++i) text += g.World.Dialogue.DeclineLines[i];
  C("YesButton").caption = "Walk Around";
  C("YesButton").enabled = true;
  C("NoButton").caption = "To Map";
  g.World.DialogueState = 0;
}

void AreaForm::TradeTalk() {
  Game& g = game();
  g.World.TradeIndex = 1;
  C("DialogueBox").caption.clear();
  // A copy, so the loop keeps reading the same five lines whatever OfferTrade does to the
  // dialogue.
  const std::array<std::string, 6> lines = g.World.Dialogue.TradeLines;
  for (int i = 1; i <= 5; ++i) {
    // The two bracketed words are instructions and are not shown. This loop does not advance
    // TradeIndex itself; it passes on the value current at each "(trade)" line.
    if (lines[i] == "(trade)") OfferTrade(g, g.World.TradeIndex);
    else if (lines[i] != "(no trade)") C("DialogueBox").caption += lines[i];
  }
}

void AreaForm::EndOfGame() {
  Game& g = game();
  SetEnabled(*this, {"YesButton", "NoButton", "MiscButton"}, false);
  forms::Hide(g, *this);
  g.Session.CurrentArea = 0;
  g.World.AreaSlot = 0;
  g.World.DialogueState = 0;
  g.World.SideBattleReady = 0;
  if (forms::Form* map = FormByName(g, "GameMapForm")) {
    // Unloading first makes the map start afresh with the visit's values already cleared; the
    // credits are then shown after it.
    if (map->loaded) forms::Unload(g, *map);
    forms::Show(g, *map);
  }
  if (forms::Form* credits = FormByName(g, "CreditsForm")) forms::Show(g, *credits);
  forms::Unload(g, *this);
}

void AreaForm::AfterWin() {
  Game& g = game();
  const collection::CampaignState& c = g.Campaign;
  // Beating character 28 in area 6 with flag 1 set ends the game, and the early return skips the
  // reward cards and bonus packs.
  if (g.Session.OpponentCharacter == 28 && c.UnlockFlags[1] == 1 && g.Session.CurrentArea == 6) {
    EndOfGame();
    return;
  }
  const bool sideBattle = g.Session.CurrentArea == SideBattleArea;
  if (sideBattle) AwardRandomRares(g);
  else DrawRewardCards(g);
  const int16_t wins = c.TotalWins;
  if (wins == 10) {
    GeneratePack(g, 2);
  } else if (wins > 0) {
    // The three tests are independent, so one win can bring several packs: 40 gives kinds 3 and 1,
    // 100 gives 2 and 1, and 200 gives all three. The check for wins above 0 matters because 0
    // divides evenly by everything.
    if (wins % 50 == 0) {
      g.ui.MsgBox("You've won a Promo Edition pack!", forms::OkOnly, "Bonus Pack");
      GeneratePack(g, 2);
    }
    if (wins % 40 == 0) {
      g.ui.MsgBox("You've won a Special Edition pack!", forms::OkOnly, "Bonus Pack");
      GeneratePack(g, 3);
    }
    if (wins % 20 == 0) {
      g.ui.MsgBox("You've won a Qel Edition pack!", forms::OkOnly, "Bonus Pack");
      GeneratePack(g, 1);
    }
  }
  SetEnabled(*this, {"YesButton", "NoButton", "LeftButton", "RightButton"}, true);
  C("MiscButton").enabled = false;
  // Must follow the general enabling above, which it partly takes back: after a Side Battle there
  // is nobody further to walk to.
  if (sideBattle) SetEnabled(*this, {"YesButton", "LeftButton", "RightButton"}, false);
  g.World.DialogueState = 0;
}

void AreaForm::AfterLossOrDraw() {
  Game& g = game();
  SetEnabled(*this, {"YesButton", "NoButton"}, true);
  C("MiscButton").enabled = false;
  C("YesButton").caption = "Walk Around";
  C("NoButton").caption = "To Map";
  C("MiscButton").caption.clear();
  // Leaves NoButton, now captioned "To Map", as the way out after a lost or drawn Side Battle.
  if (g.Session.CurrentArea == SideBattleArea) SetEnabled(*this, {"YesButton", "LeftButton", "RightButton"}, false);
  g.World.DialogueState = 0;
}

void AreaForm::Leave() {
  Game& g = game();
  // AreaSlot is cleared with the area, so the next visit does not continue from this one's slot.
  g.World.AreaSlot = 0;
  g.Session.CurrentArea = 0;
  g.World.DialogueState = 0;
  g.World.SideBattleReady = 0;
  forms::Hide(g, *this);
  forms::Unload(g, *this);
  if (forms::Form* map = FormByName(g, "GameMapForm")) forms::Show(g, *map);
}

}  // namespace morvask::campaign
