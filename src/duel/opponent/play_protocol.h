#pragma once
// The shape every card the opponent plays from its hand follows: the scan
// with the bound read once, the magic lock, the announcement, the card
// leaving the hand, the player's reaction window and the close. The play
// steps of the main phases build on these pieces.

#include <cstdint>
#include <functional>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Walks the opponent's hand from position 1 to the hand count read when the
// walk begins, calling `visit` with the position and the card found there
// (0 past the shrunken count). After a play the walk still moves on by one,
// so the card that slid into the played card's place waits for the next scan.
void ScanOpponentHand(Game& g, const std::function<void(int16_t index, int16_t card)>& visit);

// The magic lock: a face-up effect-162 card in either magic/trap zone, or a
// face-up effect-434 card anywhere on the field. Tested for every hand card.
bool OpponentMagicLocked(Game& g);

// The card shown, "Your opponent plays this card!" under the step's title, the viewer closed.
void AnnounceOpponentPlay(Game& g, int16_t card, const std::string& title);

// The played card leaves the hand for the opponent's cemetery. The entry is
// looked up again when the hand moved meanwhile; a card no longer in the
// hand has left already and is not sent a second time.
void PlayedCardToCemetery(Game& g, int16_t index, int16_t card);
// Takes the played card out of the hand without sending it anywhere; true
// when it was still there.
bool TakePlayedCardFromHand(Game& g, int16_t index, int16_t card);

// Writes the card face up into the opponent's first free magic/trap slot
// from its card record (owner 1, no turns in play); the slot used, 0 when
// the zone is full.
int16_t PlaceOpponentMagicTrap(Game& g, int16_t card);

// The close of a play: the debug hand list, then the board refresh asked for.
void CloseOpponentPlay(Game& g, int16_t redrawMonsters, int16_t redrawMagicTraps);

}  // namespace morvask::duel
