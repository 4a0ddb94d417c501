// The player's played magic and trap effects, codes 684 to 741.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects684To741() { return {}; }

}  // namespace morvask::duel
