#pragma once
// The last step of the screenshot tools: once the shown window has been
// drawn, saves its picture and ends the event loop.

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <string>

#include "forms/form.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"

namespace morvask::tools {

// Runs the event loop until the picture of `form` is saved to `output`;
// returns the program's exit status (0 when the picture was saved).
inline int GrabWhenDrawn(QApplication& app, qt::QtUi& ui, forms::Form& form, const std::string& output) {
  int status = 1;
  QTimer::singleShot(500, [&] {
    qt::FormWindow* window = ui.WindowOf(form);
    if (window != nullptr && window->grab().save(QString::fromStdString(output))) {
      std::printf("%s\n", output.c_str());
      status = 0;
    } else {
      std::fprintf(stderr, "cannot take the picture\n");
    }
    app.quit();
  });
  app.exec();
  return status;
}

}  // namespace morvask::tools
