#pragma once
// Answers outside the general reaction window: a targeted monster (or a
// guardian beside it) cancelling the effect for it, a hand card that
// cancels a forced discard, and the set trap-monster cards offered when a
// battle phase is about to begin.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// True when the effect about to work on the monster in that slot is
// cancelled for it; the caller then leaves the monster alone.
bool TargetedMonsterResponse(Game& g, int16_t side, int16_t slot);
// True when the side threatened with a discard by that effect code threw
// away a hand card of effect 660 to cancel it (drawing cards for it).
bool HandCardNegation(Game& g, int16_t side, int16_t effectCode);
// The side's set trap cards that become monsters are offered (player) or
// used (opponent) while the side has room for a monster.
void OfferPhaseActivations(Game& g, int16_t side);

}  // namespace morvask::duel
