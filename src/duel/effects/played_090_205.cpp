// The player's played magic and trap effects, codes 90 to 205.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects90To205() { return {}; }

}  // namespace morvask::duel
