#pragma once
// The rules' step after every change of duel state: the board is settled
// (every monster's values recomputed, the state checks run, the duel feats
// noticed) and then shown (duel/screen/board_refresh.h paints it).

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Settles the board and shows it. Recomputes both sides' levels, Sub-Types,
// attacks and defences; runs the state checks once per outermost settling
// (the removals they make settle the board again: the first such nested
// settling skips the checks and clears the guard, so a later one from the
// same run checks again); notices the duel feats; then paints the board,
// redrawing the pictures of the monster rows or the magic/trap rows too
// when monsters or magicTraps is 1.
void SettleBoard(Game& g, int monsters = 0, int magicTraps = 0);

}  // namespace morvask::duel
