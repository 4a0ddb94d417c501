#pragma once
// Trades with the character met: the first wanted card the player can
// spare is asked for, and one of the character's offered cards is offered
// for it at random.

#include <array>
#include <cstdint>

#include "cards/card_record.h"

namespace morvask {
struct Game;
}

namespace morvask::campaign {

using SpareCountTable = std::array<int16_t, cards::CardCount + 1>;

// The copies of each card that the saved decks do not use: every position
// of a saved deck uses one copy, across all saved decks, up to the number
// owned.
SpareCountTable SpareCounts(const Game& g);

// Looks for a spare wanted card from position `first` (a position below 1
// starts at 1) on: opens an offer on the area screen (DialogueState 2, the
// offered card in the viewer), or says the player has nothing wanted and the
// partner leaves (DialogueState 0).
void OfferTrade(Game& g, int16_t first);

// The area screen's answers to an open offer.
void AcceptTrade(Game& g);
void RefuseTrade(Game& g);

}  // namespace morvask::campaign
