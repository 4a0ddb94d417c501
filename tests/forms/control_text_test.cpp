// Setting a control's text from pieces: the numbers read as std::to_string
// writes them, and a text that reads so already is left as it is.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

using namespace morvask::forms;

namespace {

TEST(ControlText, NumberTextReadsAsToStringWritesIt) {
  for (long long value : {0LL, 7LL, -350LL, 8000LL, -32768LL, 32767LL, LLONG_MIN, LLONG_MAX})
    EXPECT_EQ(std::string_view(NumberText(value)), std::to_string(value));
}

TEST(ControlText, SetTextJoinsThePieces) {
  struct Case {
    const char* before;
    std::vector<std::string_view> pieces;
    const char* after;
  };
  const Case cases[] = {
      {"", {"A ", "1400"}, "A 1400"},
      {"A 1400", {"A ", "1900"}, "A 1900"},   // same length, another number
      {"B 1400", {"A ", "1400"}, "A 1400"},   // same length, another first piece
      {"A 14000", {"A ", "1400"}, "A 1400"},  // what it read begins with the new text
      {"A 140", {"A ", "1400"}, "A 1400"},    // the new text begins with what it read
      {"stale", {"", "Ash Hound", ""}, "Ash Hound"},
      {"stale", {}, ""},
  };
  for (const Case& c : cases) {
    std::string property = c.before;
    switch (c.pieces.size()) {
      case 0: SetText(property, {}); break;
      case 2: SetText(property, {c.pieces[0], c.pieces[1]}); break;
      default: SetText(property, {c.pieces[0], c.pieces[1], c.pieces[2]}); break;
    }
    EXPECT_EQ(property, c.after) << c.before;
  }
}

TEST(ControlText, ATextThatReadsSoAlreadyIsLeftAlone) {
  std::string property = "Cards In Your Deck: 33";
  const char* storage = property.data();
  SetText(property, {"Cards In Your Deck: ", NumberText(33)});
  EXPECT_EQ(property, "Cards In Your Deck: 33");
  EXPECT_EQ(property.data(), storage);
  SetText(property, {"Cards In Your Deck: ", NumberText(32)});
  EXPECT_EQ(property, "Cards In Your Deck: 32");
}

}  // namespace
