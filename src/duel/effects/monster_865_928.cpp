// The monster effects, codes 865 to 928, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects865To928() { return {}; }

}  // namespace morvask::duel
