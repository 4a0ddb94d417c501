#pragma once
// A left click on one of the opponent's magic/trap cards: it only completes
// an effect that waits for such a card (destroying, revealing, returning or
// removing it), after the opponent's answer window.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The whole click on the opponent's magic/trap zone `slot` (1 to 5, empty
// slots included): the duel window's ClickOpponentMagicTrap.
void RunOpponentMagicTrapClick(Game& g, int16_t& slot);

// The second stages of these codes on the opponent's magic/trap card in
// `slot`; the codes' rows name them (pending_completion.h).

// 19: the card is revealed; a magic card (or a monster card) is destroyed.
void RevealAndRemoveMagicCard(Game& g, int16_t& slot);
// 20: a face-up trap is destroyed.
void DestroyFaceUpTrap(Game& g, int16_t& slot);
// 161: a set card is revealed and leaves the game, with every copy in the decks when it is of the kind chosen.
void RevealSetCardAndRemoveCopies(Game& g, int16_t& slot);
// 170: a magic card is destroyed and the waiting card stays on the field face-up.
void DestroyMagicKeepingCardFaceUp(Game& g, int16_t& slot);
// 325: the card returns to its owner's hand.
void ReturnOpponentMagicTrapToHand(Game& g, int16_t& slot);
// 368: the card is destroyed and the waiting card spent.
void DestroyMagicTrapSpendingCard(Game& g, int16_t& slot);
// 414, 415: a face-up (414) or set (415) card is destroyed.
void DestroyMagicTrapByFace(Game& g, int16_t& slot);
// 417, 507: the card is destroyed.
void DestroyMagicTrap(Game& g, int16_t& slot);
// 467: a face-up trap is destroyed.
void DestroyFaceUpTrapForUser(Game& g, int16_t& slot);
// 542: the card is destroyed and the placed card spent.
void DestroyMagicTrapSpendingSlotCard(Game& g, int16_t& slot);

}  // namespace morvask::duel
