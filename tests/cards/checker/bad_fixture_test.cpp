// The checker catches each class of fault: a table built as the program
// builds it, with one fault seeded per case, is held against the same
// expectation files the real table passes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "cards/checker/card_checker.h"

namespace morvask::cards::checker {
namespace {

std::string Expectations(const std::string& name) {
  std::ifstream in(std::string(MORVASK_SOURCE_DIR) + "/tests/cards/checker/expect/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gathers the failures of four rule files into one list. Errors are tested here as well, because a
// rule that cannot be read adds no failure and would otherwise go unnoticed.
std::vector<Finding> Findings(const CardTable& table) {
  std::vector<Finding> all;
  for (const char* file : {"rows_0701_1434.txt", "whole_table.txt", "0701_0800.txt", "1401_1434.txt"}) {
    CheckResult r = CheckCardTable(table, Expectations(file), file);
    EXPECT_TRUE(r.errors.empty()) << file << ": " << (r.errors.empty() ? "" : r.errors.front());
    all.insert(all.end(), r.failures.begin(), r.failures.end());
  }
  return all;
}

// Both the card and the wording must be found in the same finding; a match on the card in one and
// the text in another does not count.
bool Names(const std::vector<Finding>& findings, int card, const std::string& part) {
  for (const Finding& f : findings)
    if (f.card == card && f.Text().find(part) != std::string::npos) return true;
  return false;
}

std::string All(const std::vector<Finding>& findings) {
  std::string s;
  for (const Finding& f : findings) s += f.Text() + "\n";
  return s;
}

TEST(CardCheckerFaults, EachSeededFaultIsNamedWithItsCard) {
  auto clean = std::make_unique<CardTable>();
  BuildCardLibrary(*clean);
  // The unchanged table must pass first, or a finding in a later case could not be put down to its
  // seeded fault.
  ASSERT_TRUE(Findings(*clean).empty()) << All(Findings(*clean));

  struct Case {
    const char* fault;
    std::function<void(CardTable&)> seed;
    int card;
    const char* says;
  };
  // The card given is the one the checker names, which need not be the one changed. Clearing the
  // first pair of 969 is reported on 968, whose pair still points there; the name copied from 1433
  // to 1434 is reported on 1433, the lowest card of the group.
  const Case cases[] = {
      {"a fusion pair stored on one partner only",
       [](CardTable& t) { t[969].FusionPartner1 = 0, t[969].FusionResult1 = 0; }, 968, "does not name this card"},
      {"a material count that disagrees with its materials", [](CardTable& t) { t[1423].MaterialCount = 3; }, 1423,
       "MaterialCount 3 with 2 materials"},
      {"a Rarity-0 card in a set", [](CardTable& t) { t[1420].SetNumber = 4; }, 1420, "SetNumber 4"},
      {"a duplicate name", [](CardTable& t) { t[1434].Name = t[1433].Name; }, 1433, "1433, 1434 share"},
      {"a card-number parameter naming a card of the wrong kind", [](CardTable& t) { t[748].EffectParam2 = 746; },
       748, "names card 746 with Kind 1"},
      {"a value outside its range", [](CardTable& t) { t[1401].Level = 13; }, 1401, "Level 13"},
      {"a picture name without its small picture", [](CardTable& t) { t[1415].SmallPictureFile.clear(); }, 1415,
       "SmallIsDerived 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh copy for each case keeps one seeded fault from showing up in the next.
    auto table = std::make_unique<CardTable>(*clean);
    c.seed(*table);
    std::vector<Finding> findings = Findings(*table);
    // Other findings may come along with the wanted one, since one fault can break several rules.
    EXPECT_TRUE(Names(findings, c.card, c.says)) << "findings:\n" << All(findings);
  }
}

TEST(CardCheckerFaults, CountsNameWhatWasFoundAndExpected) {
  auto table = std::make_unique<CardTable>();
  BuildCardLibrary(*table);
  (*table)[704].Kind = 2;  // one monster fewer in the block
  // With card 704 moved to Kind 2, 67 cards of Kind 1 are left against the 68 in the rule, which
  // gives exactly one failure for the whole count.
  CheckResult r = CheckCardTable(*table, "scope 701-800\ncount Kind=1 : 68\n", "fixture");
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_NE(r.failures[0].Text().find("rows 701-800: count Kind=1: 67 found"), std::string::npos) << r.failures[0].Text();
  EXPECT_NE(r.failures[0].Text().find("68 expected"), std::string::npos);
}

TEST(CardCheckerFaults, RulesWaitForCardsNotYetAuthored) {
  auto table = std::make_unique<CardTable>();
  BuildCardLibrary(*table);
  // Resetting a record empties its name, and an empty name is what marks a card as not yet
  // authored, hence the 700 expected below.
  for (int c = 1; c <= 700; ++c) ResetCardRecord((*table)[c]);
  CheckResult r = CheckCardTable(*table, Expectations("rows_0001_0700.txt"), "rows_0001_0700.txt");
  EXPECT_TRUE(r.failures.empty()) << r.failures.front().Text();
  // An empty failure list alone could also mean that nothing was looked at; the pending count
  // shows that rules were read and put off.
  EXPECT_GT(r.pending, 100);
  EXPECT_EQ(CardsNotYetAuthored(*table, 1, CardCount).size(), 700u);
  // Rules about rows 701 to 1434 alone still run and pass.
  CheckResult block = CheckCardTable(*table, Expectations("0801_0900.txt"), "0801_0900.txt");
  EXPECT_TRUE(block.failures.empty());
}

TEST(CardCheckerFaults, MalformedRulesAreReportedWithTheirLine) {
  CardTable table{};
  CheckResult r = CheckCardTable(table, "scope 1-10\ncount Colour=3 : 1\nrows Kind=1 5\n", "fixture");
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_NE(r.errors[0].find("fixture:2: unknown field 'Colour'"), std::string::npos) << r.errors[0];
  EXPECT_NE(r.errors[1].find("fixture:3"), std::string::npos) << r.errors[1];
}

}  // namespace
}  // namespace morvask::cards::checker
