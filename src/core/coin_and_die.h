#pragma once
// The coin tosses and die rolls of card effects, with their re-toss
// (effect 437) and re-roll (effect 614) offers.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// 1 heads, 0 tails (the last toss), for side 1 or 2.
int16_t CoinToss(Game& g, int16_t side);
// 1 to faces (the last roll), for side 1 or 2.
int16_t RollDie(Game& g, int16_t side, int16_t faces);

}  // namespace morvask::core
