#pragma once
// What a left click on one of the player's own monsters does. In the main
// phases it completes the effect or selection that waits for an own monster,
// or, when nothing waits, uses the monster's own ability; in the battle phase
// it declares an attack with the monster (directly, or waiting for a click
// on an opponent's monster), or finishes the two waiting codes that belong
// there (81, and the sacrifice that lets a monster attack).

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the own monster in `slot` (1 to 5, occupied): the
// duel window's ClickOwnMonster. The window redraws the monster zone after it.
void RunOwnMonsterClick(Game& g, int16_t& slot);

// The main-phase completion of the waiting code on the clicked own monster,
// by the code's completion row; a code whose row finishes nothing on an own
// monster is "not yet implemented" and stays armed.
void CompleteOnOwnMonster(Game& g, int16_t& slot);

// The battle-phase part of the click: the first-turn rule, codes 81, 59,
// 120 and 708, and the attack declaration. False when the click ends there
// without the closing refresh (the completion of code 81).
bool OwnMonsterBattleClick(Game& g, int16_t& slot);

}  // namespace morvask::duel
