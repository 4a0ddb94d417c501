#include "qt/qt_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "base/program_folder.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/game_icon.h"
#include "qt/qt_ui.h"

namespace morvask::qt {

namespace {
// The folder of the executable, or the player's own program folder when the
// game runs from an installed location.
base::ProgramFolderChoice ProgramFolder() {
  std::filesystem::path executable(QCoreApplication::applicationDirPath().toStdString());
  return base::ChooseProgramFolder(executable, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}
}  // namespace

int RunGame(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setApplicationName(QString::fromUtf8(ApplicationTitle));
  app.setQuitOnLastWindowClosed(false);
  // Every window and message box carries the game's icon, and the desktop
  // matches the windows to the installed launcher.
  app.setWindowIcon(GameIconSet());
  app.setDesktopFileName(QStringLiteral("invalid.morvask.Morvask"));
  base::ProgramFolderChoice folder = ProgramFolder();
  if (!folder.error.empty()) {
    QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle), QString::fromStdString(folder.error));
    return 1;
  }
  QtUi ui;
  Game game(ui, folder.folder);
  ui.Attach(game);
  forms::Form* first = FormByName(game, "TitleForm");
  if (first == nullptr) {
    QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle), QStringLiteral("The title screen is missing."));
    return 1;
  }
  // For measuring start-up and memory as whole processes (docs/performance.md):
  // quit as soon as the first window, or a box it opened as it loaded, waits
  // idle for the player.
  // The timer fires again in every event loop the game opens after it, so
  // boxes and windows opened on the way out close too.
  bool quitAsked = false;
  QTimer quitWhenIdle;
  if (qEnvironmentVariableIsSet("MORVASK_QUIT_WHEN_IDLE")) {
    QObject::connect(&quitWhenIdle, &QTimer::timeout, &app, [&] {
      quitAsked = true;
      QCoreApplication::quit();
    });
    quitWhenIdle.start(0);
  }
  ui.Guard([&] { forms::Show(game, *first); });
  if (ui.ended() || quitAsked) return 0;
  return app.exec();
}

}  // namespace morvask::qt
