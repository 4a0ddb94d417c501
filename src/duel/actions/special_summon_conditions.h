#pragma once
// The summoning rules of particular monsters, looked at before the ordinary
// summon: a rule may forbid the summon, add a condition to it, special
// summon the monster at once (after a question or a cost), or arm a
// selection that later clicks or the cemetery chooser complete.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Applies the rule of the monster's effect code. True when the rule
// finished the action (a refusal, a special summon, a selection armed);
// false when the ordinary summon or set goes on.
bool ApplySpecialSummonRule(Game& g, int16_t card, int16_t setFlag);

}  // namespace morvask::duel
