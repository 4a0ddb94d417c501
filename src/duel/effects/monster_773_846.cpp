// The monster effects, codes 773 to 846, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects773To846() { return {}; }

}  // namespace morvask::duel
