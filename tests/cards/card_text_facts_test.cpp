// The card texts against what their cards do. A fixed text reads no
// parameter of its card, so nothing but this check keeps it true: every
// number it states, the kind of card it speaks of, a "once per turn" it
// promises and a coin or die it names are held against the cards that carry
// its code and against the rules of that code, written down below from what
// the code does. The texts
// that insert parameters are held to the numbers they write themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_record.h"
#include "cards/card_text.h"
#include "cards/card_text_templates.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::TestGame;

// How often a card's effect may be used.
enum class Limit {
  None,         // as often as its condition holds
  OncePerTurn,  // a mark set on use and cleared at the end of the turn
  Once,         // the effect switches itself off for good after one use
};

// A number a text states: either the card's parameter that the code reads
// for it (1 to 4), or 0 for a number that the rules of the code fix.
struct StatedNumber {
  int value;
  int param;
};

// What chance the effect calls on: the coin toss or the die roll of the duel.
enum class Chance { None, Coin, Die };

struct Facts {
  int16_t code;
  Limit limit = Limit::None;
  std::vector<StatedNumber> numbers = {};
  Chance chance = Chance::None;
};

// What each code does, as far as a text can be checked against it. A code
// without a row here has no use limit and its text writes no number above 1.
const std::vector<Facts>& FactsOfCodes() {
  static const std::vector<Facts> facts = {
      {11, Limit::OncePerTurn, {}, Chance::Coin},
      {26, Limit::Once},
      {44, Limit::OncePerTurn, {}, Chance::Coin},
      {99, Limit::None, {{6, 0}}},  // the hand limit it lifts
      {146, Limit::OncePerTurn},
      {181, Limit::None, {{2, 0}}},  // the counters an attack puts on it
      {221, Limit::OncePerTurn},
      {223, Limit::OncePerTurn, {}, Chance::Coin},
      {224, Limit::None, {}, Chance::Coin},
      {279, Limit::None, {}, Chance::Coin},
      {305, Limit::None, {{2, 1}}},               // how many cards it destroys
      {365, Limit::None, {{6, 0}}, Chance::Die},  // the die
      {404, Limit::None, {{1, 1}}},               // how many deck cards it sends away
      {437, Limit::OncePerTurn, {}, Chance::Coin},
      {482, Limit::OncePerTurn},
      {524, Limit::OncePerTurn},
      {614, Limit::None, {}, Chance::Die},
      {622, Limit::OncePerTurn},
      {646, Limit::None, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, Chance::Die},  // the die table
      {647, Limit::None, {{6, 0}}, Chance::Die},                                   // the die
      {678, Limit::None, {}, Chance::Coin},
      {768, Limit::None, {{1, 1}}},  // how many deck cards it sends away
      {777, Limit::None, {{1, 1}}},  // as 404
      {852, Limit::None, {{3, 1}}},  // the zones it blocks
      // Texts that insert parameters and write numbers of their own; only their
      // numbers are checked.
      {205, Limit::None, {{100, 0}}},                                       // the damage for each pip
      {391, Limit::None, {{2000, 1}}},                                      // the life points it pays
      {512, Limit::OncePerTurn, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},  // the die table
      {736, Limit::None, {{4, 2}}},                                         // the Level it fetches
  };
  return facts;
}

Facts FactsOf(int16_t code) {
  for (const Facts& f : FactsOfCodes())
    if (f.code == code) return f;
  return Facts{code};
}

bool Contains(const std::string& text, const char* phrase) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  return lower(text).find(lower(phrase)) != std::string::npos;
}

// Words that only a monster card can say of itself.
const char* const kMonsterPhrases[] = {
    "Summon this card",     "this card is Summoned", "Normal Summoned",    "Token Monster",
    "Reverse:",             "this card attacks",     "this card is attacked", "this card Battles",
    "If this card does Battle Damage", "This card can attack", "This card can't attack",
    "this card's attack strength",     "this card's battle position", "turn this card face-down",
};

// Words of a card that waits in the magic/trap zone to be activated.
const char* const kPlacedCardPhrases[] = {"Activate when", "Activate only", "this Set card",
                                          "You can only activate this card", "Equip only on"};

// What is wrong with the numbers that `text` writes itself, as the text of
// `cards`, which carry the code of `facts`. 0 and 1 are words of the texts
// ("1 Monster", "reduced to 0") and count only where a row names them.
void NumberProblems(const Facts& facts, const std::string& text, const std::vector<CardRecord>& cards,
                    std::vector<std::string>& problems) {
  std::set<int> stated;
  static const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    stated.insert(std::stoi(it->str()));
  for (int n : stated) {
    const bool known = std::any_of(facts.numbers.begin(), facts.numbers.end(),
                                   [&](const StatedNumber& s) { return s.value == n; });
    if (!known && n > 1) problems.push_back("states " + std::to_string(n) + ", which the effect does not use");
  }
  for (const StatedNumber& s : facts.numbers) {
    if (stated.count(s.value) == 0) {
      problems.push_back("no longer states " + std::to_string(s.value));
      continue;
    }
    if (s.param == 0) continue;
    for (const CardRecord& card : cards) {
      const int16_t held = s.param == 1   ? card.EffectParam1
                           : s.param == 2 ? card.EffectParam2
                           : s.param == 3 ? card.EffectParam3
                                          : card.EffectParam4;
      if (held != s.value)
        problems.push_back("states " + std::to_string(s.value) + " where [" + card.Name + "] holds " +
                           std::to_string(held) + " in EffectParam" + std::to_string(s.param));
    }
  }
}

// What is wrong with the fixed `text` as the text of `cards`, which carry the
// code of `facts`; empty when the text is true to them.
std::vector<std::string> TextProblems(const Facts& facts, const std::string& text,
                                      const std::vector<CardRecord>& cards) {
  std::vector<std::string> problems;
  NumberProblems(facts, text, cards, problems);

  const bool oncePerTurn = Contains(text, "once per turn");
  if (oncePerTurn != (facts.limit == Limit::OncePerTurn))
    problems.push_back(oncePerTurn ? "promises \"once per turn\", but the effect has no turn limit"
                                   : "leaves out that the effect can be used once per turn");
  const bool once = Contains(text, "only be used once.");
  if (once != (facts.limit == Limit::Once))
    problems.push_back(once ? "says the effect can only be used once, but it can be used again"
                            : "leaves out that the effect can only be used once");

  static const std::regex die(R"(\b(die|dice)\b)", std::regex::icase);
  const bool coin = Contains(text, "coin");
  if (coin != (facts.chance == Chance::Coin))
    problems.push_back(coin ? "speaks of a coin the effect never tosses" : "leaves out the coin the effect tosses");
  const bool rolls = std::regex_search(text, die);
  if (rolls != (facts.chance == Chance::Die))
    problems.push_back(rolls ? "speaks of a die the effect never rolls" : "leaves out the die the effect rolls");

  for (const CardRecord& card : cards) {
    for (const char* phrase : kMonsterPhrases)
      if (card.Kind != KindMonster && Contains(text, phrase))
        problems.push_back("speaks of a monster (\"" + std::string(phrase) + "\") on the non-monster [" + card.Name + "]");
    for (const char* phrase : kPlacedCardPhrases)
      if (card.Kind == KindMonster && Contains(text, phrase))
        problems.push_back("speaks of a magic or trap card (\"" + std::string(phrase) + "\") on the monster [" +
                           card.Name + "]");
    if (Contains(text, "Equip only on") && card.SubKind != 5 && card.SubKind != 9)
      problems.push_back("speaks of an equipment card on [" + card.Name + "], which is none");
  }
  return problems;
}

CardRecord Card(const char* name, int16_t kind, int16_t subKind = 0, int16_t p1 = 0) {
  CardRecord card;
  card.Name = name;
  card.Kind = kind;
  card.SubKind = subKind;
  card.EffectParam1 = p1;
  return card;
}

// GCC 12 at -O3 takes the cases' vectors, built in the table's braces, for
// uninitialised when the table is read: a false alarm, off for this test.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The check itself, on small fixtures: each drift a text can make is caught,
// and a true text passes.
TEST(CardTextFacts, TheCheckCatchesATextThatDrifts) {
  struct Case {
    const char* what;
    Facts facts;
    const char* text;
    CardRecord card;
    const char* problem;  // a piece of the expected problem; "" for none
  };
  const Case cases[] = {
      {"a true text", {1, Limit::None, {{2, 1}}}, "Destroy up to 2 cards.", Card("Axe", KindMagic, 0, 2), ""},
      {"a turn limit the effect lacks", {1}, "Once per turn, you can destroy 1 card.", Card("Hawk", KindMonster),
       "promises \"once per turn\""},
      {"a turn limit left out", {1, Limit::OncePerTurn}, "You can destroy 1 card.", Card("Hawk", KindMonster),
       "once per turn"},
      {"a single use the effect lacks", {1}, "This effect can only be used once.", Card("Moss", KindMonster),
       "can be used again"},
      {"a number the card holds otherwise", {1, Limit::None, {{2, 1}}}, "Destroy up to 2 cards.",
       Card("Axe", KindMagic, 0, 3), "[Axe] holds 3 in EffectParam1"},
      {"a number the effect does not use", {1}, "Destroy up to 3 cards.", Card("Axe", KindMagic),
       "states 3, which the effect does not use"},
      {"a number dropped from the text", {1, Limit::None, {{2, 1}}}, "Destroy some cards.", Card("Axe", KindMagic, 0, 2),
       "no longer states 2"},
      {"a monster's words on a trap", {1}, "This card can't be Normal Summoned.", Card("Net", KindTrap),
       "on the non-monster [Net]"},
      {"a trap's words on a monster", {1}, "Activate when your opponent declares an attack.", Card("Eel", KindMonster),
       "on the monster [Eel]"},
      {"an equipment text on another card", {1}, "Equip only on a Monster on your Field.", Card("Gate", KindMagic, 6),
       "which is none"},
      {"a coin toss left out", {1, Limit::None, {}, Chance::Coin}, "Negate 1 Magic card.", Card("Vigil", KindMagic, 6),
       "leaves out the coin"},
      {"a die the effect never rolls", {1}, "Roll 1 six-sided die.", Card("Decoy", KindTrap), "never rolls"},
      {"a die the effect rolls", {1, Limit::None, {}, Chance::Die}, "When a die is rolled, roll it again.",
       Card("Decoy", KindTrap), ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = TextProblems(c.facts, c.text, {c.card});
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
      continue;
    }
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
    EXPECT_TRUE(found) << c.what << ": no problem mentions '" << c.problem << "'";
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Whether a template prints the same whatever its card holds: the fixed texts.
bool IsFixedText(const Game& g, std::string_view text) {
  CardRecord bare;
  CardRecord full;
  full.Name = "Quill";
  full.Kind = KindMonster;
  full.MainType = 2;
  full.SubType = 3;
  full.Level = 4;
  full.Attack = 1100;
  full.Defense = 1200;
  full.EffectParam1 = 5;
  full.EffectParam2 = 6;
  full.EffectParam3 = 7;
  full.EffectParam4 = 8;
  full.EffectTextParam = "Quill";
  return FillTemplate(g, 1, bare, text) == FillTemplate(g, 1, full, text);
}

// A template with its inserted values taken out: the words it writes itself.
std::string OwnWords(std::string_view pattern) {
  static const std::regex inserted(R"(\{(P|N|S|s|M|m|K|k|R)[0-9o]\}|\{[0-9o]\.[#A-Za-z]+\}|\{(T|t|CRLF|No|Card[0-9]+)\})");
  return std::regex_replace(std::string(pattern), inserted, " ");
}

struct ShippedTexts {
  TestGame t;
  std::map<int16_t, std::vector<CardRecord>> cardsOfCode;
  std::vector<EffectTextTemplate> plain;  // every template but the choice codes' and the empty ones

  ShippedTexts() {
    BuildCardLibrary(t.game());
    for (int16_t n = 1; n <= CardCount; ++n)
      cardsOfCode[t.game().CardLibrary[n].EffectCode].push_back(t.game().CardLibrary[n]);
    for (auto templates : {TemplatesOfCodes1To461(), TemplatesOfCodes462To947()})
      for (const EffectTextTemplate& row : templates)
        if (*row.text != '\0' && !IsChoiceCode(row.code)) plain.push_back(row);
  }
};

// The shipped texts over the real card table: every fixed text is true to
// every card that carries its code.
TEST(CardTextFacts, EveryFixedTextIsTrueToItsCards) {
  ShippedTexts shipped;
  const Game& g = shipped.t.game();
  std::set<int16_t> fixedCodes;
  for (const EffectTextTemplate& row : shipped.plain) {
    if (!IsFixedText(g, row.text)) continue;
    fixedCodes.insert(row.code);
    const std::string text = FillTemplate(g, 1, CardRecord{}, row.text);
    for (const std::string& problem : TextProblems(FactsOf(row.code), text, shipped.cardsOfCode[row.code]))
      ADD_FAILURE() << "code " << row.code << ": the text " << problem << "\n  \"" << text << "\"";
  }
  for (int16_t code : {5, 81, 437, 596, 614, 704, 940}) EXPECT_EQ(fixedCodes.count(code), 1u) << code;
}

// The texts that insert parameters: the numbers they write themselves are the
// rules' or the card's.
TEST(CardTextFacts, TheNumbersATextWritesItselfAreItsCards) {
  ShippedTexts shipped;
  std::set<int16_t> plainCodes;
  for (const EffectTextTemplate& row : shipped.plain) {
    plainCodes.insert(row.code);
    if (IsFixedText(shipped.t.game(), row.text)) continue;  // checked whole above
    std::vector<std::string> problems;
    NumberProblems(FactsOf(row.code), OwnWords(row.text), shipped.cardsOfCode[row.code], problems);
    for (const std::string& problem : problems)
      ADD_FAILURE() << "code " << row.code << ": the text " << problem << "\n  \"" << row.text << "\"";
  }
  for (const Facts& f : FactsOfCodes()) EXPECT_EQ(plainCodes.count(f.code), 1u) << "facts of code " << f.code;
}

}  // namespace
}  // namespace morvask::cards
