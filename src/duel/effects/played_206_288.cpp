// The player's played magic and trap effects, codes 206 to 288.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects206To288() { return {}; }

}  // namespace morvask::duel
