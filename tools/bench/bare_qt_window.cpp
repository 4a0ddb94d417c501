// bare-qt-window: the reference for start-up and memory figures: a Qt 6
// application that shows one empty window and quits as soon as its event
// loop is idle. Time it with `/usr/bin/time -v bare-qt-window` under
// QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
