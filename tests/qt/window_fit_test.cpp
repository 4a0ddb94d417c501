// Windows fit the screen and their texts: every window fits the screen's
// available area with its controls in their places, laid out smaller where
// the screen is smaller than the window; a long name is cut to what the
// saved game keeps, a window widened for its title keeps its controls in the
// middle and never grows past the screen, and a list's columns show side by
// side. A window opened over another (the card viewer, the document viewers,
// the reward) hides no more of what the player clicks there than the screen
// makes it. ctest runs these at scale 1 and at scale 2, on screens from 800
// by 600 pixels to 1600 by 1200.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "core/announcements.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_style.h"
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
    m.designRight = std::min(m.designRight, layoutWidth - qt::Px(c.left) - std::max(1, qt::Px(c.width)));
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

std::string Shown(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
         std::to_string(r.y());
}

// What a picture control shows wrongly, one line each: a picture that shows
// whole in its box as designed and is cut in its box as shown, or one with
// more pixels than the screen.
std::string PictureFaults(const std::string& what, const forms::Control& c, QWidget* w, const QRect& at) {
  using K = forms::ControlKind;
  auto* label = qobject_cast<QLabel*>(w);
  if (label == nullptr || (c.kind != K::PictureBox && c.kind != K::Image) || label->pixmap().isNull()) return "";
  std::string out;
  const QPixmap pix = label->pixmap();
  const QPixmap* picture = qt::CachedPixmap(c.picture);
  const QSize box(std::max(1, qt::Px(c.width)), std::max(1, qt::Px(c.height)));
  const QSizeF shown = pix.deviceIndependentSize();
  if (picture != nullptr && picture->width() <= box.width() && picture->height() <= box.height() &&
      (shown.width() > w->width() + 0.5 || shown.height() > w->height() + 0.5))
    out += what + ": its picture, whole in its box as designed, is cut in a box of " + Shown(at) + "\n";
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenPixels = (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
  if (pix.width() > screenPixels.width() || pix.height() > screenPixels.height())
    out += what + ": its picture has " + std::to_string(pix.width()) + "x" + std::to_string(pix.height()) +
           " pixels on a screen of " + std::to_string(screenPixels.width()) + "x" + std::to_string(screenPixels.height()) +
           "\n";
  return out;
}

// What of a shown window does not fit the screen's available area, one line
// each: the window, a control outside the window or off the screen, a
// control out of its place in the window, a picture that no longer shows
// whole in its box or has more pixels than the screen.
std::string NotFitting(qt::FormWindow& window, forms::Form& form) {
  using K = forms::ControlKind;
  std::string out;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  if (!area.contains(window.frameGeometry()))
    out += form.Name() + ": the window is " + Shown(window.frameGeometry()) + " on a screen of " + Shown(area) + "\n";
  // The window's own controls (not those in a frame), as designed and as shown.
  struct Place {
    std::string what;
    QRect design, shown;
  };
  std::vector<Place> places;
  QRect designed, shown;
  for (const forms::Control& c : form.Controls()) {
    QWidget* w = window.WidgetOf(c.name, c.index);
    if (w == nullptr || !w->isVisibleTo(&window)) continue;
    const std::string what = form.Name() + "." + c.Label();
    const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
    if (!window.rect().contains(at))
      out += what + " is " + Shown(at) + " in a window of " + std::to_string(window.width()) + "x" +
             std::to_string(window.height()) + "\n";
    else if (!area.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
      out += what + " is off the screen\n";
    out += PictureFaults(what, c, w, at);
    if (!c.container.empty() || c.kind == K::Line) continue;
    places.push_back({what, QRect(qt::Px(c.left), qt::Px(c.top), std::max(1, qt::Px(c.width)), std::max(1, qt::Px(c.height))), at});
    designed |= places.back().design;
    shown |= at;
  }
  if (places.empty()) return out;
  // Every control keeps its place: the window is its design at one scale.
  const double across = double(shown.width()) / designed.width(), down = double(shown.height()) / designed.height();
  if (std::abs(across - down) > 0.02)
    out += form.Name() + ": drawn at " + std::to_string(across) + " across and " + std::to_string(down) + " down\n";
  for (const Place& p : places) {
    const QRect expected(shown.left() + int((p.design.left() - designed.left()) * across),
                         shown.top() + int((p.design.top() - designed.top()) * across), int(p.design.width() * across),
                         int(p.design.height() * across));
    if (std::abs(p.shown.left() - expected.left()) > 2 || std::abs(p.shown.top() - expected.top()) > 2 ||
        std::abs(p.shown.width() - expected.width()) > 2 || std::abs(p.shown.height() - expected.height()) > 2)
      out += p.what + " is " + Shown(p.shown) + ", its place at that scale " + Shown(expected) + "\n";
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

// A window far larger than any screen the tests run on, with a background
// picture, a picture shown at its own size in a larger box and a caption:
// each picture ends in a stripe of its own colour at its right edge.
class LargeForm : public forms::Form {
 public:
  explicit LargeForm(Game& g) : Form(g, "LargeForm") {}
  std::string back, inset;  // the pictures' files
  void Design() override {
    caption = "Large";
    width = 30000;  // 2000 by 1500 pixels
    height = 22500;
    borderStyle = 3;
    picture = back;
    auto& p = Add(forms::ControlKind::PictureBox, "picInset");
    p.left = 15000;
    p.top = 9000;
    p.width = 4500;  // 300 by 200 pixels, for a picture of 200 by 100
    p.height = 3000;
    p.picture = inset;
    auto& l = Add(forms::ControlKind::Label, "lblWide");
    l.left = 1500;
    l.top = 1500;
    l.width = 9000;
    l.height = 900;
    l.caption = "A caption that takes most of its box";
    l.font.size = 12;
  }
};

// A picture of `size` in `colour` whose last 24 columns are `edge`, saved
// under `name`: wide enough to be seen in a window laid out at a fifth.
std::string StripedPicture(const std::string& name, QSize size, QColor colour, QColor edge) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  for (int y = 0; y < size.height(); ++y)
    for (int x = size.width() - 24; x < size.width(); ++x) image.setPixelColor(x, y, edge);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("morvask-fit-" + std::to_string(::getpid()) + "-" + name + ".png")).string();
  EXPECT_TRUE(image.save(QString::fromStdString(path)));
  return path;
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
    // The width the title added lies half on either side of the controls,
    // laid out at the window's scale.
    const Margins m = MarginsOf(*window, form);
    EXPECT_LE(std::abs((m.left - m.right) - (m.designLeft - m.designRight) * window->scale()), 1.5)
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

TEST(QtWindowFit, EveryWindowFitsTheScreenWithItsControlsInTheirPlaces) {
  std::string faults;
  qttest::ForEachWindowOfTheCatalogue(
      [&](forms::Form& form, qt::FormWindow& window) { faults += NotFitting(window, form); });
  EXPECT_EQ(faults, "");
}

TEST(QtWindowFit, APictureIsScaledToNoMorePixelsThanTheScreenHas) {
  // A box at a pixel ratio: the picture gets the box's pixels at that ratio,
  // but never more across or down than the screen has, and still fills the box.
  struct Case {
    const char* what;
    QSize box;
    qreal ratio;
    QSize pixels;
  };
  const QSize screen(1280, 1024);
  const Case cases[] = {
      {"a card at scale 1", {100, 150}, 1.0, {100, 150}},
      {"a card at scale 2", {100, 150}, 2.0, {200, 300}},
      {"the hand picture at scale 64", {250, 270}, 64.0, {948, 1024}},
      {"a wide box at scale 1000", {400, 100}, 1000.0, {1280, 320}},
  };
  QPixmap picture(160, 240);
  picture.fill(Qt::darkGreen);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const QPixmap scaled = qt::ScaledPicture(picture, k.box, k.ratio, screen);
    EXPECT_EQ(scaled.size(), k.pixels);
    EXPECT_NEAR(scaled.deviceIndependentSize().width(), k.box.width(), 0.5);
    EXPECT_NEAR(scaled.deviceIndependentSize().height(), k.box.height(), 0.5);
  }
}

TEST(QtWindowFit, AtAnAbsurdScaleTheWindowsCostNoMoreMemoryThanTheScreenHolds) {
  // ctest runs this at 64 times the pixels of a 1280 by 1024 screen: every
  // window and its pictures are drawn at most as large as the screen.
  std::string faults;
  qttest::ForEachWindowOfTheCatalogue([&](forms::Form& form, qt::FormWindow& window) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (window.width() > area.width() || window.height() > area.height())
      faults += form.Name() + ": the window is " + Shown(window.geometry()) + " on a screen of " + Shown(area) + "\n";
    for (const forms::Control& c : form.Controls())
      if (QWidget* w = window.WidgetOf(c.name, c.index))
        faults += PictureFaults(form.Name() + "." + c.Label(), c, w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
  });
  EXPECT_EQ(faults, "");
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 2L * 1024 * 1024) << "peak resident set " << usage.ru_maxrss / 1024 << " MiB";
}

TEST(QtWindowFit, AWindowLargerThanTheScreenShowsItsControlsFontsAndPicturesSmallerTogether) {
  qt::QtUi ui;
  Game game(ui, std::filesystem::temp_directory_path());
  ui.Attach(game);
  auto& form = game.windows.Get<LargeForm>(game);
  const std::string back = form.back = StripedPicture("back", QSize(1992, 1470), Qt::darkBlue, Qt::green);
  const std::string inset = form.inset = StripedPicture("inset", QSize(200, 100), Qt::white, Qt::red);
  forms::Show(game, form);
  qt::FormWindow* window = ui.WindowOf(form);
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(window->frameGeometry())) << Shown(window->frameGeometry()) << " on " << Shown(area);
  const double scale = double(window->width()) / (2000 - 8);
  ASSERT_LT(scale, 1.0);
  EXPECT_NEAR(double(window->height()) / (1500 - 8 - 22), scale, 0.01);
  const QImage image = window->grab().toImage();
  auto colourAt = [&](int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
  };
  // The background's stripe at the window's right edge, as designed.
  EXPECT_EQ(colourAt(window->width() - 2, window->height() / 2), QColor(Qt::green));
  EXPECT_EQ(colourAt(window->width() * 9 / 10, window->height() / 2), QColor(Qt::darkBlue));
  // The inset's stripe where the design has it: two thirds into its box.
  QWidget* box = window->WidgetOf("picInset", -1);
  ASSERT_NE(box, nullptr);
  const QPoint boxAt = box->mapTo(window, QPoint(0, 0));
  EXPECT_NEAR(boxAt.x(), 1000 * scale, 2);
  EXPECT_NEAR(boxAt.y(), 600 * scale, 2);
  const int stripe = boxAt.x() + int(190 * scale);
  EXPECT_EQ(colourAt(stripe, boxAt.y() + int(50 * scale)), QColor(Qt::red));
  EXPECT_EQ(colourAt(boxAt.x() + int(150 * scale), boxAt.y() + int(50 * scale)), QColor(Qt::white));
  // The caption takes the same share of its box as designed.
  auto* label = qobject_cast<QLabel*>(window->WidgetOf("lblWide", -1));
  ASSERT_NE(label, nullptr);
  QFont designed = qt::ToQFont(form.C("lblWide").font);
  const double designedShare = QFontMetricsF(designed).horizontalAdvance(label->text()) / 600.0;
  const double shownShare = QFontMetricsF(label->font()).horizontalAdvance(label->text()) / label->width();
  EXPECT_NEAR(shownShare, designedShare, 0.05);
  EXPECT_EQ(ui.Difference(), "");
  forms::Unload(game, form);
  std::filesystem::remove(back);
  std::filesystem::remove(inset);
}

TEST(QtWindowFit, ASlotWithALongCommentKeepsAReadableCaptionEndingInAnEllipsisAndWholeAsItsTip) {
  for (const char* screen : {"SaveForm", "LoadForm"}) {
    SCOPED_TRACE(screen);
    ScriptedGame s;
    ASSERT_TRUE(s.Run("session MusicOn 0\ncareer DuelistLevel 1\ninput \"" + Paste(255) +
                      "\"\nopen SaveForm\nclick SaveForm.SavePanel(0)\nexpect unloaded SaveForm\nopen " + screen + "\n"));
    forms::Form& form = s.Form(screen);
    const std::string panel = std::string(screen) == "SaveForm" ? "SavePanel" : "LoadPanel";
    qt::FormWindow* window = s.ui.WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* slot = qobject_cast<QPushButton*>(window->WidgetOf(panel, 0));
    ASSERT_NE(slot, nullptr);
    const QString caption = QString::fromStdString(form.C(panel, 0).caption);
    ASSERT_TRUE(caption.startsWith(QString::fromStdString(Paste(40))));
    EXPECT_GE(slot->font().pointSizeF(), qt::SmallestButtonPoints * window->scale() - 1e-6);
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

namespace {

// The fewest of `keepClear` a window of `size` can hide anywhere on the
// screen, found by trying every place on a grid of 4 pixels.
int FewestHidden(const std::vector<QRect>& keepClear, const QSize& size) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  int fewest = static_cast<int>(keepClear.size());
  for (int y = area.top(); y + size.height() <= area.bottom() + 1 && fewest > 0; y += 4)
    for (int x = area.left(); x + size.width() <= area.right() + 1 && fewest > 0; x += 4)
      fewest = std::min(fewest, qt::HiddenBy(QRect(QPoint(x, y), size), keepClear));
  return fewest;
}

// What a window opened over `owner` does wrong, one line each: it does not
// fit the screen, or hides more of the owner's buttons and life points than
// it must.
std::string CoversMoreThanItMust(const std::string& what, const QRect& opened, const std::vector<QRect>& keepClear) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  std::string out;
  if (!area.contains(opened)) out += what + ": " + Shown(opened) + " on a screen of " + Shown(area) + "\n";
  const int hidden = qt::HiddenBy(opened, keepClear), fewest = FewestHidden(keepClear, opened.size());
  if (hidden > fewest)
    out += what + ": " + Shown(opened) + " hides " + std::to_string(hidden) + " of what the player clicks, where " +
           std::to_string(fewest) + " would do\n";
  return out;
}

}  // namespace

TEST(QtWindowFit, TheCardViewerTakesTheScaleOfTheWindowItOpensOverAndHidesNoMoreOfItThanItMust) {
  struct Case {
    const char* what;
    const char* setUp;
    const char* owner;
  };
  const Case cases[] = {
      {"the duel", "nextdeck 1 501\nnextdeck 2 501\nvalue StartingPlayer 1\nopen BattleForm\n", "BattleForm"},
      {"the password shop", "open PasswordForm\n", "PasswordForm"},
      {"the deck editor", "career DeckSaved 1 1\nopen DeckForm\n", "DeckForm"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScriptedGame s;
    ASSERT_TRUE(s.Run(std::string("card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\nsession MusicOn 0\n") +
                      k.setUp));
    qt::FormWindow* owner = s.ui.WindowOf(s.Form(k.owner));
    ASSERT_NE(owner, nullptr);
    QApplication::processEvents();
    core::ShowCard(*s.game, 501);
    forms::Form& viewerForm = s.Form("DisplayForm");
    qt::FormWindow* viewer = s.ui.WindowOf(viewerForm);
    ASSERT_NE(viewer, nullptr);
    QApplication::processEvents();
    EXPECT_LE(viewer->scale(), owner->scale() + 1e-9);
    EXPECT_EQ(NotFitting(*viewer, viewerForm), "");
    EXPECT_EQ(CoversMoreThanItMust(k.what, viewer->frameGeometry(), qt::KeepClearOnScreen(*owner)), "");
    EXPECT_EQ(s.ui.Difference(), "");
  }
}

TEST(QtWindowFit, TheDocumentViewersFitTheScreenAndHideNoMoreOfTheTitlesButtonsThanTheyMust) {
  // A player's game: the viewers are the real windows, opened from the title.
  qttest::PlayersGame p;
  {
    Game& game = *p.game;
    qt::QtUi& ui = p.ui;
    forms::Form& title = *FormByName(game, "TitleForm");
    forms::Show(game, title);
    qt::FormWindow* owner = ui.WindowOf(title);
    ASSERT_NE(owner, nullptr);
    QApplication::processEvents();
    for (const char* button : {"cmdReadme", "cmdHistory", "cmdFAQ"}) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(forms::Click(game, title, button));
      QApplication::processEvents();
      QWidget* viewer = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QPlainTextEdit*>(w) != nullptr && w->isVisible()) viewer = w;
      ASSERT_NE(viewer, nullptr);
      EXPECT_EQ(CoversMoreThanItMust(button, viewer->frameGeometry(), qt::KeepClearOnScreen(*owner)), "");
      viewer->close();
      QApplication::processEvents();
    }
  }
}

TEST(QtWindowFit, TheRewardStandsClearOfTheDialogueBoxAndOfEveryWindowOpenedWhileItWaits) {
  ScriptedGame s;
  ASSERT_TRUE(s.Run("card 501 \"Name=Moss Warden\" Kind=1\ncard 502 \"Name=Brine Sentinel\" Kind=1\n"
                    "session MusicOn 0\nfixture-character 6\ncareer DuelistLevel 10\ncareer TotalWins 10\n"
                    "career DeckSaved 1 1\nworld CurrentArea 3\nopen AreaForm\nvalue DuelResult 1\ncampaign EndDuel\n"
                    "expect skip-boxes\nclick AreaForm.DialogueBox\nexpect shown WinCardForm\nexpect skip-boxes\n"));
  qt::FormWindow* area = s.ui.WindowOf(s.Form("AreaForm"));
  qt::FormWindow* reward = s.ui.WindowOf(s.Form("WinCardForm"));
  ASSERT_NE(area, nullptr);
  ASSERT_NE(reward, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(NotFitting(*reward, s.Form("WinCardForm")), "");
  EXPECT_EQ(CoversMoreThanItMust("the reward over the area", reward->frameGeometry(), qt::KeepClearOnScreen(*area)), "");
  // The deck choice and the map, opened while the reward waits: the reward
  // makes way for them, as far as the screen allows.
  for (const char* opened : {"SelectDeckForm", "GameMapForm"}) {
    SCOPED_TRACE(opened);
    ASSERT_TRUE(s.Run(std::string("open ") + opened + "\n"));
    qt::FormWindow* window = s.ui.WindowOf(s.Form(opened));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(NotFitting(*reward, s.Form("WinCardForm")), "");
    std::vector<QRect> keepClear = qt::KeepClearOnScreen(*window);
    keepClear.push_back(window->frameGeometry());
    EXPECT_EQ(CoversMoreThanItMust(std::string("the reward over ") + opened, reward->frameGeometry(), keepClear), "");
    ASSERT_TRUE(s.Run(std::string("unload ") + opened + "\n"));
  }
}

TEST(QtWindowFit, AWindowThatCannotFitEvenAtTheSmallestScaleStillOpens) {
  // ctest runs this where the screen's room is a few dozen pixels, the
  // title's buttons a pixel or two high: Continue still opens the load
  // screen, and its Cancel leads back to the title.
  ScriptedGame s;
  ASSERT_TRUE(s.Run("picture-index cards 0 0\npicture-index characters 0 0\nsession MusicOn 0\n"
                    "readcheck 20041025 20041025 20041025\nopen TitleForm\nexpect skip-boxes\n"));
  // Pressed three quarters of the way across and down, where a player's
  // click on the button lands as often as in its middle.
  qt::FormWindow* title = s.ui.WindowOf(s.Form("TitleForm"));
  ASSERT_NE(title, nullptr);
  QWidget* button = title->WidgetOf("ContinueButton", -1);
  ASSERT_NE(button, nullptr);
  const QPointF at(button->width() * 0.75, button->height() * 0.75);
  QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(button, &release);
  s.ui.TakeFailure();
  ASSERT_TRUE(s.Run("expect shown LoadForm\n"));
  qt::FormWindow* load = s.ui.WindowOf(s.Form("LoadForm"));
  ASSERT_NE(load, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(load->isVisible());
  EXPECT_GT(load->scale(), 0.0);
  EXPECT_EQ(s.ui.Difference(), "");
  ASSERT_TRUE(s.Run("click LoadForm.CancelButton\nexpect unloaded LoadForm\nexpect shown TitleForm\n"));
}
