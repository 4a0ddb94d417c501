#pragma once
// Inside the card text builder: the templates of the effect codes, and how a
// template is filled in.
//
// A template is its text with the values it inserts written in braces:
//   {P1:count}..{P4:count}  the card's EffectParam1 to EffectParam4 as decimal
//               numbers; after the colon, what the text prints the number as:
//               count (of cards, monsters, turns, counters...), lp (Life
//               Points), str (attack or defense strength), level, die (a face)
//   {T} {t}     its EffectTextParam as stored, or with the blanks around it removed
//   {CRLF}      a line break
//   {R1}        half of EffectParam1 (Life Points), a whole number or one ending in ".5"
//   {N1}..{N4}  the Name of the card whose number the parameter holds
//   {No}        the card's own Name;  {Card39}  the Name of card 39
//   {S1} {M1}   the Sub-Type or Main-Type name of the parameter's number
//               ("<Unknown Sub-Type>", "<Unknown Main-Type>" outside the lists)
//   {s1} {m1}   the same names in their short form ("<Unknown>" outside)
//   {K1} {k1}   the sub-kind words or the kind word of the parameter's number
//   {3.S} {3.s} {3.M} {3.m} {3.L} {3.A} {3.D} {3.#S} {3.#M}
//               the Sub-Type and Main-Type names (long, short), Level,
//               Attack, Defense and the bare type numbers of the card that
//               parameter 3 names; "o" instead of the digit is the card itself
// Any other brace is part of the text ("{{{ " opens several texts).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvask {
struct Game;
}

namespace morvask::cards {

struct CardRecord;

struct EffectTextTemplate {
  int16_t code;
  const char* text;
};

// The plain templates, one row per code in code order.
std::span<const EffectTextTemplate> TemplatesOfCodes1To461();
std::span<const EffectTextTemplate> TemplatesOfCodes462To947();

// What a placeholder prints a parameter as. A number says it in its tag; a
// name, a type, a sub-kind or a kind word says it by its letter.
enum class PrintedAs : uint8_t { Count, LifePoints, Strength, Level, DieFace, Card, SubType, MainType, SubKind, CardKind };

struct PrintedParameter {
  int param;  // 1 to 4
  PrintedAs as;
};

// Every parameter a template prints and what it prints it as, in the order
// of the text: "pay {P2:lp} Life Points for [{N1}]" gives {2, LifePoints} and
// {1, Card}. A number placeholder without a known tag prints nothing.
std::vector<PrintedParameter> PrintedParameters(std::string_view text);

// The template of a choice code for this card, its pieces chosen by the
// card's parameters but not yet filled in; false for any other code.
bool ChoicePattern(const Game& g, const CardRecord& card, std::string& pattern);

// Fills in a template for the card `cardNumber` (its record is `card`).
std::string FillTemplate(const Game& g, int16_t cardNumber, const CardRecord& card, std::string_view text);

// The codes whose text chooses its pieces by a parameter's value (or reads
// names in a way no placeholder covers). Returns false for any other code.
bool BuildChoiceText(const Game& g, int16_t cardNumber, const CardRecord& card, std::string& text);
bool IsChoiceCode(int16_t code);

// The record of a card number, the empty record outside 0 to CardCount.
const CardRecord& CardOrEmpty(const Game& g, int64_t number);

// Names of the type, sub-kind and kind numbers.
std::string MainTypeName(int16_t code, bool shortForm);
std::string SubTypeName(int16_t code, bool shortForm);
std::string SubKindWords(int16_t subKind);
std::string KindWord(int16_t kind);

}  // namespace morvask::cards
