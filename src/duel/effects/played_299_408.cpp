// The player's played magic and trap effects, codes 299 to 408, and 606.

#include "duel/effects/played_effects.h"

namespace morvask::duel {

std::span<const PlayedEffectRow> PlayedEffects299To408() { return {}; }

}  // namespace morvask::duel
