#pragma once
// The number rules the whole game relies on: the old toolkit's rounding,
// floor, the leading-number parse of typed text, and checked 16-bit stores.

#include <cstdint>
#include <string_view>

namespace morvask::base {

// Integer conversion of the old toolkit: round half to even
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int64_t RoundHalfEven(double value);
// Half of a value, rounded to the nearest whole number with an exact half
// going to the even neighbour (1 -> 0, 3 -> 2, 5 -> 2, -3 -> -2).
int64_t HalveToEven(int64_t value);

// Int(): the largest whole number not above the value.
int64_t Floor(double value);

// Reads the number at the start of a typed text the way the old toolkit's
// Val() does: leading blanks skipped, an optional sign, digits and one
// decimal point; anything after that is ignored ("12abc" -> 12, "" -> 0).
double LeadingNumber(std::string_view text);

// Stores a wide value into 16 bits, saturating at the limits given.
int16_t Saturate16(int64_t value, int16_t low = INT16_MIN, int16_t high = INT16_MAX);
int32_t Saturate32(int64_t value);

// True values stored in files and saved games are -1, false values 0.
inline int16_t StoredTruth(bool value) { return value ? -1 : 0; }

}  // namespace morvask::base
