// The player's played magic and trap effects, codes 504 to 662.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects504To662() { return {}; }

}  // namespace morvask::duel
