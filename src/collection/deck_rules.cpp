#include "collection/deck_rules.h"

#include "game/game.h"

namespace morvask::collection {

// Until the restricted list is read, every saved deck passes both checks.
void CheckDeckLimits(Game& g, int16_t& /*deck*/) { g.Session.DeckIllegal = 0; }

int16_t CheckTamsaFormat(Game& /*g*/) { return -1; }

}  // namespace morvask::collection
