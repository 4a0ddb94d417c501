#pragma once
// Whether a monster that lost a battle is destroyed.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// -1 when the monster in `slot` of `side` is destroyed by losing to the
// other side's monster in `otherSlot`, 0 when it survives. With otherSlot 0
// (a pure question, no opposing monster) nothing is changed; otherwise an
// attached monster card or union equipment card is destroyed in its place.
int16_t CheckBattleDestruction(Game& g, int16_t side, int16_t slot, int16_t otherSlot);

}  // namespace morvask::duel
