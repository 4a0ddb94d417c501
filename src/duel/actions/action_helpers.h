#pragma once
// Small steps the player's duel actions share: reading the player's hand,
// taking a card out of it, looking at the own monster zone, and the
// "choose one" passes that walk candidates until the player accepts one.

#include <cstdint>
#include <functional>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The player's hand card at a 1-based position; 0 outside the hand.
int16_t HandCardAt(const Game& g, int16_t index);
// The player's selected hand card (the one Play and Place act on).
int16_t SelectedHandCard(const Game& g);
// The hand position holding `card`: `preferred` when it still does, else
// the last position that does; 0 when the card is not in the hand. Effects
// that run in between may have moved the hand, and a card must never be
// taken out twice or from the wrong place.
int16_t FindHandEntry(const Game& g, int16_t card, int16_t preferred);
// Takes the hand entry holding `card` out of the player's hand (found as
// FindHandEntry does): entry zeroed, hand compacted, count lowered. The
// selection is left as it is. False when the card is not there.
bool TakeFromHand(Game& g, int16_t card, int16_t preferred);

// Whether the player's monster zone has no free slot.
bool OwnMonsterZoneFull(Game& g);
// Whether one of the player's monsters has that card number (face-up only
// when `faceUpOnly`).
bool HasOwnMonster(Game& g, int16_t card, bool faceUpOnly);
// Whether a card with that number lies in the side's magic/trap zone,
// face-up or face-down.
bool HasMagicTrapCard(Game& g, int16_t side, int16_t card);

// Whether `text` occurs in `name`, letter case ignored.
bool ContainsText(const std::string& name, const std::string& text);
// The card's name from the card table.
const std::string& CardNameOf(const Game& g, int16_t card);

// Walks the player's monster slots 1 to 5 and asks about each candidate
// ("Confirmation", the monster shown) until one is accepted; the walk starts
// over after the last slot. Returns the accepted slot, 0 when no slot is a
// candidate at all (so the walk cannot go on for ever).
int16_t ChooseOwnMonster(Game& g, const std::function<bool(int16_t slot)>& candidate, const std::string& question);

}  // namespace morvask::duel
