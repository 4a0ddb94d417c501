#pragma once
// Three small passes over the board run at fixed moments: the battle-phase
// attack modifiers, the magic counters placed on every magic activation,
// and the draws of the cards that answer a special summon from a cemetery.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Clears both battle modifiers of all ten monster slots, rebuilds the
// attack modifiers from the face-up monsters for the side in BattleSide,
// then refreshes the board without redrawing a row.
void ApplyBattleModifiers(Game& g);
// A magic counter on each face-up counter-collecting monster, up to its
// limit, when a magic card is activated (event kind 2).
void PlaceMagicCounters(Game& g, int16_t side, int16_t eventKind);
// The side's face-up effect-215 cards draw their cards after a monster was
// special-summoned from that side's cemetery; any other code does nothing.
void TriggerDrawCards(Game& g, int16_t side, int16_t effectCode);

}  // namespace morvask::duel
