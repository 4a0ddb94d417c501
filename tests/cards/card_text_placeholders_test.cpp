// The numbers a card text prints against what the rules read in them: every
// placeholder of every template prints its parameter as the kind of number
// the parameter table gives it (a count, Life Points, a strength, a level, a
// die face, a card, a type, a sub-kind or a card kind), and never prints a
// parameter that no rule reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_parameters.h"
#include "cards/card_record.h"
#include "cards/card_text_templates.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::TestGame;

// What a text may print a parameter of this meaning as; none for a number
// that no text prints (a sweep's side, a position, a piece's place).
std::optional<PrintedAs> PrintedKindOf(ParamMeaning meaning) {
  using enum ParamMeaning;
  switch (meaning) {
    case LifePoints: return PrintedAs::LifePoints;
    case Strength: return PrintedAs::Strength;
    case Level:
    case LevelSteps: return PrintedAs::Level;
    case DieFace: return PrintedAs::DieFace;
    case MainType: return PrintedAs::MainType;
    case SubType: return PrintedAs::SubType;
    case SubKind: return PrintedAs::SubKind;
    case CardKindNumber: return PrintedAs::CardKind;
    case MonsterCard:
    case MagicCard:
    case TrapCard:
    case AnyCard: return PrintedAs::Card;
    case DrawCount:
    case HandSize:
    case DiscardCount:
    case MillCount:
    case ReturnCount:
    case MonsterCount:
    case MagicTrapCount:
    case CemeteryCount:
    case ZoneCount:
    case Sacrifices:
    case AttacksPerPhase:
    case Turns:
    case Counters:
    case DiceCount: return PrintedAs::Count;
    case None:
    case Unread:
    case WhoseCards:
    case Position:
    case PiecePlace: return std::nullopt;
  }
  return std::nullopt;
}

const char* PrintedName(PrintedAs as) {
  static constexpr const char* names[] = {"a count", "Life Points", "a strength",  "a level",    "a die face",
                                          "a card",  "a Sub-Type",  "a Main-Type", "a sub-kind", "a card kind"};
  return names[static_cast<size_t>(as)];
}

// Every parameter a text of the code prints as another kind than its rule
// reads, or that no rule reads, one line each.
std::vector<std::string> Misprints(int16_t code, const std::string& text) {
  std::vector<std::string> faults;
  const CodeParameters* row = ParametersOfCode(code);
  for (const PrintedParameter& p : PrintedParameters(text)) {
    const ParamMeaning meaning =
        row != nullptr ? row->params[static_cast<size_t>(p.param - 1)].meaning : ParamMeaning::None;
    const std::optional<PrintedAs> kind = PrintedKindOf(meaning);
    const std::string where =
        "code " + std::to_string(code) + " prints EffectParam" + std::to_string(p.param) + " as " + PrintedName(p.as);
    if (!kind)
      faults.push_back(where + ", a parameter no text prints (" + MeaningName(meaning) + ")");
    else if (*kind != p.as)
      faults.push_back(where + ", read as " + PrintedName(*kind) + " (" + MeaningName(meaning) + ")");
  }
  // A number without a known tag is no placeholder: it would print as written.
  static const std::regex untagged(R"(\{P[1-4](:[a-z]*)?\})");
  for (std::sregex_iterator it(text.begin(), text.end(), untagged), end; it != end; ++it)
    if (PrintedParameters(it->str()).empty())
      faults.push_back("code " + std::to_string(code) + " holds " + it->str() + ", a number without its kind");
  return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(CardTextPlaceholders, APlaceholderNamesItsParameterAndItsKind) {
  const std::vector<PrintedParameter> printed = PrintedParameters(
      "Pay {P2:lp} Life Points for each [{N1}] of Level "
      "{P3:level}; {1.A}, {s4}, {k1} and {K2}.");
  const std::vector<std::pair<int, PrintedAs>> want = {
      {2, PrintedAs::LifePoints}, {1, PrintedAs::Card},     {3, PrintedAs::Level},  {1, PrintedAs::Card},
      {4, PrintedAs::SubType},    {1, PrintedAs::CardKind}, {2, PrintedAs::SubKind}};
  ASSERT_EQ(printed.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(printed[i].param, want[i].first) << i;
    EXPECT_EQ(printed[i].as, want[i].second) << i;
  }
  // Braces that are part of the text print nothing.
  EXPECT_TRUE(PrintedParameters("{{{ Draw {CRLF}{T} [{No}] {Card39} }}}").empty());
}

// Each fixture prints a parameter the way a mistaken template would; the
// check names the code, the parameter and both kinds.
TEST(CardTextPlaceholders, CheckNamesAMisprintedParameter) {
  struct Case {
    int16_t code;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {141, "you gain {P1:lp} Life Points.",
       "code 141 prints EffectParam1 as Life Points, read as a count "
       "(MonsterCount)"},
      {498, "with an attack strength of {P1:str} or more",
       "code 498 prints EffectParam1 as a strength, read as a level (Level)"},
      {644, "face-up cards of kind {P2:count}.",
       "code 644 prints EffectParam2 as a count, read as Life Points "
       "(LifePoints)"},
      {802, "by {P2:str} for each",
       "code 802 prints EffectParam2 as a strength, a parameter no text prints "
       "(Unread)"},
      {1, "You gain {P1} Life Points.", "code 1 holds {P1}, a number without its kind"},
      {1, "You gain {P1:life} Life Points.", "code 1 holds {P1:life}, a number without its kind"},
  };
  for (const Case& k : cases) EXPECT_EQ(Lines(Misprints(k.code, k.text)), std::string(k.fault) + "\n") << k.text;
}

TEST(CardTextPlaceholders, EveryTemplatePrintsItsParametersAsTheirRulesReadThem) {
  TestGame t;
  BuildCardLibrary(t.game());
  const CardTable& table = t.game().CardLibrary;
  std::set<int16_t> carried;
  for (int16_t card = 1; card <= CardCount; ++card) carried.insert(table[static_cast<size_t>(card)].EffectCode);

  std::vector<std::string> faults;
  auto check = [&](int16_t code, const std::string& text) {
    for (std::string& f : Misprints(code, text)) faults.push_back(std::move(f));
  };
  // A code no card carries has no rule to read its parameters; its text is
  // never shown.
  for (auto rows : {TemplatesOfCodes1To461(), TemplatesOfCodes462To947()})
    for (const EffectTextTemplate& row : rows)
      if (carried.contains(row.code)) check(row.code, row.text);

  // A choice code's pieces, as each card of the code chooses them and as
  // small values of its first two parameters would.
  for (int16_t card = 1; card <= CardCount; ++card) {
    const CardRecord& c = table[static_cast<size_t>(card)];
    if (!IsChoiceCode(c.EffectCode)) continue;
    for (int16_t p1 = -1; p1 <= 3; ++p1)
      for (int16_t p2 = -1; p2 <= 3; ++p2) {
        CardRecord variant = c;
        if (p1 >= 0) variant.EffectParam1 = p1;
        if (p2 >= 0) variant.EffectParam2 = p2;
        std::string pattern;
        ASSERT_TRUE(ChoicePattern(t.game(), variant, pattern)) << "card " << card;
        check(c.EffectCode, pattern);
      }
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
}  // namespace morvask::cards
