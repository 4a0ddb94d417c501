// The monster effects, codes 507 to 559, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects507To559() { return {}; }

}  // namespace morvask::duel
