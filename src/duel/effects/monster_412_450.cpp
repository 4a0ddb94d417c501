// The monster effects, codes 412 to 450, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects412To450() { return {}; }

}  // namespace morvask::duel
