// Shows one of the collection's windows in a real Qt window over a sample
// career and saves a picture of it, for the documentation. Run under a
// display (Xvfb will do):
//
//   xvfb-run -s "-screen 0 1280x1024x24" ./game/collection_screenshot docs/deck_editor.png DeckForm [NAME]
//
// WINDOW is DeckForm, ShopForm, StatusForm, DebugForm or frmRestricted; NAME
// is the player's name (the status window's title shows it). For the deck
// editor the word "keyboard" in NAME's place moves the listing's selection
// down one row with a key press on the list and then presses Remove, through
// the widgets.

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cards/card_library.h"
#include "collection/deck_form.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "screenshot_grab.h"

using namespace morvask;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: collection_screenshot OUTPUT.png DeckForm|ShopForm|StatusForm|DebugForm|frmRestricted [NAME|keyboard]\n");
    return 2;
  }
  std::string output = argv[1];
  std::string windowName = argv[2];
  const bool keyboard = argc == 4 && std::string(argv[3]) == "keyboard";
  qt::QtUi ui;
  Game game(ui, std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  ui.Attach(game);
  cards::BuildCardLibrary(game);
  for (int16_t c = 1; c <= cards::CardCount; ++c) {
    const cards::CardRecord& r = game.CardLibrary[c];
    if (!r.PictureFile.empty() && !ui.PictureLoads(game.Resolve(game.Session.CardPicFolder + r.PictureFile)))
      cards::EmptyCardPictureNames(game, c);
  }
  game.Session.MusicOn = 0;

  // A career some way in: a collection of the first cards, a saved deck of
  // them, a record and a level.
  collection::CampaignState& career = game.Campaign;
  career.PlayerName = argc == 4 && !keyboard ? argv[3] : "Arlen";
  career.DuelistLevel = 4;
  career.TotalDuelPoints = 1240;
  career.DuelPoints = 865;
  career.TotalWins = 23;
  career.TotalLosses = 9;
  career.TotalDraws = 1;
  int owned = 0;
  for (int16_t c = 12; c <= cards::CardCount && owned < 60; ++c) {
    if (game.CardLibrary[c].Name.empty()) continue;
    career.OwnedCount[c] = 2;
    if (owned < 40) career.DeckCards[1][owned + 1] = c;
    ++owned;
  }
  career.DeckSaved[1] = 1;
  career.DeckName[1] = "River Guard";
  game.Session.WhichShop = 1;

  forms::Form* pictured = FormByName(game, windowName);
  if (pictured == nullptr) {
    std::fprintf(stderr, "no window named %s\n", windowName.c_str());
    return 2;
  }
  ui.Guard([&] {
    forms::Show(game, *pictured, false);
    if (auto* editor = dynamic_cast<collection::DeckForm*>(pictured)) {
      forms::EventScope scope(game);
      editor->GroupDeckList();
      forms::ChooseItem(game, *editor, "List1", -1, 3);
    }
  });

  if (keyboard && dynamic_cast<collection::DeckForm*>(pictured) != nullptr) {
    QTimer::singleShot(200, [&] {
      qt::FormWindow* window = ui.WindowOf(*pictured);
      QWidget* list = window ? window->WidgetOf("List1", -1) : nullptr;
      auto* remove = window ? qobject_cast<QPushButton*>(window->WidgetOf("RemoveButton", -1)) : nullptr;
      if (list == nullptr || remove == nullptr) return;
      list->setFocus(Qt::MouseFocusReason);
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(list, &down);
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(list, &up);
      std::printf("shown after Down: %s\n", pictured->C("CardNamePanel").caption.c_str());
      remove->click();
    });
  }

  return tools::GrabWhenDrawn(app, ui, *pictured, output);
}
