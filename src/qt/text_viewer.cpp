/*
 * Sets up a read-only text window that deletes itself when closed, and in Place scales its font
 * and size to the screen before moving it beside a visible owner or to the middle of the screen.
 */
#include "qt/text_viewer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

#include "qt/form_window.h"
#include "qt/qt_ui.h"

namespace morvask::qt {

namespace {

// What a window's frame and title bar take beside its client area, as the
// game's windows count it.
constexpr QSize kFrame{8, 30};

}  // namespace

TextViewer::TextViewer(const QString& title, const QString& text) {
  setAttribute(Qt::WA_DeleteOnClose);
  setReadOnly(true);
  setWindowTitle(title);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  setFont(mono);
  setPlainText(text);
}

void TextViewer::Place(FormWindow* owner) {
  scale_ = FitScaleWithin(DesignSize, kFrame);
  QFont shown = font();
  // Starts from a fresh font's size, not the current one, so calling Place again does not apply
  // the scale twice.
  shown.setPointSizeF(QFont(QStringLiteral("DejaVu Sans Mono")).pointSizeF() * scale_);
  setFont(shown);
  const QSize size(std::max(1, static_cast<int>(DesignSize.width() * scale_)),
                   std::max(1, static_cast<int>(DesignSize.height() * scale_)));
  resize(size);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  if (owner != nullptr && owner->isVisible()) {
    // The owner's frame margins stand in for the viewer's own.
    const QSize frame = size + (owner->frameGeometry().size() - owner->size());
    move(PlaceBeside(owner->frameGeometry(), frame, area, KeepClearOnScreen(*owner)));
  } else {
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

void TextViewer::keyPressEvent(QKeyEvent* event) {
  // Escape with Shift, Ctrl or Alt goes on to the text widget.
  if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    close();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace morvask::qt
