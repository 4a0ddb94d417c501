#pragma once
// The runner's scripted player: its seeded dice, its answers to the modal
// windows a duel opens, and its actions through the duel window's controls.

#include <cstdint>
#include <random>
#include <string>

namespace morvask {
struct Game;
}
namespace morvask::forms {
class Form;
}

namespace morvask::sim {

// The scripted player's dice: its own generator, so its choices depend only
// on the duel's seed and never disturb the game's.
struct Dice {
  std::mt19937_64 rng;
  explicit Dice(uint64_t seed) : rng(seed * 0x9E3779B97F4A7C15ull + 0x5851F42D4C957F2Dull) {}
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
};

// Answers a modal window the way a person might, until it closes; a window
// that cannot be closed is hidden and named in `failure`.
void AnswerModal(Game& g, Dice& dice, forms::Form& f, std::string& failure);

// One seeded action of the player through the duel window's controls.
void PlayerAction(Game& g, Dice& dice, forms::Form& battle);

}  // namespace morvask::sim
