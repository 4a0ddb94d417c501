#pragma once
// Putting a magic or trap card from the player's hand into one of the
// player's five magic/trap slots: placed (face-down as a set, or face-up as
// a lasting card), or played face-up attached to a monster. Neither routine
// opens a reaction window or runs the card's effect.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Places the hand card at `handIndex` into the first empty slot, face-down
// when `faceDown` is 1, face-up when 0. With five cards in play it refuses
// ("You already have five Magic/Traps in play.") and changes nothing. The
// caller resets the hand selection afterwards.
void PlaceMagicTrapCard(Game& g, int16_t& handIndex, int16_t& faceDown);
// Plays the hand card at `handIndex` face-up into the first empty slot,
// attached to `target` (an own monster slot 1 to 5, or the opponent's slot
// plus 6). The card leaves the hand only while PendingFromHand is 1.
// `choice` picks the one bonus an effect-148 card keeps. The waiting effect
// ends, except code 266, which goes on with the card in its new slot.
void PlayMagicCard(Game& g, int16_t& handIndex, int16_t& target, int16_t& choice);

// The monster type names the effect-117 walk of a placed card asks about
// (1 to 20); this walk spells type 2 "Magic-User".
const char* PlacedCardTypeName(int16_t type);

}  // namespace morvask::duel
