#pragma once
// Setting up a duel: copying the next-duel decks, resetting every duel value
// and pile, and the start sequence the duel window runs once per duel.

namespace morvask {
struct Game;
}

namespace morvask::core {

// Entries 1 to 40 of each side's next-duel deck into its duel deck.
void CopyDuelDecks(Game& g);
// Resets every duel value and pile, shuffles both decks, deals five cards to
// each side, empties the zones, begins the player's turn state and sets the
// life points to 8000. The values one duel used to leave to the next
// (NormalSummonDone, ActingSide, ForcedAttackPending, PendingEffect) are
// reset too.
void NewDuel(Game& g);
// What the closing of the duel window clears: both sides' hands,
// cemeteries and counts (the decks counted full), the skipped draws and
// battles, the revival queues and every timed record but the two
// countdowns, the field card, the placed marks and both sides' zones, the
// cemetery view and the waiting hand card.
void ClearClosedDuel(Game& g);
// The duel window's first activation for a duel: copies the decks, sets the
// duel up and begins the starting side's turn. Does nothing once the duel
// has started. A duel that ends during the set-up begins no turn. With the
// game's KeepPreparedBoard set, the board as it stands is kept instead of
// copying and dealing (once).
void RunDuelStart(Game& g);

}  // namespace morvask::core
