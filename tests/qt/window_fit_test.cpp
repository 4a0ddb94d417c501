// Windows fit the screen and their texts: a long name is cut to what the
// saved game keeps, a window widened for its title keeps its controls in the
// middle and never grows past the screen, and a list's columns show side by
// side. ctest runs these at scale 1 and at scale 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <string>

#include "forms/windows.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/scripted_game.h"
#include "qt/text_fit.h"

using namespace morvask;
using morvask::qttest::ScriptedGame;

namespace {

// The room left and right of a window's shown controls, in pixels: in the
// window, and in the layout the form's twips give.
struct Margins {
  int left = INT_MAX, right = INT_MAX;
  int designLeft = INT_MAX, designRight = INT_MAX;
};

Margins MarginsOf(qt::FormWindow& window, forms::Form& form) {
  Margins m;
  const int layoutWidth = qt::LayoutSize(form).width();
  for (const forms::Control& c : form.Controls()) {
    QWidget* w = window.WidgetOf(c.name, c.index);
    if (w == nullptr || !c.container.empty() || !w->isVisibleTo(&window)) continue;
    const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
    m.left = std::min(m.left, at.left());
    m.right = std::min(m.right, window.width() - 1 - at.right());
    m.designLeft = std::min(m.designLeft, qt::Px(c.left));
    m.designRight = std::min(m.designRight, layoutWidth - qt::Px(c.left) - w->width());
  }
  return m;
}

// What of a shown window lies off the screen or cuts its title, one line each.
std::string OffTheScreen(qt::FormWindow& window, forms::Form& form) {
  std::string out;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  if (window.frameGeometry().width() > area.width())
    out += form.Name() + ": " + std::to_string(window.frameGeometry().width()) + " pixels wide on a screen of " +
           std::to_string(area.width()) + "\n";
  if (qt::TitleBarWidth(window.windowTitle()) > window.width())
    out += form.Name() + ": its title bar cannot show \"" + window.windowTitle().left(60).toStdString() + "...\"\n";
  for (const forms::Control& c : form.Controls()) {
    QWidget* w = window.WidgetOf(c.name, c.index);
    if (w == nullptr || c.kind != forms::ControlKind::Button || !w->isVisibleTo(&window)) continue;
    const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!area.contains(at)) out += form.Name() + "." + c.name + " is off the screen\n";
  }
  return out;
}

// A paste of `length` characters: words of several lengths, as a long text is.
std::string Paste(size_t length) {
  static const char* const kWords[] = {"Marrowind ", "Quelth ", "Ysolde-Varrahn ", "Bo ", "Ostravegg "};
  std::string text;
  for (size_t i = 0; text.size() < length; ++i) text += kWords[i % 5];
  text.resize(length);
  return text;
}

}  // namespace

TEST(QtWindowFit, ANamePastedOnTheIntroductionIsCutToWhatTheSavedGameKeeps) {
  ScriptedGame s;
  ASSERT_TRUE(s.Run("session MusicOn 0\nopen NewGameForm\nclick NewGameForm.DialogueBox\n"
                    "expect visible NewGameForm.ReferenceBox\n"));
  ASSERT_TRUE(s.Run("type NewGameForm.ReferenceBox \"" + Paste(10000) + "\"\nclick NewGameForm.YesButton\n"));
  EXPECT_EQ(s.game->Campaign.PlayerName.size(), 40u);
  EXPECT_EQ(s.game->Campaign.PlayerName.substr(0, 40), Paste(40));
  // The greeting that names the player shows whole in its box.
  qt::FormWindow* intro = s.ui.WindowOf(s.Form("NewGameForm"));
  ASSERT_NE(intro, nullptr);
  ASSERT_TRUE(s.Run("expect caption NewGameForm.DialogueBox contains \"Hello, " + Paste(40) + ", nice\"\n"));
  std::string cut;
  for (const std::string& c : qt::CutTexts(intro->WidgetOf("DialogueBox", -1))) cut += c + "\n";
  EXPECT_EQ(cut, "");
}

TEST(QtWindowFit, AWindowWidenedForItsTitleKeepsItsControlsInTheMiddleAndStaysOnTheScreen) {
  struct Case {
    const char* what;
    const char* window;
    std::string name;
  };
  const Case cases[] = {
      {"the status window with a name as long as a saved game keeps", "StatusForm", Paste(40)},
      {"the status window with a name longer than any screen", "StatusForm", Paste(10000)},
      {"the deck choice", "SelectDeckForm", "Arlen"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScriptedGame s;
    ASSERT_TRUE(s.Run("session MusicOn 0\ncareer DeckSaved 1 1\n"));
    s.game->Campaign.PlayerName = k.name;
    ASSERT_TRUE(s.Run(std::string("open ") + k.window + "\n"));
    forms::Form& form = s.Form(k.window);
    qt::FormWindow* window = s.ui.WindowOf(form);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(OffTheScreen(*window, form), "");
    // The width the title added lies half on either side of the controls.
    const Margins m = MarginsOf(*window, form);
    EXPECT_LE(std::abs((m.left - m.right) - (m.designLeft - m.designRight)), 1)
        << "left " << m.left << ", right " << m.right << "; as designed " << m.designLeft << " and " << m.designRight;
    // A title cut to fit keeps its start and its end.
    const QString title = window->windowTitle();
    EXPECT_TRUE(title.endsWith(QString::fromStdString(form.caption.substr(form.caption.size() - 12)))) << title.toStdString();
    EXPECT_TRUE(title.startsWith(QString::fromStdString(form.caption.substr(0, 3)))) << title.toStdString();
    EXPECT_EQ(s.ui.Difference(), "");
  }
}

TEST(QtWindowFit, TheRestrictedCardsShowTheirNamesAndNumbersSideBySide) {
  // A name far longer than the first column: it gives way to the number's
  // column and shows whole as its tip; every header shows whole.
  ScriptedGame s;
  const std::string longName = "Sorcerer of the Seventh Thunder Gate Beyond the Sea";
  ASSERT_TRUE(s.Run("card 501 \"Name=" + longName +
                    "\" Kind=1\ncard 502 \"Name=Moss Warden\" Kind=1\n"
                    "resource 300 \"// list\" \"501, 1\" \"502, 2\"\nsession MusicOn 0\nopen frmRestricted\n"
                    "expect item frmRestricted.ListView1 0 \"" +
                    longName + "\" \"1\"\n"));
  qt::FormWindow* window = s.ui.WindowOf(s.Form("frmRestricted"));
  ASSERT_NE(window, nullptr);
  auto* list = qobject_cast<QTreeWidget*>(window->WidgetOf("ListView1", -1));
  ASSERT_NE(list, nullptr);
  QApplication::processEvents();
  QHeaderView* header = list->header();
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(header->sectionViewportPosition(1) + header->sectionSize(1), list->viewport()->width());
  std::string cut;
  for (const std::string& c : qt::CutTexts(list)) cut += c + "\n";
  EXPECT_EQ(cut, "");
  EXPECT_EQ(list->topLevelItem(0)->toolTip(0).toStdString(), longName);
  EXPECT_EQ(list->topLevelItem(1)->toolTip(0).toStdString(), "");
}

TEST(QtWindowFit, ASlotWithALongCommentKeepsAReadableCaptionEndingInAnEllipsisAndWholeAsItsTip) {
  for (const char* screen : {"SaveForm", "LoadForm"}) {
    SCOPED_TRACE(screen);
    ScriptedGame s;
    ASSERT_TRUE(s.Run("session MusicOn 0\ninput \"" + Paste(255) +
                      "\"\nopen SaveForm\nclick SaveForm.SavePanel(0)\nexpect unloaded SaveForm\nopen " + screen + "\n"));
    forms::Form& form = s.Form(screen);
    const std::string panel = std::string(screen) == "SaveForm" ? "SavePanel" : "LoadPanel";
    qt::FormWindow* window = s.ui.WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* slot = qobject_cast<QPushButton*>(window->WidgetOf(panel, 0));
    ASSERT_NE(slot, nullptr);
    const QString caption = QString::fromStdString(form.C(panel, 0).caption);
    ASSERT_TRUE(caption.startsWith(QString::fromStdString(Paste(40))));
    EXPECT_GE(slot->font().pointSizeF(), qt::SmallestButtonPoints);
    EXPECT_TRUE(slot->text().endsWith(QChar(0x2026))) << slot->text().toStdString();
    EXPECT_TRUE(caption.startsWith(slot->text().chopped(1))) << slot->text().toStdString();
    EXPECT_GT(slot->text().size(), 20);
    EXPECT_EQ(slot->toolTip(), caption);
    // A caption that fits shows whole, without a tip.
    auto* empty = qobject_cast<QPushButton*>(window->WidgetOf(panel, 1));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text().toStdString(), form.C(panel, 1).caption);
    EXPECT_EQ(empty->toolTip(), "");
    EXPECT_EQ(OffTheScreen(*window, form), "");
    EXPECT_EQ(s.ui.Difference(), "");
  }
}

TEST(QtWindowFit, ThePacksOnSaleAndCloseStandInTheMiddleOfTheirWindow) {
  ScriptedGame s;
  ASSERT_TRUE(s.Run("session MusicOn 0\ncollection WhichShop 1\nopen BuyPackForm\n"));
  forms::Form& form = s.Form("BuyPackForm");
  qt::FormWindow* window = s.ui.WindowOf(form);
  ASSERT_NE(window, nullptr);
  const Margins m = MarginsOf(*window, form);
  EXPECT_LE(std::abs(m.left - m.right), 1) << "left " << m.left << ", right " << m.right;
  QWidget* close = window->WidgetOf("Close", -1);
  ASSERT_NE(close, nullptr);
  const int closeLeft = close->mapTo(window, QPoint(0, 0)).x();
  EXPECT_LE(std::abs(closeLeft - (window->width() - closeLeft - close->width())), 1);
  EXPECT_EQ(OffTheScreen(*window, form), "");
}
