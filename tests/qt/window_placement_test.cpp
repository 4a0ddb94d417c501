// Where the windows open: the card viewer beside the window that asks about
// the card it shows, never over its question and buttons, and on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "core/announcements.h"
#include "duel/screen/win_card_form.h"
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

TEST(QtPlacement, AWindowThatMustCoverItsOwnerHidesTheFewestOfItsButtons) {
  // The owner fills most of the screen: 300 pixels of room on its left, 220
  // on its right, for a window 450 wide.
  const QRect screen(0, 0, 1600, 1200);
  const QRect owner(300, 100, 1080, 700);
  const QSize size(450, 460);
  const QRect rightColumn(1200, 400, 150, 40), bottomLeft(420, 750, 110, 25), leftColumn(320, 200, 80, 30);
  struct Case {
    const char* what;
    std::vector<QRect> buttons;
    QPoint at;
  };
  const Case cases[] = {
      {"no buttons: the edge on the side with more room", {}, QPoint(0, 100)},
      {"buttons on the left: the other edge", {leftColumn}, QPoint(1150, 100)},
      {"buttons on the right only: the left edge", {rightColumn}, QPoint(0, 100)},
      {"buttons on both sides: just beside the one it must not hide", {leftColumn, rightColumn}, QPoint(400, 100)},
      {"below the window's reach: not counted", {bottomLeft, rightColumn}, QPoint(0, 100)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const QPoint at = qt::PlaceBeside(owner, size, screen, k.buttons);
    EXPECT_EQ(at, k.at);
    for (const QRect& b : k.buttons) EXPECT_FALSE(QRect(at, size).intersects(b));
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
  EXPECT_EQ(shown->frameGeometry().topLeft(),
            qt::PlaceBeside(owner->frameGeometry(), shown->frameGeometry().size(), area, qt::KeepClearOnScreen(*owner)));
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

TEST(QtPlacement, TheCardViewerShownAgainIsPlacedAnewAndShowsTheNewCard) {
  // The viewer's window waits hidden between its cards; shown again it opens
  // as a new one would, beside the asking window where that one is now.
  ScriptedGame s;
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\n"
                    "card 502 \"Name=Brine Sentinel\" Kind=1 Attack=1200 Defense=1500\nsession MusicOn 0\n"
                    "open PasswordForm\n"));
  qt::FormWindow* owner = s.ui.WindowOf(s.Form("PasswordForm"));
  ASSERT_NE(owner, nullptr);
  forms::Form& viewer = s.Form("DisplayForm");
  core::ShowCard(*s.game, 501);
  qt::FormWindow* first = s.ui.WindowOf(viewer);
  ASSERT_NE(first, nullptr);
  core::ShowCard(*s.game, 0);
  EXPECT_EQ(s.ui.WindowOf(viewer), nullptr);
  owner->move(owner->pos() + QPoint(-40, 30));
  core::ShowCard(*s.game, 502);
  qt::FormWindow* again = s.ui.WindowOf(viewer);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->isVisible());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(again->frameGeometry().topLeft(),
            qt::PlaceBeside(owner->frameGeometry(), again->frameGeometry().size(), area, qt::KeepClearOnScreen(*owner)));
  EXPECT_EQ(s.ui.Difference(), "");
  EXPECT_EQ(viewer.C("DisplayNamePanel").caption, "Brine Sentinel");
}

TEST(QtPlacement, TheCardViewerInTheDuelHidesNoneOfTheDuelsButtons) {
  // Beside the duel where the screen has room; where it has not, over the
  // field rather than the hand column's buttons ("Summon In Attack Mode")
  // or the life points ("Opponent LP:").
  ScriptedGame s;
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\n"
                    "nextdeck 1 501\nnextdeck 2 501\nsession MusicOn 0\nvalue StartingPlayer 1\nopen BattleForm\n"
                    "expect caption BattleForm.PlayButton \"Summon In Attack Mode\"\n"));
  forms::Form& duel = s.Form("BattleForm");
  qt::FormWindow* owner = s.ui.WindowOf(duel);
  ASSERT_NE(owner, nullptr);
  core::ShowCard(*s.game, 501);
  qt::FormWindow* shown = s.ui.WindowOf(s.Form("DisplayForm"));
  ASSERT_NE(shown, nullptr);
  const QRect viewer = shown->frameGeometry();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(viewer));
  for (const forms::Control& c : duel.Controls()) {
    QWidget* w = owner->WidgetOf(c.name, c.index);
    const bool lifePoints = c.name == "OppLPFrame" || c.name == "YourLPFrame";
    if ((c.kind != forms::ControlKind::Button && !lifePoints) || w == nullptr || !w->isVisibleTo(owner)) continue;
    EXPECT_FALSE(viewer.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
        << c.name << " \"" << c.caption << "\" is under the card viewer at " << viewer.x() << ", " << viewer.y();
  }
  const QRect duelFrame = owner->frameGeometry();
  if (std::max(area.right() - duelFrame.right(), duelFrame.left() - area.left()) >= viewer.width()) {
    EXPECT_FALSE(viewer.intersects(duelFrame));
  }
}

TEST(QtPlacement, TheRewardStaysAboveWhatOpensAfterItUntilACardIsTaken) {
  ScriptedGame s;
  // The 100th win: the reward, then two bonus packs announced in boxes.
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1\ncard 502 \"Name=Brine Sentinel\" Kind=1\n"
                    "session MusicOn 0\nfixture-character 6\ncareer DuelistLevel 10\ncareer TotalWins 99\n"
                    "world CurrentArea 3\nopen AreaForm\nvalue DuelResult 1\ncampaign EndDuel\nexpect skip-boxes\n"
                    "nextdeck 2 501 502\n"));
  qt::FormWindow* area = s.ui.WindowOf(s.Form("AreaForm"));
  ASSERT_NE(area, nullptr);
  // Every box shown while the reward is up opens above it.
  struct BoxFlags : QObject {
    std::vector<bool> onTop;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(o)) onTop.push_back(box->windowFlags() & Qt::WindowStaysOnTopHint);
      return false;
    }
  } boxes;
  qApp->installEventFilter(&boxes);
  ASSERT_TRUE(s.Run("click AreaForm.DialogueBox\nexpect shown WinCardForm\n"
                    "expect box \"Bonus Pack\" \"You've won a Promo Edition pack!\"\n"
                    "expect box \"Bonus Pack\" \"You've won a Qel Edition pack!\"\n"));
  qApp->removeEventFilter(&boxes);
  EXPECT_EQ(boxes.onTop, std::vector<bool>({true, true}));

  auto& form = s.Form("WinCardForm");
  qt::FormWindow* reward = s.ui.WindowOf(form);
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_NE(reward->windowHandle(), nullptr);
  EXPECT_EQ(reward->windowHandle()->transientParent(), area->windowHandle());
  // The card's name under its picture follows the browsing.
  auto& offered = static_cast<duel::WinCardForm&>(form).RewardCards;
  auto* name = qobject_cast<QLabel*>(reward->WidgetOf("CardNamePanel", -1));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text().toStdString(), s.game->CardLibrary[offered[1]].Name);
  ASSERT_TRUE(s.Run("click WinCardForm.RightButton\n"));
  EXPECT_EQ(name->text().toStdString(), s.game->CardLibrary[offered[2]].Name);
  EXPECT_NE(offered[1], offered[2]);

  // The player leaves for the map without taking a card: the map opens
  // under the reward, which stays shown and on top.
  ASSERT_TRUE(s.Run("click AreaForm.NoButton\nexpect shown GameMapForm\nexpect shown WinCardForm\n"));
  qt::FormWindow* map = s.ui.WindowOf(s.Form("GameMapForm"));
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(reward->isVisible());
  EXPECT_TRUE(reward->windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_TRUE(s.Run("click WinCardForm.CloseButton\nexpect unloaded WinCardForm\n"));
  EXPECT_EQ(s.game->Campaign.OwnedCount[offered[2]], 1);
  EXPECT_EQ(s.ui.Difference(), "");
}

TEST(QtPlacement, EachBoxOfASeriesOpensWhereTheLastOneStood) {
  // The player moves each box a little before answering it; the next box of
  // the same title opens where the last one was left, a box of another
  // title where boxes open.
  qt::QtUi ui;
  std::vector<QPoint> shownAt, leftAt;
  auto answerMoved = [&] {
    QTimer::singleShot(0, [&] {
      QMessageBox* box = ui.OpenBox();
      ASSERT_NE(box, nullptr);
      shownAt.push_back(box->pos());
      // Moved as the desktop moves a window, not by the program.
      box->windowHandle()->setFramePosition(box->pos() + QPoint(37, 23));
      QApplication::processEvents();
      leftAt.push_back(box->pos());
      QTimer::singleShot(0, box, [box] { box->buttons().front()->click(); });
    });
  };
  for (int left = 2; left >= 0; --left) {
    answerMoved();
    ui.MsgBox("Remember the pictures. (" + std::to_string(left) + " time(s) left to read.)",
              forms::OkOnly | forms::Exclamation, "READ IT!");
  }
  answerMoved();
  ui.MsgBox("Remember the pictures. (2 time(s) left to read.)", forms::OkOnly | forms::Exclamation, "READ ME!");
  ASSERT_EQ(shownAt.size(), 4u);
  EXPECT_NE(leftAt[0], shownAt[0]);
  EXPECT_EQ(shownAt[1], leftAt[0]);
  EXPECT_EQ(shownAt[2], leftAt[1]);
  EXPECT_EQ(shownAt[3], shownAt[0]);
}
