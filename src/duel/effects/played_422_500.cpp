// The player's played magic and trap effects, codes 422 to 500.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects422To500() { return {}; }

}  // namespace morvask::duel
