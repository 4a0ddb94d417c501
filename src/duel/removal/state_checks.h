#pragma once
// The board's state checks, run by every outermost board refresh: cards
// whose condition for staying in play no longer holds leave it.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Four passes over both fields: the player's equipment, the opponent's
// equipment, then each side's monsters and magic/trap cards with a
// condition. Every removal goes through RemoveMagicTrap and every
// destruction through DestroyMonster.
void CheckEquipmentConditions(Game& g);
// How many of the five different instant-win pieces (cards 7 to 11) lie in the side's cemetery.
int16_t CountZolmarPieces(Game& g, int16_t side);

}  // namespace morvask::duel
