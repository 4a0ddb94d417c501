#include "qt/qt_ui.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QDate>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_style.h"
#include "qt/text_viewer.h"
#include "qt/viewer_text.h"

namespace morvask::qt {

QtUi::QtUi() = default;

QtUi::~QtUi() {
  ReleaseWindows();
  music_.reset();
  for (auto& v : viewers_) delete v.data();
}

FormWindow* QtUi::WindowOf(const forms::Form& form) {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

void QtUi::ReleaseWindows() {
  // No window may report to its form while the others are taken down.
  for (auto& [form, window] : windows_) window->Detach();
  for (auto& [form, window] : kept_windows_) window->Detach();
  windows_.clear();
  kept_windows_.clear();
  if (QCoreApplication::instance() != nullptr) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string QtUi::Difference() {
  std::string out;
  for (auto& [form, window] : windows_) {
    if (!form->loaded) continue;
    if (window->isHidden() == form->visible)
      out += form->Name() + ": shown " + (window->isHidden() ? "no" : "yes") + ", the window model has " +
             (form->visible ? "yes" : "no") + "\n";
    out += window->Difference();
  }
  return out;
}

void QtUi::SyncAll() {
  for (auto& [form, window] : windows_)
    if (form->loaded) window->SyncFromModel();
}

bool FixedBorder(int borderStyle) { return borderStyle == 0 || borderStyle == 1 || borderStyle == 3 || borderStyle == 4; }

Qt::WindowFlags WindowFlagsOf(const forms::Form& form) {
  if (form.borderStyle == 0) return Qt::Window | Qt::FramelessWindowHint;
  const bool fixed = FixedBorder(form.borderStyle);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (HasTitleBar(form)) flags |= Qt::WindowTitleHint;
  if (form.borderStyle == 4 || form.borderStyle == 5) flags |= Qt::Tool;
  if (form.staysOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
  if (form.controlBox) {
    flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (form.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton && !fixed) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

bool HasTitleBar(const forms::Form& form) { return form.borderStyle != 0 && (form.controlBox || !form.caption.empty()); }

int TitleBarWidth(const QString& title) {
  // The window manager draws the title in its own, often bolder and larger,
  // face: a quarter more than the program's font, and room for the buttons.
  // A window's sizing asks for its title's width several times over: the
  // last title is measured once for as long as the program's font and the
  // screen's resolution the measure depends on stay.
  static QString measuredTitle;
  static QString measuredFont;
  static qreal measuredDpi = 0;
  static int measured = 0;
  const QFont font = QApplication::font();
  const QString fontKey = font.key();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 0;
  if (title != measuredTitle || fontKey != measuredFont || dpi != measuredDpi || measuredFont.isEmpty()) {
    measured = QFontMetrics(font).horizontalAdvance(title) * 5 / 4 + 120;
    measuredTitle = title;
    measuredFont = fontKey;
    measuredDpi = dpi;
  }
  return measured;
}

int WidestClientWidth() {
  // The screen's width left to the program, less a frame's share.
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry().width() - 8 : 100000;
}

QString TitleWithin(const QString& title, int width) {
  if (TitleBarWidth(title) <= width) return title;
  // Cut in the middle: the start of a long name and the end of the title
  // ("'s Duelist Statistics") both stay readable.
  const int room = std::max(0, (width - 120) * 4 / 5);
  return QFontMetrics(QApplication::font()).elidedText(title, Qt::ElideMiddle, room);
}

QString TitleOf(const forms::Form& form) { return QString::fromStdString(forms::ShownTitle(form.caption)); }

QString FittedTitleOf(const forms::Form& form, double largest) {
  return TitleWithin(TitleOf(form), ClientSize(form, largest).width());
}

namespace {

// What a window's frame and title bar take of the outer size a form's twips
// give it.
QSize FrameShare(const forms::Form& form) {
  const int frame = form.borderStyle == 0 ? 0 : 8;
  return QSize(frame, frame + (HasTitleBar(form) ? 22 : 0));
}

// The scale at which a window whose controls take `layout` fits the screen
// with its frame, at most `largest`.
double FitScaleOf(const forms::Form& form, const QSize& layout, double largest) {
  return std::min(FitScaleWithin(layout, FrameShare(form)), largest);
}

QSize ScaledSize(const QSize& size, double scale) {
  if (scale == 1.0) return size;
  return QSize(std::max(1, static_cast<int>(size.width() * scale)), std::max(1, static_cast<int>(size.height() * scale)));
}

// The client area before its widening for the title.
QSize FittedLayoutSizeOf(const forms::Form& form, const QSize& layout, double largest) {
  return ScaledSize(layout, FitScaleOf(form, layout, largest));
}

QSize ClientSizeOf(const forms::Form& form, const QSize& fittedLayout) {
  QSize size = fittedLayout;
  // A narrow window is widened to show its whole title, as the message boxes
  // are, but never past the screen's width: a longer title is cut to fit.
  // The controls keep their places in the middle of the wider window.
  if (HasTitleBar(form))
    size.setWidth(std::max(size.width(), std::min(TitleBarWidth(TitleOf(form)), WidestClientWidth())));
  return size;
}

}  // namespace

QSize LayoutSize(const forms::Form& form) {
  // The form's twips are its outer size: the frame and the title bar take
  // their share. A window without caption and control box has no title bar.
  const QSize frame = FrameShare(form);
  int width = Px(form.width) - frame.width();
  int height = Px(form.height) - frame.height();
  // A form that places controls in that share counts its twips (at most) as
  // the inside of the window: a control that would be cut gets the client
  // area down to it and a small margin, never past the form's own size.
  int right = 0, bottom = 0;
  for (const forms::Control& c : form.Controls()) {
    using K = forms::ControlKind;
    if (c.kind == K::Timer || c.kind == K::Menu || c.kind == K::MediaPlayer || c.kind == K::Line || !c.container.empty())
      continue;
    right = std::max(right, Px(c.left + c.width));
    bottom = std::max(bottom, Px(c.top + c.height));
  }
  if (right > width) width = std::min(right + 8, Px(form.width));
  if (bottom > height) height = std::min(bottom + 8, Px(form.height));
  return QSize(std::max(80, width), std::max(40, height));
}

double FitScaleWithin(const QSize& layout, const QSize& frame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 1.0;
  const QSize room = screen->availableGeometry().size() - frame;
  const double scale = std::min(double(room.width()) / std::max(1, layout.width()),
                                double(room.height()) / std::max(1, layout.height()));
  // Never quite 0, whatever the screen: fonts need a size. The controls of
  // a window this small are a pixel or two, and still answer a click
  // (FormWindow::eventFilter).
  return std::clamp(scale, 0.001, 1.0);
}

double FitScale(const forms::Form& form, double largest) { return FitScaleOf(form, LayoutSize(form), largest); }

QSize FittedLayoutSize(const forms::Form& form, double largest) {
  return FittedLayoutSizeOf(form, LayoutSize(form), largest);
}

QSize ClientSize(const forms::Form& form, double largest) {
  return ClientSizeOf(form, FittedLayoutSize(form, largest));
}

int LayoutOffset(const forms::Form& form, int windowWidth, double largest) {
  const QSize fitted = FittedLayoutSize(form, largest);
  const int widened = std::min(windowWidth, ClientSizeOf(form, fitted).width());
  return std::max(0, (widened - fitted.width()) / 2);
}

void FitWindowToTitle(QWidget& w, const forms::Form& form, double largest) {
  const QSize size = ClientSize(form, largest);
  if (FixedBorder(form.borderStyle)) {
    if (w.minimumSize() != size || w.maximumSize() != size) w.setFixedSize(size);
  } else if (w.width() < size.width()) {
    w.resize(size.width(), w.height());
  }
}

int HiddenBy(const QRect& placed, const std::vector<QRect>& keepClear) {
  return static_cast<int>(
      std::count_if(keepClear.begin(), keepClear.end(), [&](const QRect& k) { return placed.intersects(k); }));
}

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen, const std::vector<QRect>& keepClear) {
  // To the right where it fits, else to the left, at the owner's top; always
  // within the screen, as far as it is larger than the screen.
  auto onScreenY = [&](int y) { return std::max(screen.top(), std::min(y, screen.bottom() + 1 - size.height())); };
  auto onScreen = [&](int x) { return std::max(screen.left(), std::min(x, screen.right() + 1 - size.width())); };
  const int y = onScreenY(owner.top());
  const int rightRoom = screen.right() - owner.right();
  const int leftRoom = owner.left() - screen.left();
  // The places tried, the first of those that hide the fewest of the
  // rectangles to keep clear winning: beside the owner where the screen has
  // room; then over it, at the screen's edge on the side with more room,
  // then at the other edge, then just beside a rectangle to keep clear;
  // last above or below those rectangles, at each of those places across.
  std::vector<QPoint> places;
  if (rightRoom >= size.width()) places.emplace_back(onScreen(owner.right() + 1), y);
  if (leftRoom >= size.width()) places.emplace_back(onScreen(owner.left() - size.width()), y);
  std::vector<int> across;
  across.push_back(onScreen(rightRoom >= leftRoom ? screen.right() + 1 - size.width() : screen.left()));
  across.push_back(onScreen(rightRoom >= leftRoom ? screen.left() : screen.right() + 1 - size.width()));
  for (const QRect& k : keepClear) {
    across.push_back(onScreen(k.left() - size.width()));
    across.push_back(onScreen(k.right() + 1));
  }
  for (int x : across) places.emplace_back(x, y);
  std::vector<int> down{onScreenY(screen.top()), onScreenY(screen.bottom() + 1 - size.height())};
  for (const QRect& k : keepClear) {
    down.push_back(onScreenY(k.top() - size.height()));
    down.push_back(onScreenY(k.bottom() + 1));
  }
  for (int at : down)
    for (int x : across) places.emplace_back(x, at);
  QPoint best = places.front();
  int fewest = HiddenBy(QRect(best, size), keepClear);
  for (const QPoint& at : places) {
    if (fewest == 0) break;
    if (const int h = HiddenBy(QRect(at, size), keepClear); h < fewest) {
      best = at;
      fewest = h;
    }
  }
  return best;
}

std::vector<QRect> KeepClearOnScreen(FormWindow& w) {
  std::vector<QRect> buttons;
  for (const forms::Control& c : w.form().Controls()) {
    using K = forms::ControlKind;
    if (c.kind != K::Button && c.kind != K::CheckBox && c.kind != K::OptionButton && !c.keepInSight) continue;
    QWidget* b = w.WidgetOf(c.name, c.index);
    if (b != nullptr && b->isVisibleTo(&w)) buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
  }
  return buttons;
}

namespace {

// A centred window opens in the middle of the screen; any other beside the
// window that was active as it opened (over as few of its buttons as the
// screen allows), at that window's scale at most, or where the desktop puts
// it. A window that stays on top (the reward) opens beside that window too,
// clear of what the player clicks there (the area's dialogue box).
void PlaceWindow(FormWindow& w, forms::Form& form, FormWindow* owner) {
  const bool beside = owner != nullptr && owner->isVisible() && (!form.centered || form.staysOnTop);
  w.setLargestScale(beside && !form.centered ? owner->scale() : 1.0);
  const QSize size = ClientSize(form, w.largestScale());
  const bool fixed = FixedBorder(form.borderStyle);
  // The title-bar buttons are exactly the form's: window managers on X11 read
  // them from these flags, and a fixed size (minimum = maximum) tells X11 and
  // Wayland desktops alike that the window cannot be maximised or resized.
  w.setWindowFlags(WindowFlagsOf(form));
  if (fixed) w.setFixedSize(size);
  else w.resize(size);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  if (beside) {
    // The frame's share stays outside the client size: place by the outer frames.
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frame = size + (owner->frameGeometry().size() - owner->size());
    w.move(PlaceBeside(ownerFrame, frame, area, KeepClearOnScreen(*owner)));
    return;
  }
  if (form.centered) {
    // A window larger than the screen keeps its top left corner (and its
    // title bar) on it.
    const QPoint middle = area.center() - QPoint(size.width() / 2, size.height() / 2);
    w.move(std::max(area.left(), middle.x()), std::max(area.top(), middle.y()));
  }
}

}  // namespace

void QtUi::FormShown(forms::Form& form, bool modal) {
  auto& slot = windows_[&form];
  FormWindow* transientOwner = nullptr;
  const bool placed = !slot;
  if (!slot) {
    // The window that was active as this one opens (the one asking about the
    // card a viewer shows, say).
    forms::Form* active = game_ != nullptr ? game_->windows.Active() : nullptr;
    FormWindow* owner = active != nullptr && active != &form ? WindowOf(*active) : nullptr;
    auto kept = kept_windows_.find(&form);
    if (kept != kept_windows_.end()) {
      // The window of a form that keeps its design, kept hidden since its
      // unload, opens again as a new one would: placed anew, every control
      // shown afresh. Only where it is placed: a new window the game does
      // not place goes where the desktop puts it.
      if (form.centered || (owner != nullptr && owner->isVisible())) {
        slot = std::move(kept->second);
        slot->Reopen();
      } else {
        kept->second.release()->deleteLater();
      }
      kept_windows_.erase(kept);
    }
    if (!slot) slot = std::make_unique<FormWindow>(*this, form);
    PlaceWindow(*slot, form, owner);
    transientOwner = owner;
  }
  // A window between two boxes ends their series.
  last_box_.reset();
  FormWindow& w = *slot;
  w.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  // A modal window shown while a window stays on top must not open under
  // it: the one on top waits for the modal one to be answered.
  const bool onTop = form.staysOnTop || (modal && StaysOnTopShown());
  if (w.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) w.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  w.SyncFromModel();
  w.show();
  // A window that stays on top belongs to the window it opened over (the
  // area a reward is taken in): the desktop keeps it with that one.
  if (form.staysOnTop && transientOwner != nullptr && w.windowHandle() != nullptr)
    w.windowHandle()->setTransientParent(transientOwner->windowHandle());
  w.raise();
  w.activateWindow();
  // Any other window opens under the windows that stay on top; they are
  // raised again for desktops that do not keep them there themselves, and
  // moved off the new window where they would cover it.
  if (!form.staysOnTop) {
    if (placed) StandClearOf(w);
    if (!onTop)
      for (auto& [shown, window] : windows_)
        if (shown != &form && shown->staysOnTop && shown->loaded && shown->visible) window->raise();
  }
  shown_forms_.insert(form.Name());
  if (person_) person_->FormShown(form, modal);
}

void QtUi::StandClearOf(FormWindow& opened) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect covered = opened.frameGeometry();
  for (auto& [form, window] : windows_) {
    if (window.get() == &opened || !form->staysOnTop || !form->loaded || !form->visible || window->isHidden()) continue;
    if (!window->frameGeometry().intersects(covered)) continue;
    // Beside the new window, clear of it and of what the player clicks in
    // the other shown windows where the screen has room; else over as few
    // of the new window's buttons as it can, and then of the others'.
    std::vector<QRect> own = KeepClearOnScreen(opened);
    own.push_back(covered);
    std::vector<QRect> all = own;
    for (auto& [other, shown] : windows_)
      if (shown != window && shown.get() != &opened && other->loaded && other->visible && !shown->isHidden())
        for (const QRect& r : KeepClearOnScreen(*shown)) all.push_back(r);
    const QSize size = window->frameGeometry().size();
    const QPoint clearOfAll = PlaceBeside(covered, size, area, all);
    const QPoint clearOfOwn = PlaceBeside(covered, size, area, own);
    window->move(HiddenBy(QRect(clearOfAll, size), own) <= HiddenBy(QRect(clearOfOwn, size), own) ? clearOfAll
                                                                                                  : clearOfOwn);
  }
}

bool QtUi::StaysOnTopShown() {
  for (auto& [form, window] : windows_)
    if (form->staysOnTop && form->loaded && form->visible) return true;
  return false;
}

void QtUi::LeaveTransients(FormWindow& owner) {
  // A window kept on top stays shown when the one it opened over goes (the
  // reward outlives its area): a desktop must not take it away with that one.
  for (auto& [form, window] : windows_)
    if (window.get() != &owner && window->windowHandle() != nullptr && owner.windowHandle() != nullptr &&
        window->windowHandle()->transientParent() == owner.windowHandle())
      window->windowHandle()->setTransientParent(nullptr);
}

void QtUi::FormHidden(forms::Form& form) {
  if (person_) person_->FormHidden(form);
  if (FormWindow* w = WindowOf(form)) {
    LeaveTransients(*w);
    w->hide();
  }
  auto it = modal_loops_.find(&form);
  if (it != modal_loops_.end()) it->second->quit();
}

void QtUi::FormUnloaded(forms::Form& form) {
  if (person_) person_->FormUnloaded(form);
  auto players = formPlayers_.find(&form);
  if (players != formPlayers_.end()) {
    if (music_)
      for (const std::string& key : players->second) music_->Stop(key);
    formPlayers_.erase(players);
  }
  auto it = windows_.find(&form);
  if (it != windows_.end()) {
    LeaveTransients(*it->second);
    it->second->hide();
    // The window of a form that keeps its design (the card viewer, shown
    // again and again) waits hidden for its next load: a new top-level
    // window costs its making on the X server and the upload of the game's
    // icon at all its sizes, each time.
    if (form.keepsDesign) kept_windows_[&form] = std::move(it->second);
    else it->second.release()->deleteLater();
    windows_.erase(it);
  }
  auto loop = modal_loops_.find(&form);
  if (loop != modal_loops_.end()) loop->second->quit();
}

void QtUi::RunModal(forms::Form& form) {
  SyncAll();
  QEventLoop loop;
  modal_loops_[&form] = &loop;
  std::exception_ptr failure;
  if (person_) {
    // The scripted hand acts from inside the window's own nested loop.
    QTimer::singleShot(0, &loop, [&] {
      try {
        person_->RunModal(form);
      } catch (...) {
        failure = std::current_exception();
        loop.quit();
      }
    });
  }
  while (!ended_ && !failure && !kept_ && form.loaded && form.visible) loop.exec();
  modal_loops_.erase(&form);
  if (failure) std::rethrow_exception(failure);
  if (kept_) TakeFailure();
  if (ended_) throw forms::ProgramEnded();
}

namespace {

// The buttons a style gives a box, left to right, with their answers.
std::vector<std::pair<QAbstractButton*, int>> AddBoxButtons(QMessageBox& box, int style) {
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
  return buttons;
}

// Everything of a box but its buttons: the title, the text, the icon, which
// button is the default and which Escape presses, and the width its title
// needs. Filled afresh each time a kept box shows again.
void FillBoxText(QMessageBox& box, const std::vector<std::pair<QAbstractButton*, int>>& buttons,
                 const std::string& prompt, int style, const std::string& title) {
  const QString shownTitle = QString::fromStdString(forms::ShownTitle(title));
  box.setWindowTitle(shownTitle);
  box.setText(QString::fromStdString(prompt));
  int icon = style & 0x70;
  // Lays the box out afresh (a kept box loses the title's spacer row of its last showing).
  box.setIcon(icon == forms::Critical      ? QMessageBox::Critical
              : icon == forms::Question    ? QMessageBox::Question
              : icon == forms::Exclamation ? QMessageBox::Warning
              : icon == forms::Information ? QMessageBox::Information
                                           : QMessageBox::NoIcon);
  // The buttons, their default and their cancel answer come from the style,
  // by the same rule the headless backend records.
  const int defaultAnswer = forms::DefaultAnswer(style);
  const int cancelAnswer = forms::CancelAnswer(style);
  for (auto& [b, answer] : buttons) {
    if (answer == defaultAnswer) box.setDefaultButton(static_cast<QPushButton*>(b));
    // A box without a Cancel answer cannot be closed by Escape or its close
    // box except as its only button, as the old message boxes behaved.
    if (answer == cancelAnswer) box.setEscapeButton(b);
  }
  // At least as wide as its title with the title bar's buttons beside it: a
  // spacer row across the box's layout, which the box keeps when it sizes itself.
  const int titleWidth = std::min(TitleBarWidth(shownTitle), WidestClientWidth());
  box.setWindowTitle(TitleWithin(shownTitle, titleWidth));
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Boxes with the same buttons, default and Escape answer can be one box
// shown again.
bool SameButtons(int style, int otherStyle) {
  return forms::ButtonAnswers(style) == forms::ButtonAnswers(otherStyle) &&
         forms::DefaultAnswer(style) == forms::DefaultAnswer(otherStyle) &&
         forms::CancelAnswer(style) == forms::CancelAnswer(otherStyle);
}

}  // namespace

std::vector<std::pair<QAbstractButton*, int>> FillMessageBox(QMessageBox& box, const std::string& prompt, int style,
                                                             const std::string& title) {
  std::vector<std::pair<QAbstractButton*, int>> buttons = AddBoxButtons(box, style);
  // The text is shown as written (a name typed with markup in it shows its
  // brackets) and, as in the old message boxes, is not for selecting: a
  // selectable label lays its text out as a document at every sizing and
  // paint, a third of an opponent's whole turn with its boxes.
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  FillBoxText(box, buttons, prompt, style, title);
  return buttons;
}

QtUi::KeptBox QtUi::TakeBox(const std::string& prompt, int style, const std::string& title) {
  // A box made once is shown again for every later box with its buttons: a
  // new top-level window costs its making on the X server and the upload of
  // the game's icon at all its sizes, each time.
  for (auto it = kept_boxes_.begin(); it != kept_boxes_.end(); ++it) {
    if (!SameButtons(it->style, style)) continue;
    KeptBox kept = std::move(*it);
    kept_boxes_.erase(it);
    FillBoxText(*kept.box, kept.buttons, prompt, style, title);
    kept.style = style;
    return kept;
  }
  KeptBox made;
  made.box = std::make_unique<QMessageBox>();
  made.buttons = FillMessageBox(*made.box, prompt, style, title);
  made.style = style;
  made.pressed = std::make_shared<QPointer<QAbstractButton>>();
  // A pressed button hides the box instead of closing it: a closed window
  // loses its window on the X server, and the next box would make it again.
  // The box's own answer to a press (closing, with its signals) is not used.
  if (auto* row = made.box->findChild<QDialogButtonBox*>()) {
    QObject::disconnect(row, SIGNAL(clicked(QAbstractButton*)), made.box.get(), nullptr);
    QObject::connect(row, &QDialogButtonBox::clicked, made.box.get(),
                     [box = made.box.get(), pressed = made.pressed](QAbstractButton* b) {
                       *pressed = b;
                       box->hide();
                     });
  }
  return made;
}

void QtUi::KeepBox(KeptBox box) {
  // One box kept for each set of buttons: of two with the same buttons (one
  // shown while the other waited), the one answered last goes.
  for (const KeptBox& kept : kept_boxes_)
    if (SameButtons(kept.style, box.style)) return;
  kept_boxes_.push_back(std::move(box));
}

int QtUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
  // Once the program is ending no box may wait for an answer.
  if (ended_) throw forms::ProgramEnded();
  SyncAll();
  // A scripted person decides first (and its checks run while the box is up).
  const int scripted = person_ ? person_->MsgBox(prompt, style, title) : 0;
  KeptBox kept = TakeBox(prompt, style, title);
  QMessageBox& box = *kept.box;
  const std::vector<std::pair<QAbstractButton*, int>>& buttons = kept.buttons;
  const int cancelAnswer = forms::CancelAnswer(style);
  // The scripted answer presses its button once the box waits; the timer
  // goes with this showing, so it never presses the box when it shows again.
  // For measuring a turn as a player sees it (docs/performance.md),
  // MORVASK_SCRIPT_BOX_WAIT_MS lets each box wait that long before its
  // answer, so that it is drawn as a player reading it would have it.
  static const int waitBeforeAnswer = std::max(0, qEnvironmentVariableIntValue("MORVASK_SCRIPT_BOX_WAIT_MS"));
  QTimer press;
  if (person_) {
    for (auto& [b, answer] : buttons)
      if (answer == scripted) {
        press.setSingleShot(true);
        QObject::connect(&press, &QTimer::timeout, b, [b = b] { b->click(); });
        press.start(waitBeforeAnswer);
      }
  }
  *kept.pressed = nullptr;
  // A box of a series ("READ IT!" three times over) opens where the one
  // before it stood, wherever that one was moved; any other box is placed
  // afresh by the box itself.
  const std::string shownTitle = forms::ShownTitle(title);
  if (last_box_ && last_box_->first == shownTitle) box.move(last_box_->second);
  else box.setAttribute(Qt::WA_Moved, false);
  // A box asked while a window stays on top (the reward) opens above it.
  if (const bool onTop = StaysOnTopShown(); box.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
    box.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  open_box_ = &box;
  box.exec();
  open_box_ = nullptr;
  last_box_.emplace(shownTitle, box.pos());
  press.stop();
  if (ended_) throw forms::ProgramEnded();
  // A button pressed, or the one the box's close box stands for.
  QAbstractButton* clicked = *kept.pressed ? kept.pressed->data() : box.clickedButton();
  // Closed without a button: the cancel answer where there is one.
  int answer = cancelAnswer != 0 ? cancelAnswer : buttons.front().second;
  for (auto& [b, a] : buttons)
    if (b == clicked) answer = a;
  KeepBox(std::move(kept));
  return answer;
}

std::string QtUi::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  if (ended_) throw forms::ProgramEnded();
  SyncAll();
  if (person_) return person_->InputBox(prompt, title, defaultText);
  bool ok = false;
  QString text = QInputDialog::getText(nullptr, QString::fromStdString(forms::ShownTitle(title)),
                                       QString::fromStdString(prompt), QLineEdit::Normal,
                                       QString::fromStdString(defaultText), &ok);
  if (ended_) throw forms::ProgramEnded();
  return ok ? text.toStdString() : std::string();
}

std::string QtUi::PopupMenu(forms::Form& form, const std::string& menuName) {
  if (ended_) throw forms::ProgramEnded();
  SyncAll();
  if (person_) return person_->PopupMenu(form, menuName);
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

void QtUi::OpenTextViewer(const std::string& title, const std::string& text) {
  if (person_) return person_->OpenTextViewer(title, text);
  const QString shown = QString::fromStdString(title);
  // One viewer per document: a press of its button again brings the open
  // one to the front, as it stands, rather than a second copy of the text.
  viewers_.erase(std::remove_if(viewers_.begin(), viewers_.end(), [](const QPointer<QWidget>& v) { return v.isNull(); }),
                 viewers_.end());
  for (auto& v : viewers_)
    if (!v->isHidden() && v->windowTitle().compare(shown, Qt::CaseInsensitive) == 0) {
      v->raise();
      v->activateWindow();
      return;
    }
  // A read-only window showing the document's text; nothing is ever run.
  auto* view = new TextViewer(shown, ViewerText(text));
  forms::Form* active = game_ != nullptr ? game_->windows.Active() : nullptr;
  view->Place(active != nullptr ? WindowOf(*active) : nullptr);
  view->show();
  view->raise();
  view->activateWindow();
  viewers_.emplace_back(view);
}

void QtUi::CloseTextViewer(const std::string& title) {
  if (person_) return person_->CloseTextViewer(title);
  const QString shown = QString::fromStdString(title);
  for (auto& v : viewers_)
    if (v && v->windowTitle().compare(shown, Qt::CaseInsensitive) == 0) v->close();
  viewers_.erase(std::remove_if(viewers_.begin(), viewers_.end(), [](const QPointer<QWidget>& v) { return v.isNull(); }),
                 viewers_.end());
}

void QtUi::PlayMusic(forms::Form& form, const std::string& player, const std::filesystem::path& file) {
  if (person_) return person_->PlayMusic(form, player, file);
  if (!musicLoaded_) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;  // silence needs no player yet
    musicLoaded_ = true;
    music_ = LoadMusicBackend();
  }
  if (!music_) return;
  const std::string key = form.Name() + "." + player;
  formPlayers_[&form].insert(key);
  music_->Play(key, file);
}

void QtUi::StopMusic(forms::Form& form, const std::string& player) {
  if (person_) return person_->StopMusic(form, player);
  if (music_) music_->Stop(form.Name() + "." + player);
}

bool QtUi::PictureLoads(const std::filesystem::path& file) {
  if (person_) return person_->PictureLoads(file);
  return PictureReadable(file.string());
}

forms::ClockReading QtUi::Clock() {
  if (person_) return person_->Clock();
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
  if (open_box_) open_box_->reject();
  if (person_) {
    person_->EndProgram();
    return;
  }
  QCoreApplication::exit(0);
}

void QtUi::Keep(std::exception_ptr failure) {
  if (!kept_) kept_ = failure;
  // Nothing more runs once a failure is kept: the open loops unwind to the runner.
  for (auto& [form, loop] : modal_loops_) loop->quit();
  if (open_box_) open_box_->reject();
}

void QtUi::TakeFailure() {
  if (!kept_) return;
  std::exception_ptr failure = kept_;
  kept_ = nullptr;
  std::rethrow_exception(failure);
}

}  // namespace morvask::qt
