#pragma once
// One game window drawn by Qt: a top-level widget with a child widget per
// control of its form model, placed by the model's twips geometry.

#include <QPixmap>
#include <QWidget>

#include <map>
#include <string>
#include <utility>

#include "forms/control.h"

class QListWidget;
class QTimer;

namespace morvask::forms {
class Form;
}

namespace morvask::qt {

class QtUi;

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow(QtUi& ui, forms::Form& form);
  ~FormWindow() override;

  forms::Form& form() { return form_; }
  // Creates, updates and removes child widgets to match the form's controls.
  void SyncFromModel();
  // What the widgets show that differs from the form's controls (caption,
  // text, enabled, visible, picture, list items, selection), one line per
  // difference with the control's name and both values; empty when none.
  std::string Difference();
  // Stops the window reporting to its form (the game is going away).
  void Detach();
  // Readies a window kept hidden since its form's unload to open as a new
  // one: no focus of its own, and every control shown afresh at the next sync.
  void Reopen();
  // The widget drawn for a control, null when it has none.
  QWidget* WidgetOf(const std::string& name, int index);
  // The scale the window is laid out at (FitScale): 1 as designed.
  double scale() const { return scale_; }
  // The largest scale the window may take: 1, or the scale of the window it
  // is placed beside, so that it is not drawn larger than that one.
  double largestScale() const { return largest_scale_; }
  void setLargestScale(double largest) { largest_scale_ = largest; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Key = std::pair<std::string, int>;
  // What one kind of control does here (form_window.cpp).
  struct Adapter;
  struct Entry {
    QWidget* widget = nullptr;
    QTimer* timer = nullptr;
    forms::Control shown;  // the control's properties as last applied
    bool fresh = true;
  };

  QWidget* CreateWidget(const forms::Control& c);
  void Apply(Entry& entry, const forms::Control& c);
  QWidget* ParentFor(const forms::Control& c);
  void ForwardClick(const Key& key);
  void ForwardMouseDown(const Key& key, int button, int shift);
  void ForwardDblClick(const Key& key);
  // Shows exactly the control's selection in its list box.
  void ShowSelection(QListWidget* list, const forms::Control& c);
  QWidget* KeyReceiver();
  void HandleKey(QKeyEvent* event);
  // The title bar's text: the form's caption, or the game's name when it has
  // none, cut to fit where the screen is narrower.
  QString ShownTitle() const;
  // Keeps the controls in the middle of the width a long title added.
  void PlaceLayout();
  // Lays the window out afresh when the scale it fits the screen at changed.
  void FollowScale();

  QtUi& ui_;
  forms::Form& form_;
  // The widget holding the form's controls at their twips places; as wide as
  // the window, moved right by half the width a title added.
  QWidget* layout_ = nullptr;
  std::map<Key, Entry> entries_;
  bool syncing_ = false;
  bool detached_ = false;
  std::string applied_picture_;
  // The form's picture at the window's scale, made when the scale is not 1.
  QPixmap scaled_picture_;
  double scale_ = 1.0;
  double largest_scale_ = 1.0;
  uint32_t applied_back_ = 0;
  std::pair<std::string, int> applied_focus_{"", -1};
};

// Old-toolkit key code and shift state of a Qt key event; 0 for keys the game has no code for.
int KeyCodeOf(int qtKey, bool keypad);
int ShiftOf(Qt::KeyboardModifiers modifiers);

}  // namespace morvask::qt
