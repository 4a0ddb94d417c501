#pragma once
// The checks that end a duel and the one protocol every end follows.
//
// A duel ends once: the first end reached sets DuelResult and DuelEnded at
// once and is announced at once; every later check says nothing and pays
// nothing until the next duel is set up. The duel window closes and the
// end-of-duel routine runs through the windowing layer's deferred call,
// after the outermost event handler has returned, never while duel routines
// are still on the stack.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

enum class DuelEnd {
  PlayerLost,          // the player's total at 0 or less, or the player's deck too small
  PlayerWon,           // the opponent's total at 0 or less, or the opponent's deck too small
  Draw,                // both totals at 0 or less and equal
  PlayerInstantWin,    // the five pieces in the player's hand
  OpponentInstantWin,  // the five pieces in the opponent's hand
  PlayerPieceSet,      // the five-piece set on the player's field
  OpponentPieceSet,    // the five-piece set on the opponent's field
  PlayerCountdown,     // the player's countdown ran out (its caller has announced it)
  OpponentCountdown,   // the opponent's countdown ran out (its caller has announced it)
};

// Ends the duel by that end's protocol; nothing when the duel has already ended.
void EndTheDuel(Game& g, DuelEnd end);

// Ends the duel when a side's total is 0 or less and no face-up effect-677
// card protects that side. Both sides unprotected at 0 or less: the lower
// total loses, equal totals draw. Both protected: the duel goes on.
void CheckDuelEnd(Game& g);
// The five pieces 7 to 11 in the side's hand.
void CheckInstantWin(Game& g, int16_t side);
// One face-up effect-327 card and the four effect-328 pieces on the side's field.
void CheckPieceWin(Game& g, int16_t side);

}  // namespace morvask::core
