/*
 * Turns the numbers in card records into words through fixed tables and switches. Main-Type and
 * Sub-Type share TableWord, whose null for an unlisted value lets each public function choose its
 * own fallback text. CardKindName settles the sub-kinds it words differently and passes the rest
 * to CardKindText.
 */
#include "core/card_names.h"

#include "core/duel_access.h"

namespace morvask::core {

namespace {

// Values count from 1 and the array from 0, so 1 reads words[0], "Earth"; 0 and 8 give null.
const char* MainTypeWord(int16_t value) {
  static const char* const words[] = {"Earth", "Water", "Fire", "Air", "Light", "Dark", "God"};
  return value >= 1 && value <= 7 ? words[value - 1] : nullptr;
}

const char* SubTypeWord(int16_t value) {
  static const char* const words[] = {"Dragon", "Magic User", "Undead",     "Warrior", "Animal Warrior",
                                      "Animal", "Bird",       "Demon",      "Angel",   "Insect",
                                      "Dinosaur", "Reptile",  "Fish",       "Sea Dragon", "Machine",
                                      "Electric", "Water",    "Fire",       "Rock",    "Plant"};
  return value >= 1 && value <= 20 ? words[value - 1] : nullptr;
}

// Any table but 1 is read as Sub-Type, so both callers turn away tables other than 1 and 2 first.
const char* TableWord(int16_t table, int16_t value) {
  return table == 1 ? MainTypeWord(value) : SubTypeWord(value);
}

}  // namespace

void LookUpAttributeOrTypeName(Game& g, int16_t table, int16_t value) {
  if (table != 1 && table != 2) return;
  const char* word = TableWord(table, value);
  g.ResultText = word != nullptr ? word : "<Unknown>";
}

std::string AttributeOrTypeName(int16_t table, int16_t value) {
  if (table != 1 && table != 2) return "";
  const char* word = TableWord(table, value);
  if (word != nullptr) return word;
  return table == 1 ? "<Unknown Main-Type>" : "<Unknown Sub-Type>";
}

// Sub-kind 0 says nothing about the class, hence the look at the card's Kind. Sub-kinds 10 to 12
// have other words here than in CardKindText: 10 is "Ritual/Effect Monster" here and "Effect and
// Ritual Monster" there.
std::string CardKindName(const Game& g, int16_t card, int16_t subKind) {
  switch (subKind) {
    case 0:
      switch (CardOf(g, card).Kind) {
        case 1: return "Normal Monster";
        case 2: return "Normal Magic";
        case 3: return "Normal Trap";
        default: return "";
      }
    case 10: return "Ritual/Effect Monster";
    case 11: return "Field Magic";
    case 12: return "Fusion/Effect Monster";
    case 13: return "Counter Trap";
    default: return CardKindText(subKind);
  }
}

// Sub-kinds 0 and 13 have no word here and give an empty string.
std::string CardKindText(int16_t subKind) {
  switch (subKind) {
    case 1: return "Effect Monster";
    case 2: return "Fusion Monster";
    case 3: return "Ritual Monster";
    case 4: return "Instant Magic";
    case 5: return "Equipment Magic";
    case 6: return "Permanent Magic";
    case 7: return "Ritual Magic";
    case 8: return "Permanent Trap";
    case 9: return "Equipment Trap";
    case 10: return "Effect and Ritual Monster";
    case 11: return "Field Card";
    case 12: return "Effect and Fusion Monster";
    default: return "";
  }
}

std::string CardClassName(int16_t kind) {
  switch (kind) {
    case 1: return "Monster";
    case 2: return "Magic";
    case 3: return "Trap";
    default: return "";
  }
}

}  // namespace morvask::core
