#include "qt/form_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "forms/form.h"
#include "forms/windows.h"
#include "game/game.h"
#include "qt/qt_ui.h"
#include "qt/qt_style.h"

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

const char* kKeyName = "morvaskName";
const char* kKeyIndex = "morvaskIndex";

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
    case Qt::Key_Delete: return k::Delete;
    case Qt::Key_Backspace: return k::Back;
    case Qt::Key_Tab: return k::Tab;
    case Qt::Key_Period: return k::Period;
    default: return 0;
  }
}

FormWindow::FormWindow(QtUi& ui, forms::Form& form) : QWidget(nullptr), ui_(ui), form_(form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::ParentFor(const forms::Control& c) {
  if (c.container.empty()) return this;
  auto it = entries_.find({c.container, c.containerIndex});
  if (it == entries_.end() || it->second.widget == nullptr) return this;
  return it->second.widget;
}

QWidget* FormWindow::CreateWidget(const forms::Control& c) {
  using K = forms::ControlKind;
  QWidget* parent = ParentFor(c);
  QWidget* w = nullptr;
  Key key{c.name, c.index};
  switch (c.kind) {
    case K::Label:
    case K::PictureBox:
    case K::Image: {
      auto* label = new QLabel(parent);
      if (c.kind == K::Label) label->setWordWrap(true);
      w = label;
      break;
    }
    case K::Button: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, [this, key] { ForwardClick(key); });
      w = b;
      break;
    }
    case K::TextBox:
      if (c.multiLine) {
        auto* t = new QPlainTextEdit(parent);
        connect(t, &QPlainTextEdit::textChanged, this, [this, key, t] {
          if (syncing_) return;
          std::string text = t->toPlainText().toStdString();
          ui_.Guard([&] { forms::TypeText(ui_.game(), form_, key.first, key.second, text); });
        });
        w = t;
      } else {
        auto* t = new QLineEdit(parent);
        connect(t, &QLineEdit::textEdited, this, [this, key](const QString& text) {
          if (syncing_) return;
          std::string s = text.toStdString();
          ui_.Guard([&] { forms::TypeText(ui_.game(), form_, key.first, key.second, s); });
        });
        w = t;
      }
      break;
    case K::ListBox: {
      auto* l = new QListWidget(parent);
      connect(l, &QListWidget::itemClicked, this, [this, key, l](QListWidgetItem* item) {
        if (syncing_) return;
        int row = l->row(item);
        ui_.Guard([&] { forms::ChooseItem(ui_.game(), form_, key.first, key.second, row); });
      });
      connect(l, &QListWidget::itemDoubleClicked, this, [this, key](QListWidgetItem*) { ForwardDblClick(key); });
      w = l;
      break;
    }
    case K::ComboBox: {
      auto* cb = new QComboBox(parent);
      connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this, key](int row) {
        if (syncing_) return;
        ui_.Guard([&] { forms::ChooseItem(ui_.game(), form_, key.first, key.second, row); });
      });
      w = cb;
      break;
    }
    case K::OptionButton: {
      auto* r = new QRadioButton(parent);
      r->setAutoExclusive(false);
      connect(r, &QRadioButton::clicked, this, [this, key] { ForwardClick(key); });
      w = r;
      break;
    }
    case K::CheckBox: {
      auto* cbx = new QCheckBox(parent);
      connect(cbx, &QCheckBox::clicked, this, [this, key] { ForwardClick(key); });
      w = cbx;
      break;
    }
    case K::Frame:
      w = new QGroupBox(parent);
      break;
    case K::Line:
      w = new LineWidget(parent);
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case K::ListView: {
      auto* tv = new QTreeWidget(parent);
      tv->setRootIsDecorated(false);
      connect(tv, &QTreeWidget::itemClicked, this, [this, key, tv](QTreeWidgetItem* item, int) {
        if (syncing_) return;
        int row = tv->indexOfTopLevelItem(item);
        ui_.Guard([&] { forms::ChooseItem(ui_.game(), form_, key.first, key.second, row); });
      });
      w = tv;
      break;
    }
    case K::ProgressBar:
      w = new QProgressBar(parent);
      break;
    case K::TabStrip: {
      auto* tb = new QTabBar(parent);
      connect(tb, &QTabBar::tabBarClicked, this, [this, key](int tab) {
        if (syncing_ || tab < 0) return;
        ui_.Guard([&] { forms::SetValue(ui_.game(), form_, key.first, key.second, tab + 1); });
      });
      w = tb;
      break;
    }
    case K::Timer:
    case K::Menu:
    case K::MediaPlayer:
      return nullptr;
  }
  w->setProperty(kKeyName, QString::fromStdString(c.name));
  w->setProperty(kKeyIndex, c.index);
  w->installEventFilter(this);
  for (QObject* child : w->children())
    if (auto* cw = qobject_cast<QWidget*>(child)) cw->installEventFilter(this);
  return w;
}

void FormWindow::Apply(Entry& entry, const forms::Control& c) {
  using K = forms::ControlKind;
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
    bool run = c.enabled && c.interval > 0;
    if (run && (fresh || !entry.timer->isActive() || old.interval != c.interval)) entry.timer->start(c.interval);
    if (!run) entry.timer->stop();
    return;
  }
  QWidget* w = entry.widget;
  if (w == nullptr) return;

  if (c.kind == K::Line) {
    auto* line = static_cast<LineWidget*>(w);
    int x1 = Px(c.left), y1 = Px(c.top), x2 = Px(c.width), y2 = Px(c.height);
    QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    box.adjust(0, 0, 1, 1);
    line->setGeometry(box);
    line->from = QPoint(x1, y1) - box.topLeft();
    line->to = QPoint(x2, y2) - box.topLeft();
    line->color = ToQColor(c.foreColor == forms::colors::WindowText ? c.backColor : c.foreColor);
    line->setVisible(c.visible);
    line->update();
    return;
  }

  w->setGeometry(Px(c.left), Px(c.top), std::max(1, Px(c.width)), std::max(1, Px(c.height)));
  w->setFont(ToQFont(c.font));
  ApplyColors(w, c);
  w->setToolTip(QString::fromStdString(c.toolTip));
  w->setEnabled(c.enabled);

  switch (c.kind) {
    case K::Label: {
      auto* l = static_cast<QLabel*>(w);
      l->setText(QString::fromStdString(StripMnemonic(c.caption)));
      l->setAlignment(AlignmentOf(c.alignment) | Qt::AlignTop);
      l->setFrameStyle(c.borderStyle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      break;
    }
    case K::PictureBox:
    case K::Image: {
      auto* l = static_cast<QLabel*>(w);
      l->setFrameStyle(c.borderStyle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (fresh || old.picture != c.picture || old.width != c.width || old.height != c.height || old.stretch != c.stretch) {
        if (c.picture.empty()) {
          l->setPixmap(QPixmap());
        } else if (const QPixmap* pix = CachedPixmap(c.picture)) {
          // A picture larger than its box in the box's proportions (the card
          // pictures are drawn at twice their boxes' size) is scaled down to
          // it, like a stretched one; at the screen's pixel ratio, so it stays
          // sharp on a high-density screen.
          double aspect = double(pix->width()) * w->height() / std::max(1, pix->height() * w->width());
          bool larger = pix->width() > w->width() && pix->height() > w->height() && std::abs(aspect - 1.0) < 0.03;
          bool scale = c.stretch || c.kind == K::Image || larger;
          if (scale) {
            qreal ratio = w->devicePixelRatioF();
            QPixmap fitted = pix->scaled(w->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            fitted.setDevicePixelRatio(ratio);
            l->setPixmap(fitted);
          } else {
            l->setPixmap(*pix);
          }
        }
        // A picture that does not load keeps the previous one.
      }
      break;
    }
    case K::Button:
      static_cast<QPushButton*>(w)->setText(QString::fromStdString(c.caption));
      break;
    case K::TextBox:
      if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (t->toPlainText().toStdString() != c.text) {
          t->setPlainText(QString::fromStdString(c.text));
          t->moveCursor(QTextCursor::End);
        }
        t->setReadOnly(c.locked);
        t->setVerticalScrollBarPolicy((c.scrollBars & forms::ScrollVertical) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
      } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text().toStdString() != c.text) e->setText(QString::fromStdString(c.text));
        e->setReadOnly(c.locked);
        if (c.maxLength > 0) e->setMaxLength(c.maxLength);
        e->setAlignment(AlignmentOf(c.alignment) | Qt::AlignVCenter);
      }
      break;
    case K::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      if (fresh || old.items != c.items) {
        l->clear();
        for (const auto& item : c.items) l->addItem(QString::fromStdString(item));
      }
      l->setSelectionMode(c.multiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
      if (c.multiSelect) {
        for (int i = 0; i < l->count(); ++i)
          l->item(i)->setSelected(i < static_cast<int>(c.selected.size()) && c.selected[i]);
      } else {
        l->setCurrentRow(c.listIndex);
        if (c.listIndex < 0) l->clearSelection();
      }
      break;
    }
    case K::ComboBox: {
      auto* cb = static_cast<QComboBox*>(w);
      if (fresh || old.items != c.items) {
        cb->clear();
        for (const auto& item : c.items) cb->addItem(QString::fromStdString(item));
      }
      cb->setCurrentIndex(c.listIndex);
      break;
    }
    case K::OptionButton: {
      auto* r = static_cast<QRadioButton*>(w);
      r->setText(QString::fromStdString(c.caption));
      r->setChecked(c.value != 0);
      break;
    }
    case K::CheckBox: {
      auto* b = static_cast<QCheckBox*>(w);
      b->setText(QString::fromStdString(c.caption));
      b->setChecked(c.value != 0);
      break;
    }
    case K::Frame:
      static_cast<QGroupBox*>(w)->setTitle(QString::fromStdString(c.caption));
      break;
    case K::ListView: {
      auto* tv = static_cast<QTreeWidget*>(w);
      if (fresh || old.columns != c.columns) {
        QStringList headers;
        for (const auto& col : c.columns) headers << QString::fromStdString(col.text);
        tv->setColumnCount(std::max<int>(1, c.columns.size()));
        tv->setHeaderLabels(headers);
        for (size_t i = 0; i < c.columns.size(); ++i) tv->setColumnWidth(static_cast<int>(i), Px(c.columns[i].width));
      }
      if (fresh || old.rows != c.rows) {
        tv->clear();
        for (const auto& row : c.rows) {
          QStringList cells;
          for (const auto& cell : row) cells << QString::fromStdString(cell);
          tv->addTopLevelItem(new QTreeWidgetItem(cells));
        }
      }
      if (c.listIndex >= 0 && c.listIndex < tv->topLevelItemCount()) tv->setCurrentItem(tv->topLevelItem(c.listIndex));
      break;
    }
    case K::ProgressBar: {
      auto* p = static_cast<QProgressBar*>(w);
      p->setRange(c.min, c.max);
      p->setValue(std::clamp(c.value, c.min, c.max));
      break;
    }
    case K::TabStrip: {
      auto* tb = static_cast<QTabBar*>(w);
      if (fresh || old.tabs != c.tabs) {
        while (tb->count() > 0) tb->removeTab(0);
        for (const auto& t : c.tabs) tb->addTab(QString::fromStdString(t));
      }
      if (c.value >= 1 && c.value <= tb->count()) tb->setCurrentIndex(c.value - 1);
      break;
    }
    default:
      break;
  }
  w->setVisible(c.visible);
}

void FormWindow::SyncFromModel() {
  syncing_ = true;
  // A window without a caption of its own shows the game's name.
  setWindowTitle(form_.caption.empty() ? QString::fromUtf8(forms::ApplicationTitle)
                                       : QString::fromStdString(form_.caption));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(form_.backColor));
  setPalette(pal);
  setAutoFillBackground(true);
  if (applied_picture_ != form_.picture) {
    applied_picture_ = form_.picture;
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
  for (int pass = 0; pass < 2; ++pass) {
    for (const forms::Control& c : form_.Controls()) {
      bool container = c.kind == forms::ControlKind::Frame || c.kind == forms::ControlKind::PictureBox;
      if ((pass == 0) != container) continue;
      Key key{c.name, c.index};
      auto it = entries_.find(key);
      if (it == entries_.end()) {
        Entry e;
        e.widget = CreateWidget(c);
        it = entries_.emplace(key, std::move(e)).first;
      }
      Apply(it->second, c);
    }
  }
  // Keep the stacking order of the model: later controls above earlier ones,
  // frames and picture boxes below what they hold.
  for (const forms::Control& c : form_.Controls()) {
    auto it = entries_.find({c.name, c.index});
    if (it != entries_.end() && it->second.widget && c.kind != forms::ControlKind::Frame) it->second.widget->raise();
  }
  syncing_ = false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!form_.controlBox) return;
  ui_.Guard([&] { forms::CloseBox(ui_.game(), form_); });
}

void FormWindow::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

void FormWindow::mousePressEvent(QMouseEvent* event) {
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

void FormWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (form_.picture.empty()) return;
  if (const QPixmap* pix = CachedPixmap(form_.picture)) {
    QPainter p(this);
    p.drawPixmap(0, 0, *pix);
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  int code = KeyCodeOf(event->key(), event->modifiers() & Qt::KeypadModifier);
  if (code != 0) ui_.Guard([&] { forms::KeyDown(ui_.game(), form_, code, ShiftOf(event->modifiers())); });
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
  auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr) return false;
  QWidget* owner = w;
  while (owner != nullptr && !owner->property(kKeyName).isValid()) owner = owner->parentWidget();
  if (owner == nullptr) return false;
  Key key{owner->property(kKeyName).toString().toStdString(), owner->property(kKeyIndex).toInt()};
  const forms::Control* c = form_.Find(key.first, key.second);
  if (c == nullptr) return false;
  Game& g = ui_.game();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (g.windows.Active() != &form_) ui_.Guard([&] { forms::UserActivate(g, form_); });
      int button = me->button() == Qt::RightButton ? forms::RightButton
                   : me->button() == Qt::MiddleButton ? forms::MiddleButton
                                                      : forms::LeftButton;
      ForwardMouseDown(key, button, ShiftOf(me->modifiers()));
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (IsClickable(c->kind) && me->button() == Qt::LeftButton && owner->rect().contains(owner->mapFrom(w, me->position().toPoint())))
        ForwardClick(key);
      return false;
    }
    case QEvent::MouseButtonDblClick:
      if (IsClickable(c->kind)) ForwardDblClick(key);
      return false;
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = KeyCodeOf(ke->key(), ke->modifiers() & Qt::KeypadModifier);
      if (code == 0) return false;
      form_.SetFocus(*c);
      bool handled = false;
      ui_.Guard([&] { handled = forms::KeyDown(g, form_, code, ShiftOf(ke->modifiers())); });
      // Enter and Escape press the window's default and cancel buttons.
      if (code == forms::keys::Return || code == forms::keys::Escape) {
        for (const forms::Control& b : form_.Controls()) {
          if (b.kind != forms::ControlKind::Button) continue;
          if ((code == forms::keys::Return && b.isDefault) || (code == forms::keys::Escape && b.isCancel)) {
            Key bk{b.name, b.index};
            ForwardClick(bk);
            return true;
          }
        }
      }
      (void)handled;
      return false;
    }
    case QEvent::FocusIn:
      form_.SetFocus(*c);
      return false;
    default:
      return false;
  }
}

}  // namespace morvask::qt
