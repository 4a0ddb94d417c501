// The Qt backend draws a form model offscreen at its twips size and keeps
// the widgets in step with the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QKeySequence>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "core/duel_state.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "qt/script_driver.h"
#include "qt/scripted_game.h"
#include "script/runner.h"

using namespace morvask;
using morvask::qttest::ScriptedGame;

namespace {

// Drives real Qt widgets from form models and checks both directions: a change in the model must
// reach the widget, and a click or key on the widget must reach the model. Two small forms built
// here cover sizes, title bar buttons and lists, while scripted games supply the duel, discard,
// status and message box windows. A hand-made setup builds the QtUi, gives it to the Game,
// attaches the game back and only then shows a form and asks for its window. Where a dialog blocks
// its caller, the answer, handler or timer that deals with it is set up beforehand.
class SampleForm : public forms::Form {
 public:
  explicit SampleForm(Game& g) : Form(g, "SampleForm") {}
  int clicks = 0;
  // Positions and sizes are in twips, 15 to a pixel: the label at 300, 300 with a size of 3000 by
  // 600 covers 200 by 40 pixels starting at 20, 20. The pixel checks of the first test depend on
  // these numbers and colours.
  void Design() override {
    caption = "Sample";
    width = 6000;
    height = 4500;
    backColor = forms::colors::Black;
    borderStyle = 3;
    auto& l = Add(forms::ControlKind::Label, "lblTitle");
    l.left = 300;
    l.top = 300;
    l.width = 3000;
    l.height = 600;
    l.caption = "&Duel";
    l.foreColor = forms::colors::White;
    l.backColor = forms::colors::Blue;
    l.font.bold = true;
    auto& b = Add(forms::ControlKind::Button, "cmdGo");
    b.left = 300;
    b.top = 1200;
    b.width = 1500;
    b.height = 450;
    b.caption = "Go";
  }
  // Changes only the model's caption, never the widget, so new text on the real label proves that
  // the backend carried it over. The count is raised before it is used, so the first click gives
  // "Clicked 1".
  void OnClick(forms::Control& c) override {
    if (c.name == "cmdGo") C("lblTitle").caption = "Clicked " + std::to_string(++clicks);
  }
};

}  // namespace

TEST(QtBackend, RendersAFormAtItsSizeAndFollowsTheModel) {
  // Declared before the game, which keeps working through it, so that it is also destroyed after
  // the game.
  qt::QtUi ui;
  Game game(ui, std::filesystem::temp_directory_path());
  ui.Attach(game);
  auto& form = game.windows.Get<SampleForm>(game);
  forms::Show(game, form);
  qt::FormWindow* window = ui.WindowOf(form);
  ASSERT_NE(window, nullptr);
  // 6000 twips are 400 pixels and 4500 are 300; the form's size is the outer one, so the window
  // itself is left with 392 by 270.
  EXPECT_EQ(window->width(), 6000 / 15 - 8);
  EXPECT_EQ(window->height(), 4500 / 15 - 8 - 22);

  QImage image = window->grab().toImage();
  ASSERT_FALSE(image.isNull());
  // Not blank: the black background and the blue label both show.
  EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::black));
  // This point lies inside the label, which starts at 20, 20, while 5, 5 lies outside it. Both are
  // image pixels, so they fit a screen scale of 1: at 2, pixel 30 would be 15 in window units and
  // miss the label.
  EXPECT_EQ(QColor(image.pixel(30, 30)), QColor(Qt::blue));
  image.save(QString::fromStdString((std::filesystem::temp_directory_path() / "morvask_sample_form.png").string()));

  // The form has a single label and a single button, so a search by type is enough to find each.
  auto* label = window->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Duel");  // the mnemonic mark is not drawn
  auto* button = window->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  // Goes through the widget's own signal to the form's OnClick. No events are processed before the
  // label is read, so the new caption must be on the widget by the time the click returns.
  button->click();
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(label->text(), "Clicked 1");
  forms::Unload(game, form);
  EXPECT_EQ(ui.WindowOf(form), nullptr);
}

namespace {

// Shared by the duel tests below. The window is opened last, once the cards, decks and starting
// player are set. Cards 511 and 512 are defined for the discard test, which puts them in a hand.
const char* kDuelStart =
    "card 501 \"Name=Moss Warden\" Kind=1 Attack=1000 Defense=1200\n"
    "card 511 \"Name=Reed Scout\" Kind=1 Attack=800 Defense=800\n"
    "card 512 \"Name=Tide Caller\" Kind=1 Attack=900 Defense=700\n"
    "nextdeck 1 501\nnextdeck 2 501\nsession MusicOn 0\nvalue StartingPlayer 1\nopen BattleForm\n";

}  // namespace

TEST(QtBackend, AWindowShowsExactlyTheTitleBarButtonsOfItsForm) {
  qt::QtUi ui;
  Game game(ui, std::filesystem::temp_directory_path());
  ui.Attach(game);
  auto& form = game.windows.Get<SampleForm>(game);
  // The first three fields are what the form asks for, the last three what its window must then
  // offer.
  struct Case {
    int border;
    bool controlBox, maxButton, close, maximise, fixedSize;
  };
  // Asking for a maximise button is not enough: border 3 without a control box gets neither
  // button, border 1 with one gets only the close button, and border 2 gets maximise only together
  // with the control box. Border 2 is also the only one here whose size is not fixed.
  for (const Case& k : {Case{3, false, true, false, false, true}, Case{1, true, true, true, false, true},
                        Case{2, true, true, true, true, false}, Case{2, true, false, true, false, false}}) {
    SCOPED_TRACE(k.border);
    // The design sets the sample's own style; set the case after it.
    forms::Load(game, form);
    form.borderStyle = k.border;
    form.controlBox = k.controlBox;
    form.maxButton = k.maxButton;
    forms::Show(game, form);
    qt::FormWindow* w = ui.WindowOf(form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowCloseButtonHint), k.close);
    EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), k.maximise);
    // Without this hint Qt may add the default title bar buttons, whatever the other flags say.
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::CustomizeWindowHint));
    // A window whose smallest and largest sizes are equal cannot be resized.
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), k.fixedSize);
    // Drops the window, so the next case is loaded and shown from the start instead of keeping
    // this one's flags.
    forms::Unload(game, form);
  }
}

TEST(QtBackend, TheDuelWindowRefusesToBeClosedMidDuel) {
  // It has no close box: none is offered, and a close request from the
  // desktop (Alt+F4) leaves the duel going.
  ScriptedGame s;
  ASSERT_TRUE(s.Run(kDuelStart));
  forms::Form& battle = s.Form("BattleForm");
  qt::FormWindow* w = s.ui.WindowOf(battle);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  // Taken before the close request to compare with afterwards; a hand above zero shows that the
  // duel had really begun.
  const int hand = s.game->Duel.HandCount[core::PlayerSide];
  EXPECT_GT(hand, 0);
  // Qt's close sends the window the same close event as the desktop does and returns false when
  // the window refuses it.
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(battle.loaded && battle.visible);
  EXPECT_EQ(s.game->Duel.HandCount[core::PlayerSide], hand);
  EXPECT_TRUE(s.Run("expect shown BattleForm\nexpect enabled BattleForm.DoneButton\n"));
}

TEST(QtBackend, TheDiscardDialogDrawsTheCardItBrowsedTo) {
  // Mid-browse the dialog's window shows the card the next Choose discards;
  // its picture is kept for the documentation.
  ScriptedGame s;
  ASSERT_TRUE(s.Run(kDuelStart));
  QImage shot;
  std::string shownName, shownNumber;
  // The handler runs while the script below is still running, at the moment the dialog opens, so
  // it must be set first. A failed ASSERT inside it leaves only the handler, which is why its
  // findings are stored in outer variables and checked after the run.
  s.person.SetHand("DiscardForm", [&](forms::Form& f) {
    std::string why;
    // One press steps from the first card of the hand, 511, to the second, 512, hence the number 2
    // and the name Tide Caller expected below.
    ASSERT_TRUE(s.driver.Click(*s.game, f, "Command3D2", -1, &why)) << why;
    qt::FormWindow* w = s.ui.WindowOf(f);
    ASSERT_NE(w, nullptr);
    shownName = static_cast<QLabel*>(w->WidgetOf("CardNamePanel", -1))->text().toStdString();
    shownNumber = static_cast<QLabel*>(w->WidgetOf("CardToDiscardPanel", -1))->text().toStdString();
    // The picture has to be taken before the next press, which discards the card and ends the
    // browsing.
    shot = w->grab().toImage();
    ASSERT_TRUE(s.driver.Click(*s.game, f, "Command3D3", -1, &why)) << why;
  });
  // The final check ties the two halves together: the card found in the cemetery must be 512, the
  // one the dialog showed, and not 511, where it started.
  ASSERT_TRUE(s.Run("hand 1 511 512 501 501 501 501 501\nphase 1 6\nclick BattleForm.DoneButton\nexpect skip-boxes\n"
                    "check cemetery 1 512\n"));
  EXPECT_EQ(shownName, "Tide Caller");
  EXPECT_EQ(shownNumber, "2");
  ASSERT_FALSE(shot.isNull());
  shot.save(QString::fromStdString((std::filesystem::temp_directory_path() / "morvask_discard_browse.png").string()));
}

namespace {

// A list box and a list view, each counting its clicks.
class ListsForm : public forms::Form {
 public:
  explicit ListsForm(Game& g) : Form(g, "ListsForm") {}
  int listClicks = 0, viewClicks = 0;
  void Design() override {
    caption = "Lists";
    width = 6000;
    height = 4500;
    auto& l = Add(forms::ControlKind::ListBox, "lstCards");
    l.left = 120;
    l.top = 120;
    l.width = 2400;
    l.height = 1200;
    // The key steps below depend on this order: rows 0 and 1 are the only ones starting with A,
    // row 2 the only one with S, and none starts with X.
    l.items = {"Ash Wolf", "Ash Drake", "Stone Troll", "Moss Warden", "Reed Scout", "Tide Caller", "Grave Hound",
               "Ember Sage", "Frost Sage", "Quiet Charm"};
    auto& v = Add(forms::ControlKind::ListView, "lvwCards");
    v.left = 2700;
    v.top = 120;
    v.width = 3000;
    v.height = 1500;
    v.columns = {{"Name", 1800}, {"Number", 900}};
    v.rows = {{"Ash Wolf", "1"}, {"Ash Drake", "2"}, {"Stone Troll", "3"}};
  }
  // The counts let a test tell a selection that was clicked from one that merely moved.
  void OnClick(forms::Control& c) override {
    if (c.name == "lstCards") ++listClicks;
    if (c.name == "lvwCards") ++viewClicks;
  }
};

}  // namespace

TEST(QtBackend, KeysMovingThroughAListSelectTheRowTheyReach) {
  // Down, End, Home, the page keys and a row's first letter move the
  // control's selection and click it, as a click on the row does; the item
  // view never shows a row of its own.
  qt::QtUi ui;
  Game game(ui, std::filesystem::temp_directory_path());
  ui.Attach(game);
  auto& form = game.windows.Get<ListsForm>(game);
  forms::Show(game, form);
  qt::FormWindow* window = ui.WindowOf(form);
  ASSERT_NE(window, nullptr);
  auto* list = qobject_cast<QListWidget*>(window->WidgetOf("lstCards", -1));
  ASSERT_NE(list, nullptr);
  // Item views take mouse events on their viewport, and the item's rectangle is in the viewport's
  // coordinates. This click sets the starting point of the steps below: row 1, one click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(form.C("lstCards").listIndex, 1);
  EXPECT_EQ(form.listClicks, 1);
  // The row expected after the key, and the running total of clicks rather than the clicks of that
  // key alone.
  struct Step {
    Qt::Key key;
    int row, clicks;
  };
  // The list shows 1200 / 195 = 6 rows: a page moves five.
  const Step steps[] = {{Qt::Key_Down, 2, 2},    {Qt::Key_Up, 1, 3},     {Qt::Key_End, 9, 4},
                        {Qt::Key_Down, 9, 4},    {Qt::Key_Home, 0, 5},   {Qt::Key_Up, 0, 5},
                        {Qt::Key_PageDown, 5, 6}, {Qt::Key_PageUp, 0, 7}, {Qt::Key_S, 2, 8},
                        {Qt::Key_S, 2, 8},        {Qt::Key_A, 0, 9},      {Qt::Key_A, 1, 10},
                        {Qt::Key_X, 1, 10}};
  // A key that reaches no new row adds no click: Down on row 9 leaves the total at 4, and a second
  // S stays on row 2 with 8. Letters search on from the current row and wrap round, so A goes from
  // 2 to 0 and then to 1, while X finds nothing.
  for (const Step& s : steps) {
    QTest::keyClick(list, s.key);
    EXPECT_EQ(form.C("lstCards").listIndex, s.row) << QKeySequence(s.key).toString().toStdString();
    EXPECT_EQ(form.listClicks, s.clicks) << QKeySequence(s.key).toString().toStdString();
    EXPECT_EQ(list->currentRow(), s.row) << QKeySequence(s.key).toString().toStdString();
    // Stops the test here if nothing is selected, since the next line takes the first selected
    // item.
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().front()), s.row);
  }
  EXPECT_EQ(ui.Difference(), "");

  auto* view = qobject_cast<QTreeWidget*>(window->WidgetOf("lvwCards", -1));
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->topLevelItem(0)).center());
  EXPECT_EQ(form.C("lvwCards").listIndex, 0);
  // The click on row 0 was the first, so this move to row 1 must bring the count to exactly 2.
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(form.C("lvwCards").listIndex, 1);
  EXPECT_EQ(form.viewClicks, 2);
  EXPECT_EQ(view->indexOfTopLevelItem(view->currentItem()), 1);
  QTest::keyClick(view, Qt::Key_End);
  EXPECT_EQ(form.C("lvwCards").listIndex, 2);
  EXPECT_EQ(view->indexOfTopLevelItem(view->currentItem()), 2);
  forms::Unload(game, form);
}

TEST(QtBackend, ADocumentsViewerClosesWhenTheGameClosesIt) {
  qt::QtUi ui;
  Game game(ui, std::filesystem::temp_directory_path());
  ui.Attach(game);
  // Counts only visible windows, so a viewer that is hidden but not yet deleted is taken as
  // closed.
  auto viewers = [](const QString& title) {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QPlainTextEdit*>(w) && w->isVisible() && w->windowTitle() == title) ++open;
    return open;
  };
  ui.OpenTextViewer("README.TXT", "Welcome.\r\n");
  ui.OpenTextViewer("TAMSA.TXT", "Forty cards.\r\n");
  EXPECT_EQ(viewers("README.TXT"), 1);
  // The name differs in case from the one it was opened under and must still find the viewer,
  // while leaving the other document open.
  ui.CloseTextViewer("readme.txt");
  // Deferred deletions normally wait for the event loop, which does not run here, so they are
  // carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(viewers("README.TXT"), 0);
  EXPECT_EQ(viewers("TAMSA.TXT"), 1);
  // A viewer the player closed already is passed over.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "TAMSA.TXT") w->close();
  // Carries out any deletion the close has queued, so that the call below is tried on a viewer
  // that is really gone and not just hidden.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ui.CloseTextViewer("TAMSA.TXT");
  EXPECT_EQ(viewers("TAMSA.TXT"), 0);
}

TEST(QtBackend, ABoxShowsItsTextAsWrittenAndPlain) {
  // A prompt that looks like markup (a name the player typed) is shown with
  // its brackets, and the text is plain words, not a selectable document.
  ScriptedGame s;
  QString format, drawn;
  // Starts as true, so the check at the end fails if the box was never looked at.
  bool selectable = true;
  s.person.QueueAnswer(forms::AnswerOk);
  // MsgBox does not return until it is answered, so the look is queued first and fires from the
  // event loop that the waiting box runs.
  QTimer::singleShot(0, [&] {
    QMessageBox* box = s.ui.OpenBox();
    ASSERT_NE(box, nullptr);
    // This is the name Qt itself gives the label holding a message box's text; the test reads what
    // is drawn, not just what was passed in.
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // Left to choose for itself, Qt would take the prompt for rich text and turn the brackets into
    // bold type.
    format = label->textFormat() == Qt::PlainText ? "plain" : "not plain";
    drawn = label->text();
    selectable = (label->textInteractionFlags() & Qt::TextSelectableByMouse) != 0;
  });
  EXPECT_EQ(s.ui.MsgBox("<b>Ana</b> wins the duel.", forms::OkOnly, "Duel"), forms::AnswerOk);
  EXPECT_EQ(format, "plain");
  EXPECT_EQ(drawn, "<b>Ana</b> wins the duel.");
  EXPECT_FALSE(selectable);
}

TEST(QtBackend, BoxesWithTheSameButtonsAreOneWindowEachShowingItsOwnTextAndAnswer) {
  // Each box is made once for its set of buttons and shown again: every
  // showing has its own title, text and buttons (none left over from the
  // last), and answers with the button pressed this time.
  ScriptedGame s;
  // The texts are copied at each showing because the box is used again: read at the end, it would
  // give only its latest contents.
  struct Shown {
    QMessageBox* box = nullptr;
    QString title, text;
    QStringList buttons;
    QString focused;
  };
  std::vector<Shown> shown;
  auto ask = [&](const char* prompt, int style, const char* title, int answer) {
    s.person.QueueAnswer(answer);
    // Looks at the box once it waits, before the answer presses its button.
    QTimer::singleShot(0, [&] {
      QMessageBox* box = s.ui.OpenBox();
      ASSERT_NE(box, nullptr);
      Shown now{box, box->windowTitle(), box->text(), {}, {}};
      for (QAbstractButton* b : box->buttons()) now.buttons << b->text();
      // The cast relies on the focus being on one of the box's buttons.
      if (QWidget* f = box->focusWidget()) now.focused = static_cast<QAbstractButton*>(f)->text();
      shown.push_back(now);
    });
    return s.ui.MsgBox(prompt, style, title);
  };
  // The two kinds of box alternate, so each one is shown again after the other has been up. The
  // Yes/No box has No as its default and is answered Yes first, which would leave the focus on Yes
  // if it were not reset.
  EXPECT_EQ(ask("First of the turn.", forms::OkOnly, "End of Turn", forms::AnswerOk), forms::AnswerOk);
  EXPECT_EQ(ask("Activate it?", forms::YesNo | forms::DefaultButton2, "Confirmation", forms::AnswerYes), forms::AnswerYes);
  EXPECT_EQ(ask("Second of the turn.", forms::OkOnly, "", forms::AnswerOk), forms::AnswerOk);
  EXPECT_EQ(ask("And this one?", forms::YesNo | forms::DefaultButton2, "Confirmation", forms::AnswerNo), forms::AnswerNo);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2].box, shown[0].box);
  EXPECT_EQ(shown[3].box, shown[1].box);
  EXPECT_NE(shown[1].box, shown[0].box);
  EXPECT_EQ(shown[0].title, "End of Turn");
  // The first and third showings share one box, so this would still read "End of Turn" if the old
  // title were kept.
  EXPECT_EQ(shown[2].title, QString::fromUtf8(forms::ApplicationTitle));
  EXPECT_EQ(shown[2].text, "Second of the turn.");
  EXPECT_EQ(shown[3].text, "And this one?");
  EXPECT_EQ(shown[2].buttons, QStringList{"OK"});
  EXPECT_EQ(shown[3].buttons.size(), 2);
  // The box opens on its default button again, whichever was pressed last time.
  EXPECT_EQ(shown[1].focused, "&No");
  EXPECT_EQ(shown[3].focused, "&No");
}

TEST(QtBackend, TheStatusScreensPerkListReadsInItsOwnColoursThoughItTakesNoClicks) {
  ScriptedGame s;
  ASSERT_TRUE(s.Run("session MusicOn 0\ncareer DuelistLevel 10\nopen StatusForm\nexpect disabled StatusForm.StatusList\n"));
  forms::Form& form = s.Form("StatusForm");
  qt::FormWindow* window = s.ui.WindowOf(form);
  ASSERT_NE(window, nullptr);
  auto* list = qobject_cast<QListWidget*>(window->WidgetOf("StatusList", -1));
  ASSERT_NE(list, nullptr);
  // An empty list would have no text whose darkness could be measured.
  ASSERT_GT(list->count(), 0);
  EXPECT_FALSE(list->isEnabled());
  // Its lines are drawn dark on white, not grey: the darkest pixel of the
  // text is near black.
  const QImage drawn = list->viewport()->grab().toImage();
  // Starts at 765, the sum of red, green and blue for white, and drops to the darkest sum found.
  // Only the viewport is grabbed, so a dark frame around the list cannot pass for text.
  int darkest = 255 * 3;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = drawn.pixelColor(x, y);
      darkest = std::min(darkest, c.red() + c.green() + c.blue());
    }
  // Below 150 means under 50 a channel on average; grey text of 120 a channel would sum to 360 and
  // fail.
  EXPECT_LT(darkest, 150);
  // Taken just inside the bottom right corner, away from where the lines of text begin.
  const QColor back = drawn.pixelColor(drawn.width() - 2, drawn.height() - 2);
  EXPECT_EQ(back, QColor(Qt::white));
}
