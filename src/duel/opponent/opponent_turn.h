#pragma once
// The computer opponent's turn and the choices the duel core asks of it.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Plays the opponent's whole turn inside the click that handed it over,
// then hands the turn back to the player. Returns at once once the duel is over.
void OpponentTurn(Game& g);
// 0 disables "Play Card", "Place Card" and "Done"; 1 enables them; other values do nothing.
void EnableDuelButtons(Game& g, int16_t state);
// Puts the card face up into the opponent's first free magic/trap slot,
// attached to a monster (1 to 5 its own slot, 7 to 11 the player's slot
// target - 6), and turns that monster face up. False when the zone was full.
bool OpponentAttachCard(Game& g, int16_t card, int16_t target);
// True when the player has no monster, or one of the player's monsters is
// face-down or has an Attack not above the card's printed Attack.
bool CardBeatsPlayerMonster(Game& g, int16_t card);

}  // namespace morvask::duel
