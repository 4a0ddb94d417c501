#pragma once
// The waiting attachment cards and union monsters completed by a click on
// one of the player's own monsters in a main phase.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Attaches the waiting card (or the union monster whose ability waits) to
// the own monster in `slot`, by the waiting code's test; false when the code
// is not an attachment.
bool AttachToOwnMonster(Game& g, int16_t& slot);

}  // namespace morvask::duel
