#pragma once
// The rules of a pick in the three pile pickers: the deck picker (the
// player's deck), the discard window (the player's hand) and the
// opponent's-hand dialog. The windows only browse their pile and report the
// entry shown when the player chooses, gives up or opens them; what the
// waiting code takes from the pile, what its choice then does and what
// happens when nothing may be taken is the code's `PilePick`, named by the
// code's completion row (pending_completion.h) beside its first stage.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The pile a picker shows.
enum class PickedPile {
  Deck,          // the player's deck, in the deck picker
  Hand,          // the player's hand, in the discard window
  OpponentHand,  // the opponent's hand, in the opponent's-hand dialog
};

// How one waiting code takes a card from a pile picker.
struct PilePick {
  PickedPile pile = PickedPile::Deck;
  // Whether the card (never 0) may be taken; nullptr: any card.
  bool (*takes)(const Game& g, int16_t card) = nullptr;
  // The finish on the chosen entry and its card, once the test passed.
  // nullptr in the discard window: the card is discarded, as for any
  // discard.
  void (*finish)(Game& g, int16_t index, int16_t card) = nullptr;
  // The box a card the test refuses gets in the deck picker, which then
  // stays open; nullptr: the picker closes and the code stays armed.
  const char* refusal = nullptr;
  // A choice on an empty pile ends the effect at once (the picker closes and
  // the wait ends); otherwise the finish runs with card 0.
  bool endsWhenEmpty = false;
};

// Whether the picker of `pile` would take its entry `index` for the waiting
// code. A deck picker whose code has no pick takes any entry (its Choose
// just closes); the discard window then takes any card.
bool PilePickTakes(const Game& g, PickedPile pile, int16_t index);
// Whether the pile holds a card the picker would take now.
bool PileHoldsPickableCard(const Game& g, PickedPile pile);

// When the pile holds no card the waiting pick may take, says so, ends the
// choice without effect and closes the picker; returns whether it did. The
// deck picker ends the waiting code; the discard window ends the discards
// still owed. The opponent's-hand dialog always opens.
bool EndPilePickWithoutLegalCard(Game& g, PickedPile pile);

// The picker's Choose on its entry `index`: the waiting code's finish, its
// refusal, or the pile's own way for a code without a pick (the deck picker
// closes, the discard window discards the card).
void ChoosePileEntry(Game& g, PickedPile pile, int16_t index);

// The picker's way out without a choice: the deck picker's Close ends the
// waiting code, the discard window's Done ends the discards still owed.
void GiveUpPilePick(Game& g, PickedPile pile);

// The deck picker's Choose on the entry it shows.
void FinishDeckPick(Game& g);

// Closes the picker of `pile` when it is open.
void ClosePilePicker(Game& g, PickedPile pile);

}  // namespace morvask::duel
