// The game program: the Qt window backend around the game.
#include <QApplication>

#include "qt/font_setup.h"
#include "qt/qt_app.h"

int main(int argc, char** argv) {
  // Before the application object: nothing may have started fontconfig yet.
  morvask::qt::LoadFontConfiguration();
  QApplication app(argc, argv);
  return morvask::qt::RunGame(app);
}
