#pragma once
// What follows the end of a duel: points, records, the card the beaten
// character gives, the unlock events, the duelist level, and the way back
// to the area or the story.

#include <cstdint>
#include <string_view>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// After a duel that has ended: closes the duel window, hands out what the
// result earns, puts the area screen back in front with the character's
// closing words and sets DuelResult back to 0. A story duel goes back to the
// story window untouched.
void EndDuel(Game& g);

// Raises the duelist level as far as TotalDuelPoints allows, one level at a
// time, each with its "Level Up" message and point bonus.
void CheckLevelUp(Game& g);

// The TotalDuelPoints a duelist needs to leave a level (0 outside 1 to 9).
int32_t LevelThreshold(int16_t level);

// The hour of a time-of-day text ("9:05:00 AM" 9, "12:30:00 PM" 12).
int TimeTextHour(std::string_view time);

}  // namespace morvask::campaign
