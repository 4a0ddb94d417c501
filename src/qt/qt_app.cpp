#include "qt/qt_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

#include <filesystem>

#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/qt_ui.h"

namespace morvask::qt {

namespace {
std::filesystem::path ProgramFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}
}  // namespace

int RunGame(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setApplicationName(QString::fromUtf8(ApplicationTitle));
  app.setQuitOnLastWindowClosed(false);
  QtUi ui;
  Game game(ui, ProgramFolder());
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
