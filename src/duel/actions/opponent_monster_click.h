#pragma once
// A left click on one of the opponent's monsters: it gives the player's
// declared attack its target, then completes the effect that waits for an
// opponent's monster. Also the targeted monster's own answer and the
// discards an effect leaves due.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the opponent's monster zone `slot` (1 to 5, empty
// slots included): the duel window's ClickOpponentMonster.
void RunOpponentMonsterClick(Game& g, int16_t& slot);

// The targeted opponent's monster answers first: a face-down effect-514
// monster reveals itself and stops the effect, otherwise its own answer may
// cancel the targeting. True when the effect goes ahead.
bool TargetedMonsterGoesAhead(Game& g, int16_t slot);
// The discard dialog for each discard still due in EffectChoiceValue, while
// the player's hand holds a card.
void DiscardsDue(Game& g);

}  // namespace morvask::duel
