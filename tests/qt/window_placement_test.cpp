// Where the windows open: the card viewer beside the window that asks about
// the card it shows, never over its question and buttons, and on the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "core/announcements.h"
#include "forms/windows.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/scripted_game.h"

using namespace morvask;
using morvask::qttest::ScriptedGame;

TEST(QtPlacement, AWindowBesideAnotherTakesTheSideWithRoomAndStaysOnTheScreen) {
  const QRect screen(0, 0, 1920, 1080);
  struct Case {
    const char* what;
    QRect owner;
    QSize size;
    QPoint at;
  };
  const Case cases[] = {
      {"room on the right", QRect(400, 200, 500, 450), QSize(450, 460), QPoint(900, 200)},
      {"room only on the left", QRect(1300, 200, 500, 450), QSize(450, 460), QPoint(850, 200)},
      {"room on neither side: the wider one, at the edge", QRect(300, 100, 1400, 450), QSize(450, 460),
       QPoint(0, 100)},
      {"low on the screen: lifted onto it", QRect(100, 900, 500, 150), QSize(450, 460), QPoint(600, 620)},
      {"off the left edge: moved onto it", QRect(-300, -50, 500, 450), QSize(450, 460), QPoint(200, 0)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const QPoint at = qt::PlaceBeside(k.owner, k.size, screen);
    EXPECT_EQ(at, k.at);
    EXPECT_TRUE(screen.contains(QRect(at, k.size)));
  }
}

TEST(QtPlacement, TheCardViewerOpensBesideTheWindowThatAsksAboutTheCard) {
  // The password shop shows the card a code finds while it asks whether to
  // buy it; a trade offer and the introduction's gift show theirs the same way.
  ScriptedGame s;
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\nsession MusicOn 0\n"
                    "open PasswordForm\n"));
  forms::Form& asking = s.Form("PasswordForm");
  qt::FormWindow* owner = s.ui.WindowOf(asking);
  ASSERT_NE(owner, nullptr);
  core::ShowCard(*s.game, 501);
  forms::Form& viewer = s.Form("DisplayForm");
  ASSERT_TRUE(viewer.visible);
  qt::FormWindow* shown = s.ui.WindowOf(viewer);
  ASSERT_NE(shown, nullptr);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(shown->frameGeometry().topLeft(), qt::PlaceBeside(owner->frameGeometry(), shown->frameGeometry().size(), area));
  EXPECT_TRUE(area.contains(shown->frameGeometry()));
  // Where the screen has room for both, the asking window stays wholly in sight.
  if (area.width() >= owner->frameGeometry().width() + shown->frameGeometry().width()) {
    EXPECT_FALSE(shown->frameGeometry().intersects(owner->frameGeometry()));
  }
  // Any other window still opens centred.
  core::ShowCard(*s.game, 0);
  forms::Unload(*s.game, asking);
  ASSERT_TRUE(s.Run("open PasswordForm\n"));
  EXPECT_LE((s.ui.WindowOf(s.Form("PasswordForm"))->geometry().center() - area.center()).manhattanLength(), 2);
}
