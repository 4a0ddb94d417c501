// The scenario language's whole-board check: what is listed must be there,
// every zone slot not listed must be empty, piles and life points are
// checked only when listed, and every difference is reported.
#include <gtest/gtest.h>

#include <string>

#include "script/runner.h"
#include "support/test_game.h"

using namespace morvask;

namespace {

// The set-up that runs ahead of each check, so the messages expected below depend on its values.
// The monster of side 2 is given no position or face and comes out in attack position, face up.
// Side 1 gets no life line and stays at 8000, while side 2 has 7000, so mixing up the sides would
// show.
const char* const kBoard =
    "card 900 Kind=1 Attack=1200 Defense=1000\n"
    "card 901 Kind=2 SubKind=5\n"
    "duel empty\n"
    "monster 1 2 900 defence down\n"
    "monster 2 5 900\n"
    "magic 1 1 901 AttachedTo=2\n"
    "field 901 2\n"
    "hand 1 900 901\n"
    "cemetery 2 900\n"
    "life 2 7000\n";

// Set-up and check run as one script in a new game, so no call sees another's board. An empty
// result means the whole script ran; a failure in the set-up lines would come back as an error
// too.
std::string RunCheck(const std::string& check) {
  morvask::testing::TestGame t;
  script::Runner runner(t.game(), t.ui());
  if (runner.Run(std::string(kBoard) + check)) return "";
  return runner.Error();
}

}  // namespace

// The first list spells out each detail and ends before "check life", which is a check of its own.
// "hand 2" with no cards asks for an empty hand, which is stricter than leaving the line out. The
// second list drops position, face, AttachedTo and the field card's owner: the face-down defence
// monster still matches a bare "monster 1 2 900", so a detail is compared only when it is written.
TEST(BoardCheck, PassesWhenTheListIsTheBoard) {
  EXPECT_EQ(RunCheck("check board\n"
                     "  monster 1 2 900 defence down Attack=1200\n"
                     "  # a comment and a blank line are passed over\n"
                     "\n"
                     "  monster 2 5 900 attack up\n"
                     "  magic 1 1 901 up AttachedTo=2\n"
                     "  field 901 2\n"
                     "  hand 1 900 901\n"
                     "  hand 2\n"
                     "  cemetery 2 900\n"
                     "  life 2 7000\n"
                     "check life 1 8000\n"),
            "");
  // Piles and life points not listed are not checked.
  EXPECT_EQ(RunCheck("check board\n  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n"), "");
}

TEST(BoardCheck, ReportsEveryDifference) {
  struct Case {
    const char* lines;
    const char* part;
  };
  // Each case departs in one point from the bare four-line list that passes in the test above, so
  // its message can come only from that point.
  const Case cases[] = {
      // A card in play that is not listed.
      {"  monster 1 2 900\n  magic 1 1 901\n  field 901\n", "side 2 monster slot 5 is 900, expected empty"},
      {"  monster 1 2 900\n  monster 2 5 900\n  field 901\n", "side 1 magic slot 1 is 901, expected empty"},
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n", "the field card is 901, expected empty"},
      // A listed card that is not there, or not as listed.
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n  monster 1 3 900\n",
       "side 1 monster slot 3 is empty, expected 900"},
      {"  monster 1 2 900 attack\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n",
       "side 1 monster slot 2 position is defence, expected attack"},
      {"  monster 1 2 900 up\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n",
       "side 1 monster slot 2 face is down, expected up"},
      {"  monster 1 2 900 Attack=900\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n",
       "side 1 monster slot 2 Attack is 1200, expected 900"},
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901 AttachedTo=1\n  field 901\n",
       "side 1 magic slot 1 AttachedTo is 2, expected 1"},
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n  field 901 1\n",
       "the field card's owner is 2, expected 1"},
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n  hand 1 900\n",
       "hand of side 1 is [900 901], expected [900]"},
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n  cemetery 2\n",
       "cemetery of side 2 is [900], expected []"},
      {"  monster 1 2 900\n  monster 2 5 900\n  magic 1 1 901\n  field 901\n  life 2 8000\n",
       "life points of side 2 is 7000, expected 8000"},
  };
  for (const Case& c : cases) {
    const std::string error = RunCheck(std::string("check board\n") + c.lines);
    // A substring search: the error may hold more text around the expected part.
    EXPECT_NE(error.find(c.part), std::string::npos) << c.lines << "\n" << error;
  }
  // All the differences at once.
  const std::string error = RunCheck("check board\n  life 1 1\n");
  // With no zone listed, the four cards in play must each be reported along with the wrong life
  // points, which proves that the check goes on after its first difference.
  for (const char* part : {"side 1 monster slot 2 is 900", "side 2 monster slot 5 is 900", "side 1 magic slot 1 is 901",
                           "the field card is 901", "life points of side 1 is 8000"})
    EXPECT_NE(error.find(part), std::string::npos) << part << "\n" << error;
}

TEST(BoardCheck, RefusesAnUnknownLine) {
  // The unlisted cards would fail this check anyway, so the test looks for the refusal's own
  // wording rather than for just some error.
  EXPECT_NE(RunCheck("check board\n  graveyard 1 900\n").find("check board lists"), std::string::npos);
}
