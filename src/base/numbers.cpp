/*
 * Turns floating-point and wide values into the integers the game stores, and typed text into
 * numbers. The double conversions round or floor first, then clamp before the cast, because
 * casting an out-of-range double is undefined. HalveToEven takes its tie rule from RoundHalfEven.
 */
#include "base/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace morvask::base {

int64_t RoundHalfEven(double value) {
  double r = std::nearbyint(value);  // default rounding mode is to nearest, ties to even
  if (std::fabs(r - value) == 0.5) {
    // Guard against a changed rounding mode: pick the even neighbour.
    double lower = std::floor(value);
    // For 2.5 the lower neighbour 2 is even and stays; for 3.5 it is 3, so the result is 4.
    r = (std::fmod(lower, 2.0) == 0.0) ? lower : lower + 1.0;
  }
  // The bound lies just under 2^63, so what passes both tests fits int64_t.
  if (r >= 9.2e18) return INT64_MAX;
  if (r <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(r);
}

int64_t Floor(double value) {
  double f = std::floor(value);
  if (f >= 9.2e18) return INT64_MAX;
  if (f <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(f);
}

// Only a sign, digits and one point reach strtod, so "1e5" gives 1 and "1.2.3" gives 1.2.
double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string digits;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
  bool seen_point = false;
  bool seen_digit = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      seen_digit = true;
    } else if (c == '.' && !seen_point) {
      digits += c;
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) return 0.0;
  return std::strtod(digits.c_str(), nullptr);
}

int16_t Saturate16(int64_t value, int16_t low, int16_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<int16_t>(value);
}

int32_t Saturate32(int64_t value) {
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(value);
}

int64_t HalveToEven(int64_t value) { return RoundHalfEven(static_cast<double>(value) / 2.0); }

}  // namespace morvask::base
