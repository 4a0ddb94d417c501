// The monster effects, codes 706 to 753, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects706To753() { return {}; }

}  // namespace morvask::duel
