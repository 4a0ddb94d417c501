// The game program: the Qt window backend around the game.
#include <QApplication>

#include "qt/qt_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return morvask::qt::RunGame(app);
}
