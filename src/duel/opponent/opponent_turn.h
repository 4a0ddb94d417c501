#pragma once
// The computer opponent's turn and the choices the duel core asks of it.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Plays the opponent's whole turn inside the click that handed it over:
// draw, standby, the main-phase passes, battle, second main phase and end
// phase, an additional turn when the field card gives one, then hands the
// turn to the player. Once the duel is over the turn stops at its next check
// and nothing is handed over.
void OpponentTurn(Game& g);
// 0 disables "Play Card", "Place Card" and "Done"; 1 enables them; other values do nothing.
void EnableDuelButtons(Game& g, int16_t state);
// Puts the card face up into the opponent's first free magic/trap slot,
// attached to a monster (1 to 5 its own slot, 7 to 11 the player's slot
// target - 6, 0 none), and turns that monster face up. False when the zone
// was full and nothing was placed.
bool OpponentAttachCard(Game& g, int16_t card, int16_t target);
// True when the player has no monster, or one of the player's monsters is
// face-down or has an Attack not above the card's printed Attack.
bool CardBeatsPlayerMonster(Game& g, int16_t card);
// The opponent discards `count` cards of its own choice, each announced; the
// count is 0 afterwards, also when the hand ran out first.
void ChooseDiscards(Game& g, int16_t& count);

}  // namespace morvask::duel
