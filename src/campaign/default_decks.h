#pragma once
// The debug test duel's decks, started from the title screen in debug mode.

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// Fills both next-duel decks: the player's with twenty of card 1414 and
// twenty of card 860, the opponent's with twenty of card 860 and twenty of
// card 7.
void InitDefaultDecks(Game& g);

}  // namespace morvask::campaign
