#pragma once
// The cards a won area duel pays: a choice among five cards of the beaten
// character's deck, three random rare cards in the Side Battle, and the
// bonus packs of the milestone wins.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// The percentage chance that a reward card is rare: 15 below level 8, 50
// from level 8, 100 against character 25.
int RewardRareChance(const Game& g);

// Fills the reward window's five cards from the opponent's next-duel deck
// (five different cards, each rare by the chance) and shows the window.
void DrawRewardCards(Game& g);

// Gives three random rare cards, each with its own message.
void AwardRandomRares(Game& g);

// Fills PackCards with a bonus pack of kind 1 (set 10: one rare and four
// normal cards), 2 (set 8) or 3 (set 9), adds them to the collection and
// shows the pack viewer. Any other kind leaves the pack empty.
void GeneratePack(Game& g, int16_t kind);

}  // namespace morvask::campaign
