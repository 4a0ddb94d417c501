#include "qt/qt_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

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
  ui.Guard([&] { forms::Show(game, *first); });
  const int status = ui.ended() ? 0 : app.exec();
  // The windows go before the game whose forms they draw.
  ui.ReleaseWindows();
  return status;
}

}  // namespace morvask::qt
