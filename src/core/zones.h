#pragma once
// Emptying, searching and copying the monster and magic/trap zone slots, and
// filling a monster slot, a magic/trap slot or the field card from a card.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {
struct FieldCard;
struct MagicTrapSlot;
struct MonsterSlot;
}

namespace morvask::core {

// Side 1, 2 or 3 (both); slot 1 to 5, or 6 and above for all five.
void ClearMonsterSlot(Game& g, int16_t side, int16_t slot);
// Side 1, 2, 3 (both) or any other value for none; slot 1 to 5, 6 and above
// for all five; slot 7 also empties the field card (alone with side 0).
void ClearMagicTrapSlot(Game& g, int16_t side, int16_t slot);
void VacateMagicTrapSlot(Game& g, int16_t side, int16_t slot);
// Lowest empty slot 1 to 5; 0 when all five are occupied or the side is neither 1 nor 2.
int16_t FirstFreeMonsterSlot(Game& g, int16_t side);
int16_t FirstFreeMagicTrapSlot(Game& g, int16_t side);
// Copies a monster slot into the scratch record and back (every word but
// AttackedSlot, CannotAttack and PiercingMark); the sides may differ.
void SaveMonsterSlot(Game& g, int16_t side, int16_t slot);
void RestoreMonsterSlot(Game& g, int16_t side, int16_t slot);
// Writes the card and what its record gives a magic/trap slot (the effect
// code, its four parameters and the text parameter) into t; every other word
// of t is the caller's.
void FillMagicTrapFromCard(const Game& g, MagicTrapSlot& t, int16_t card);
// A monster slot takes its card's values: kind, level, types, effect code,
// parameters and text, base and current attack and defence, attack and
// ability names. The card number, owner, position and marks are the caller's.
void FillMonsterFromCard(const Game& g, MonsterSlot& m, int16_t card);
// Makes the card the field card of that owner (1 the player's, 0 the
// opponent's), with what its record gives the slot.
void FillFieldCardFromCard(const Game& g, FieldCard& f, int16_t card, int16_t owner);

}  // namespace morvask::core
