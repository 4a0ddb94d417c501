#pragma once
// Destroying monsters and taking magic/trap and field cards out of play.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Takes the card in magic/trap slot 1 to 5 (or 7, the field card) out of
// play: its leave-play effect, then its owner's cemetery unless the effect
// sent it elsewhere, then the slot emptied and the row redrawn.
void RemoveMagicTrap(Game& g, int16_t side, int16_t slot);
// Destroys the monster in that slot: the protections, the other side's
// damage traps, the slot and its equipment cleared, the card to its owner's
// cemetery, the on-destruction effects, the board refreshed. byBattle is 1
// for the loser of a battle, 0 for a destruction by an effect.
void DestroyMonster(Game& g, int16_t side, int16_t slot, int16_t byBattle);

}  // namespace morvask::duel
