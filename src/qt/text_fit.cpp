/*
 * Measures whether a widget's text fits the room its Qt style leaves for it, and changes fonts,
 * captions or column widths where it does not. FitFont and CutTexts judge by the same measuring
 * helpers, so a widget that FitFont found fitting is not reported later unless its text, font or
 * size changes. A push button cut with an ellipsis keeps its full caption in a dynamic property,
 * which FitFont writes and WholeCaption reads. Measuring uses the widget's present size and style,
 * so its geometry has to be set before fitting.
 */
#include "qt/text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTreeWidget>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "qt/qt_style.h"

namespace morvask::qt {

namespace {

// The caption a button cut with an ellipsis shows whole.
constexpr const char* kWholeCaption = "morvaskWholeCaption";

std::string Cut(const char* what, const QString& text) { return std::string(what) + " \"" + text.toStdString() + "\""; }

bool Within(const QSize& need, const QRect& room) { return need.width() <= room.width() && need.height() <= room.height(); }

bool LabelFits(QLabel* l) {
  if (l->text().isEmpty()) return true;
  QRect room = l->contentsRect();
  // A framed label indents its text by half an "x" on the side it is aligned to.
  if (l->frameWidth() > 0 && l->indent() < 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
    room.setWidth(room.width() - l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  // The height of 100000 leaves only the width to limit wrapping, so the result is the height the
  // text really wants. A single word wider than the room still makes the rectangle too wide, hence
  // the check of both dimensions.
  const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text());
  return Within(need.size(), room);
}

// Describes the button to its style as it stands now. The default and auto-default flags are set
// because a style may reserve a border for such buttons, which leaves less room for the caption.
QStyleOptionButton ButtonOption(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  if (auto* push = qobject_cast<QPushButton*>(b)) {
    if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  }
  return opt;
}

bool ButtonFits(QAbstractButton* b) {
  if (b->text().isEmpty()) return true;
  const QStyleOptionButton opt = ButtonOption(b);
  QStyle::SubElement room = qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                            : qobject_cast<QCheckBox*>(b)  ? QStyle::SE_CheckBoxContents
                                                           : QStyle::SE_PushButtonContents;
  // With TextShowMnemonic the "&" marks take no width: "&Save" is measured as "Save", as it is
  // drawn.
  return Within(b->fontMetrics().size(Qt::TextShowMnemonic, b->text()), b->style()->subElementRect(room, &opt, b));
}

bool FrameFits(QGroupBox* g) {
  if (g->title().isEmpty()) return true;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  return g->rect().contains(label);
}

// A widget of another kind counts as fitting, so FitFont only sets its font and returns.
bool Fits(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return LabelFits(l);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return ButtonFits(b);
  if (auto* g = qobject_cast<QGroupBox*>(w)) return FrameFits(g);
  return true;
}

int CellNeed(QTreeWidget* tv, QTreeWidgetItem* item, int column) {
  const int margin = tv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tv) + 1;
  return tv->fontMetrics().horizontalAdvance(item->text(column)) + 2 * margin;
}

}  // namespace

int HeaderNeed(QTreeWidget* tv, int column) {
  QHeaderView* h = tv->header();
  const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
  return h->fontMetrics().horizontalAdvance(tv->headerItem()->text(column)) + 2 * margin;
}

// Columns past the end of formWidths are left alone. With form widths 100 and 50, needs of 180 and
// 40 and a room of 200, the widths start as 180 and 50; their sum of 230 is too much, so the first
// becomes 150, or its header's need if that is larger.
void FitColumns(QTreeWidget* tv, const std::vector<int>& formWidths) {
  const int count = std::min<int>(tv->columnCount(), static_cast<int>(formWidths.size()));
  std::vector<int> widths;
  for (int k = 0; k < count; ++k) widths.push_back(std::max(formWidths[k], ColumnNeed(tv, k)));
  // The room inside the frame, less the vertical scroll bar when the rows
  // are more than the view shows.
  const int frame = 2 * tv->frameWidth();
  int room = tv->width() - frame;
  const int rows = tv->topLevelItemCount();
  // The first row's height stands for that of all rows: a header of 20 and 10 rows of 18 make 200,
  // and a scroll bar is allowed for once the view has less than that inside its frame.
  if (rows > 0 && tv->header()->sizeHint().height() + rows * tv->sizeHintForRow(0) > tv->height() - frame)
    room -= tv->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tv);
  int others = 0;
  for (int k = 1; k < count; ++k) others += widths[k];
  if (count > 1 && widths[0] + others > room) widths[0] = std::max(HeaderNeed(tv, 0), room - others);
  for (int k = 0; k < count; ++k) {
    tv->setColumnWidth(k, widths[k]);
    for (int i = 0; i < rows; ++i) {
      QTreeWidgetItem* item = tv->topLevelItem(i);
      // The empty text clears a tip left by an earlier call. The tip must equal the cell's text
      // exactly, since CutTexts compares the two to accept a shortened cell.
      item->setToolTip(k, CellNeed(tv, item, k) > widths[k] ? item->text(k) : QString());
    }
  }
}

int ColumnNeed(QTreeWidget* tv, int column) {
  int need = HeaderNeed(tv, column);
  for (int i = 0; i < tv->topLevelItemCount(); ++i) need = std::max(need, CellNeed(tv, tv->topLevelItem(i), column));
  return need;
}

std::vector<std::string> CutTexts(QWidget* w) {
  std::vector<std::string> cut;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (!LabelFits(l)) cut.push_back(Cut("caption", l->text()));
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    // A caption that FitFont shortened does fit, so the first test passes it; the second finds it
    // by the whole caption differing from the shown text.
    if (!ButtonFits(b)) cut.push_back(Cut("caption", b->text()));
    else if (WholeCaption(b) != b->text()) cut.push_back(Cut("caption ending in an ellipsis", WholeCaption(b)));
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (!FrameFits(g)) cut.push_back(Cut("frame caption", g->title()));
  } else if (auto* tv = qobject_cast<QTreeWidget*>(w)) {
    for (int k = 0; k < tv->columnCount(); ++k) {
      const int width = tv->header()->sectionSize(k);
      if (HeaderNeed(tv, k) > width) cut.push_back(Cut("column header", tv->headerItem()->text(k)));
      for (int i = 0; i < tv->topLevelItemCount(); ++i)
        // A cell of a column that gave way may end in an ellipsis when its
        // whole text shows as its tip.
        if (CellNeed(tv, tv->topLevelItem(i), k) > width && tv->topLevelItem(i)->toolTip(k) != tv->topLevelItem(i)->text(k))
          cut.push_back(Cut("cell", tv->topLevelItem(i)->text(k)));
    }
  }
  return cut;
}

QString WholeCaption(QAbstractButton* button) {
  const QVariant whole = button->property(kWholeCaption);
  return whole.isValid() ? whole.toString() : button->text();
}

void FitFont(QWidget* w, const QFont& font, double scale) {
  w->setFont(font);
  auto* push = qobject_cast<QPushButton*>(w);
  // Setting an invalid QVariant removes the dynamic property, so WholeCaption goes back to the
  // button's text. The text now on the button is taken as the whole caption, so it must be set in
  // full before fitting again.
  if (push != nullptr) push->setProperty(kWholeCaption, QVariant());
  if (Fits(w)) return;
  // Narrower first, which keeps the letters' height, then smaller, down to a
  // size that is still read.
  QFont fitted = font;
  for (int stretch : {92, 85, 78}) {
    fitted.setStretch(stretch);
    w->setFont(fitted);
    if (Fits(w)) return;
  }
  const double step = 0.25 * scale;
  const double smallest = (push != nullptr ? SmallestButtonPoints : 5.5) * scale;
  // The narrowest stretch, 78, stays in force while the size shrinks. At scale 1 a 9-point font is
  // tried at 8.75, 8.5 and so on, down to 6.5 on a push button and 5.5 elsewhere. A font sized in
  // pixels reports -1 points and skips the loop.
  for (double size = font.pointSizeF() - step; size >= smallest; size -= step) {
    fitted.setPointSizeF(size);
    w->setFont(fitted);
    if (Fits(w)) return;
  }
  if (push == nullptr) return;
  // A button's caption that does not fit at the smallest size still read (a
  // saved game's long comment) is cut at its end with an ellipsis; the whole
  // caption shows as the button's tip.
  const QString whole = push->text();
  const QStyleOptionButton opt = ButtonOption(push);
  const int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
  push->setText(push->fontMetrics().elidedText(whole, Qt::ElideRight, room, Qt::TextShowMnemonic));
  // The stored caption keeps its "&" marks, because CutTexts compares it with the button's text.
  push->setProperty(kWholeCaption, whole);
  push->setToolTip(QString::fromStdString(StripMnemonic(whole.toStdString())));
}

// Draws the widget and counts pixels, so the answer depends on the style and palette in use. An
// indicator lying wholly outside the button counts as not showing.
bool IndicatorShows(QAbstractButton* b) {
  const QStyleOptionButton opt = ButtonOption(b);
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  const QRect box =
      b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b) &
      b->rect();
  if (box.isEmpty()) return false;
  const QImage image = b->grab(box).toImage();
  const QColor back = b->palette().color(b->backgroundRole());
  // Enough of the indicator differs plainly from the background to be seen.
  int standOut = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int diff = std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue());
      if (diff > 150) ++standOut;
    }
  // At least a quarter of the pixels must stand out: of 13 by 13, which is 169, that takes 43.
  return standOut * 4 >= image.width() * image.height();
}

}  // namespace morvask::qt
