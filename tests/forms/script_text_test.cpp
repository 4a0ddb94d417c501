// The script language's include and repeat words: how a script is written
// out before it runs, where its lines say they came from, and the faults
// (missing files, cycles, counts out of bounds, blocks without their end).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "script/runner.h"
#include "script/script_text.h"
#include "support/test_game.h"

using namespace morvask;
namespace fs = std::filesystem;

namespace {

// A folder of script files of the test's own.
class ScriptFolder {
 public:
  ScriptFolder() {
    dir_ = fs::temp_directory_path() / ("morvask-script-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ScriptFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  fs::path dir_;
};

std::vector<std::string> Texts(const std::vector<script::ScriptLine>& lines) {
  std::vector<std::string> texts;
  for (const auto& l : lines) texts.push_back(l.text);
  return texts;
}

std::string ExpandError(const std::string& text, const std::string& source) {
  try {
    script::ExpandScript(text, source);
  } catch (const forms::HeadlessFailure& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace

TEST(ScriptText, IncludeBringsTheFileInWhereItStandsRelativeToTheIncludingScript) {
  ScriptFolder dir;
  dir.Write("shared/board.mvsi", "hand 1 500\n  include ../deeper/life.mvsi\n");
  dir.Write("deeper/life.mvsi", "life 1 8000\n");
  const std::string main = dir.Write("duel/main.mvs", "seed 3\n  include ../shared/board.mvsi\nexpect no-box\n");
  std::ifstream in(main);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto lines = script::ExpandScript(text, main);
  // The included lines stand as far in as their include line (an include
  // inside a box's lines stays inside them).
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"seed 3", "  hand 1 500", "    life 1 8000", "expect no-box"}));
  EXPECT_EQ(lines[2].file, dir.Path("duel/../shared/../deeper/life.mvsi"));
  EXPECT_EQ(lines[2].line, 1u);
  EXPECT_EQ(script::Where(lines[2]), dir.Path("duel/../shared/../deeper/life.mvsi") + ":1 (included from " +
                                         dir.Path("duel/../shared/board.mvsi") + ":2, included from " + main + ":2)");
  EXPECT_EQ(script::Where(lines[3]), main + ":3");
}

TEST(ScriptText, RepeatWritesItsBlockOutNTimesNestedAndAtTheRepeatLinesIndent) {
  auto lines = script::ExpandScript(
      "open ShopForm\n"
      "repeat 2\n"
      "  answer Yes\n"
      "  repeat 3\n"
      "    click A\n"
      "  end\n"
      "end\n"
      "on box \"T\" \"x\"\n"
      "  repeat 2\n"
      "      expect shown A\n"
      "  end\n"
      "done\n",
      "s.mvs");
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"open ShopForm", "answer Yes", "click A", "click A", "click A",
                                                    "answer Yes", "click A", "click A", "click A", "on box \"T\" \"x\"",
                                                    "  expect shown A", "  expect shown A", "done"}));
  EXPECT_EQ(script::Where(lines[7]), "s.mvs:5 (repeat 2 of 3, repeat 2 of 2)");
  EXPECT_EQ(script::Where(lines[11]), "s.mvs:10 (repeat 2 of 2)");
}

TEST(ScriptText, FaultsNameTheLineAndWhatIsWrong) {
  ScriptFolder dir;
  dir.Write("a.mvsi", "seed 1\ninclude b.mvsi\n");
  dir.Write("b.mvsi", "include a.mvsi\n");
  const std::string main = dir.Path("main.mvs");
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"seed 1\ninclude nowhere.mvsi\n", main + ":2: include: " + dir.Path("nowhere.mvsi") + " cannot be read"},
      {"include .\n", main + ":1: include: " + dir.Path(".") + " cannot be read"},
      {"include main.mvs\n", main + ":1: include cycle: main.mvs -> main.mvs"},
      {"include a.mvsi\n", dir.Path("b.mvsi") + ":1 (included from " + dir.Path("a.mvsi") + ":2, included from " + main +
                               ":1): include cycle: main.mvs -> a.mvsi -> b.mvsi -> a.mvsi"},
      {"include\n", main + ":1: include takes one file name"},
      {"include /etc/passwd\n", main + ":1: include takes a file name relative to this script"},
      {"repeat 0\nseed 1\nend\n", main + ":1: repeat takes a count from 1 to 1000, not 0"},
      {"repeat 1001\nseed 1\nend\n", main + ":1: repeat takes a count from 1 to 1000, not 1001"},
      {"repeat -2\nseed 1\nend\n", main + ":1: repeat takes a count from 1 to 1000, not -2"},
      {"repeat many\nend\n", main + ":1: repeat takes a count, not \"many\""},
      {"repeat\nend\n", main + ":1: repeat takes a count"},
      {"repeat 2\n  repeat 2\n  seed 1\nend\n", main + ":1: repeat without its end"},
      {"seed 1\nend\n", main + ":2: end without a repeat above it"},
      {"repeat 2\nseed 1\nend repeat\n", main + ":3: end takes nothing after it"},
      {"repeat 1000\nrepeat 1000\nseed 1\nend\nend\n", main + ":3 (repeat 1 of 1000, repeat 101 of 1000): the script grows past 100000 lines"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandError(c.text, main), c.error) << c.text;
}

TEST(ScriptText, TheRunnerPlaysIncludesAndRepeatsAndReportsTheWrittenLine) {
  ScriptFolder dir;
  dir.Write("prologue.mvsi", "file COUNT.TXT \"1\"\nexpect file COUNT.TXT \"2\"\n");
  morvask::testing::TestGame t;
  script::Runner runner(t.game(), t.ui());
  // Every pass runs: the second finds the file the first wrote, and says so.
  EXPECT_FALSE(runner.Run("repeat 2\n  expect missing MARK.TXT\n  file MARK.TXT \"1\"\nend\n", dir.Path("twice.mvs")));
  EXPECT_EQ(runner.Error().rfind(dir.Path("twice.mvs") + ":2 (repeat 2 of 2): expect missing MARK.TXT\n", 0), 0u)
      << runner.Error();
  EXPECT_FALSE(runner.Run("seed 1\ninclude prologue.mvsi\n", dir.Path("main.mvs")));
  EXPECT_EQ(runner.Error().rfind(dir.Path("prologue.mvsi") + ":2 (included from " + dir.Path("main.mvs") +
                                     ":2): expect file COUNT.TXT \"2\"\n",
                                 0),
            0u)
      << runner.Error();
  EXPECT_FALSE(runner.Run("include missing.mvsi\n", dir.Path("main.mvs")));
  EXPECT_EQ(runner.Error(), dir.Path("main.mvs") + ":1: include: " + dir.Path("missing.mvsi") + " cannot be read\n");
}
