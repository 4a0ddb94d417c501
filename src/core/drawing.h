#pragma once
// Drawing, milling, adding to the hand and sending to the cemetery, with the
// rules that fire on those moves.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// Moves cards from the top of the side's deck to its hand; a deck holding
// fewer cards than are to be drawn loses the duel for that side.
void DrawCards(Game& g, int16_t side, int16_t count);
// Moves up to `count` cards from the top of the side's deck to its
// cemetery, each announced. An empty deck ends the milling quietly.
void MillDeck(Game& g, int16_t side, int16_t count);
// Appends the card to the side's hand (a 41st card goes to the side's
// cemetery instead), offers the special summon of an effect-873 card
// outside the draw phase, then tests the instant win.
void AddCardToHand(Game& g, int16_t side, int16_t card);
// Appends the card to the side's cemetery and redraws that cemetery's
// picture; while a face-up effect-179 card is on the field the player's
// cards are removed from the game instead, and an effect-171 card may be
// attached to an opposing monster. A 56th cemetery card is removed from the game.
void SendToCemetery(Game& g, int16_t side, int16_t card);
// Appends the card to the side's cemetery and nothing else (no picture, no
// rules); a 56th cemetery card is removed from the game.
void AppendToCemetery(Game& g, int16_t side, int16_t card);

}  // namespace morvask::core
