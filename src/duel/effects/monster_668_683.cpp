// The monster effects, codes 668 to 683, of both sides.

#include "duel/effects/monster_effects.h"

namespace morvask::duel {

std::span<const MonsterEffectRow> MonsterEffects668To683() { return {}; }

}  // namespace morvask::duel
