#pragma once
// The battle rules the rest of the duel asks: whether a side must still
// attack, whether a monster may attack, and setting a battle position.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// True while the side must still attack with its remaining monsters under
// the must-attack rule.
bool MustAttack(Game& g, int16_t side);
// Whether the monster in that slot may attack.
bool CanAttack(Game& g, int16_t side, int16_t slot);
// Writes the monster's position (0 attack, 1 defence); a true changed flag
// also marks its position change for the turn.
void SetBattlePosition(Game& g, int16_t side, int16_t slot, int16_t position, int16_t changed);

}  // namespace morvask::duel
