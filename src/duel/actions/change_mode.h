#pragma once
// The "Change Mode" entry of the player's monster menu: a monster turns from
// attack to defence, from face-up defence to attack, or is flipped face-up
// into attack position (a flip summon), once a turn in a main phase.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Changes the mode of the player's monster in `slot` (the menu's DisplaySlot).
void ChangeMonsterMode(Game& g, int16_t& slot);

}  // namespace morvask::duel
