#pragma once
// The card table's rows as compiled data: for each fill procedure of the
// build, the list of field assignments of its cards in card order, generated
// at build time from the tables under data/cards.

#include <cstdint>
#include <string_view>

#include "cards/card_record.h"

namespace morvask::cards {

// The fields of a card record, in record order.
enum class CardField : uint8_t {
  Name,
  Kind,
  SubKind,
  MainType,
  SubType,
  Level,
  Attack,
  Defense,
  Password,
  EffectCode,
  EffectParam1,
  EffectParam2,
  EffectParam3,
  EffectParam4,
  EffectTextParam,
  FusionResult1,
  FusionResult2,
  FusionPartner1,
  FusionPartner2,
  AttackName,
  AbilityName,
  PictureFile,
  SmallPictureFile,
  SetNumber,
  Rarity,
  NameAlias,
  Origin,
  MaterialCount,
  Material1,
  Material2,
  Material3,
};

inline constexpr int CardFieldCount = 31;

// The field's name as the card tables write it ("Attack").
std::string_view CardFieldName(CardField field);

// One literal store of a card's data: a number, or a text for the text fields.
struct CardAssignment {
  int16_t card;
  CardField field;
  int16_t number;
  const char* text;
  uint32_t textLength;

  std::string_view Text() const { return {text, textLength}; }
};

// The cards first to last of one fill procedure. A card with no assignment is
// not yet authored and keeps its reset values.
struct CardDataBlock {
  int16_t first;
  int16_t last;
  const CardAssignment* assignments;
  uint32_t count;
};

// Stores one assignment into a record (a later store of a field wins).
void ApplyCardAssignment(CardRecord& record, const CardAssignment& assignment);

namespace data {
extern const CardDataBlock Cards0001To0199;
extern const CardDataBlock Cards0200To0400;
extern const CardDataBlock Cards0401To0500;
extern const CardDataBlock Cards0501To0600;
extern const CardDataBlock Cards0601To0700;
extern const CardDataBlock Cards0701To0800;
extern const CardDataBlock Cards0801To0900;
extern const CardDataBlock Cards0901To1000;
extern const CardDataBlock Cards1001To1100;
extern const CardDataBlock Cards1101To1200;
extern const CardDataBlock Cards1201To1300;
extern const CardDataBlock Cards1301To1400;
extern const CardDataBlock Cards1401To1434;
}  // namespace data

// Every block of the table in card order, for tools and the data checks.
inline const CardDataBlock* const AllCardDataBlocks[] = {
    &data::Cards0001To0199, &data::Cards0200To0400, &data::Cards0401To0500, &data::Cards0501To0600,
    &data::Cards0601To0700, &data::Cards0701To0800, &data::Cards0801To0900, &data::Cards0901To1000,
    &data::Cards1001To1100, &data::Cards1101To1200, &data::Cards1201To1300, &data::Cards1301To1400,
    &data::Cards1401To1434,
};

}  // namespace morvask::cards
