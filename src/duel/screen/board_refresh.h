#pragma once
// The board refresh and the duel window's painters.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The one call after every change of duel state: recomputes the monsters'
// values, redraws the rows asked for (1 = redraw; both flags are set back to
// 0), the life points and the hand text, runs the board's state checks and
// redraws the cemetery tops.
void RefreshField(Game& g, int16_t& redrawMonsters, int16_t& redrawMagicTraps);
// Convenience form for callers that pass constants.
void RefreshField(Game& g, int monsters = 0, int magicTraps = 0);

// Both sides' life points into the duel window's panels, coloured by amount.
void ShowLifePoints(Game& g);
// The names of the player's hand cards, joined with ", ", into Text1.
void ShowHandText(Game& g);
// Captions and enabled state of "Play Card" and "Place Card" for the selected hand card.
void UpdatePlayButtons(Game& g);
// Clears the dialogue box and, in debug mode, lists the opponent's hand there.
void ShowDebugHandList(Game& g);

}  // namespace morvask::duel
