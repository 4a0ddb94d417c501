#pragma once
// The painters of the duel window's zones: pictures, tooltips and the
// attack/defence labels of both monster rows, and the pictures and tooltips of
// both magic/trap rows and the field card. What the player may see of the
// opponent's cards is decided here: a face-down card of the opponent shows
// only the card back and no tooltip, and a face-down defender "D ????". A slot
// whose card, face, position, values, counters, names and picture file read as
// when it was last painted is left as it is, with no text built for it.

#include "duel/screen/battle_form.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Both sides' monster slots 1 to 5 (YourMonPic, YourMonStatPanel, OppMonPic,
// OppMonStatPanel). Paints nothing once the duel has a result or while the
// duel window is not loaded.
void DrawMonsterZones(Game& g);
// Both sides' magic/trap slots 1 to 5 (YourMTPic, OppMTPic) and FieldCardPic.
void DrawMagicTrapZones(Game& g);
// The same on a board already taken (LoadedBoard), for a painter that paints
// more of it.
void DrawMonsterZones(Game& g, BattleForm::Board& board);
void DrawMagicTrapZones(Game& g, BattleForm::Board& board);

}  // namespace morvask::duel
