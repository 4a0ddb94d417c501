/*
 * Turns a card's effect code into the card's printed effect text: the template of the code is
 * looked up, and its brace placeholders are replaced by the card's parameters, its own fields, or
 * names and fields of other cards. ForEachToken is the one scanner of templates. FillTemplate runs
 * it to write the text, PrintedParameters to learn which parameters a template prints and as what.
 * Both judge number and letter placeholders through NumberToken and LetterToken, so a new
 * placeholder of those forms must be known there and in Insert.
 */
#include "cards/card_text.h"

#include <array>
#include <cstdio>

#include "base/files.h"
#include "cards/card_record.h"
#include "cards/card_text_templates.h"
#include "game/game.h"

namespace morvask::cards {

namespace {

// Static, because CardOrEmpty hands out a reference that must outlive the call.
const CardRecord& EmptyCard() {
  static const CardRecord empty{};
  return empty;
}

bool IsSpiritCode(int16_t code) { return (code >= 484 && code <= 491) || code == 518; }

// Every plain template by code; codes without a row have no template.
struct TemplateIndex {
  // Indexed by the code itself, 0 to 947, so the size goes with the 947 limits in
  // HasEffectTemplate and BuildEffectText. Entries no row fills stay null, which is how both
  // recognise a code without a plain template.
  std::array<const char*, 948> byCode{};
  TemplateIndex() {
    for (const EffectTextTemplate& t : TemplatesOfCodes1To461()) byCode[static_cast<size_t>(t.code)] = t.text;
    for (const EffectTextTemplate& t : TemplatesOfCodes462To947()) byCode[static_cast<size_t>(t.code)] = t.text;
  }
};

// Built on the first call and kept, so the rows are walked once and each later lookup is one array
// read.
const TemplateIndex& Templates() {
  static const TemplateIndex index;
  return index;
}

// Takes the digit as a character straight from the token, '1' to '4'.
int16_t Param(const CardRecord& c, char digit) {
  switch (digit) {
    case '1': return c.EffectParam1;
    case '2': return c.EffectParam2;
    case '3': return c.EffectParam3;
    case '4': return c.EffectParam4;
  }
  return 0;
}

// Half of a number, printed as its shortest decimal: 2000 gives "1000",
// 2001 gives "1000.5".
std::string Half(int16_t value) {
  const int v = value;
  std::string text = std::to_string(v / 2);
  if (v % 2 != 0) {
    // Division drops the fraction towards zero, so -1 / 2 is 0 and the sign would be lost: -1
    // gives "-0.5". For -3 the quotient -1 carries the sign itself, giving "-1.5".
    if (v < 0 && v / 2 == 0) text = "-0";
    text += ".5";
  }
  return text;
}

// The tags of a number placeholder, "{P1:lp}", by what they print the number as.
struct NumberTag {
  std::string_view tag;
  PrintedAs as;
};
constexpr NumberTag kNumberTags[] = {{"count", PrintedAs::Count},  {"lp", PrintedAs::LifePoints},
                                     {"str", PrintedAs::Strength}, {"level", PrintedAs::Level},
                                     {"die", PrintedAs::DieFace}};

// What a number placeholder's token ("P1:lp") prints its number as; false
// when the token is no such placeholder.
bool NumberToken(std::string_view token, PrintedAs& as) {
  // The size test comes first, since the characters after it are read unchecked. At least one
  // character must follow the colon, and the tag must match whole: "P1:lps" is refused.
  if (token.size() < 4 || token[0] != 'P' || token[1] < '1' || token[1] > '4' || token[2] != ':') return false;
  for (const NumberTag& t : kNumberTags)
    if (token.substr(3) == t.tag) {
      as = t.as;
      return true;
    }
  return false;
}

// What a placeholder of a letter and a parameter digit ("N1", "s2") prints.
bool LetterToken(std::string_view token, PrintedAs& as) {
  if (token.size() != 2 || token[1] < '1' || token[1] > '4') return false;
  switch (token[0]) {
    case 'N': as = PrintedAs::Card; return true;
    case 'S': case 's': as = PrintedAs::SubType; return true;
    case 'M': case 'm': as = PrintedAs::MainType; return true;
    case 'K': as = PrintedAs::SubKind; return true;
    case 'k': as = PrintedAs::CardKind; return true;
    // Insert prints half of this parameter, yet it is still reported as life points.
    case 'R': as = PrintedAs::LifePoints; return true;
  }
  return false;
}

// The fields of a named card a placeholder may print: "3.A", "o.s", "1.#S".
bool IsCardField(std::string_view field) {
  // Must list the same fields as the chain at the end of Insert, or PrintedParameters and the
  // filled text would disagree on what is a placeholder.
  return field == "S" || field == "s" || field == "M" || field == "m" || field == "L" || field == "A" ||
         field == "D" || field == "#S" || field == "#M";
}

// The value a placeholder stands for; false when `token` names none, so its
// brace is part of the text.
bool Insert(const Game& g, int16_t cardNumber, const CardRecord& c, std::string_view token, std::string& out) {
  PrintedAs as{};
  if (NumberToken(token, as)) {
    out += std::to_string(Param(c, token[1]));
    return true;
  }
  if (LetterToken(token, as)) {
    const int16_t p = Param(c, token[1]);
    // Needs a case for each letter LetterToken accepts. A letter known only there would stay in
    // the text with its braces, while PrintedParameters would still report it.
    switch (token[0]) {
      case 'N': out += CardOrEmpty(g, p).Name; return true;
      case 'S': out += SubTypeName(p, false); return true;
      case 's': out += SubTypeName(p, true); return true;
      case 'M': out += MainTypeName(p, false); return true;
      case 'm': out += MainTypeName(p, true); return true;
      case 'K': out += SubKindWords(p); return true;
      case 'k': out += KindWord(p); return true;
      case 'R': out += Half(p); return true;
    }
    return false;
  }
  if (token == "T") { out += c.EffectTextParam; return true; }
  if (token == "t") { out += base::TrimBlanks(c.EffectTextParam); return true; }
  if (token == "CRLF") { out += "\r\n"; return true; }
  if (token == "No") { out += c.Name; return true; }
  (void)cardNumber;
  if (token.size() > 4 && token.substr(0, 4) == "Card") {
    // Cannot overflow: ForEachToken passes tokens of at most nine characters, which leaves five
    // digits after "Card". A number beyond the table prints an empty name.
    int number = 0;
    for (char ch : token.substr(4)) {
      if (ch < '0' || ch > '9') return false;
      number = number * 10 + (ch - '0');
    }
    out += CardOrEmpty(g, number).Name;
    return true;
  }
  // A field of a named card: "3.A", "o.s", "1.#S".
  if (token.size() >= 3 && token[1] == '.') {
    const CardRecord* named = nullptr;
    if (token[0] == 'o') {
      named = &c;
    } else if (token[0] >= '1' && token[0] <= '4') {
      // With EffectParam3 at 120, "3.A" prints the Attack of card 120. A parameter of 0 leads to
      // the empty record 0, so "A" prints 0 and "S" prints "<Unknown Sub-Type>".
      named = &CardOrEmpty(g, Param(c, token[0]));
    } else {
      return false;
    }
    const std::string_view field = token.substr(2);
    if (field == "S") out += SubTypeName(named->SubType, false);
    else if (field == "s") out += SubTypeName(named->SubType, true);
    else if (field == "M") out += MainTypeName(named->MainType, false);
    else if (field == "m") out += MainTypeName(named->MainType, true);
    else if (field == "L") out += std::to_string(named->Level);
    else if (field == "A") out += std::to_string(named->Attack);
    else if (field == "D") out += std::to_string(named->Defense);
    else if (field == "#S") out += std::to_string(named->SubType);
    else if (field == "#M") out += std::to_string(named->MainType);
    else return false;
    return true;
  }
  return false;
}

// Each placeholder token of a template in order; `visit` says whether the
// token is one, and the brace pairs that are part of the text are passed over.
template <typename Visit>
void ForEachToken(std::string_view text, Visit visit) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i + 1);
      // The closing brace must be within ten characters of the opening one, so a token has at most
      // nine; "{Card1434}" has eight.
      if (close != std::string_view::npos && close - i <= 10) {
        const std::string_view token = text.substr(i + 1, close - i - 1);
        // A token holding another opening brace is not offered to `visit`. The scan moves on by
        // one character instead, so in "{{P1:lp}" the inner placeholder is still found.
        if (token.find('{') == std::string_view::npos && visit(token)) {
          i = close + 1;
          continue;
        }
      }
    }
    ++i;
  }
}

}  // namespace

std::vector<PrintedParameter> PrintedParameters(std::string_view text) {
  std::vector<PrintedParameter> printed;
  ForEachToken(text, [&](std::string_view token) {
    PrintedAs as{};
    if (NumberToken(token, as) || LetterToken(token, as)) {
      printed.push_back({token[1] - '0', as});
      return true;
    }
    // Fields of the card itself, such as "o.s", are left out, because they read no parameter.
    if (token.size() >= 3 && token[1] == '.' && token[0] >= '1' && token[0] <= '4' && IsCardField(token.substr(2))) {
      printed.push_back({token[0] - '0', PrintedAs::Card});
      return true;
    }
    return false;
  });
  // In template order, with a parameter listed again each time it is printed.
  return printed;
}

// The wide argument lets callers pass parameters and parsed numbers alike without narrowing before
// the range test. Number 0 passes and gives record 0, which is empty too.
const CardRecord& CardOrEmpty(const Game& g, int64_t number) {
  if (number < 0 || number > CardCount) return EmptyCard();
  return g.CardLibrary[static_cast<size_t>(number)];
}

std::string MainTypeName(int16_t code, bool shortForm) {
  static constexpr const char* names[] = {"Earth", "Water", "Fire", "Air", "Light", "Dark", "God"};
  // Codes start at 1 and the array at 0, hence the minus one; the same holds for the other name
  // lists.
  if (code >= 1 && code <= 7) return names[code - 1];
  return shortForm ? "<Unknown>" : "<Unknown Main-Type>";
}

std::string SubTypeName(int16_t code, bool shortForm) {
  static constexpr const char* names[] = {"Dragon", "Magic User", "Undead", "Warrior", "Animal Warrior",
                                          "Animal", "Bird",       "Demon",  "Angel",   "Insect",
                                          "Dinosaur", "Reptile",  "Fish",   "Sea Dragon", "Machine",
                                          "Electric", "Water",    "Fire",   "Rock",    "Plant"};
  if (code >= 1 && code <= 20) return names[code - 1];
  return shortForm ? "<Unknown>" : "<Unknown Sub-Type>";
}

std::string SubKindWords(int16_t subKind) {
  static constexpr const char* words[] = {"Effect Monster",  "Fusion Monster",  "Ritual Monster",
                                          "Instant Magic",   "Equipment Magic", "Permanent Magic",
                                          "Ritual Magic",    "Permanent Trap",  "Equipment Trap",
                                          "Effect and Ritual Monster", "Field Card", "Effect and Fusion Monster"};
  if (subKind >= 1 && subKind <= 12) return words[subKind - 1];
  // Unlike the type names, an unknown number prints nothing.
  return "";
}

std::string KindWord(int16_t kind) {
  switch (kind) {
    case KindMonster: return "Monster";
    case KindMagic: return "Magic";
    case KindTrap: return "Trap";
  }
  return "";
}

std::string FillTemplate(const Game& g, int16_t cardNumber, const CardRecord& card, std::string_view text) {
  std::string out;
  out.reserve(text.size() + 64);
  size_t copied = 0;  // the text before this is in `out`, copied or filled in
  ForEachToken(text, [&](std::string_view token) {
    // The token is a view into `text`, so the pointer difference is its position, and one less is
    // its opening brace. In "Pay {P1:lp} now" the token starts at 5, `at` is 4, and `copied`
    // becomes 4 + 5 + 2 = 11, just past the closing brace.
    const size_t at = static_cast<size_t>(token.data() - text.data()) - 1;
    std::string value;
    if (!Insert(g, cardNumber, card, token, value)) return false;
    out.append(text.substr(copied, at - copied));
    // Inserted values are not scanned again, so braces in a card's name come out as written.
    out += value;
    copied = at + token.size() + 2;
    return true;
  });
  out.append(text.substr(copied));
  return out;
}

bool HasEffectTemplate(int16_t code) {
  if (code < 1 || code > 947) return false;
  return IsChoiceCode(code) || Templates().byCode[static_cast<size_t>(code)] != nullptr;
}

// The reference is to the game's own ResultText, which the next call overwrites; copy it to keep
// it.
const std::string& BuildEffectText(Game& g, int16_t cardNumber) {
  const CardRecord& card = CardOrEmpty(g, cardNumber);
  const int16_t code = card.EffectCode;
  // Also covers a card number outside the table, since the empty card has code 0.
  if (code <= 0) {
    g.ResultText = "";
    return g.ResultText;
  }
  std::string text;
  // Tested before the lookup below, which indexes the array without a check. Choice codes are
  // tried ahead of the plain templates, so they win where a code has both.
  if (code > 947) {
    text = EffectNotProgrammedText;
  } else if (BuildChoiceText(g, cardNumber, card, text)) {
    // The template chose its own pieces.
  } else if (const char* t = Templates().byCode[static_cast<size_t>(code)]) {
    text = FillTemplate(g, cardNumber, card, t);
  } else {
    text = EffectNotProgrammedText;
  }
  // Done after the branches, so the rule text leads whichever of them gave the text.
  if (IsSpiritCode(code)) text = SpiritRuleText + text;
  g.ResultText = std::move(text);
  return g.ResultText;
}

}  // namespace morvask::cards
