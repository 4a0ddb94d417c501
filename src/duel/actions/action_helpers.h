#pragma once
// Small steps the player's duel actions share: looking at the own monster
// zone and the magic/trap zones, and the "choose one" passes that walk
// candidates until the player accepts one. The hand and its selection are
// the core's (core/piles.h).

#include <cstdint>
#include <functional>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Whether the player's monster zone has no free slot.
bool OwnMonsterZoneFull(Game& g);
// Whether one of the player's monsters has that card number (face-up only
// when `faceUpOnly`).
bool HasOwnMonster(Game& g, int16_t card, bool faceUpOnly);
// Whether a card with that number lies in the side's magic/trap zone,
// face-up or face-down.
bool HasMagicTrapCard(Game& g, int16_t side, int16_t card);

// Walks the player's monster slots 1 to 5 and asks about each candidate
// ("Confirmation", the monster shown) until one is accepted; the walk starts
// over after the last slot. Returns the accepted slot, 0 when no slot is a
// candidate at all (so the walk cannot go on for ever).
int16_t ChooseOwnMonster(Game& g, const std::function<bool(int16_t slot)>& candidate, const std::string& question);

}  // namespace morvask::duel
