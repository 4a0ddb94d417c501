#pragma once
// The waiting codes that use the clicked own monster as a price or a key:
// the selections (fusion, ritual, listed and tribute sacrifices, the
// sacrifice abilities) are handed on; the others destroy or sacrifice the
// monster to bring another from the hand, deck or cemetery, trade it to the
// opponent, shuffle it back into the deck, or make the player pay for it.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Completes the waiting code on the own monster in `slot` (a main phase,
// the monster allowed as a target). False when the code is not one of these.
bool CompleteSummonOnOwnMonster(Game& g, int16_t& slot);

}  // namespace morvask::duel
