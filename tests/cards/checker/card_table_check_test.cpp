// Holds the card table, as the program builds it, against the expectations
// under tests/cards/checker/expect. Set MORVASK_CARD_REPORT=1 to print every
// count found against the one expected (a guide while authoring rows).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "cards/checker/card_checker.h"

namespace morvask::cards::checker {
namespace {

// A file that cannot be opened sets neither good nor eof, so the test is marked failed here, yet
// the function still returns, with empty text. EXPECT is needed because ASSERT cannot be used in a
// function that returns a value.
std::string ReadExpectations(const std::string& name) {
  std::ifstream in(std::string(MORVASK_SOURCE_DIR) + "/tests/cards/checker/expect/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in.good() || in.eof()) << "cannot read " << name;
  return text.str();
}

// Built on the first call and then shared by the tests of the process, which is why it is handed
// out const: a change made by one test would show in the next.
const CardTable& BuiltTable() {
  static const std::unique_ptr<CardTable> table = [] {
    auto t = std::make_unique<CardTable>();
    BuildCardLibrary(*t);
    return t;
  }();
  return *table;
}

void RunExpectations(const std::vector<std::string>& files) {
  // Only the presence of the variable counts, so setting it to 0 turns the report on too.
  const bool report = std::getenv("MORVASK_CARD_REPORT") != nullptr;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    CheckResult result = CheckCardTable(BuiltTable(), ReadExpectations(file), file);
    for (const std::string& e : result.errors) ADD_FAILURE() << "malformed rule: " << e;
    size_t shown = 0;
    // Caps the output: with 163 findings, 150 are printed in full and one last failure says "13
    // more findings".
    for (const Finding& f : result.failures)
      if (++shown <= 150) ADD_FAILURE() << f.Text();
    if (result.failures.size() > 150) ADD_FAILURE() << result.failures.size() - 150 << " more findings";
    if (report) {
      for (const ReportLine& line : result.report) {
        const char* state = line.state == ReportLine::Ok ? "ok     " : line.state == ReportLine::Failed ? "FAILED " : "waiting";
        std::cout << state << " " << line.rule << ": found " << line.found;
        if (!line.expected.empty()) std::cout << ", expected " << line.expected;
        std::cout << "\n";
      }
    }
    // Waiting rules are printed but do not fail the test.
    if (result.pending > 0) std::cout << file << ": " << result.pending << " rules wait for cards not yet authored\n";
  }
}

TEST(CardTableCheck, Rows701To1434) {
  RunExpectations({"0701_0800.txt", "0801_0900.txt", "0901_1000.txt", "1001_1100.txt", "1101_1200.txt", "1201_1300.txt",
                   "1301_1400.txt", "1401_1434.txt", "rows_0701_1434.txt"});
}

TEST(CardTableCheck, Rows1To700) { RunExpectations({"rows_0001_0700.txt"}); }

TEST(CardTableCheck, WholeTable) { RunExpectations({"whole_table.txt"}); }

// Gaps are reported for the whole table, but only a gap from card 701 on fails; cards 1 to 700 may
// still be empty.
TEST(CardTableCheck, NotYetAuthoredCardsAreListed) {
  std::vector<int> missing = CardsNotYetAuthored(BuiltTable(), 1, CardCount);
  if (!missing.empty()) std::cout << missing.size() << " cards not yet authored, the first " << missing.front() << "\n";
  EXPECT_TRUE(CardsNotYetAuthored(BuiltTable(), 701, CardCount).empty());
}

}  // namespace
}  // namespace morvask::cards::checker
