#pragma once
// Playing a monster from the player's hand: the summon (Play) and the set
// (Place). The monster's own rule comes first; the ordinary path then
// counts the sacrifices and either puts the monster into play or arms the
// tribute selection that the following clicks on own monsters complete.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// `card` is the player's hand card at SelectedHandIndex; `setFlag` 0
// summons it in attack position, 1 sets it face-down in defence position.
void SummonMonster(Game& g, int16_t card, int16_t& setFlag);

// The number of sacrifices the ordinary path asks for a monster before the
// on-summon question and the cemetery rule: from its printed level after
// the level modifiers on the field and SummonLevelReduction, plus one for
// Main-Type 7.
int16_t BaseSacrificeCount(Game& g, int16_t card);

}  // namespace morvask::duel
