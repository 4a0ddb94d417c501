// The document viewer in the real widgets: a document up to the reading
// bound opens, scrolls and paints promptly whatever its lines, and an
// ordinary document shows line for line, wrapped by the window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/files.h"
#include "forms/windows.h"
#include "game/game.h"
#include "qt/qt_ui.h"
#include "qt/viewer_text.h"

using namespace morvask;

namespace {

struct ViewerGame {
  qt::QtUi ui;
  std::filesystem::path folder;
  std::unique_ptr<Game> game;
  ViewerGame() {
    folder = std::filesystem::temp_directory_path() / ("morvask-viewer-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game = std::make_unique<Game>(ui, folder);
    ui.Attach(*game);
  }
  ~ViewerGame() {
    game.reset();
    std::filesystem::remove_all(folder);
  }
  // Opens README.TXT holding `text` as the title window's button does; the
  // viewer it opened, or null.
  QPlainTextEdit* Open(const std::string& text) {
    std::ofstream(folder / "README.TXT", std::ios::binary | std::ios::trunc) << text;
    forms::OpenDocument(*game, "README.TXT");
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* view = qobject_cast<QPlainTextEdit*>(w); view && view->isVisible() && view->windowTitle() == "README.TXT")
        return view;
    return nullptr;
  }
};

// Shows the viewer's top, its end and its middle, painting each.
void ScrollThrough(QPlainTextEdit* view) {
  QScrollBar* bar = view->verticalScrollBar();
  for (int at : {0, bar->maximum(), bar->maximum() / 2}) {
    bar->setValue(at);
    QApplication::processEvents();
    view->grab();
  }
}

std::string Without(QString shown, QChar c) { return shown.remove(c).toStdString(); }

}  // namespace

TEST(TextViewer, ADocumentOfOneLineAtTheReadingBoundOpensAndScrollsPromptly) {
  struct Case {
    const char* what;
    char fill;  // a line of this one character, or of words when a blank
  };
  // Words first: the old viewer took seconds over them where the line of
  // one character took it minutes.
  for (const Case& k : {Case{"a line of words", ' '}, Case{"a line without a blank", 'a'}}) {
    SCOPED_TRACE(k.what);
    std::string document;
    document.reserve(base::DocumentMaxBytes);
    if (k.fill == ' ') {
      while (document.size() < base::DocumentMaxBytes - 1) document += "lorem ipsum dolor sit amet ";
      document.resize(base::DocumentMaxBytes - 1);
    } else {
      document.assign(base::DocumentMaxBytes - 1, k.fill);
    }
    ViewerGame g;
    QElapsedTimer timer;
    timer.start();
    QPlainTextEdit* view = g.Open(document);
    ASSERT_NE(view, nullptr);
    // The window lays out only the lines in view, so no line of it may be long.
    QTextDocument* shown = view->document();
    for (QTextBlock b = shown->begin(); b.isValid(); b = b.next()) {
      ASSERT_LE(static_cast<size_t>(b.length() - 1), qt::ViewerLineLimit) << "line " << b.blockNumber();
      // A line of words is broken between words, never inside one.
      if (k.fill == ' ' && b.next().isValid()) {
        ASSERT_TRUE(b.text().endsWith(' ')) << "line " << b.blockNumber();
      }
    }
    ScrollThrough(view);
    const qint64 ms = timer.elapsed();
    // About a second on an idle machine (4 MiB in lines of 80 take the
    // same); the bound leaves room for a loaded one.
    EXPECT_LT(ms, 10000) << "opened and scrolled through in " << ms << " ms";
    EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // All of the text, and only it: the breaks are the viewer's.
    EXPECT_EQ(Without(view->toPlainText(), '\n'), document);
    view->close();
  }
}

TEST(TextViewer, AnOrdinaryDocumentShowsLineForLineAndWrapped) {
  std::string paragraph;
  while (paragraph.size() < 3000) paragraph += "A paragraph written as one line, as old documents are. ";
  const std::string lines[] = {"TAVRIN! MORVASK", "", paragraph, "\tindented", std::string(qt::ViewerLineLimit, '=')};
  std::string document;
  for (const std::string& line : lines) document += line + "\r\n";
  ViewerGame g;
  QPlainTextEdit* view = g.Open(document);
  ASSERT_NE(view, nullptr);
  QApplication::processEvents();
  view->grab();
  QTextDocument* shown = view->document();
  ASSERT_EQ(shown->blockCount(), static_cast<int>(std::size(lines)) + 1);  // and the empty one past the last break
  for (size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(shown->findBlockByNumber(static_cast<int>(i)).text().toStdString(), lines[i]);
  // The long paragraph wraps at the window's width.
  EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QTextBlock long_paragraph = shown->findBlockByNumber(2);
  ASSERT_NE(long_paragraph.layout(), nullptr);
  EXPECT_GT(long_paragraph.layout()->lineCount(), 10);
  view->close();
}

TEST(TextViewer, ADocumentOfManyShortLinesAtTheReadingBoundOpensPromptly) {
  struct Case {
    const char* what;
    const char* line;  // repeated up to the reading bound
  };
  // Each line is a block of the widget: four million of them took 20 s and
  // 1.8 GB.
  const Case cases[] = {{"line breaks", "\n"}, {"CR LF line ends", "\r\n"}, {"lines of one letter", "a\n"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string document;
    document.reserve(base::DocumentMaxBytes);
    const std::string line = k.line;
    while (document.size() + line.size() <= base::DocumentMaxBytes - 1) document += line;
    ViewerGame g;
    QElapsedTimer timer;
    timer.start();
    QPlainTextEdit* view = g.Open(document);
    ASSERT_NE(view, nullptr);
    ScrollThrough(view);
    const qint64 ms = timer.elapsed();
    // Well under a second on an idle machine; the bound leaves room for a
    // loaded one and the sanitizer build.
    EXPECT_LT(ms, 10000) << "opened and scrolled through in " << ms << " ms";
    QTextDocument* shown = view->document();
    EXPECT_LE(static_cast<size_t>(shown->blockCount()),
              qt::ViewerLineCountLimit + base::DocumentMaxBytes / (qt::ViewerLineLimit / 2) + 1);
    // The first lines as they are, and every letter of the document.
    const std::string first = line.substr(0, line.find_first_of("\r\n"));
    EXPECT_EQ(shown->findBlockByNumber(0).text().toStdString(), first);
    EXPECT_EQ(shown->findBlockByNumber(static_cast<int>(qt::ViewerLineCountLimit) - 1).text().toStdString(), first);
    std::string letters = document;
    std::erase_if(letters, [](char c) { return c == '\r' || c == '\n'; });
    QString text = view->toPlainText();
    text.remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
    EXPECT_EQ(Without(text, '\n'), letters);
    view->close();
  }
}

TEST(TextViewer, OnlyTheLinesPastTheLineCountBoundLoseTheirBreaks) {
  struct Case {
    const char* what;
    size_t lines;       // lines of "line" before the tail
    std::string tail;   // what follows them
    std::string shownTail;
  };
  const Case cases[] = {
      {"a document of as many lines as the bound", qt::ViewerLineCountLimit - 1, "last\r\n", "last\r\n"},
      {"one line more", qt::ViewerLineCountLimit, "one\r\nmore\r\n", "one more "},
      {"breaks of every kind past the bound", qt::ViewerLineCountLimit, "a\nb\rc\r\n\r\nd", "a b c  d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string head;
    for (size_t i = 0; i < c.lines; ++i) head += "line\r\n";
    const QString shown = qt::ViewerText(head + c.tail);
    EXPECT_EQ(shown.toStdString(), head + c.shownTail);
  }
}
