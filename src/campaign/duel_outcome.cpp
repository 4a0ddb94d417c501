#include "campaign/duel_outcome.h"

#include "forms/windows.h"
#include "game/game.h"

namespace morvask::campaign {

// The points, records, level and rewards come with the campaign; for now the
// duel window closes and the result is marked as handled.
void EndDuel(Game& g) {
  if (forms::Form* battle = g.windows.Find("BattleForm"); battle != nullptr && battle->loaded)
    forms::Unload(g, *battle);
  g.Duel.DuelResult = 0;
}

}  // namespace morvask::campaign
