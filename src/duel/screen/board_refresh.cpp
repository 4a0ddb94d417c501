#include "duel/screen/board_refresh.h"

#include "game/game.h"

namespace morvask::duel {

// The duel window's painters come with the duel window; until then the
// refresh only resets its flags.
void RefreshField(Game& g, int16_t& redrawMonsters, int16_t& redrawMagicTraps) {
  (void)g;
  redrawMonsters = 0;
  redrawMagicTraps = 0;
}

void RefreshField(Game& g, int monsters, int magicTraps) {
  int16_t m = static_cast<int16_t>(monsters);
  int16_t t = static_cast<int16_t>(magicTraps);
  RefreshField(g, m, t);
}

void ShowLifePoints(Game& g) { (void)g; }
void ShowHandText(Game& g) { (void)g; }
void UpdatePlayButtons(Game& g) { (void)g; }
void ShowDebugHandList(Game& g) { (void)g; }

}  // namespace morvask::duel
