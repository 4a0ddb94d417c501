#pragma once
// The window a document opens in: its text read-only in a fixed-pitch face,
// laid out by the same fit as the game's windows (never larger than the
// screen, its font smaller with it), placed clear of the buttons of the
// window that opened it where the screen allows, and closed by Escape as by
// its close box.

#include <QPlainTextEdit>
#include <QSize>
#include <QString>

class QKeyEvent;

namespace morvask::qt {

class FormWindow;

class TextViewer : public QPlainTextEdit {
 public:
  // The viewer's size as designed, at scale 1: some 80 columns by 30 lines.
  static constexpr QSize DesignSize{720, 520};

  TextViewer(const QString& title, const QString& text);
  // The scale the viewer is laid out at (FitScaleWithin): 1 as designed.
  double scale() const { return scale_; }
  // Sizes the viewer for the screen and places it beside `owner` (the
  // window that opened it, null for none) over as few of its buttons as the
  // screen allows.
  void Place(FormWindow* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double scale_ = 1.0;
};

}  // namespace morvask::qt
