#pragma once
// The password shop's hidden unlock codes, kept in one place. They are
// compared with the typed text exactly and are never shown or written to a
// log: the shop answers an accepted code with the same words as any other.

#include <cstdint>

namespace morvask::collection {

struct HiddenCode {
  const char* text;
  int16_t flag;      // the unlock flag the code sets
  bool debugOnly;    // accepted only while DebugMode is above 0
};

inline constexpr HiddenCode HiddenUnlockCodes[] = {
    {"QEL_W3R5", 3, false}, {"QEL_H8K2", 2, true}, {"QEL_T6M3", 4, true}, {"QEL_9JX4", 5, true},
    {"QEL_Z7C1", 6, true},  {"QEL_D4V8", 7, true}, {"QEL_S2F7", 8, true}, {"QEL_N5Y3", 9, true},
};

// Sets unlock flag 17, accepted only while flag 16 is set.
inline constexpr const char* Flag17Code = "61927305";

}  // namespace morvask::collection
