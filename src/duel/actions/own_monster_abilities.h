#pragma once
// The activated abilities of the player's face-up monsters, used by clicking
// the monster in a main phase while nothing waits.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Offers the ability of the own monster in `slot` by its effect code: one
// question and the monster effect, or a waiting code armed for the next
// click, or an ability carried out here. A code without an ability does nothing.
void UseOwnMonsterAbility(Game& g, int16_t& slot);

}  // namespace morvask::duel
