// The keyboard in the real widgets: the focused control shows its focus from
// the start and the default button is drawn as one; Tab and Shift+Tab move
// the widgets' focus in the reading order the forms layer gives; Enter,
// Space and Escape press a button once; a document viewer closes on Escape.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/scripted_game.h"

using namespace morvask;
using morvask::qttest::ScriptedGame;

namespace {

// The title screen shown and active, played by a script.
struct TitleShown {
  ScriptedGame s;
  qt::FormWindow* window = nullptr;
  TitleShown() {
    EXPECT_TRUE(s.Run("picture-index cards 0 0\npicture-index characters 0 0\nsession MusicOn 0\nopen TitleForm\n"));
    window = s.ui.WindowOf(s.Form("TitleForm"));
    if (window == nullptr) return;
    window->activateWindow();
    QApplication::processEvents();
  }
  QWidget* Widget(const char* name) { return window->WidgetOf(name, -1); }
};

// The control a widget is drawn for, by name.
std::string NameOf(QWidget* w) {
  for (QWidget* at = w; at != nullptr; at = at->parentWidget())
    if (at->property("morvaskName").isValid()) return at->property("morvaskName").toString().toStdString();
  return w == nullptr ? "(none)" : "(unnamed)";
}

}  // namespace

TEST(QtKeyboard, TheTitleStartsOnNewGameDrawnAsTheDefaultWithItsFocusShown) {
  TitleShown t;
  ASSERT_NE(t.window, nullptr);
  auto* newGame = qobject_cast<QPushButton*>(t.Widget("NewGameButton"));
  auto* about = qobject_cast<QPushButton*>(t.Widget("AboutButton"));
  ASSERT_NE(newGame, nullptr);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(newGame->isDefault());
  EXPECT_FALSE(about->isDefault());
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "NewGameButton");
  // The focus is drawn on the button that has it, the mouse never used:
  // Continue looks otherwise once Tab has brought the focus to it, and
  // About, passed over, as it did.
  QWidget* next = t.Widget("ContinueButton");
  const QImage before = next->grab().toImage(), aboutBefore = about->grab().toImage();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "ContinueButton");
  EXPECT_NE(next->grab().toImage(), before);
  EXPECT_EQ(about->grab().toImage(), aboutBefore);
  EXPECT_EQ(t.s.ui.Difference(), "");
}

TEST(QtKeyboard, TabAndShiftTabMoveTheWidgetsFocusInReadingOrder) {
  TitleShown t;
  ASSERT_NE(t.window, nullptr);
  const std::vector<std::string> forward = {"ContinueButton", "AboutButton", "cmdSetup",   "cmdReadme",
                                            "cmdHistory",     "cmdFAQ",      "ExitButton", "NewGameButton"};
  std::vector<std::string> seen;
  for (size_t i = 0; i < forward.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen.push_back(NameOf(QApplication::focusWidget()));
    // The model's focus is the widgets' at every step.
    EXPECT_EQ(t.s.Form("TitleForm").focusName, seen.back());
  }
  EXPECT_EQ(seen, forward);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "ExitButton");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "cmdFAQ");
}

TEST(QtKeyboard, EnterSpaceAndEscapePressTheViewersButtonOnce) {
  // The card viewer's "&OK" is its default and its cancel button: each key
  // closes it, and the script's record shows a single unload.
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                        {"Space", Qt::Key_Space, Qt::NoModifier},
                        {"Escape", Qt::Key_Escape, Qt::NoModifier}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScriptedGame s;
    ASSERT_TRUE(s.Run("card 721 \"Name=Thornwood Pike\" Kind=2\nvalue DisplayCard 721\nopen DisplayForm\n"));
    qt::FormWindow* viewer = s.ui.WindowOf(s.Form("DisplayForm"));
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(NameOf(QApplication::focusWidget()), "CloseButton");
    QWidget* ok = viewer->WidgetOf("CloseButton", -1);
    ASSERT_NE(ok, nullptr);
    QTest::keyClick(ok, k.key, k.modifiers);
    s.ui.TakeFailure();
    EXPECT_FALSE(s.Form("DisplayForm").loaded);
    size_t unloads = 0;
    for (const std::string& line : s.person.Transcript())
      if (line == "unload DisplayForm") ++unloads;
    EXPECT_EQ(unloads, 1u);
  }
}

TEST(QtKeyboard, EscapeClosesADocumentViewerAndASecondPressBringsTheOpenOneForward) {
  // A player's game: the viewers are the real windows.
  qttest::PlayersGame p;
  {
    Game& game = *p.game;
    auto viewers = [] {
      std::vector<QPlainTextEdit*> open;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<QPlainTextEdit*>(w); v != nullptr && v->isVisible()) open.push_back(v);
      return open;
    };
    forms::OpenDocument(game, "HISTORY.TXT");
    QApplication::processEvents();
    ASSERT_EQ(viewers().size(), 1u);
    QPlainTextEdit* first = viewers().front();
    forms::OpenDocument(game, "history.txt");
    forms::OpenDocument(game, "HISTORY.TXT");
    QApplication::processEvents();
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers().front(), first);
    forms::OpenDocument(game, "README.TXT");
    QApplication::processEvents();
    EXPECT_EQ(viewers().size(), 2u);
    QTest::keyClick(first, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers().front()->windowTitle().toStdString(), "README.TXT");
    // Closed, the document opens anew.
    forms::OpenDocument(game, "HISTORY.TXT");
    QApplication::processEvents();
    EXPECT_EQ(viewers().size(), 2u);
  }
}
