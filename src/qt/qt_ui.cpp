#include "qt/qt_ui.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QDate>
#include <QUrl>

#include "forms/form.h"
#include "forms/windows.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_style.h"

namespace morvask::qt {

QtUi::QtUi() = default;

QtUi::~QtUi() {
  music_.reset();
  for (auto& v : viewers_) delete v.data();
}

FormWindow* QtUi::WindowOf(const forms::Form& form) {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void QtUi::SyncAll() {
  for (auto& [form, window] : windows_)
    if (form->loaded) window->SyncFromModel();
}

namespace {

void PlaceWindow(FormWindow& w, forms::Form& form) {
  int width = std::max(80, Px(form.width) - 8);
  int height = std::max(40, Px(form.height) - 30);
  bool fixed = form.borderStyle == 1 || form.borderStyle == 3 || form.borderStyle == 0 || form.borderStyle == 4;
  if (fixed) w.setFixedSize(width, height);
  else w.resize(width, height);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.controlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
  if (form.controlBox && form.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (form.controlBox && form.maxButton && !fixed) flags |= Qt::WindowMaximizeButtonHint;
  if (form.borderStyle == 0) flags = Qt::Window | Qt::FramelessWindowHint;
  if (form.borderStyle == 4) flags |= Qt::Tool;
  w.setWindowFlags(flags);
  if (form.centered) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect area = screen->availableGeometry();
      w.move(area.center() - QPoint(width / 2, height / 2));
    }
  }
}

}  // namespace

void QtUi::FormShown(forms::Form& form, bool modal) {
  auto& slot = windows_[&form];
  bool created = false;
  if (!slot) {
    slot = std::make_unique<FormWindow>(*this, form);
    created = true;
  }
  FormWindow& w = *slot;
  if (created) PlaceWindow(w, form);
  w.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  w.SyncFromModel();
  w.show();
  w.raise();
  w.activateWindow();
}

void QtUi::FormHidden(forms::Form& form) {
  if (FormWindow* w = WindowOf(form)) w->hide();
  auto it = modal_loops_.find(&form);
  if (it != modal_loops_.end()) it->second->quit();
}

void QtUi::FormUnloaded(forms::Form& form) {
  auto it = windows_.find(&form);
  if (it != windows_.end()) {
    it->second->hide();
    it->second.release()->deleteLater();
    windows_.erase(it);
  }
  auto loop = modal_loops_.find(&form);
  if (loop != modal_loops_.end()) loop->second->quit();
}

void QtUi::RunModal(forms::Form& form) {
  SyncAll();
  QEventLoop loop;
  modal_loops_[&form] = &loop;
  while (!ended_ && form.loaded && form.visible) loop.exec();
  modal_loops_.erase(&form);
  if (ended_) throw forms::ProgramEnded();
}

int QtUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
  SyncAll();
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(forms::ShownTitle(title)));
  box.setText(QString::fromStdString(prompt));
  int icon = style & 0x70;
  box.setIcon(icon == forms::Critical      ? QMessageBox::Critical
              : icon == forms::Question    ? QMessageBox::Question
              : icon == forms::Exclamation ? QMessageBox::Warning
              : icon == forms::Information ? QMessageBox::Information
                                           : QMessageBox::NoIcon);
  // The buttons, their default and their cancel answer come from the style,
  // by the same rule the headless backend records.
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  for (int answer : forms::ButtonAnswers(style)) {
    QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    const char* text = "OK";
    switch (answer) {
      case forms::AnswerCancel: text = "Cancel"; role = QMessageBox::RejectRole; break;
      case forms::AnswerAbort: text = "&Abort"; role = QMessageBox::RejectRole; break;
      case forms::AnswerRetry: text = "&Retry"; break;
      case forms::AnswerIgnore: text = "&Ignore"; break;
      case forms::AnswerYes: text = "&Yes"; role = QMessageBox::YesRole; break;
      case forms::AnswerNo: text = "&No"; role = QMessageBox::NoRole; break;
      default: break;
    }
    buttons.emplace_back(box.addButton(QString::fromUtf8(text), role), answer);
  }
  const int defaultAnswer = forms::DefaultAnswer(style);
  const int cancelAnswer = forms::CancelAnswer(style);
  for (auto& [b, answer] : buttons) {
    if (answer == defaultAnswer) box.setDefaultButton(static_cast<QPushButton*>(b));
    // A box without a Cancel answer cannot be closed by Escape or its close
    // box except as its only button, as the old message boxes behaved.
    if (answer == cancelAnswer) box.setEscapeButton(b);
  }
  box.exec();
  if (ended_) throw forms::ProgramEnded();
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [b, answer] : buttons)
    if (b == clicked) return answer;
  // Closed without a button: the cancel answer where there is one.
  if (cancelAnswer != 0) return cancelAnswer;
  return buttons.front().second;
}

std::string QtUi::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  SyncAll();
  bool ok = false;
  QString text = QInputDialog::getText(nullptr, QString::fromStdString(forms::ShownTitle(title)),
                                       QString::fromStdString(prompt), QLineEdit::Normal,
                                       QString::fromStdString(defaultText), &ok);
  if (ended_) throw forms::ProgramEnded();
  return ok ? text.toStdString() : std::string();
}

std::string QtUi::PopupMenu(forms::Form& form, const std::string& menuName) {
  SyncAll();
  QMenu menu;
  for (const forms::Control& c : form.Controls()) {
    if (c.kind != forms::ControlKind::Menu || c.parentMenu != menuName || !c.visible) continue;
    if (c.caption == "-") {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(QString::fromStdString(c.caption));
    a->setEnabled(c.enabled);
    a->setCheckable(c.checked);
    a->setChecked(c.checked);
    a->setData(QString::fromStdString(c.name));
  }
  QAction* chosen = menu.exec(QCursor::pos());
  if (ended_) throw forms::ProgramEnded();
  return chosen ? chosen->data().toString().toStdString() : std::string();
}

void QtUi::OpenTextViewer(const std::filesystem::path& file) {
  // A read-only window showing the file; nothing is ever run.
  auto* view = new QPlainTextEdit();
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->setReadOnly(true);
  view->setWindowTitle(QString::fromStdString(file.filename().string()));
  QFile f(QString::fromStdString(file.string()));
  if (f.open(QIODevice::ReadOnly)) view->setPlainText(QString::fromLatin1(f.readAll()));
  else view->setPlainText(QStringLiteral("This file cannot be opened."));
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  view->setFont(mono);
  view->resize(720, 520);
  view->show();
  viewers_.emplace_back(view);
}

void QtUi::PlayMusic(forms::Form& form, const std::string& player, const std::filesystem::path& file) {
  if (!musicLoaded_) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;  // silence needs no player yet
    musicLoaded_ = true;
    music_ = LoadMusicBackend();
  }
  if (music_) music_->Play(form.Name() + "." + player, file);
}

void QtUi::StopMusic(forms::Form& form, const std::string& player) {
  if (music_) music_->Stop(form.Name() + "." + player);
}

bool QtUi::PictureLoads(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}

forms::ClockReading QtUi::Clock() {
  forms::ClockReading r;
  QTime t = QTime::currentTime();
  r.secondsSinceMidnight = t.msecsSinceStartOfDay() / 1000.0;
  QDate d = QDate::currentDate();
  r.year = d.year();
  r.month = d.month();
  r.day = d.day();
  return r;
}

void QtUi::ReportFault(const char* what) {
  QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle),
                        QStringLiteral("The game met an internal error and could not finish that action:\n") +
                            QString::fromUtf8(what));
}

void QtUi::EndProgram() {
  ended_ = true;
  for (auto& [form, loop] : modal_loops_) loop->quit();
  QCoreApplication::exit(0);
}

}  // namespace morvask::qt
