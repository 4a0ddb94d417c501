#pragma once
// The waiting codes completed by a click on one of the opponent's monsters,
// after the click's own tests and the opponent's answer window.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Completes PendingEffect on the opponent's monster in `slot`; false when
// the code has no completion on an opponent's monster (it stays armed).
bool CompleteOnOpponentMonster(Game& g, int16_t& slot);

// The second step of code 288 (switching the attacks of a player's and an
// opponent's monster) remembers on which side its first click fell:
// EffectChoiceValue is this value after a first click on an own monster,
// and the other one after a first click on an opponent's monster.
inline constexpr int16_t SwitchFirstOnOwn = 1;
inline constexpr int16_t SwitchFirstOnOpponent = 2;

// Every copy of the card leaves both decks, each copy announced (the
// revealed deck-searching cards of codes 160 and 161).
void RemoveCopiesFromDecks(Game& g, int16_t card);

// Puts the waiting card into play attached to `target` (an own slot 1 to 5,
// or the opponent's slot plus 6): from the hand through the attachment play,
// placed by turning it face-up where it lies.
void FinishAttachment(Game& g, int16_t target);

}  // namespace morvask::duel
