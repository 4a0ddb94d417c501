/*
 * Runs the dialogue window that opens a new career. OnLoad clears the career and shows page 1;
 * from then on clicks reach NextPage, which moves the page counter and shows that page. The page
 * number and the dialogue state both live in g.World, and the state decides which control may act,
 * so a click that does not fit it is ignored.
 */
#include "campaign/new_game_form.h"

#include "base/paths.h"
#include "campaign/character_pictures.h"
#include "campaign/dialogue.h"
#include "campaign/new_game.h"
#include "collection/save_game.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::campaign {

void NewGameForm::Design() {
  kit::StyleDuelWindow(*this, "Welcome!", 7455, 6495);
  borderStyle = 3;
  minButton = false;
  kit::AddPicture(*this, "NewGamePic", 240, 120, 6855, 3375);
  forms::Control& box = Add(forms::ControlKind::TextBox, "ReferenceBox");
  box.left = 240;
  box.top = 3600;
  box.width = 6855;
  box.height = 315;
  // The name goes into the saved game's name field (a reference code is far
  // shorter).
  collection::KeepToSaveText(box);
  forms::Control& dialogue = kit::AddLabel(*this, "DialogueBox", 240, 4035, 6855, 1335);
  dialogue.borderStyle = 1;
  forms::Control& yes = kit::AddButton(*this, "YesButton", 4440, 5520, 1215, 435, "");
  yes.isDefault = true;
  kit::AddButton(*this, "NoButton", 5880, 5520, 1215, 435, "");
  forms::Control& player = Add(forms::ControlKind::MediaPlayer, "MediaPlayer1");
  player.visible = false;
}

void NewGameForm::OnLoad() {
  Game& g = game();
  // Every career starts from the career of a fresh start of the program.
  ClearCareerForNewGame(g);
  C("ReferenceBox").visible = false;
  C("YesButton").visible = false;
  C("NoButton").visible = false;
  g.World.NewGamePage = 1;
  NewGameDialogue(g, IntroductionWindow, 1);
  ShowDialoguePage(g, IntroductionWindow);
  C("NewGamePic").picture = CharacterFolderPicture(g, HostPictureFile);
  // State 1 lets a click on the dialogue box turn the page, which is the one way forward while the
  // other controls are hidden.
  g.World.DialogueState = 1;
}

void NewGameForm::OnActivate() {
  Game& g = game();
  if (g.Session.MusicOn == 1)
    forms::PlayMusic(g, *this, "MediaPlayer1", base::JoinGamePath(g.Session.MusDatFolder, "32.MP3"));
}

// The step is relative to the current page: from page 4, a step of 1 leads to page 5 and a step of
// 3 to page 7, passing over two pages.
void NewGameForm::NextPage(int16_t step) {
  Game& g = game();
  g.World.NewGamePage = static_cast<int16_t>(g.World.NewGamePage + step);
  NewGameDialogue(g, IntroductionWindow, g.World.NewGamePage);
  ShowDialoguePage(g, IntroductionWindow);
}

void NewGameForm::OnClick(forms::Control& control) {
  Game& g = game();
  // Read once, before NextPage can run, so one click is judged by one state.
  const int16_t state = g.World.DialogueState;
  if (control.name == "DialogueBox") {
    if (state == 1) NextPage(1);
  } else if (control.name == "NoButton") {
    if (state == 3) NextPage(3);
  } else if (control.name == "YesButton") {
    if (state == 2) {
      const std::string name = C("ReferenceBox").text;
      // An empty box leaves page, state and stored name as they were, so the player can try again.
      if (name.empty()) {
        g.ui.MsgBox("Please enter your name in the box.", forms::OkOnly, "Invalid");
        return;
      }
      g.Campaign.PlayerName = name;
      NextPage(1);
    } else if (state == 3) {
      NextPage(1);
    } else if (state == 4) {
      // Both results are reset before the check, so nothing from earlier remains when the code is
      // judged.
      g.World.ReferenceGiftCard = 0;
      g.World.ReferrerName.clear();
      std::string code = C("ReferenceBox").text;
      CheckReferenceCode(g, code);
      NextPage(1);
    }
  }
}

}  // namespace morvask::campaign
