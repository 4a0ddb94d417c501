// The screen fixture's own checks.

#include <gtest/gtest-spi.h>

#include "duel/screen/screen_fixture.h"

namespace morvask::testing {
namespace {

class ScreenFixtureTest : public ScreenTest {
 public:
  const forms::BoxRecord& LastBoxOf() { return LastBox(); }
};

ScreenFixtureTest* current = nullptr;

// A test that looks for a box that never came fails there, rather than
// reading past the end of the transcript.
TEST_F(ScreenFixtureTest, LastBoxFailsTheTestWhenNoBoxCame) {
  current = this;
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(current->LastBoxOf().title, ""), "no message box came");
}

}  // namespace
}  // namespace morvask::testing
