#pragma once
// The hand, the deck and the cemetery of each side: taking entries out,
// closing the gaps, making room on top of the deck, turning the cemetery back
// into the deck, and shuffling.
//
// Every removal of one entry runs in this order: the entry is set to 0, the
// pile's compaction runs with the count still including it, then the count
// drops by one.

#include <cstdint>

// SendToCemetery, which the to-cemetery flag uses, lies with the drawing routines.
#include "core/drawing.h"

namespace morvask {
struct Game;
}

namespace morvask::core {

// The three piles of a side.
enum class Pile { Hand, Deck, Cemetery };
// How many cards the side's pile holds, within the pile's bounds (0 for a
// side that is neither), so loops over the entries never leave the pile.
int16_t PileCount(const Game& g, int16_t side, Pile pile);
// The card at that entry, 0 for an entry outside 1 to the pile's count.
int16_t PileCard(const Game& g, int16_t side, Pile pile, int16_t index);

// Closes every gap among hand entries 1 to the count.
void CompactHand(Game& g, int16_t side);
// One compaction pass over the deck (a single gap moves to the end).
void CompactDeck(Game& g, int16_t side);
void CompactCemetery(Game& g, int16_t side);

// Takes a hand entry out, first sending the card to the side's cemetery when
// toCemetery is -1. For the player the selection returns to the first card.
void RemoveFromHand(Game& g, int16_t side, int16_t index, int16_t toCemetery);
// Takes a hand entry out (nothing else).
void RemoveHandCard(Game& g, int16_t side, int16_t index);
// Closes the gaps of `emptied` hand entries the caller has set to 0 (at
// once, or with other steps in between on purpose) and lowers the count by
// as many.
void CloseHandGaps(Game& g, int16_t side, int16_t emptied);
// Sends a hand card to the side's cemetery and takes its entry out.
void DiscardFromHand(Game& g, int16_t side, int16_t index);
// The player's hand, where Play and Place act on the selected card.
// The player's hand card at a 1-based position; 0 outside the hand.
int16_t HandCardAt(const Game& g, int16_t index);
// The player's selected hand card (the one Play and Place act on).
int16_t SelectedHandCard(const Game& g);
// The hand position holding `card`: `preferred` when it still does, else
// the last position that does; 0 when the card is not in the hand. Effects
// that run in between may have moved the hand, and a card must never be
// taken out twice or from the wrong place.
int16_t FindHandEntry(const Game& g, int16_t card, int16_t preferred);
// Takes the hand entry holding `card` out of the player's hand (found as
// FindHandEntry does): entry zeroed, hand compacted, count lowered. The
// selection is left as it is. False when the card is not there.
bool TakeFromHand(Game& g, int16_t card, int16_t preferred);
// The player's selected hand card goes to the cemetery, its entry taken
// out; the selection goes back to the first card, which is shown. Nothing
// when the selection holds no card.
void DiscardSelectedHandCard(Game& g);


void RemoveFromDeck(Game& g, int16_t side, int16_t index, int16_t toCemetery);
void RemoveFromCemetery(Game& g, int16_t side, int16_t index);

// Opens an empty entry 1 on top of the deck for the caller to fill. A full
// deck has no room: nothing changes and the answer is false.
bool MakeRoomAtDeckTop(Game& g, int16_t side);
// A card onto the top or the bottom of the side's deck; a deck that already
// holds 40 cards sends it to the side's cemetery instead.
void PutCardOnDeckTop(Game& g, int16_t side, int16_t card);
void PutCardAtDeckBottom(Game& g, int16_t side, int16_t card);

// The cemetery, oldest card first, to the bottom of the deck while the deck
// holds fewer than 40 cards; then the deck is shuffled.
void ReturnCemeteryToDeck(Game& g, int16_t side);
// Reseeds the generator from the clock, then shuffles the deck of side 1, 2
// or both (3), the player's first; seven draws without replacement each.
void ShuffleDeck(Game& g, int16_t side);

}  // namespace morvask::core
