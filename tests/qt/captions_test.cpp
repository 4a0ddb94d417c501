// Every window of the game shows its whole texts in the real widgets: its
// title, every label, button, option button, check box and frame caption,
// and every column header and cell of its lists, at the screen scale the
// test runs at (ctest runs it at 1 and at 2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <string>

#include "forms/windows.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/scripted_game.h"
#include "qt/text_fit.h"

using namespace morvask;

namespace {

// What a shown window cuts of its texts, one line each.
std::string CutsOf(qt::FormWindow& window, forms::Form& form) {
  std::string out;
  const int scale = static_cast<int>(window.devicePixelRatioF());
  const std::string where = form.Name() + " (scale " + std::to_string(scale) + ")";
  if (qt::HasTitleBar(form) && window.width() < qt::TitleBarWidth(window.windowTitle()))
    out += where + ": title \"" + window.windowTitle().toStdString() + "\" in " + std::to_string(window.width()) +
           " pixels\n";
  for (const forms::Control& c : form.Controls()) {
    QWidget* w = window.WidgetOf(c.name, c.index);
    if (w == nullptr) continue;
    for (const std::string& cut : qt::CutTexts(w)) out += where + "." + c.Label() + ": " + cut + " is cut\n";
    using K = forms::ControlKind;
    if (c.kind == K::OptionButton || c.kind == K::CheckBox)
      if (!qt::IndicatorShows(static_cast<QAbstractButton*>(w)))
        out += where + "." + c.Label() + ": its indicator does not stand out from its background\n";
  }
  return out;
}

}  // namespace

TEST(QtCaptions, NoWindowOfTheCatalogueCutsATitleCaptionOrHeader) {
  std::string cuts;
  qttest::ForEachWindowOfTheCatalogue(
      [&](forms::Form& form, qt::FormWindow& window) { cuts += CutsOf(window, form); });
  EXPECT_EQ(cuts, "");
}
