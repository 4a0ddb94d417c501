// Shows a window of the campaign in a real Qt window and saves a picture of
// it, for the documentation. Run under a display (Xvfb will do):
//
//   xvfb-run -s "-screen 0 1280x1024x24" ./game/campaign_screenshot docs/map.png GameMapForm
//
// WINDOW is NewGameForm (the introduction's first page), GameMapForm (the
// map of a career a few levels in), AreaForm (Stage 1 with a character
// met; the character's words are a sample, given as a text resource),
// frmStory (the first page of the story's first chapter) or TitleForm. A
// DOCUMENT after it (README.TXT) is opened in its viewer over the window, as
// the title's buttons open it; MORVASK_SCREEN_PICTURE then shows both.

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

#include "campaign/cast.h"
#include "campaign/settings.h"
#include "cards/card_library.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "screenshot_grab.h"

using namespace morvask;

namespace {

// A sample dialogue for character 1, used only when the game ships none.
std::string SampleDialogue() {
  std::string code(campaign::CharacterCodeWord(1));
  std::string text = "// Sample\r\n// Wins < 5\r\n1\r\n";
  const char* greeting[] = {"Well met, traveller!  The road to the market is long, ",
                            "and my cards are restless.  Care for a duel?", "(ask for duel)", "", ""};
  for (int bracket = 0; bracket < 3; ++bracket) {
    if (bracket > 0) text += "// Wins\r\n";
    for (const char* line : greeting) text += std::string(line) + "\r\n";
  }
  for (int block = 0; block < 8; ++block) {
    text += "// Block\r\n";
    for (int i = 0; i < 5; ++i) text += block >= 6 ? "0\r\n" : "\r\n";
  }
  text += "// Deck Files\r\n";
  for (int k = 1; k <= 3; ++k) text += code + ".DC1\r\n";
  return text;
}

std::string SampleDeck() {
  std::string text = "// Sample deck\r\n//\r\n";
  for (int p = 1; p <= 40; ++p) text += std::to_string(p + 100) + "\r\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr,
                 "usage: campaign_screenshot OUTPUT.png NewGameForm|GameMapForm|AreaForm|frmStory|TitleForm [DOCUMENT]\n");
    return 2;
  }
  std::string output = argv[1];
  std::string windowName = argv[2];
  qt::QtUi ui;
  Game game(ui, std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  ui.Attach(game);
  cards::BuildCardLibrary(game);
  // The characters' picture names, as start-up fills them.
  campaign::FillCharacterPictures(game);
  game.Session.MusicOn = 0;
  game.Campaign.PlayerName = "Ada";
  game.Campaign.DuelistLevel = 4;
  game.Campaign.TotalWins = 14;
  game.Session.CurrentArea = 1;
  // The storyline runs with its first chapter due, as on a new career's map.
  game.Campaign.StoryActive = 1;
  game.Campaign.StoryChapterCounter = 0;
  if (windowName == "frmStory") game.World.StoryDuel = -1;
  if (!base::GetTextResource(101)) {
    game.ResourceFixtures[101] = SampleDialogue();
    game.ResourceFixtures[1011] = SampleDeck();
  }

  forms::Form* pictured = FormByName(game, windowName);
  if (pictured == nullptr) {
    std::fprintf(stderr, "no window named %s\n", windowName.c_str());
    return 2;
  }
  ui.Guard([&] { forms::Show(game, *pictured, false); });
  if (argc == 4) ui.Guard([&] { forms::OpenDocument(game, argv[3]); });

  return tools::GrabWhenDrawn(app, ui, *pictured, output);
}
