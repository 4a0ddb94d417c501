/*
 * Calls Randomize, then fills both next-duel decks from position 1 to DeckCapacity, changing card
 * after position 20; slot 0 is left alone.
 */
#include "campaign/default_decks.h"

#include "core/duel_state.h"
#include "game/game.h"

namespace morvask::campaign {

void InitDefaultDecks(Game& g) {
  g.Randomize();
  auto& player = g.Duel.NextDuelDeck[core::PlayerSide];
  auto& opponent = g.Duel.NextDuelDeck[core::OpponentSide];
  for (int position = 1; position <= core::DeckCapacity; ++position) {
    player[position] = position <= 20 ? 1414 : 860;
    opponent[position] = position <= 20 ? 860 : 7;
  }
}

}  // namespace morvask::campaign
