#include "base/random.h"

#include <cmath>
#include <cstring>

namespace morvask::base {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  salt_ = seed;
  state_ = seed;
}

void Random::Randomize(double seconds_since_midnight) {
  uint64_t bits = 0;
  std::memcpy(&bits, &seconds_since_midnight, sizeof bits);
  // The salt keeps two generators seeded differently apart even when the
  // clock is fixed; the state keeps successive reseeds at one clock reading
  // from repeating the same numbers.
  uint64_t mix = bits ^ (salt_ * 0x9E3779B97F4A7C15ull) ^ state_;
  state_ = SplitMix(mix);
}

double Random::Rnd() {
  uint64_t v = SplitMix(state_);
  return static_cast<double>(v >> 11) * (1.0 / 9007199254740992.0);
}

int Random::RandomFrom1(int n) {
  if (n < 1) return 1;
  int r = static_cast<int>(std::floor(Rnd() * n)) + 1;
  return r > n ? n : r;
}

}  // namespace morvask::base
