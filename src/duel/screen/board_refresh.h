#pragma once
// The duel window's board painters.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Paints the board as it stands, and changes nothing of the duel: both
// monster rows (pictures and values), the magic/trap rows' pictures when
// magicTraps is 1 (any other value asks nothing), the life points, the hand
// text, the debug counts, the cemetery tops and the piles' tooltips. The
// monster rows are painted every time, so `monsters` (the settling callers'
// word for them) asks nothing more. A zone, panel or tooltip whose inputs read
// as when it was last painted is not written again (BattleForm::Shown). The
// rules settle the board before they paint it: duel/effects/board_settling.h.
void PaintBoard(Game& g, int monsters = 0, int magicTraps = 0);

// Both sides' life points into the duel window's panels, coloured by amount.
void ShowLifePoints(Game& g);
// The names of the player's hand cards, joined with ", ", into Text1.
void ShowHandText(Game& g);
// Captions and enabled state of "Play Card" and "Place Card" for the selected hand card.
void UpdatePlayButtons(Game& g);
// Clears the dialogue box and, in debug mode, lists the opponent's hand there.
void ShowDebugHandList(Game& g);

}  // namespace morvask::duel
