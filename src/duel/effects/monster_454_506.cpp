// The monster effects, codes 454 to 506, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects454To506() { return {}; }

}  // namespace morvask::duel
