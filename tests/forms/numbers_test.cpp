#include <gtest/gtest.h>

#include "base/numbers.h"

using namespace morvask::base;

TEST(Numbers, RoundHalfEvenLikeTheOldIntegerConversion) {
  struct Case {
    double in;
    int64_t out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {627.5, 628},
               {626.5, 626}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {32767.5, 32768}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Numbers, FloorAndLeadingNumber) {
  EXPECT_EQ(Floor(2.9), 2);
  EXPECT_EQ(Floor(-2.1), -3);
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12abc", 12}, {"", 0}, {"abc", 0}, {"  42", 42}, {"-7", -7}, {"2.6", 2.6},
               {"3.5.1", 3.5}, {"+5x", 5}, {".5", 0.5}, {"-", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
  EXPECT_EQ(RoundHalfEven(LeadingNumber("2.6")), 3);
}

TEST(Numbers, SaturatingStores) {
  EXPECT_EQ(Saturate16(40000), 32767);
  EXPECT_EQ(Saturate16(-40000), -32768);
  EXPECT_EQ(Saturate16(-40000, -32000, 32767), -32000);
  EXPECT_EQ(Saturate16(123), 123);
  EXPECT_EQ(Saturate32(int64_t{1} << 40), INT32_MAX);
  EXPECT_EQ(StoredTruth(true), -1);
  EXPECT_EQ(StoredTruth(false), 0);
}
