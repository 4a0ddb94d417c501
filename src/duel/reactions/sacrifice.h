#pragma once
// Taking a monster off the field without destroying it: as a sacrifice for
// a summon, as a cost, or sent to the cemetery by an effect.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The monster in that slot leaves for its owner's cemetery (tokens and
// monsters that leave the game go nowhere) and runs only its own
// sent-to-cemetery effect: no protections, no answer window, no
// on-destruction effects, no refresh. Reason 1 marks a sacrifice for a
// summon; callers pass 0, 2 or 3 for every other cause.
void SacrificeMonster(Game& g, int16_t side, int16_t slot, int16_t reason);

}  // namespace morvask::duel
