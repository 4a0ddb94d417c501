#pragma once
// Browsing and searching the player's collection, shared by the deck editor
// and the sale window: the walk to the previous or next owned card, the card
// search by name, and the spare copies the sale window may sell.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::collection {

// From `from`, the previous (step -1) or next (step +1) card number whose
// OwnedCount is above 0, wrapping between 1 and 1434; from 0 the walk starts
// at 1434 going back and at 1 going forward. Each card number is tried once,
// `from` itself last; 0 when the collection holds no card.
int16_t StepOwnedCard(const Game& g, int16_t from, int step);

// The lowest card number owned, 0 for none.
int16_t LowestOwnedCard(const Game& g);

// The card search: asks for a name (offering `lastSearch`, which takes the
// answer) and moves `browsed` to the first owned card after it whose name
// holds the answer in any letter case, the browsed card itself tried last.
// Says "That card was not found in your collection." when none does.
// Returns whether `browsed` moved.
bool SearchOwnedCard(Game& g, int16_t& browsed, std::string& lastSearch);

// The copies of a card the sale window may sell, never below 0: those owned
// beyond what the saved decks use, and beyond what the deck editor's working
// deck holds while the editor is open, so that no deck ever holds more copies
// than the player owns.
int16_t SpareForSale(Game& g, int16_t card);

// After a copy of `card` was sold: the open deck editor's count of copies
// left to add follows the owned count down (it is never raised here).
void FollowSaleInDeckEditor(Game& g, int16_t card);

}  // namespace morvask::collection
