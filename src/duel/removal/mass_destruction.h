#pragma once
// Destroying many cards at once: every monster of one or both sides, every
// magic/trap card of one or both sides, and the attacking side's monsters
// in attack position.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// targets: 0 both sides' monsters, 2 the opponent's, 3 the player's (an
// answering card may change it; the changed value is left in `targets`).
// Cards 39 and 40 may be answered by the threatened side's placed cards 140
// and 141 and leave their line in the dialogue box.
void DestroyAllMonsters(Game& g, int16_t& targets, int16_t card, int16_t playingSide);
// targets: 1 the player's cards, 2 the opponent's, 3 both (field card
// included by who played it). Card 177 may be answered by card 193.
void DestroyAllMagicTraps(Game& g, int16_t& targets, int16_t card, int16_t playingSide);
// Trap 39 destroys the side's monsters in attack position, trap 336 only
// the face-up ones. No message, no refresh.
void DestroyAllByTrap(Game& g, int16_t side, int16_t trapCode);

}  // namespace morvask::duel
