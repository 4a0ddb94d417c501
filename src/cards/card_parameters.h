#pragma once
// What each effect code reads in a card's four number parameters, and the
// values that make sense for it. The rules of a code use its parameters as
// one kind of number each: an amount of life points or strength, a count of
// cards, a level, a type number, a card number... A card row whose value
// falls outside its kind's bounds is a row no duel can use as written.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cards/card_record.h"

namespace morvask::cards {

enum class ParamMeaning : uint8_t {
  None,             // no rule reads it: it stays 0
  Unread,           // carried by the row, but read by no rule
  LifePoints,       // life points paid, gained, dealt or compared
  Strength,         // attack or defense strength added, taken or compared
  DrawCount,        // cards drawn
  HandSize,         // cards held in a hand
  DiscardCount,     // cards discarded from a hand
  MillCount,        // cards sent from the top of a deck
  ReturnCount,      // cards returned to a hand or a deck
  MonsterCount,     // monsters destroyed, sacrificed, summoned or counted on a field
  MagicTrapCount,   // magic and trap cards destroyed
  CemeteryCount,    // cards counted in, or removed from, a cemetery
  ZoneCount,        // monster zones a side may not use
  Sacrifices,       // the sacrifices one monster counts as
  AttacksPerPhase,  // attacks a monster may make in one Battle Phase
  Turns,            // turns an effect lasts or waits
  Counters,         // magic counters placed, held or removed
  DieFace,          // a face of a six-sided die
  DiceCount,        // dice rolled
  Level,            // a monster's level
  LevelSteps,       // levels taken off a monster
  MainType,         // a Main-Type number
  SubType,          // a Sub-Type number
  SubKind,          // a sub-kind number
  CardKindNumber,   // a card kind: 1 monster, 2 magic, 3 trap
  WhoseCards,       // whose cards a sweep takes: 0 both sides', 1 your own, 2 the opponent's
  Position,         // a battle position: 0 face-up attack, 1 face-down defense
  PiecePlace,       // a piece's place in the order of a five-piece set
  MonsterCard,      // the number of a monster card
  MagicCard,        // the number of a magic card
  TrapCard,         // the number of a trap card
  AnyCard,          // the number of a card of any kind
};

struct ParamRule {
  ParamMeaning meaning = ParamMeaning::None;
  int16_t most = 0;       // a top of the code's own instead of the meaning's; 0 keeps the meaning's
  bool mayBeZero = false; // the rule reads 0 as "none" or "either": the parameter may be left unset
  int8_t times = 0;       // an amount the rule multiplies: the multiplier's greatest value
  bool eachTurn = false;  // an amount the rule does again every turn while the card stays

  constexpr ParamRule() = default;
  constexpr ParamRule(ParamMeaning m) : meaning(m) {}  // not explicit: a row names the meaning alone
  constexpr ParamRule(ParamMeaning m, int16_t top) : meaning(m), most(top) {}
};

// The marks a row puts on a parameter's rule.
constexpr ParamRule MayBeZero(ParamRule r) {
  r.mayBeZero = true;
  return r;
}
constexpr ParamRule Times(ParamRule r, int8_t top) {
  r.times = top;
  return r;
}
constexpr ParamRule EachTurn(ParamRule r) {
  r.eachTurn = true;
  return r;
}

// The greatest values a multiplier takes: a die's face, a monster's level, the
// cards of a full hand, the monsters of a field and of both fields, and the
// cards a cemetery holds in a long duel, and the copies of one card a deck holds.
inline constexpr int8_t kDieTop = 6;
inline constexpr int8_t kLevelTop = 12;
inline constexpr int8_t kHandTop = 6;
inline constexpr int8_t kFieldTop = 5;
inline constexpr int8_t kBothFieldsTop = 10;
inline constexpr int8_t kCemeteryTop = 15;
inline constexpr int8_t kCopiesTop = 3;

// What one event of an amount of ours may do at its multiplier's greatest
// value, and what a repeating one may do each turn: no card ends a duel from
// 8000 Life Points alone, at once or within a few turns.
inline constexpr int16_t kOneEventLifePoints = 4000;
inline constexpr int16_t kOneEventStrength = 4000;
inline constexpr int16_t kEachTurnLifePoints = 1000;
inline constexpr int16_t kEachTurnStrength = 500;

// EffectParam1 to EffectParam4 of every card carrying the code.
struct CodeParameters {
  int16_t code;
  std::array<ParamRule, 4> params;
};

struct ParamBounds {
  int16_t least;
  int16_t most;
  int16_t smallest = 0;  // the least size of a value either side of 0 (amounts)
};

// The codes that read or carry parameters, one row per code in code order.
// A code without a row (0 among them) reads none.
std::span<const CodeParameters> ParametersOfCodes();
const CodeParameters* ParametersOfCode(int16_t code);

// The values a parameter of this rule may hold besides 0, which leaves it
// unset (and is a fault where the rule needs the parameter). Card numbers run
// over the whole table; their kind is checked apart.
ParamBounds BoundsOf(ParamRule rule);
const char* MeaningName(ParamMeaning meaning);

// Every parameter of the card that does not fit its code's rule, one line each:
// "card 120 EffectParam1 800: DrawCount, 1 to 3", "card 1153 EffectParam3 0:
// DiscardCount, needed", "card 364 EffectParam1 1000: Strength times 6, at
// most 4000 in one event".
std::vector<std::string> ParameterFaults(const CardTable& table, int16_t card);

}  // namespace morvask::cards
