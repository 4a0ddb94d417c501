#include "duel/effects/monster_effects.h"

#include "game/game.h"

namespace morvask::duel {

// No monster effect is carried out yet.
void ResolveMonsterEffect(Game& g, int16_t side, int16_t effectCode, int16_t first, int16_t second) {
  (void)g;
  (void)side;
  (void)effectCode;
  (void)first;
  (void)second;
}

// No reverse effect is carried out yet.
void ResolveReverseEffect(Game& g, int16_t side, int16_t cardOrSlot, int16_t effectCode, int16_t causingSlot,
                          int16_t flippedSlot) {
  (void)g;
  (void)side;
  (void)cardOrSlot;
  (void)effectCode;
  (void)causingSlot;
  (void)flippedSlot;
}

}  // namespace morvask::duel
