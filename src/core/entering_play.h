#pragma once
// How monsters enter the field, how a card is attached from the player's
// magic/trap zone, the choice of a summon position, and the paired special
// summons that follow the destruction of effect-865 and effect-866 monsters.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// What the effect that puts a monster into play asks of its entry beyond
// the card's own record. The caller that carries the effect out says it;
// a plain entry takes none of it.
struct EntryContext {
  // A monster changing sides: it keeps the values, counters and marks of the
  // slot it left (saved with SaveMonsterSlot), when the saved slot holds it.
  bool changesControl = false;
  // The opponent's magic/trap slot (1 to 5) of the control card that follows
  // the monster to its new slot; 0 none.
  int16_t controlCardSlot = 0;
  // Where the slot the player's monster took is handed back (for the card
  // to be attached to it); on a negated entry also the slot it would have
  // taken, when `reportsNegatedSlot`.
  int16_t* takenSlot = nullptr;
  bool reportsNegatedSlot = false;
  // The player's magic/trap slot (1 to 5) whose card is attached to the
  // player's entered monster, turned face up first when `revealsAttachedCard`.
  int16_t attachedCardSlot = 0;
  bool revealsAttachedCard = false;
  // A copy entry: the slot takes the values of this card, and the copying
  // card's wait ends.
  int16_t copiedCard = 0;
  // Sets the entered monster's second parameter (its partner's slot).
  bool setsSecondParam = false;
  int16_t secondParam = 0;
  // The other side's monster slot (1 to 5) whose level, types and strength
  // the entered monster takes; 0 none.
  int16_t modelSlot = 0;
  // The entered monster takes the first parameter of the side's magic/trap
  // card in `attackBonusSlot` (1 to 5) on its base attack, and is not marked
  // as entered this turn.
  bool takesAttackBonus = false;
  int16_t attackBonusSlot = 0;
  bool cannotAttack = false;
  bool attackLocked = false;
  // A union monster leaving its host: it is marked for the turn.
  bool unionMark = false;
};

// The one way a monster enters a zone: the side's first free slot, the other
// side's reaction window, the slot filled from the card's record under the
// entry rules and `entry`, the board redrawn, the summon triggers. Owner 1:
// the receiving side owns the card; any other value the other side; -1 in
// addition gives it back at the end of the turn. Keep 0 uses the side's
// normal summon. With no free slot the card goes to its owner's cemetery.
void PutMonsterIntoPlay(Game& g, int16_t side, int16_t card, int16_t position, int16_t faceDown, int16_t owner,
                        int16_t keep, int16_t summonKind, const EntryContext& entry = {});
// Puts the card face up into the player's first free magic/trap slot,
// attached as `attachedTo` says; a union monster going onto its host is
// guarded for the turn (`unionGuard`). False when it was refused (five cards
// in play).
bool PutMagicTrapIntoSlot(Game& g, int16_t side, int16_t card, int16_t attachedTo, int16_t owner,
                          bool unionGuard = false);
// 0 attack, 1 defence: asked of the player, decided for the opponent.
int16_t ChooseSummonPosition(Game& g, int16_t side, int16_t card);
// Mode -1 offers the special summons of effect-864 cards that the counted
// pairs allow; any other mode counts the destroyed monster's effect code.
void SpecialSummonFromHandOrDeck(Game& g, int16_t side, int16_t effectCode, int16_t mode);

}  // namespace morvask::core
