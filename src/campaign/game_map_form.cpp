/*
 * Builds the map window and turns the state of the career into buttons that are offered or hidden.
 * One table of area buttons serves both Design, which places them, and OnClick, which passes the
 * matching area and stake to EnterArea. OnLoad works out the offers from level, wins, flags and
 * story; OnActivate checks the saved decks and settles the Side Battle button. The ways out pass
 * their choice through shared session and world fields, set before the next window is shown, and
 * EndDuel later reads some of them.
 */
#include "campaign/game_map_form.h"

#include "base/files.h"
#include "base/paths.h"
#include "campaign/character_pictures.h"
#include "collection/deck_rules.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// One area button with its place on the map, the CurrentArea number it opens and the DuelStake its
// duels are played for. A new row is placed and made clickable by itself, but its offer has to be
// added in OnLoad.
struct AreaButton {
  const char* name;
  const char* caption;
  int16_t area;
  int32_t stake;
  int left;
  int top;
};

// The area buttons, placed on the map picture.
constexpr AreaButton kAreaButtons[] = {
    {"Area1Button", "Stage &1", 1, 10, 600, 3840},
    {"Area2Button", "Stage &2", 2, 15, 2280, 2880},
    {"Area3Button", "Stage &3", 3, 15, 4080, 3600},
    {"Area4Button", "Stage &4", 4, 20, 5760, 2640},
    {"Area5Button", "Stage &5", 5, 25, 7320, 3480},
    {"Area6Button", "&Final Stage", 6, 30, 4080, 600},
    {"Area7Button", "Secret Stage", 7, 15, 7320, 600},
    {"SideBattleButton", "Side &Battle", 8, 80, 600, 600},
    {"cmdMemorial", "&Memorial Stage", 9, 15, 2280, 1440},
    {"cmdStageA", "Stage A", 10, 15, 5760, 1440},
    {"cmdStageB", "Stage B", 11, 15, 7320, 1920},
};

// True for 0, 10, 20 and so on up to 90. The lower bound is needed because -10 % 10 is also 0.
bool ChapterDue(int16_t counter) { return counter >= 0 && counter <= 90 && counter % 10 == 0; }

void Offer(forms::Control& button, bool shown) {
  button.visible = shown;
  button.enabled = shown;
}

}  // namespace

// More than a query: it can clear flags in the career, so calling it changes what is saved there.
bool SecretStageOpen(Game& g) {
  collection::CampaignState& c = g.Campaign;
  auto& flag = c.UnlockFlags;
  const auto& word = c.FlagCompanionValues;
  bool open = false;
  for (int f = 2; f <= 10; ++f) open = open || flag[f] == 1;
  struct MarkedFlag {
    int flag;
    bool marked;
  };
  // Flags 14 and 15 share word 5. Flag 15's marker therefore also vouches for flag 14, which would
  // otherwise be withdrawn once that marker replaced its own.
  const MarkedFlag marked[] = {
      {11, word[1] == collection::Flag11Marker},
      {12, word[2] == collection::Flag12Marker},
      {13, word[3] == collection::Flag13Marker},
      {14, word[5] == collection::Flag14Marker || word[5] == collection::Flag15Marker},
      {15, word[5] == collection::Flag15Marker},
  };
  // The loop runs to the end even when the stage is already open, so that an unmarked flag further
  // down is still withdrawn.
  for (const MarkedFlag& m : marked) {
    if (flag[m.flag] != 1) continue;
    if (m.marked) open = true;
    else flag[m.flag] = 0;
  }
  return open;
}

void GameMapForm::Design() {
  kit::StyleDuelWindow(*this, MapCaption, 9720, 7455);
  controlBox = false;
  minButton = false;
  kit::AddPicture(*this, "GameMapPicture", 120, 120, 9375, 5055);
  for (const AreaButton& b : kAreaButtons) kit::AddButton(*this, b.name, b.left, b.top, 1695, 495, b.caption);
  kit::AddButton(*this, "cmdStoryStage", 120, 5400, 1695, 495, "Stor&y Stage");
  kit::AddButton(*this, "Shop1Button", 1980, 5400, 1695, 495, "&Card Shop");
  kit::AddButton(*this, "Shop2Button", 3840, 5400, 1695, 495, "Card &Shop");
  kit::AddButton(*this, "PasswordButton", 5700, 5400, 1695, 495, "&Password");
  kit::AddButton(*this, "StatusButton", 7560, 5400, 1935, 495, "&Duelist Status");
  kit::AddButton(*this, "CreditsButton", 5700, 6060, 1695, 495, "&Credits");
  kit::AddButton(*this, "Command3D2", 7560, 6060, 1935, 495, "&Quit Game");
  // A hidden control that only carries the music; PlayMusic and StopMusic find it by this name.
  forms::Control& player = Add(forms::ControlKind::MediaPlayer, "MediaPlayer1");
  player.visible = false;
}

// The offers are worked out here and not on activation, apart from the Side Battle, so a change in
// the career reaches the other buttons when the map is next loaded.
void GameMapForm::OnLoad() {
  Game& g = game();
  collection::CampaignState& c = g.Campaign;
  C("GameMapPicture").picture = CharacterFolderPicture(g, MapPictureFile);
  g.Session.CurrentArea = 0;
  const int16_t level = c.DuelistLevel;
  const bool finished = c.UnlockFlags[1] == 1;
  Offer(C("Area1Button"), true);
  Offer(C("Area2Button"), level >= 2);
  Offer(C("Area3Button"), level >= 3);
  Offer(C("Area4Button"), level >= 4);
  Offer(C("Area5Button"), level >= 5);
  // The wins over characters 26 and 27 count together, so 4 and 6 are enough. The button goes once
  // flag 1 is set, which SettleWin does after a win over character 28 in area 6.
  Offer(C("Area6Button"), c.CharacterWins[26] + c.CharacterWins[27] >= 10 && c.UnlockFlags[1] == 0);
  Offer(C("Shop2Button"), level >= 4);
  Offer(C("Area7Button"), SecretStageOpen(g));
  // Total wins of 7, 14, 21 and so on make the Side Battle ready; the first test keeps out 0,
  // which is also divisible by 7.
  if (c.TotalWins > 1 && c.TotalWins % 7 == 0) g.World.SideBattleReady = -1;
  // Activation offers the Side Battle; until then it is hidden.
  Offer(C("SideBattleButton"), false);
  Offer(C("Shop1Button"), true);
  Offer(C("PasswordButton"), level >= 4);
  if (g.Session.MusicOn == 1)
    forms::PlayMusic(g, *this, "MediaPlayer1", base::JoinGamePath(g.Session.MusDatFolder, "07.MP3"));
  Offer(C("CreditsButton"), finished);
  C("cmdStoryStage").visible = false;
  const int16_t story = c.StoryProgress[1];
  // Starts the story unless it is running or its progress holds one of the two end markers. The
  // counter of 0 makes a chapter due at once, so this has to come before the story button is
  // offered.
  if (c.StoryActive == 0 && story != collection::StoryFinishedMarker && story != collection::StoryReplayMarker) {
    c.StoryActive = 1;
    c.StoryChapterCounter = 0;
  }
  Offer(C("cmdStoryStage"), c.StoryActive == 1 && ChapterDue(c.StoryChapterCounter));
  Offer(C("cmdMemorial"), c.FlagCompanionValues[4] == collection::MemorialStageMarker);
  Offer(C("cmdStageA"), finished);
  Offer(C("cmdStageB"), finished);
}

void GameMapForm::OnActivate() {
  Game& g = game();
  // Without this, EndDuel would take a later area duel for a story duel and send the player to the
  // story window.
  g.World.StoryDuel = 0;
  int16_t deck = 1;
  collection::CheckDeckLimits(g, deck);
  // Deck 1 is checked in any case, decks 2 and 3 only if saved. The first illegal deck ends the
  // checks, so DeckIllegal still speaks of that one.
  for (int16_t next = 2; next <= 3; ++next) {
    if (g.Session.DeckIllegal != 0 || g.Campaign.DeckSaved[next] != 1) continue;
    deck = next;
    collection::CheckDeckLimits(g, deck);
  }
  // The deck check may have opened the deck editor over the map, or closed it.
  if (!loaded) return;
  Offer(C("SideBattleButton"), g.World.SideBattleReady == -1);
}

void GameMapForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  for (const AreaButton& b : kAreaButtons) {
    if (name == b.name) {
      EnterArea(b.area, b.stake);
      return;
    }
  }
  if (name == "cmdStoryStage") {
    StoryStage();
  } else if (name == "Shop1Button" || name == "Shop2Button") {
    OpenShop(name == "Shop1Button" ? 1 : 2);
  } else if (name == "PasswordButton" || name == "StatusButton" || name == "CreditsButton") {
    const char* window = name == "PasswordButton" ? "PasswordForm" : name == "StatusButton" ? "StatusForm" : "CreditsForm";
    if (forms::Form* form = FormByName(g, window)) forms::Show(g, *form);
  } else if (name == "Command3D2") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    if (forms::Form* title = FormByName(g, "TitleForm")) forms::Show(g, *title);
  }
}

void GameMapForm::EnterArea(int16_t area, int32_t stake) {
  Game& g = game();
  forms::Form* screen = FormByName(g, "AreaForm");
  // Nothing has been touched yet, so a missing screen leaves the map open with its music playing.
  if (screen == nullptr) return;
  forms::StopMusic(g, *this, "MediaPlayer1");
  forms::Hide(g, *this);
  g.Session.DuelStake = stake;
  g.Session.CurrentArea = area;
  g.World.AreaSlot = 0;
  forms::Show(g, *screen);
}

void GameMapForm::StoryStage() {
  Game& g = game();
  if (collection::CheckTamsaFormat(g) == -1) {
    forms::Form* story = FormByName(g, "frmStory");
    if (story == nullptr) return;
    // This mark makes EndDuel return to the story window and pay nothing.
    g.World.StoryDuel = -1;
    forms::Unload(g, *this);
    forms::Show(g, *story);
    return;
  }
  if (g.ui.MsgBox("Deck 1 is not Tamsa Format Legal.  Would you like to read about the Tamsa Format?",
                  forms::YesNo | forms::Question, "Confirmation") == forms::AnswerYes) {
    forms::OpenDocument(g, "TAMSA.TXT");
  }
}

void GameMapForm::OpenShop(int16_t shop) {
  Game& g = game();
  forms::Form* form = FormByName(g, "ShopForm");
  if (form == nullptr) return;
  g.Session.WhichShop = shop;
  forms::StopMusic(g, *this, "MediaPlayer1");
  forms::Hide(g, *this);
  // The map is unloaded here, where EnterArea only hides it, so its next load works out the offers
  // afresh.
  forms::Unload(g, *this);
  forms::Show(g, *form);
}

}  // namespace morvask::campaign
