#pragma once
// Whether the widgets drawn for the controls show their whole texts, and
// fitting the texts that their boxes would cut. The game's boxes were laid
// out for narrower faces than the machine has.

#include <QFont>
#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QTreeWidget;
class QWidget;

namespace morvask::qt {

// What a control's widget cuts of its text: a label's caption, a button's,
// option button's or check box's caption, a frame's caption, a list view's
// column headers and cells. One line per text cut, empty when all show whole.
std::vector<std::string> CutTexts(QWidget* widget);

// Gives a label, button, option button, check box or frame its font, drawn
// narrower and then smaller as far as its text needs to show whole; in a
// window laid out at `scale`, down to a size that is as small at that scale.
// A push button is drawn no smaller than SmallestButtonPoints (at that
// scale): a caption longer than that size shows ends in an ellipsis and
// shows whole as its tip.
void FitFont(QWidget* widget, const QFont& font, double scale = 1.0);
inline constexpr double SmallestButtonPoints = 6.5;
// A button's caption as the game gave it, also where it shows cut.
QString WholeCaption(QAbstractButton* button);

// The width a list view's column needs to show its header and every cell whole.
int ColumnNeed(QTreeWidget* view, int column);
// The width a list view's column header needs to show whole.
int HeaderNeed(QTreeWidget* view, int column);

// Gives each column of a list view the width the form has for it, or what
// its header and widest cell need to show whole. Where the columns would not
// fit side by side in the view, the first gives way (down to its header's
// width): its longer cells end in an ellipsis and show whole as their tips.
void FitColumns(QTreeWidget* view, const std::vector<int>& formWidths);

// Whether an option button's or check box's indicator stands out from the
// control's background (the player must see an unset one too).
bool IndicatorShows(QAbstractButton* button);

}  // namespace morvask::qt
