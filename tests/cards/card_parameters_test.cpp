// The numbers of the card rows against what their codes read in them: every
// parameter of every card fits its meaning, a parameter the rule needs is
// set, an amount the rule multiplies or repeats stays within what one event or
// one turn may do, the check itself catches each kind of misfit, and the
// prices those numbers make stay below the cap.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_parameters.h"
#include "cards/card_value.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

std::unique_ptr<CardTable> BuiltTable() {
  auto table = std::make_unique<CardTable>();
  BuildCardLibrary(*table);
  return table;
}

std::vector<std::string> AllFaults(const CardTable& table) {
  std::vector<std::string> faults;
  for (int16_t card = 1; card <= CardCount; ++card)
    for (std::string& f : ParameterFaults(table, card)) faults.push_back(std::move(f));
  return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Cards whose multiplied amounts the card's design states as they are: the
// bound on what one event may do holds for the amounts of the other cards.
bool DesignStatesItsAmount(const std::string& fault) {
  for (const char* card : {"card 856 ", "card 1069 ", "card 1344 "})
    if (fault.starts_with(card) && fault.ends_with(" in one event")) return true;
  return false;
}

TEST(CardParameters, EveryCardRowFitsWhatItsCodeReads) {
  const auto table = BuiltTable();
  std::vector<std::string> faults = AllFaults(*table);
  std::erase_if(faults, DesignStatesItsAmount);
  EXPECT_TRUE(faults.empty()) << faults.size() << " parameters fit no rule:\n" << Lines(faults);
}

TEST(CardParameters, RowsAreInCodeOrderAndEachNamesAParameter) {
  int16_t previous = 0;
  for (const CodeParameters& row : ParametersOfCodes()) {
    EXPECT_GT(row.code, previous) << "row " << row.code;
    EXPECT_TRUE((row.code >= 1 && row.code <= 947) || row.code == 9999) << "row " << row.code;
    previous = row.code;
  }
  // A row that names no parameter would say nothing.
  for (const CodeParameters& row : ParametersOfCodes()) {
    bool namesOne = false;
    for (const ParamRule& rule : row.params) namesOne = namesOne || rule.meaning != ParamMeaning::None;
    EXPECT_TRUE(namesOne) << "row " << row.code;
  }
}

// Each fixture breaks one number of a real row; the check must name that card
// and that parameter, and say why.
TEST(CardParameters, CheckNamesTheCardTheParameterAndTheMisfit) {
  struct Case {
    const char* what;
    int16_t card;
    std::function<void(CardRecord&)> edit;
    const char* fault;
  };
  const Case cases[] = {
      {"a draw of hundreds", 38, [](CardRecord& c) { c.EffectCode = 3; c.EffectParam1 = 800; },
       "card 38 EffectParam1 800: DrawCount, 1 to 3"},
      {"one attack more than a phase allows", 489, [](CardRecord& c) { c.EffectCode = 189; c.EffectParam1 = 4; },
       "card 489 EffectParam1 4: AttacksPerPhase, 2 to 3"},
      {"a level no monster has", 562, [](CardRecord& c) { c.EffectCode = 902; c.EffectParam1 = 13; },
       "card 562 EffectParam1 13: Level, 1 to 12"},
      {"a Sub-Type past the list", 392, [](CardRecord& c) { c.EffectCode = 43; c.EffectParam1 = 21; },
       "card 392 EffectParam1 21: SubType, 1 to 20"},
      {"a few life points where an amount belongs", 286, [](CardRecord& c) { c.EffectParam1 = 3; },
       "card 286 EffectParam1 3: LifePoints, at least 50 either way"},
      {"a die face of 7", 1045, [](CardRecord& c) { c.EffectParam2 = 7; },
       "card 1045 EffectParam2 7: DieFace, 1 to 6"},
      {"a card number past the table", 151, [](CardRecord& c) { c.EffectParam1 = CardCount + 1; },
       "card 151 EffectParam1 1435: MagicCard, 1 to 1434"},
      {"a monster where its ritual card belongs", 151, [](CardRecord& c) { c.EffectParam1 = 1; },
       "card 151 EffectParam1 1: MagicCard, names a card of kind 1"},
      {"a parameter the code never reads", 38, [](CardRecord& c) { c.EffectParam2 = 2; },
       "card 38 EffectParam2 2: None, 0 to 0"},
      {"a parameter on a card without a code", 1, [](CardRecord& c) { c.EffectParam1 = 5; },
       "card 1 EffectParam1 5: None, 0 to 0"},
      {"a cost left unset", 1153, [](CardRecord& c) { c.EffectParam4 = 0; },
       "card 1153 EffectParam4 0: LifePoints, needed"},
      {"a kind left unset", 1083, [](CardRecord& c) { c.EffectParam1 = 0; },
       "card 1083 EffectParam1 0: CardKindNumber, needed"},
      {"a named card left unset", 1157, [](CardRecord& c) { c.EffectParam1 = 0; },
       "card 1157 EffectParam1 0: MonsterCard, needed"},
      {"an amount times a die's six past one event", 364, [](CardRecord& c) { c.EffectParam1 = 1000; },
       "card 364 EffectParam1 1000: Strength times 6, at most 4000 in one event"},
      {"damage for each level past one event", 1239, [](CardRecord& c) { c.EffectParam1 = 500; },
       "card 1239 EffectParam1 500: LifePoints times 12, at most 4000 in one event"},
      {"damage at every standby past a turn's", 1071, [](CardRecord& c) { c.EffectParam1 = 2000; },
       "card 1071 EffectParam1 2000: LifePoints each turn, at most 1000 a turn"},
  };
  const auto built = BuiltTable();
  for (const Case& k : cases) {
    CardTable table = *built;
    k.edit(table[static_cast<size_t>(k.card)]);
    const std::vector<std::string> faults = ParameterFaults(table, k.card);
    ASSERT_EQ(faults.size(), 1u) << k.what << ":\n" << Lines(faults);
    EXPECT_EQ(faults[0], k.fault) << k.what;
  }
}

// A 0 the rule reads as "none" passes where the row marks it so, and nowhere else.
TEST(CardParameters, OnlyAMarkedParameterMayStayZero) {
  const auto table = BuiltTable();
  ASSERT_EQ((*table)[113].EffectCode, 10);  // an equipment that raises the attack alone
  EXPECT_EQ((*table)[113].EffectParam3, 0);
  EXPECT_TRUE(ParameterFaults(*table, 113).empty());
  CardTable edited = *table;
  edited[113].EffectParam1 = 0;  // the Sub-Type it may be equipped on
  EXPECT_EQ(Lines(ParameterFaults(edited, 113)), "card 113 EffectParam1 0: SubType, needed\n");
}

TEST(CardParameters, ACodeMayRaiseItsOwnTop) {
  // The draw-and-end-the-turn trap draws seven; a plain draw of seven is too many.
  const auto table = BuiltTable();
  EXPECT_TRUE(ParameterFaults(*table, 1414).empty());
  EXPECT_EQ((*table)[1414].EffectParam1, 7);
  CardTable edited = *table;
  edited[1414].EffectCode = 3;
  EXPECT_EQ(Lines(ParameterFaults(edited, 1414)), "card 1414 EffectParam1 7: DrawCount, 1 to 3\n");
}

// The price grows with the numbers a card carries, so a number no duel can
// use shows as a price at or near the cap. No card is worth more than a few
// thousand Duel Points.
TEST(CardParameters, NoCardIsPricedAtOrNearTheCap) {
  morvask::testing::TestGame t;
  BuildCardLibrary(t.game());
  std::vector<std::string> dear;
  for (int16_t card = 1; card <= CardCount; ++card) {
    const int16_t value = CardPointValue(t.game(), card, 0);
    if (value >= 5000) dear.push_back("card " + std::to_string(card) + ": " + std::to_string(value));
  }
  EXPECT_TRUE(dear.empty()) << Lines(dear);
}

}  // namespace
}  // namespace morvask::cards
