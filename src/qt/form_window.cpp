#include "qt/form_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "forms/form.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/game.h"
#include "qt/qt_ui.h"
#include "qt/qt_style.h"
#include "qt/text_fit.h"

namespace morvask::qt {

namespace {

// A straight line control: drawn between its two points.
class LineWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint from, to;
  QColor color = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, 1));
    p.drawLine(from, to);
  }
};

// A list box that shows exactly the selection of its control: the item view
// moves its current row by itself (a focus coming in picks the first item, a
// press or a drag selects the item under the mouse before the game has
// heard of it, a typed word searches the rows); each time, the control's
// selection is put back. A click still reaches the game on release, and the
// game's choice then shows; the keys that move through a list move the
// control's selection (forms::KeyDown) and do not reach the item view.
class ListBoxWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void()> showModel;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    if (showModel) showModel();
  }
  void mousePressEvent(QMouseEvent* event) override {
    QListWidget::mousePressEvent(event);
    if (showModel) showModel();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    QListWidget::mouseMoveEvent(event);
    if (showModel) showModel();
  }
  void keyPressEvent(QKeyEvent* event) override {
    QListWidget::keyPressEvent(event);
    if (showModel) showModel();
  }
};

const char* kKeyName = "morvaskName";
const char* kKeyIndex = "morvaskIndex";
// Set on every widget whose events the window watches.
const char* kWatched = "morvaskWatched";
// The picture a picture widget shows (the model's path as applied).
const char* kShownPicture = "morvaskPicture";

// A multi-line box holds its lines with the old toolkit's CR LF; the widget
// shows plain line feeds.
std::string ShownLines(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      shown += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

std::string ModelLines(const std::string& shown) {
  std::string text;
  text.reserve(shown.size());
  for (char ch : shown) {
    if (ch == '\n') text += "\r\n";
    else text += ch;
  }
  return text;
}

// A value short enough for a failure message.
std::string Clipped(const std::string& value) {
  return value.size() <= 160 ? value : value.substr(0, 160) + "...";
}

// Whether a press at `at` on a widget lies on it but its pixel, rounded as
// the widgets round it, just beside it: at a high scale, a control laid out
// a pixel or two high covers many of the screen's own pixels, and half of
// them would miss it.
bool RoundedOff(const QWidget* widget, const QPointF& at) {
  return QRectF(widget->rect()).contains(at) && !widget->rect().contains(at.toPoint());
}

bool IsClickable(forms::ControlKind kind) {
  using K = forms::ControlKind;
  return kind == K::Label || kind == K::PictureBox || kind == K::Image || kind == K::Frame;
}

}  // namespace

int ShiftOf(Qt::KeyboardModifiers m) {
  int shift = 0;
  if (m & Qt::ShiftModifier) shift |= forms::ShiftKey;
  if (m & Qt::ControlModifier) shift |= forms::CtrlKey;
  if (m & Qt::AltModifier) shift |= forms::AltKey;
  return shift;
}

int KeyCodeOf(int key, bool keypad) {
  namespace k = forms::keys;
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return k::Numpad0 + (key - Qt::Key_0);
    switch (key) {
      case Qt::Key_Period:
      case Qt::Key_Comma: return k::Decimal;
      case Qt::Key_Plus: return k::Add;
      case Qt::Key_Minus: return k::Subtract;
      case Qt::Key_Asterisk: return k::Multiply;
      case Qt::Key_Slash: return k::Divide;
      case Qt::Key_Enter: return k::Return;
      default: break;
    }
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return k::KeyA + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return k::Key0 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return k::F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return k::Return;
    case Qt::Key_Escape: return k::Escape;
    case Qt::Key_Space: return k::Space;
    case Qt::Key_Left: return k::Left;
    case Qt::Key_Right: return k::Right;
    case Qt::Key_Up: return k::Up;
    case Qt::Key_Down: return k::Down;
    case Qt::Key_Home: return k::Home;
    case Qt::Key_End: return k::End;
    case Qt::Key_PageUp: return k::PageUp;
    case Qt::Key_PageDown: return k::PageDown;
    case Qt::Key_Delete: return k::Delete;
    case Qt::Key_Backspace: return k::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return k::Tab;  // Shift+Tab arrives as a key of its own
    case Qt::Key_Period: return k::Period;
    default: return 0;
  }
}

FormWindow::FormWindow(QtUi& ui, forms::Form& form) : QWidget(nullptr), ui_(ui), form_(form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Drawn through: the window's colour and picture show behind the controls,
  // and a press beside them reaches the window.
  layout_ = new QWidget(this);
}

FormWindow::~FormWindow() { Detach(); }

void FormWindow::Detach() {
  // The child widgets outlive this part of the window while the base class
  // takes them down, and the form may be gone already: they report to it no more.
  detached_ = true;
  for (QObject* child : findChildren<QObject*>()) child->removeEventFilter(this);
}

void FormWindow::Reopen() {
  if (QWidget* focus = focusWidget()) focus->clearFocus();
  applied_focus_ = {"", -1};
  // A text box is emptied, so that its text is set again as in a new box
  // (its cursor and scrolling too).
  syncing_ = true;
  for (auto& [key, entry] : entries_) {
    entry.fresh = true;
    if (auto* t = qobject_cast<QPlainTextEdit*>(entry.widget)) t->clear();
    else if (auto* e = qobject_cast<QLineEdit*>(entry.widget)) e->clear();
  }
  syncing_ = false;
}

QWidget* FormWindow::ParentFor(const forms::Control& c) {
  if (c.container.empty()) return layout_;
  auto it = entries_.find({c.container, c.containerIndex});
  if (it == entries_.end() || it->second.widget == nullptr) return layout_;
  return it->second.widget;
}

// What each kind of control does in the window: makes its widget, shows the
// model's properties on it and tells where the widget and the model part
// ways. One adapter per kind; the kinds without a widget (timers, menus, the
// media player) have none.
struct FormWindow::Adapter {
  using Differ = std::function<void(const char* what, const std::string& widget, const std::string& model)>;
  QWidget* (*create)(FormWindow& window, QWidget* parent, const forms::Control& c, const Key& key) = nullptr;
  // Shows the control; `old` is what was shown before, `fresh` a new widget.
  void (*show)(FormWindow& window, QWidget* w, const forms::Control& c, const forms::Control& old, bool fresh) = nullptr;
  // Put back on every sync, even when the control did not change.
  void (*reassert)(FormWindow& window, QWidget* w, const forms::Control& c) = nullptr;
  void (*compare)(QWidget* w, const forms::Control& c, const Differ& differ) = nullptr;
  // The widget places itself (a line between its two points) and is not
  // given the common geometry, font, colours, tooltip and state.
  bool placesItself = false;
  // A caption its box would cut is drawn narrower or smaller until it shows whole.
  bool fitsCaption = false;

  static const Adapter* Of(forms::ControlKind kind);
};

namespace {

std::string YesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

const FormWindow::Adapter* FormWindow::Adapter::Of(forms::ControlKind kind) {
  using K = forms::ControlKind;
  using Control = forms::Control;

  static const Adapter label{
      [](FormWindow&, QWidget* parent, const Control& c, const Key&) -> QWidget* {
        auto* label = new QLabel(parent);
        if (c.kind == K::Label) label->setWordWrap(true);
        return label;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        auto* l = static_cast<QLabel*>(w);
        l->setText(QString::fromStdString(StripMnemonic(c.caption)));
        l->setAlignment(AlignmentOf(c.alignment) | Qt::AlignTop);
        l->setFrameStyle(c.borderStyle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        differ("caption", static_cast<QLabel*>(w)->text().toStdString(), StripMnemonic(c.caption));
      },
      false, true};

  static const Adapter picture{
      label.create,
      [](FormWindow& window, QWidget* w, const Control& c, const Control& old, bool fresh) {
        auto* l = static_cast<QLabel*>(w);
        l->setFrameStyle(c.borderStyle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (fresh || old.picture != c.picture || old.width != c.width || old.height != c.height || old.stretch != c.stretch) {
          if (c.picture.empty()) {
            l->setPixmap(QPixmap());
            l->setProperty(kShownPicture, QString());
          } else if (const QPixmap* pix = CachedPixmap(c.picture)) {
            // A picture larger than its box in the box's proportions (the card
            // pictures are drawn at twice their boxes' size) is scaled down to
            // it, like a stretched one; at the screen's pixel ratio, so it stays
            // sharp on a high-density screen. Told by the box as designed: a
            // window laid out smaller shows the same pictures, only smaller.
            const QSize box(std::max(1, Px(c.width)), std::max(1, Px(c.height)));
            double aspect = double(pix->width()) * box.height() / std::max(1, pix->height() * box.width());
            bool larger = pix->width() > box.width() && pix->height() > box.height() && std::abs(aspect - 1.0) < 0.03;
            bool scale = c.stretch || c.kind == K::Image || larger;
            if (scale) {
              l->setPixmap(ScaledPicture(*pix, w->size(), w->devicePixelRatioF(), ScreenPixels(*w)));
            } else if (window.scale_ != 1.0) {
              const QSize size(std::max(1, static_cast<int>(pix->width() * window.scale_)),
                               std::max(1, static_cast<int>(pix->height() * window.scale_)));
              l->setPixmap(ScaledPicture(*pix, size, w->devicePixelRatioF(), ScreenPixels(*w)));
            } else {
              l->setPixmap(*pix);
            }
            l->setProperty(kShownPicture, QString::fromStdString(c.picture));
          }
          // A picture that does not load keeps the previous one.
        }
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        // A picture that does not load leaves the one shown before.
        if (c.picture.empty() || CachedPixmap(c.picture) != nullptr)
          differ("picture", w->property(kShownPicture).toString().toStdString(), c.picture);
      }};

  static const Adapter button{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, &window, [&window, key] { window.ForwardClick(key); });
        return b;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        auto* b = static_cast<QPushButton*>(w);
        b->setText(QString::fromStdString(c.caption));
        // Drawn as the default button, the one Enter presses.
        b->setDefault(c.isDefault);
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        differ("caption", WholeCaption(static_cast<QPushButton*>(w)).toStdString(), c.caption);
      },
      false, true};

  static const Adapter textBox{
      [](FormWindow& window, QWidget* parent, const Control& c, const Key& key) -> QWidget* {
        if (c.multiLine) {
          auto* t = new QPlainTextEdit(parent);
          // Tab moves on to the next control, as in the one-line boxes.
          t->setTabChangesFocus(true);
          QObject::connect(t, &QPlainTextEdit::textChanged, &window, [&window, key, t] {
            if (window.syncing_) return;
            std::string text = ModelLines(t->toPlainText().toStdString());
            window.ui_.Guard([&] { forms::TypeText(window.ui_.game(), window.form_, key.first, key.second, text); });
          });
          return t;
        }
        auto* t = new QLineEdit(parent);
        QObject::connect(t, &QLineEdit::textEdited, &window, [&window, key](const QString& text) {
          if (window.syncing_) return;
          std::string s = text.toStdString();
          window.ui_.Guard([&] { forms::TypeText(window.ui_.game(), window.form_, key.first, key.second, s); });
        });
        return t;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
          if (const std::string shown = ShownLines(c.text); t->toPlainText().toStdString() != shown) {
            t->setPlainText(QString::fromStdString(shown));
            t->moveCursor(QTextCursor::End);
          }
          t->setReadOnly(c.locked);
          t->setVerticalScrollBarPolicy((c.scrollBars & forms::ScrollVertical) ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAsNeeded);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
          if (e->text().toStdString() != c.text) e->setText(QString::fromStdString(c.text));
          e->setReadOnly(c.locked);
          if (c.maxLength > 0) e->setMaxLength(c.maxLength);
          e->setAlignment(AlignmentOf(c.alignment) | Qt::AlignVCenter);
        }
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        if (auto* t = qobject_cast<QPlainTextEdit*>(w))
          differ("text", t->toPlainText().toStdString(), ShownLines(c.text));
        else if (auto* e = qobject_cast<QLineEdit*>(w)) differ("text", e->text().toStdString(), c.text);
      }};

  static const Adapter listBox{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* l = new ListBoxWidget(parent);
        l->showModel = [&window, key, l] {
          if (const forms::Control* now = window.form_.Find(key.first, key.second)) window.ShowSelection(l, *now);
        };
        QObject::connect(l, &QListWidget::itemClicked, &window, [&window, key, l](QListWidgetItem* item) {
          if (window.syncing_) return;
          int row = l->row(item);
          window.ui_.Guard([&] { forms::ChooseItem(window.ui_.game(), window.form_, key.first, key.second, row); });
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, &window, [&window, key](QListWidgetItem*) { window.ForwardDblClick(key); });
        return l;
      },
      [](FormWindow& window, QWidget* w, const Control& c, const Control& old, bool fresh) {
        auto* l = static_cast<QListWidget*>(w);
        if (fresh || old.items != c.items) {
          l->clear();
          for (const auto& item : c.items) l->addItem(QString::fromStdString(item));
        }
        l->setSelectionMode(c.multiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        window.ShowSelection(l, c);
      },
      // A list shows the control's selection even where Qt moved its own.
      [](FormWindow& window, QWidget* w, const Control& c) { window.ShowSelection(static_cast<QListWidget*>(w), c); },
      [](QWidget* w, const Control& c, const Differ& differ) {
        auto* l = static_cast<QListWidget*>(w);
        std::string shown, model;
        for (int i = 0; i < l->count(); ++i) shown += l->item(i)->text().toStdString() + "|";
        for (const auto& item : c.items) model += item + "|";
        differ("items", shown, model);
        // The highlighted rows and the current row, both as the control has them.
        std::string highlighted, selected;
        for (int i = 0; i < l->count(); ++i)
          if (l->item(i)->isSelected()) highlighted += std::to_string(i) + " ";
        for (int i = 0; i < static_cast<int>(c.items.size()); ++i)
          if (c.multiSelect ? i < static_cast<int>(c.selected.size()) && c.selected[i] : i == c.listIndex)
            selected += std::to_string(i) + " ";
        differ("highlighted rows", highlighted, selected);
        differ("current row", std::to_string(l->currentRow()), std::to_string(c.listIndex));
      }};

  static const Adapter comboBox{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* cb = new QComboBox(parent);
        QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), &window, [&window, key](int row) {
          if (window.syncing_) return;
          window.ui_.Guard([&] { forms::ChooseItem(window.ui_.game(), window.form_, key.first, key.second, row); });
        });
        return cb;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control& old, bool fresh) {
        auto* cb = static_cast<QComboBox*>(w);
        if (fresh || old.items != c.items) {
          cb->clear();
          for (const auto& item : c.items) cb->addItem(QString::fromStdString(item));
        }
        cb->setCurrentIndex(c.listIndex);
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        auto* cb = static_cast<QComboBox*>(w);
        std::string shown, model;
        for (int i = 0; i < cb->count(); ++i) shown += cb->itemText(i).toStdString() + "|";
        for (const auto& item : c.items) model += item + "|";
        differ("items", shown, model);
        differ("selection", std::to_string(cb->currentIndex()), std::to_string(c.listIndex));
      }};

  // Option buttons and check boxes: a caption and a checked state.
  static const auto compareChecked = [](QWidget* w, const Control& c, const Differ& differ) {
    auto* b = static_cast<QAbstractButton*>(w);
    differ("caption", b->text().toStdString(), c.caption);
    differ("value", YesNo(b->isChecked()), YesNo(c.value != 0));
  };
  static const Adapter optionButton{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* r = new QRadioButton(parent);
        r->setAutoExclusive(false);
        QObject::connect(r, &QRadioButton::clicked, &window, [&window, key] { window.ForwardClick(key); });
        return r;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        auto* r = static_cast<QRadioButton*>(w);
        r->setText(QString::fromStdString(c.caption));
        r->setChecked(c.value != 0);
      },
      nullptr, compareChecked, false, true};
  static const Adapter checkBox{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* cbx = new QCheckBox(parent);
        QObject::connect(cbx, &QCheckBox::clicked, &window, [&window, key] { window.ForwardClick(key); });
        return cbx;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        auto* b = static_cast<QCheckBox*>(w);
        b->setText(QString::fromStdString(c.caption));
        b->setChecked(c.value != 0);
      },
      nullptr, compareChecked, false, true};

  static const Adapter frame{
      [](FormWindow&, QWidget* parent, const Control&, const Key&) -> QWidget* { return new QGroupBox(parent); },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        static_cast<QGroupBox*>(w)->setTitle(QString::fromStdString(c.caption));
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        differ("caption", static_cast<QGroupBox*>(w)->title().toStdString(), c.caption);
      },
      false, true};

  static const Adapter line{
      [](FormWindow&, QWidget* parent, const Control&, const Key&) -> QWidget* {
        QWidget* w = new LineWidget(parent);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        return w;
      },
      [](FormWindow& window, QWidget* w, const Control& c, const Control&, bool) {
        auto* line = static_cast<LineWidget*>(w);
        const double scale = window.scale_;
        int x1 = Px(c.left, scale), y1 = Px(c.top, scale), x2 = Px(c.width, scale), y2 = Px(c.height, scale);
        QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
        box.adjust(0, 0, 1, 1);
        line->setGeometry(box);
        line->from = QPoint(x1, y1) - box.topLeft();
        line->to = QPoint(x2, y2) - box.topLeft();
        line->color = ToQColor(c.foreColor == forms::colors::WindowText ? c.backColor : c.foreColor);
        line->setVisible(c.visible);
        line->update();
      },
      nullptr, nullptr, true, false};

  static const Adapter listView{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* tv = new QTreeWidget(parent);
        tv->setRootIsDecorated(false);
        // Each column keeps its own width, as the old report lists did: the last
        // one does not stretch over the rest.
        tv->header()->setStretchLastSection(false);
        QObject::connect(tv, &QTreeWidget::itemClicked, &window, [&window, key, tv](QTreeWidgetItem* item, int) {
          if (window.syncing_) return;
          int row = tv->indexOfTopLevelItem(item);
          window.ui_.Guard([&] { forms::ChooseItem(window.ui_.game(), window.form_, key.first, key.second, row); });
        });
        return tv;
      },
      [](FormWindow& window, QWidget* w, const Control& c, const Control& old, bool fresh) {
        auto* tv = static_cast<QTreeWidget*>(w);
        if (fresh || old.columns != c.columns) {
          QStringList headers;
          for (const auto& col : c.columns) headers << QString::fromStdString(col.text);
          tv->setColumnCount(std::max<int>(1, c.columns.size()));
          tv->setHeaderLabels(headers);
        }
        if (fresh || old.rows != c.rows) {
          tv->clear();
          for (const auto& row : c.rows) {
            QStringList cells;
            for (const auto& cell : row) cells << QString::fromStdString(cell);
            tv->addTopLevelItem(new QTreeWidgetItem(cells));
          }
        }
        std::vector<int> widths;
        for (const auto& col : c.columns) widths.push_back(Px(col.width, window.scale_));
        FitColumns(tv, widths);
        if (c.listIndex >= 0 && c.listIndex < tv->topLevelItemCount()) tv->setCurrentItem(tv->topLevelItem(c.listIndex));
      },
      nullptr,
      [](QWidget* w, const Control& c, const Differ& differ) {
        auto* tv = static_cast<QTreeWidget*>(w);
        std::string shown, model;
        for (int i = 0; i < tv->topLevelItemCount(); ++i)
          for (int k = 0; k < tv->columnCount(); ++k) shown += tv->topLevelItem(i)->text(k).toStdString() + "|";
        for (const auto& row : c.rows)
          for (int k = 0; k < tv->columnCount(); ++k)
            model += (k < static_cast<int>(row.size()) ? row[k] : std::string()) + "|";
        differ("rows", shown, model);
      }};

  static const Adapter progressBar{
      [](FormWindow&, QWidget* parent, const Control&, const Key&) -> QWidget* {
        // The bar alone, without a percentage: the set-up window puts it back
        // to its start once a check has finished, where "0%" would read as a
        // check that never ran.
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        return p;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control&, bool) {
        auto* p = static_cast<QProgressBar*>(w);
        p->setRange(c.min, c.max);
        p->setValue(std::clamp(c.value, c.min, c.max));
      }};

  static const Adapter tabStrip{
      [](FormWindow& window, QWidget* parent, const Control&, const Key& key) -> QWidget* {
        auto* tb = new QTabBar(parent);
        QObject::connect(tb, &QTabBar::tabBarClicked, &window, [&window, key](int tab) {
          if (window.syncing_ || tab < 0) return;
          window.ui_.Guard([&] { forms::SetValue(window.ui_.game(), window.form_, key.first, key.second, tab + 1); });
        });
        return tb;
      },
      [](FormWindow&, QWidget* w, const Control& c, const Control& old, bool fresh) {
        auto* tb = static_cast<QTabBar*>(w);
        if (fresh || old.tabs != c.tabs) {
          while (tb->count() > 0) tb->removeTab(0);
          for (const auto& t : c.tabs) tb->addTab(QString::fromStdString(t));
        }
        if (c.value >= 1 && c.value <= tb->count()) tb->setCurrentIndex(c.value - 1);
      }};

  switch (kind) {
    case K::Label: return &label;
    case K::PictureBox:
    case K::Image: return &picture;
    case K::Button: return &button;
    case K::TextBox: return &textBox;
    case K::ListBox: return &listBox;
    case K::ComboBox: return &comboBox;
    case K::OptionButton: return &optionButton;
    case K::CheckBox: return &checkBox;
    case K::Frame: return &frame;
    case K::Line: return &line;
    case K::ListView: return &listView;
    case K::ProgressBar: return &progressBar;
    case K::TabStrip: return &tabStrip;
    case K::Timer:
    case K::Menu:
    case K::MediaPlayer: return nullptr;
  }
  return nullptr;
}

QWidget* FormWindow::CreateWidget(const forms::Control& c) {
  const Adapter* adapter = Adapter::Of(c.kind);
  if (adapter == nullptr) return nullptr;
  QWidget* w = adapter->create(*this, ParentFor(c), c, Key{c.name, c.index});
  w->setProperty(kKeyName, QString::fromStdString(c.name));
  w->setProperty(kKeyIndex, c.index);
  w->installEventFilter(this);
  w->setProperty(kWatched, true);
  for (QObject* child : w->children())
    if (auto* cw = qobject_cast<QWidget*>(child)) {
      cw->installEventFilter(this);
      cw->setProperty(kWatched, true);
    }
  return w;
}

void FormWindow::Apply(Entry& entry, const forms::Control& c) {
  using K = forms::ControlKind;
  const Adapter* adapter = Adapter::Of(c.kind);
  if (!entry.fresh && adapter != nullptr && adapter->reassert != nullptr && entry.widget != nullptr)
    adapter->reassert(*this, entry.widget, c);
  if (!entry.fresh && entry.shown == c) return;
  const forms::Control old = entry.shown;
  bool fresh = entry.fresh;
  entry.shown = c;
  entry.fresh = false;

  if (c.kind == K::Timer) {
    if (entry.timer == nullptr) {
      entry.timer = new QTimer(this);
      Key key{c.name, c.index};
      connect(entry.timer, &QTimer::timeout, this, [this, key] {
        ui_.Guard([&] { forms::TimerTick(ui_.game(), form_, key.first, key.second); });
      });
    }
    // A scripted run lets time pass only by its own lines.
    bool run = c.enabled && c.interval > 0 && !ui_.Scripted();
    if (run && (fresh || !entry.timer->isActive() || old.interval != c.interval)) entry.timer->start(c.interval);
    if (!run) entry.timer->stop();
    return;
  }
  QWidget* w = entry.widget;
  if (w == nullptr || adapter == nullptr) return;
  if (adapter->placesItself) {
    adapter->show(*this, w, c, old, fresh);
    return;
  }

  const double scale = scale_;
  w->setGeometry(Px(c.left, scale), Px(c.top, scale), std::max(1, Px(c.width, scale)), std::max(1, Px(c.height, scale)));
  QFont font = ToQFont(c.font);
  if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
  w->setFont(font);
  ApplyColors(w, c);
  w->setToolTip(QString::fromStdString(c.toolTip));
  w->setEnabled(c.enabled);
  adapter->show(*this, w, c, old, fresh);
  if (adapter->fitsCaption) FitFont(w, font, scale);
  w->setVisible(c.visible);
}

void FormWindow::SyncFromModel() {
  syncing_ = true;
  // Only what changed is set again: this runs after every event. A window
  // without a caption of its own shows the game's name.
  FollowScale();
  const QString title = ShownTitle();
  if (windowTitle() != title) {
    setWindowTitle(title);
    // A longer caption widens the window so that its title shows whole.
    FitWindowToTitle(*this, form_, largest_scale_);
  }
  PlaceLayout();
  if (applied_back_ != form_.backColor || !autoFillBackground()) {
    applied_back_ = form_.backColor;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(form_.backColor));
    setPalette(pal);
    setAutoFillBackground(true);
  }
  if (applied_picture_ != form_.picture) {
    applied_picture_ = form_.picture;
    scaled_picture_ = QPixmap();
    update();
  }

  // Drop widgets of controls that no longer exist (the form was reloaded).
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (form_.Find(it->first.first, it->first.second) == nullptr) {
      delete it->second.widget;
      delete it->second.timer;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Containers first, so their children find their parent widget.
  bool created = false;
  for (int pass = 0; pass < 2; ++pass) {
    for (const forms::Control& c : form_.Controls()) {
      bool container = c.kind == forms::ControlKind::Frame || c.kind == forms::ControlKind::PictureBox;
      if ((pass == 0) != container) continue;
      Key key{c.name, c.index};
      auto it = entries_.find(key);
      if (it == entries_.end()) {
        Entry e;
        e.widget = CreateWidget(c);
        created = true;
        it = entries_.emplace(key, std::move(e)).first;
      }
      Apply(it->second, c);
    }
  }
  // Keep the stacking order of the model: later controls above earlier ones,
  // frames and picture boxes below what they hold.
  for (const forms::Control& c : form_.Controls()) {
    if (!created) break;
    auto it = entries_.find({c.name, c.index});
    if (it != entries_.end() && it->second.widget && c.kind != forms::ControlKind::Frame) it->second.widget->raise();
  }
  // The focused control shows its focus from the first, not only once the
  // player has pressed Tab: the window counts as one used by the keyboard.
  if (!testAttribute(Qt::WA_KeyboardFocusChange)) setAttribute(Qt::WA_KeyboardFocusChange);
  // The keyboard focus follows the model's when the game moves it.
  if (applied_focus_ != std::make_pair(form_.focusName, form_.focusIndex)) {
    applied_focus_ = {form_.focusName, form_.focusIndex};
    if (QWidget* w = WidgetOf(form_.focusName, form_.focusIndex); w && w->focusPolicy() != Qt::NoFocus) w->setFocus();
  }
  syncing_ = false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (detached_) return;
  if (!form_.controlBox) return;
  ui_.Guard([&] { forms::CloseBox(ui_.game(), form_); });
}

void FormWindow::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

void FormWindow::mousePressEvent(QMouseEvent* event) {
  if (detached_) return;
  Game& g = ui_.game();
  if (g.windows.Active() != &form_) ui_.Guard([&] { forms::UserActivate(g, form_); });
  if (event->button() == Qt::LeftButton) ui_.Guard([&] {
      if (forms::Reachable(g, form_)) {
        forms::EventScope scope(g);
        form_.OnFormClick();
      }
    });
  QWidget::mousePressEvent(event);
}

QString FormWindow::ShownTitle() const { return FittedTitleOf(form_, largest_scale_); }

void FormWindow::PlaceLayout() {
  const int x = LayoutOffset(form_, width(), largest_scale_);
  const QRect place(x, 0, width() - x, height());
  if (layout_->geometry() != place) layout_->setGeometry(place);
}

void FormWindow::FollowScale() {
  const double scale = FitScale(form_, largest_scale_);
  if (scale == scale_) return;
  // Another screen, or a form whose controls came to need more room: every
  // control is laid out, lettered and pictured again at the new scale.
  scale_ = scale;
  for (auto& [key, entry] : entries_)
    if (entry.widget != nullptr) entry.fresh = true;
  scaled_picture_ = QPixmap();
  const QSize size = ClientSize(form_, largest_scale_);
  if (FixedBorder(form_.borderStyle)) setFixedSize(size);
  else resize(size);
  update();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceLayout();
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (form_.picture.empty()) return;
  const QPixmap* pix = CachedPixmap(form_.picture);
  if (pix != nullptr && scale_ != 1.0) {
    // Made once for the window's scale, not scaled at every paint.
    if (scaled_picture_.isNull()) {
      const QSize size(std::max(1, static_cast<int>(pix->width() * scale_)),
                       std::max(1, static_cast<int>(pix->height() * scale_)));
      scaled_picture_ = ScaledPicture(*pix, size, devicePixelRatioF(), ScreenPixels(*this));
    }
    pix = &scaled_picture_;
  }
  if (pix != nullptr) {
    // Copied one rectangle of the region at a time: the region to paint has
    // the window's opaque controls cut out of it, and under a clip of that
    // shape Qt blends the picture line by line on its thread pool (seven
    // threads started for the title's first paint); under a rectangle it
    // copies the lines.
    QPainter p(this);
    for (const QRect& rect : event->region()) {
      p.setClipRect(rect);
      p.drawPixmap(layout_->pos(), *pix);
    }
  }
}

QWidget* FormWindow::KeyReceiver() {
  // A key press reaches the focus widget first and then, unless taken, its
  // parents up to this window: only the first watched one on that way passes
  // it to the game, so a key is never handled twice.
  QWidget* focus = focusWidget();
  if (focus == nullptr) return this;
  for (QWidget* w = focus; w != nullptr && w != this; w = w->parentWidget())
    if (w->property(kWatched).isValid()) return w;
  return this;
}

void FormWindow::HandleKey(QKeyEvent* event) {
  int code = KeyCodeOf(event->key(), event->modifiers() & Qt::KeypadModifier);
  if (code != 0) ui_.Guard([&] { forms::KeyDown(ui_.game(), form_, code, ShiftOf(event->modifiers())); });
}

bool FormWindow::focusNextPrevChild(bool next) {
  // Every Tab and Shift+Tab of the window's controls ends here: the forms
  // layer moves the model's focus in reading order and the sync shows it.
  if (detached_) return false;
  ui_.Guard([&] { forms::KeyDown(ui_.game(), form_, forms::keys::Tab, next ? 0 : forms::ShiftKey); });
  return true;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (detached_) return;
  if (KeyReceiver() == this) HandleKey(event);
  QWidget::keyPressEvent(event);
}

void FormWindow::ForwardClick(const Key& key) {
  ui_.Guard([&] { forms::Click(ui_.game(), form_, key.first, key.second); });
}

void FormWindow::ForwardMouseDown(const Key& key, int button, int shift) {
  ui_.Guard([&] { forms::MouseDown(ui_.game(), form_, key.first, key.second, button, shift); });
}

void FormWindow::ForwardDblClick(const Key& key) {
  ui_.Guard([&] { forms::DblClick(ui_.game(), form_, key.first, key.second); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  // Only the player's presses, keys and focus moves reach the game. Every
  // other event passes untouched before the control is looked up: a box
  // shown over the window sends each widget its blocking and unblocking,
  // and a paint or a move runs through here too.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::FocusIn:
      break;
    default:
      return false;
  }
  auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr) return false;
  QWidget* owner = w;
  while (owner != nullptr && !owner->property(kKeyName).isValid()) owner = owner->parentWidget();
  if (owner == nullptr) return false;
  Key key{owner->property(kKeyName).toString().toStdString(), owner->property(kKeyIndex).toInt()};
  const forms::Control* c = form_.Find(key.first, key.second);
  if (c == nullptr) return false;
  Game& g = ui_.game();
  // The handlers may unload the form and its controls: read what is needed first.
  const bool clickable = IsClickable(c->kind);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (g.windows.Active() != &form_) ui_.Guard([&] { forms::UserActivate(g, form_); });
      int button = me->button() == Qt::RightButton ? forms::RightButton
                   : me->button() == Qt::MiddleButton ? forms::MiddleButton
                                                      : forms::LeftButton;
      const bool roundedOff = RoundedOff(owner, w->mapTo(owner, me->position()));
      ForwardMouseDown(key, button, ShiftOf(me->modifiers()));
      // A label or picture takes its own mouse events: they must not go on to
      // the frame or picture box holding it as that one's press or click.
      return clickable || roundedOff;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPointF at = w->mapTo(owner, me->position());
      const bool left = me->button() == Qt::LeftButton;
      // A press on a button's last row of pixels, which the button itself
      // takes for one beside it, still presses it.
      if (auto* b = qobject_cast<QAbstractButton*>(owner); b != nullptr && left && RoundedOff(owner, at)) {
        b->setDown(false);
        b->click();
        return true;
      }
      if (clickable && left && QRectF(owner->rect()).contains(at)) ForwardClick(key);
      return clickable;
    }
    case QEvent::MouseButtonDblClick:
      if (clickable) ForwardDblClick(key);
      return clickable;
    case QEvent::KeyPress: {
      if (w != KeyReceiver()) return false;
      auto* ke = static_cast<QKeyEvent*>(event);
      if (KeyCodeOf(ke->key(), ke->modifiers() & Qt::KeypadModifier) == 0) return false;
      form_.SetFocus(*c);
      // Tab moves the focus: Qt asks the window for the next control
      // (focusNextPrevChild), which the forms layer chooses.
      if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
      // Enter, Space and Escape that press a button (the focused one, the
      // default or the cancel button) must not act on the widget a second time.
      const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
      const bool escape = ke->key() == Qt::Key_Escape;
      const bool space = ke->key() == Qt::Key_Space;
      bool pressesButton = false;
      if ((enter || escape || space) && (ke->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        pressesButton = !escape && c->kind == forms::ControlKind::Button;
        if (!space)
          for (const forms::Control& b : form_.Controls())
            if (b.kind == forms::ControlKind::Button && b.visible && b.enabled && (enter ? b.isDefault : b.isCancel))
              pressesButton = true;
      }
      // A key that moves a list's selection moves the control's (a click on
      // the row follows); the item view must not move its own row as well.
      const bool movesList = forms::ListRowAfterKey(*c, KeyCodeOf(ke->key(), ke->modifiers() & Qt::KeypadModifier)) >= 0;
      HandleKey(ke);
      return pressesButton || movesList;
    }
    case QEvent::FocusIn: {
      // The player moving the focus moves the model's; Qt moving it by itself
      // (a window activated, a widget hidden) does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
          reason == Qt::ShortcutFocusReason)
        form_.SetFocus(*c);
      return false;
    }
    default:
      return false;
  }
}

void FormWindow::ShowSelection(QListWidget* l, const forms::Control& c) {
  // The rows the control has selected, and its current row: nothing at all
  // for a list without a selection, not even a current row without a highlight.
  const bool wasSyncing = syncing_;
  syncing_ = true;
  const int row = c.listIndex >= 0 && c.listIndex < l->count() ? c.listIndex : -1;
  if (l->currentRow() != row) {
    if (row < 0) l->selectionModel()->clearCurrentIndex();
    else l->setCurrentRow(row, c.multiSelect ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
  }
  for (int i = 0; i < l->count(); ++i) {
    const bool selected = c.multiSelect ? i < static_cast<int>(c.selected.size()) && c.selected[i] : i == row;
    if (l->item(i)->isSelected() != selected) l->item(i)->setSelected(selected);
  }
  syncing_ = wasSyncing;
}

QWidget* FormWindow::WidgetOf(const std::string& name, int index) {
  auto it = entries_.find({name, index});
  return it == entries_.end() ? nullptr : it->second.widget;
}

std::string FormWindow::Difference() {
  using K = forms::ControlKind;
  std::string out;
  if (windowTitle() != ShownTitle())
    out += form_.Name() + ": caption shown " + forms::Quoted(windowTitle().toStdString()) + ", the window model has " +
           forms::Quoted(form_.caption) + "\n";
  for (const forms::Control& c : form_.Controls()) {
    QWidget* w = WidgetOf(c.name, c.index);
    if (w == nullptr) continue;
    auto differ = [&](const char* what, const std::string& widget, const std::string& model) {
      if (widget == model) return;
      out += form_.Name() + "." + c.Label() + ": " + what + " shown " + forms::Quoted(Clipped(widget)) +
             ", the window model has " + forms::Quoted(Clipped(model)) + "\n";
    };
    if (c.kind != K::Line) differ("enabled", YesNo(!w->testAttribute(Qt::WA_ForceDisabled)), YesNo(c.enabled));
    differ("visible", YesNo(!w->isHidden()), YesNo(c.visible));
    if (const Adapter* adapter = Adapter::Of(c.kind); adapter != nullptr && adapter->compare != nullptr)
      adapter->compare(w, c, differ);
  }
  return out;
}

}  // namespace morvask::qt
