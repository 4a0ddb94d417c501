// The monster effects, codes 568 to 584, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects568To584() { return {}; }

}  // namespace morvask::duel
