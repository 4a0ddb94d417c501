// The build-time card generator: a malformed row stops the build with its
// file and line; a good row becomes C++ with its texts kept verbatim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GeneratorRun {
  int status;
  std::string errors;
  std::string output;
};

// Runs the real generator as a child process: the rows go into 0701_0800.cards in a directory of
// their own, the tool is told the range 701 to 800, and its output and error stream are read back
// before the directory is removed.
GeneratorRun Generate(const std::string& rows) {
  // The test run's seed and a hash of the rows together name the directory, so cases with
  // different rows do not share files.
  fs::path dir = fs::temp_directory_path() / ("cardgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "_" + std::to_string(std::hash<std::string>{}(rows)));
  fs::create_directories(dir);
  fs::path input = dir / "0701_0800.cards", output = dir / "out.cpp", errors = dir / "errors.txt";
  // This stream is a temporary that closes at the end of the statement, so the rows are on disk
  // before the command starts. Binary mode keeps a "\r\n" in the rows as it is.
  std::ofstream(input, std::ios::binary) << rows;
  fs::path tool = fs::path(MORVASK_PROGRAM_DIR).parent_path() / "host" / "cardgen";
  std::string command = "\"" + tool.string() + "\" 701 800 Cards0701To0800 \"" + output.string() + "\" \"" +
                        input.string() + "\" 2> \"" + errors.string() + "\"";
  GeneratorRun run{std::system(command.c_str()), "", ""};
  // If the generator wrote no output file, the stream does not open and output stays empty.
  std::ifstream e(errors), o(output);
  std::stringstream es, os;
  es << e.rdbuf();
  os << o.rdbuf();
  run.errors = es.str();
  run.output = os.str();
  fs::remove_all(dir);
  return run;
}

TEST(CardGenerator, MalformedRowsStopTheBuildWithFileAndLine) {
  struct Case {
    const char* rows;
    const char* message;
  };
  const Case cases[] = {
      {"701\tName=\"A\"\tColour=3\n", "0701_0800.cards:1: card 701: unknown field 'Colour'"},
      {"# note\n701\tName=\"A\"\tPassword=1234\n", "0701_0800.cards:2: card 701: Password needs a text in double quotes"},
      {"701\tName=\"A\"\tAttack=12x\n", "card 701: Attack needs a whole number, found '12x'"},
      {"701\tName=\"A\"\tAttack=40000\n", "Attack value 40000 does not fit a signed 16-bit number"},
      {"701\tName=\"A\"\tDefense=-32769\n", "does not fit a signed 16-bit number"},
      {"701\tName=\"A\"\n703\tName=\"B\"\n", "0701_0800.cards:2: card 703 is out of order: expected card 702"},
      {"702\tName=\"A\"\n", "card 702 is out of order: expected card 701"},
      {"701\tName=\"A\"\n701\tName=\"B\"\n", "card 701 is out of order: expected card 702"},
      {"801\tName=\"A\"\n", "card 801 is outside this file's range 701 to 800"},
      {"701\tKind=2\tName=\"A\"\n", "the first assignment must be Name, not Kind"},
      {"701\n", "card 701 has no assignments"},
      {"701\tName=\"A\"\tKind\n", "'Kind' is not of the form Field=value"},
      {"701\tName=\"A\"\t\tKind=2\n", "'' is not of the form Field=value"},
      {"701\tName=\"A \"B\"\n", "Name contains a double quote inside its text"},
      {"seven\tName=\"A\"\n", "the line does not begin with a card number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    GeneratorRun run = Generate(c.rows);
    EXPECT_NE(run.status, 0);
    // A message matches as a part of the error text, so a case may leave out the file and line
    // where they are not its point.
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  }
}

TEST(CardGenerator, GoodRowsKeepTheirTextsAndOrder) {
  GeneratorRun run = Generate(
      "# a comment\n\n701\tName=\" Hero \"\tAttack=-500\tRarity=2\tRarity=1\r\n702\tName=\"Back\\slash\"\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  // The length 6 counts the blanks on both sides of "Hero", which shows that the text is not
  // trimmed.
  EXPECT_NE(run.output.find("{701, CardField::Name, 0, \" Hero \", 6}"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("{701, CardField::Attack, -500, \"\", 0}"), std::string::npos);
  // Rarity is given twice on card 701, and both assignments must come out, 2 before 1.
  size_t first = run.output.find("CardField::Rarity, 2"), second = run.output.find("CardField::Rarity, 1");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(first, second);
  // The literal doubles the backslash, but the length counts the text itself: 4 + 1 + 5 = 10.
  EXPECT_NE(run.output.find("\"Back\\\\slash\", 10"), std::string::npos) << run.output;
  // Five assignments in all: four on card 701, with both Rarity values, and one on card 702.
  EXPECT_NE(run.output.find("Cards0701To0800{701, 800, kAssignments, 5}"), std::string::npos);
}

}  // namespace
