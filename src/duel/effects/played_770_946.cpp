// The player's played magic and trap effects, codes 770 to 946.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects770To946() { return {}; }

}  // namespace morvask::duel
