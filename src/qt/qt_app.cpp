#include "qt/qt_app.h"

#include <QApplication>
#include <QLabel>

namespace morvask::qt {

int RunGame(QApplication& app) {
  QLabel label("Tavrin! Morvask");
  label.resize(480, 320);
  label.show();
  return app.exec();
}

}  // namespace morvask::qt
