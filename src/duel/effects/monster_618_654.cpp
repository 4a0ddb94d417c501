// The monster effects, codes 618 to 654, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects618To654() { return {}; }

}  // namespace morvask::duel
