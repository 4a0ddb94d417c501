// The reverse effects, codes 33 to 252, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const ReverseEffectRow> ReverseEffects33To252() { return {}; }

}  // namespace morvask::duel
