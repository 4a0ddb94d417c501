// The monster effects, codes 240 to 404, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects240To404() { return {}; }

}  // namespace morvask::duel
