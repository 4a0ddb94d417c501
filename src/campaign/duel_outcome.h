#pragma once
// What follows the end of a duel: points, records, level, rewards, and the
// way back to the area or the story.

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// After a duel that has ended: closes the duel window, hands out what the
// result earns and sets DuelResult back to 0.
void EndDuel(Game& g);

}  // namespace morvask::campaign
