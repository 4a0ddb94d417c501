#pragma once
// Whether a value (an effect code, a card number, a kind) is one of a short
// list the rules name.

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace morvask::core {

inline bool OneOf(int16_t value, std::initializer_list<int16_t> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace morvask::core
