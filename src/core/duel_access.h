#pragma once
// Small helpers the duel's routines share: the card record of a card number,
// the zone slots of a side, whether the duel is over, the duel window's
// controls by name, and the message boxes.

#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "core/duel_state.h"
#include "forms/control.h"
#include "game/game.h"

namespace morvask::core {

// The card record of a card number; record 0 (no card) for a number outside the table.
// Inline: the rules read cards and slots in every loop.
inline const cards::CardRecord& CardOf(const Game& g, int card) {
  if (card < 0 || card > cards::CardCount) return g.CardLibrary[0];
  return g.CardLibrary[static_cast<size_t>(card)];
}

// The name of a card from the card table ("" for no card).
inline const std::string& CardName(const Game& g, int card) { return CardOf(g, card).Name; }

// Whether a card number names a monster card (0 and numbers outside the
// table name none).
inline bool IsMonsterCard(const Game& g, int card) { return card > 0 && CardOf(g, card).Kind == cards::KindMonster; }

// A zone slot of a side; a side or slot outside the arrays throws
// std::out_of_range.
inline MonsterSlot& Mon(Game& g, int side, int slot) {
  return g.Duel.MonsterSlots.at(static_cast<size_t>(side)).at(static_cast<size_t>(slot));
}
inline MagicTrapSlot& MagicTrap(Game& g, int side, int slot) {
  return g.Duel.MagicTrapSlots.at(static_cast<size_t>(side)).at(static_cast<size_t>(slot));
}

// True from the duel's first end until the next duel is set up, also after
// the end-of-duel routine has set DuelResult back to 0. Every step of either
// turn tests it and stops.
inline bool DuelOver(const Game& g) { return g.Duel.DuelResult != 0 || g.Duel.DuelEnded; }

// An OK box; an empty title shows the program's title.
void Say(Game& g, const std::string& text, const std::string& title);
// A Yes/No question; true on Yes.
bool AskYesNo(Game& g, const std::string& text, const std::string& title, bool defaultNo = false);

// A numeric value as the boxes write it: plain decimal, "-" when negative.
std::string Num(int64_t value);

// Stores a wide result into 16 bits within the limits of the type.
int16_t StoreClamped(int64_t value);
// Half of a value rounded to the nearest whole number, a half going to the
// even neighbour (1 -> 0, 3 -> 2, 7999 -> 4000, 627.5 -> 628), within 16 bits.
inline int16_t HalfToEven(int64_t value) { return StoreClamped(base::HalveToEven(value)); }

}  // namespace morvask::core
