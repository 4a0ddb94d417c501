// The slips a player reads in a card text: a bracket opened and never closed
// (or closed and never opened), two blanks inside a sentence, and a word
// written twice in a row. Every card's text is read as the card viewer shows
// it.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::TestGame;

// Every slip of one text, one line each.
std::vector<std::string> Slips(const std::string& text) {
  std::vector<std::string> slips;
  for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}, std::pair{'{', '}'}}) {
    int depth = 0;
    bool early = false;
    for (char c : text) {
      if (c == open) ++depth;
      if (c == close && --depth < 0) early = true;
    }
    if (depth != 0 || early) slips.push_back(std::string("unbalanced ") + open + close);
  }
  // Two blanks end a sentence (or a braced one); anywhere else they are a
  // piece joined badly.
  for (size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at + 1)) {
    const char before = at == 0 ? '.' : text[at - 1];
    if (std::string(".!?:)}\"").find(before) == std::string::npos)
      slips.push_back("two blanks after \"" + text.substr(at >= 20 ? at - 20 : 0, at >= 20 ? 20 : at) + "\"");
  }
  static const std::regex doubled(R"(\b([A-Za-z]+) \1\b)", std::regex::icase);
  for (std::sregex_iterator it(text.begin(), text.end(), doubled), end; it != end; ++it)
    slips.push_back("\"" + it->str() + "\"");
  return slips;
}

TEST(CardTextSlips, TheCheckFindsEachSlip) {
  EXPECT_EQ(Slips("If a [Inkwell Realm is destroyed, so is this card."), std::vector<std::string>{"unbalanced []"});
  EXPECT_EQ(Slips("Increase the  attack strength by 300."),
            std::vector<std::string>{"two blanks after \"Increase the\""});
  EXPECT_EQ(Slips("Destroy the the Monster."), std::vector<std::string>{"\"the the\""});
  EXPECT_TRUE(Slips("Draw 1 card.  (If you can't, [Bolt] is spent.)  {{{ Braced. }}}").empty());
}

TEST(CardTextSlips, NoCardTextHasOne) {
  TestGame t;
  BuildCardLibrary(t.game());
  std::string found;
  for (int16_t card = 1; card <= CardCount; ++card) {
    const std::string text = BuildEffectText(t.game(), card);
    for (const std::string& slip : Slips(text)) found += "card " + std::to_string(card) + ": " + slip + "\n";
  }
  EXPECT_TRUE(found.empty()) << found;
}

}  // namespace
}  // namespace morvask::cards
