#include "qt/qt_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/folder_lock.h"
#include "base/program_folder.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/game_icon.h"
#include "qt/qt_ui.h"

namespace morvask::qt {

namespace {
// The folder of the executable, or the player's own program folder when the
// game runs from an installed location (made, but not laid out yet).
base::ProgramFolderChoice ProgramFolder() {
  std::filesystem::path executable(QCoreApplication::applicationDirPath().toStdString());
  return base::FindProgramFolder(executable, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// A box that stops the start; under the quit-when-idle switch (below) it
// closes as soon as it waits, as every box does when the program ends.
void StartRefused(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle), text, QMessageBox::Ok);
  if (qEnvironmentVariableIsSet("MORVASK_QUIT_WHEN_IDLE")) QTimer::singleShot(0, &box, &QMessageBox::accept);
  box.exec();
}

// One step of the click-through switch (below), done through the real
// widgets as a person does it: "Form.Control" presses and releases the mouse
// on the control, "Form.Control=text" types the text into a text box, and a
// bare "Form" only asks that the window is shown. Returns "" when done, else
// why the game does not offer the step now.
std::string DoIdleStep(QtUi& ui, Game& game, const QString& step) {
  const qsizetype equals = step.indexOf(QLatin1Char('='));
  const QString target = equals < 0 ? step : step.left(equals);
  const QStringList parts = target.split(QLatin1Char('.'));
  forms::Form* form = FormByName(game, parts[0].toStdString());
  if (form == nullptr) return "there is no such window";
  if (!form->loaded || !form->visible) return "the window is not shown";
  if (parts.size() < 2) return "";
  const std::string name = parts[1].toStdString();
  const forms::Control* control = form->Find(name);
  FormWindow* window = ui.WindowOf(*form);
  QWidget* w = window != nullptr && control != nullptr ? window->WidgetOf(name, -1) : nullptr;
  if (w == nullptr) return "the window has no such control";
  std::string why;
  if (!forms::Reachable(game, *form, &why)) return "the window cannot be reached: " + why;
  if (!control->visible || !control->enabled) return "the control is hidden or disabled";
  if (equals >= 0) {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (edit == nullptr) return "the control is no text box";
    edit->setFocus();
    edit->selectAll();
    QInputMethodEvent input;
    input.setCommitString(step.mid(equals + 1));
    QApplication::sendEvent(edit, &input);
    return "";
  }
  const QPointF at = QRectF(w->rect()).center();
  const QPointF global = w->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // The press may have closed the control's window.
  if (ui.ended() || ui.WindowOf(*form) != window || !w->isVisible()) return "";
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  return "";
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
    StartRefused(QString::fromStdString(folder.error));
    return 1;
  }
  // Only one copy of the game may write into its folder: a second one would
  // undo the first one's saves. Held until the process ends. A folder that
  // cannot be written needs no lock, and the game goes on; one that can be
  // written but not locked stops the start.
  base::FolderLock onlyCopy;
  const base::FolderLock::Outcome lock = onlyCopy.Take(folder.folder);
  if (lock == base::FolderLock::Outcome::HeldElsewhere) {
    StartRefused(
        QStringLiteral("The game is already running.  Only one copy of the game can use its folder at a time."));
    return 1;
  }
  if (lock == base::FolderLock::Outcome::NotLockable) {
    StartRefused(QString::fromStdString(base::NotLockableText(folder.folder, onlyCopy.Reason())));
    return 1;
  }
  if (folder.shipped) {
    std::string error = base::LayOutUserFolder(*folder.shipped, folder.folder);
    if (!error.empty()) {
      StartRefused(QString::fromStdString(error));
      return 1;
    }
  }
  QtUi ui;
  Game game(ui, folder.folder);
  ui.Attach(game);
  forms::Form* first = FormByName(game, "TitleForm");
  if (first == nullptr) {
    StartRefused(QStringLiteral("The title screen is missing."));
    return 1;
  }
  // For measuring start-up and memory as whole processes (docs/performance.md):
  // with MORVASK_QUIT_WHEN_IDLE set, the program ends as soon as the first
  // window, or a box or window it opened as it loaded (the picture set-up of
  // a first start), waits idle for the player. Ending the program closes
  // every box and modal window, and the timer fires once.
  //
  // For tests of the whole program: MORVASK_CLICKS_WHEN_IDLE lists steps,
  // separated by ";", that are done one at a time a quarter second apart
  // while the game waits for the player, as DoIdleStep describes; with the
  // quit switch as well the program ends once the last step is done. A step
  // the game does not offer ends the program with status 2.
  QTimer quitWhenIdle;
  quitWhenIdle.setSingleShot(true);
  QObject::connect(&quitWhenIdle, &QTimer::timeout, &app, [&] { ui.EndProgram(); });
  const bool quitWhenDone = qEnvironmentVariableIsSet("MORVASK_QUIT_WHEN_IDLE");
  QStringList steps = qEnvironmentVariable("MORVASK_CLICKS_WHEN_IDLE").split(QLatin1Char(';'), Qt::SkipEmptyParts);
  int stepsDone = 0;
  bool stepFailed = false;
  QTimer nextStep;
  nextStep.setInterval(250);
  QObject::connect(&nextStep, &QTimer::timeout, &app, [&] {
    if (stepsDone == steps.size()) {
      nextStep.stop();
      if (quitWhenDone) quitWhenIdle.start(0);
      return;
    }
    const QString step = steps[stepsDone++];
    // The step runs from the event loop, not inside this timer's own event:
    // a window it opens modally then gets the next steps.
    QTimer::singleShot(0, &nextStep, [&, step] {
      if (ui.ended()) return;
      const std::string why = DoIdleStep(ui, game, step);
      if (why.empty()) return;
      std::fprintf(stderr, "The step \"%s\" cannot be done: %s.\n", step.toUtf8().constData(), why.c_str());
      stepFailed = true;
      ui.EndProgram();
    });
  });
  if (!steps.isEmpty()) nextStep.start();
  else if (quitWhenDone) quitWhenIdle.start(0);
  ui.Guard([&] { forms::Show(game, *first); });
  int status = ui.ended() ? 0 : app.exec();
  if (stepFailed) status = 2;
  // The windows go before the game whose forms they draw.
  ui.ReleaseWindows();
  return status;
}

}  // namespace morvask::qt
