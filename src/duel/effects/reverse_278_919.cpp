// The reverse effects, codes 278 to 919, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const ReverseEffectRow> ReverseEffects278To919() { return {}; }

}  // namespace morvask::duel
