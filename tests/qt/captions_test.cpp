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
#include "game/form_catalog.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/scripted_game.h"
#include "qt/text_fit.h"

using namespace morvask;
using morvask::qttest::ScriptedGame;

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
  ScriptedGame s;
  // A duel to load the duel's windows into, and answers for what windows ask as they load.
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\n"
                    "nextdeck 1 501\nnextdeck 2 501\nsession MusicOn 0\nvalue StartingPlayer 1\n"));
  s.person.onUnscriptedBox = [](const forms::BoxRecord& box) -> std::optional<int> {
    return forms::ButtonAnswers(box.style).back();
  };
  std::string cuts;
  for (const std::string& name : FormNames()) {
    if (name.empty()) continue;
    SCOPED_TRACE(name);
    forms::Form* form = FormByName(*s.game, name);
    ASSERT_NE(form, nullptr);
    // Loaded as the game loads it, with what it fills in itself; a window
    // whose load needs more of a game than this one has is measured as designed.
    try {
      forms::Load(*s.game, *form);
    } catch (const std::exception&) {
    }
    if (!form->loaded || form->Controls().empty()) {
      form->ClearControls();
      form->Design();
    }
    s.ui.FormShown(*form, false);
    qt::FormWindow* window = s.ui.WindowOf(*form);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    cuts += CutsOf(*window, *form);
    s.ui.FormUnloaded(*form);
    try {
      if (form->loaded) forms::Unload(*s.game, *form);
    } catch (const std::exception&) {
    }
  }
  EXPECT_EQ(cuts, "");
}
