#include "duel/effects/played_effects.h"

#include "core/duel_access.h"
#include "game/game.h"

namespace morvask::duel {

// No played effect is carried out yet: the card and its code stay in place.
void PlayEffect(Game& g, int16_t side, int16_t card, int16_t handIndex, int16_t slot) {
  (void)side;
  (void)card;
  (void)handIndex;
  (void)slot;
  core::Say(g, "This effect has not yet been implemented.", "");
}

}  // namespace morvask::duel
