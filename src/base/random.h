#pragma once
// The game's one random generator: uniform numbers in [0, 1) like the old
// toolkit's Rnd, reseeded from the clock wherever the game says "Randomize".

#include <cstdint>

namespace morvask::base {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  // Reseeds from the clock's seconds since midnight (fractions included),
  // mixed with a fixed salt so tests that fix the clock get fixed results.
  void Randomize(double seconds_since_midnight);
  // A number in [0, 1).
  double Rnd();
  // Int(Rnd * n) + 1: a whole number from 1 to n (n >= 1).
  int RandomFrom1(int n);

  uint64_t State() const { return state_; }

 private:
  uint64_t state_ = 0;
  uint64_t salt_ = 0;
};

}  // namespace morvask::base
