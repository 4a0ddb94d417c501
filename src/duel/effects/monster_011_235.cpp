// The monster effects, codes 11 to 235, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects11To235() { return {}; }

}  // namespace morvask::duel
