#pragma once
// A left click on one of the opponent's monsters: it gives the player's
// declared attack its target, then completes the effect that waits for an
// opponent's monster. Also the steps the board clicks share: the waiting
// card's kind, spending it with or without the hand selection reset, and the
// targeted monster's own answer.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the opponent's monster zone `slot` (1 to 5, empty
// slots included): the duel window's ClickOpponentMonster.
void RunOpponentMonsterClick(Game& g, int16_t& slot);

// The card kind of the waiting card (0 when no card waits, as for a monster's ability).
int16_t WaitingCardKind(const Game& g);
// Spends the waiting card: from the hand to the player's cemetery, the
// selection kept at its place (resetSelection false) or set back to the
// first card; placed, taken out of play with its leave-play effects.
void SpendWaitingCardAs(Game& g, bool resetSelection);
// The targeted opponent's monster answers first: a face-down effect-514
// monster reveals itself and stops the effect, otherwise its own answer may
// cancel the targeting. True when the effect goes ahead.
bool TargetedMonsterGoesAhead(Game& g, int16_t slot);
// The discard dialog for each discard still due in EffectChoiceValue, while
// the player's hand holds a card.
void DiscardsDue(Game& g);

}  // namespace morvask::duel
