#pragma once
// The last step of the screenshot tools: once the shown window has been
// drawn, saves its picture and ends the event loop. When the environment
// names a file in MORVASK_SCREEN_PICTURE, the whole screen is saved there
// too, with the frames and title bars the desktop draws around the windows.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/form.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"

namespace morvask::tools {

// Runs the event loop until the picture of `form` is saved to `output`;
// returns the program's exit status (0 when the picture was saved).
inline int GrabWhenDrawn(QApplication& app, qt::QtUi& ui, forms::Form& form, const std::string& output) {
  int status = 1;
  const char* screenPicture = std::getenv("MORVASK_SCREEN_PICTURE");
  // The desktop frames a new window a moment after it shows.
  QTimer::singleShot(screenPicture != nullptr ? 1500 : 500, [&] {
    qt::FormWindow* window = ui.WindowOf(form);
    if (window != nullptr && window->grab().save(QString::fromStdString(output))) {
      std::printf("%s\n", output.c_str());
      status = 0;
    } else {
      std::fprintf(stderr, "cannot take the picture\n");
    }
    if (screenPicture != nullptr) {
      QScreen* screen = QGuiApplication::primaryScreen();
      if (screen != nullptr && screen->grabWindow(0).save(QString::fromUtf8(screenPicture))) {
        std::printf("%s\n", screenPicture);
      } else {
        std::fprintf(stderr, "cannot take the picture of the screen\n");
        status = 1;
      }
    }
    // Not quit(): that asks the windows to close first, and a game window
    // refuses to close unless its form allows it.
    QCoreApplication::exit(status);
  });
  app.exec();
  return status;
}

}  // namespace morvask::tools
