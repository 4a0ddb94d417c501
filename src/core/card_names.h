#pragma once
// The words for a card's kind, sub-kind, Main-Type and Sub-Type.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::core {

// Table 1 Main-Type, 2 Sub-Type: the word into ResultText, "<Unknown>" for
// a value the table lacks; another table leaves ResultText alone.
void LookUpAttributeOrTypeName(Game& g, int16_t table, int16_t value);
// The same words returned, with "<Unknown Main-Type>" / "<Unknown Sub-Type>"
// as fallbacks and "" for another table.
std::string AttributeOrTypeName(int16_t table, int16_t value);
// The kind line's word of a sub-kind; for sub-kind 0 the card's Kind chooses.
std::string CardKindName(const Game& g, int16_t card, int16_t subKind);
// The word of a sub-kind inside a card's rule text.
std::string CardKindText(int16_t subKind);
// "Monster", "Magic", "Trap".
std::string CardClassName(int16_t kind);

}  // namespace morvask::core
