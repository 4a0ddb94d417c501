#pragma once
// Bringing a monster back from either cemetery (the revive magic card,
// effect 6), and looking through the own deck for a card of one kind.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Asks which cemetery to raise from and opens the cemetery dialog as a
// chooser; the revive card waits until FinishRevive spends it.
void StartRevive(Game& g);
// The chooser's choice: the monster at cemetery position `index` of `side`
// enters the player's zone (owned by the side whose cemetery it left), and
// the revive card is spent. `reserved` is not read.
void FinishRevive(Game& g, int16_t& side, int16_t& index, int16_t& reserved);
// The player takes one card of `kind` (1 monster, 2 magic, 3 trap) from the
// deck into the hand, then the deck is shuffled. `side` must be 1.
void SearchDeckToHand(Game& g, int16_t& side, int16_t& kind);

}  // namespace morvask::duel
