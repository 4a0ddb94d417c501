#pragma once
// The deck rules: the restricted-card list, the restricted check of a saved
// deck and the stricter Tamsa format of saved deck 1.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::collection {

// Checks saved deck `deck` (1 to 3) against the restricted list: shows a
// message for each card over its limit, sets Session.DeckIllegal (-1 when one
// was found, else 0) and may open the deck editor.
void CheckDeckLimits(Game& g, int16_t& deck);

// Judges saved deck 1 in the Tamsa format: -1 when it is legal, 0 otherwise,
// after a message for each rule it breaks.
int16_t CheckTamsaFormat(Game& g);

}  // namespace morvask::collection
