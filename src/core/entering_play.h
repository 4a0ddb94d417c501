#pragma once
// How monsters enter the field, how a card is attached from the player's
// magic/trap zone, the choice of a summon position, and the paired special
// summons that follow the destruction of effect-865 and effect-866 monsters.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// The one way a monster enters a zone: the side's first free slot, the other
// side's reaction window, the slot filled from the card's record under the
// entry rules, the board redrawn, the summon triggers. Owner 1: the
// receiving side owns the card; any other value the other side; -1 in
// addition gives it back at the end of the turn. Keep 0 uses the side's
// normal summon. With no free slot the card goes to its owner's cemetery.
void PutMonsterIntoPlay(Game& g, int16_t side, int16_t card, int16_t position, int16_t faceDown, int16_t owner,
                        int16_t keep, int16_t summonKind);
// Puts the card face up into the player's first free magic/trap slot,
// attached as `attachedTo` says. False when it was refused (five cards in play).
bool PutMagicTrapIntoSlot(Game& g, int16_t side, int16_t card, int16_t attachedTo, int16_t owner);
// 0 attack, 1 defence: asked of the player, decided for the opponent.
int16_t ChooseSummonPosition(Game& g, int16_t side, int16_t card);
// Mode -1 offers the special summons of effect-864 cards that the counted
// pairs allow; any other mode counts the destroyed monster's effect code.
void SpecialSummonFromHandOrDeck(Game& g, int16_t side, int16_t effectCode, int16_t mode);

}  // namespace morvask::core
