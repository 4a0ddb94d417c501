// The card texts against what their cards do. A fixed text reads no
// parameter of its card, so nothing but this check keeps it true. Every code
// with a fixed text has a row below, written from what the code does for the
// player and for the computer: whose actions a lasting effect binds, what a
// player must have or do (a hand card, a discard, a sacrifice, Life Points, a
// face-up card, a battle position, a phase), the chance it calls on, its use
// limits and the side effects a player must know. Each of these facts has the
// words a text says it with, and a text must say exactly the facts of its row:
// one left out or one the row lacks fails. The numbers a text states, the kind
// of card it speaks of and the parameters its cards hold are checked too. The
// texts that insert parameters are held to the numbers they write themselves,
// and those with a row are checked whole, filled in for each of their cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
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
#include "support/fixed_texts.h"
#include "support/test_game.h"

namespace morvask::cards {
namespace {

using morvask::testing::IsFixedText;
using morvask::testing::TestGame;

// What an effect involves that a player must read on its card.
enum Mark : uint32_t {
  kHand = 1u << 0,            // a hand card: one it needs, takes, plays from or returns cards to
  kDiscard = 1u << 1,         // a discard, as a cost or as the effect
  kSacrifice = 1u << 2,       // a sacrifice: a cost, a trigger or a thing it forbids
  kLife = 1u << 3,            // Life Points paid, lost or gained
  kCoin = 1u << 4,            // the duel's coin toss
  kDie = 1u << 5,             // the duel's die roll
  kOncePerTurn = 1u << 6,     // a mark set on use and cleared at the end of the turn
  kOnce = 1u << 7,            // the effect switches itself off for good after one use
  kFaces = 1u << 8,           // whether a card is face-up or face-down: a condition or a change
  kPosition = 1u << 9,        // a battle position: a condition or a change
  kStandby = 1u << 10,        // the Standby Phase
  kDrawPhase = 1u << 11,      // the Draw Phase
  kMainPhase = 1u << 12,      // the Main Phase
  kBattlePhase = 1u << 13,    // the Battle Phase
  kTurnEnd = 1u << 14,        // the end of a turn: a limit lasting until it, or something done then
  kDestroysItself = 1u << 15, // the card destroys itself
  kBothLose = 1u << 16,       // both players lose Life Points
  kLeavesGame = 1u << 17,     // a card is removed from the game
  kShield = 1u << 18,         // a card is kept from being destroyed
  kDoubles = 1u << 19,        // a value doubled, or something done twice
  kHalves = 1u << 20,         // a value halved
  kDefense = 1u << 21,        // a defense strength read or changed
  kBindsBoth = 1u << 22,      // a lasting restriction on both players
  kBindsOpponent = 1u << 23,  // a restriction on the computer opponent alone, or the holder's opponent
  kBindsPlayer = 1u << 24,    // a restriction on the player alone, or on the holder
};

// The words a text says a fact with (case ignored), and how a problem names it.
struct MarkWords {
  uint32_t mark;
  const char* fact;
  const char* words;
};

const MarkWords kMarkWords[] = {
    {kHand, "a hand card", R"(\bhands?\b)"},
    {kDiscard, "a discard", R"(\bdiscard)"},
    {kSacrifice, "a sacrifice", R"(\bsacrific)"},
    {kLife, "Life Points", R"(life points)"},
    {kCoin, "a coin toss", R"(\bcoins?\b)"},
    {kDie, "a die roll", R"(\b(die|dice)\b)"},
    {kOncePerTurn, "a once-per-turn limit", R"(\bonce (per turn|during)\b)"},
    {kOnce, "a single use", R"(only be used once\.)"},
    {kFaces, "whether a card is face-up or face-down", R"(face[- ](up|down))"},
    {kPosition, "a battle position", R"(attack mode|defense mode|battle position)"},
    {kStandby, "the Standby Phase", R"(standby phase)"},
    {kDrawPhase, "the Draw Phase", R"(draw phase)"},
    {kMainPhase, "the Main Phase", R"(main phase)"},
    {kBattlePhase, "the Battle Phase", R"(battle phase)"},
    {kTurnEnd, "the end of a turn", R"(end phase|end of (the|each|a|every|your|his or her) turn|end of each of your turns)"},
    {kDestroysItself, "that the card destroys itself", R"(destroy this card|this card is destroyed|this card included)"},
    {kBothLose, "that both players lose Life Points", R"(each player (loses|takes)|both players lose)"},
    {kLeavesGame, "a card leaving the game", R"(from the game)"},
    {kShield, "a card kept from destruction", R"(destroyed instead|can't be destroyed|(is|are) not destroyed)"},
    {kDoubles, "a doubling", R"(\b(twice|double[ds]?)\b)"},
    {kHalves, "a halving", R"(\b(half|halve[ds]?)\b)"},
    {kDefense, "a defense strength", R"(defense strength)"},
    {kBindsBoth, "a restriction on both players",
     R"(\b(neither player|either player|each side)\b|\b(cards|effects|monsters) can't (be|attack)\b)"},
    {kBindsOpponent, "a restriction on the opponent alone",
     R"(\b(your opponent|the computer opponent|he or she) (can't|skips)\b|binds only the computer)"},
    {kBindsPlayer, "a restriction on the player alone", R"(\byou (can't|skip)\b|you have no hand limit|binds only the player)"},
};

// A number a text states: either the card's parameter that the code reads
// for it (1 to 4), or 0 for a number that the rules of the code fix.
struct StatedNumber {
  int value;
  int param;
};

// What the cards of a code must hold in one parameter: a number from `low`
// to `high`, and with `kind`, a card kind whose word the text names.
struct ParamRule {
  int param = 0;
  int low = 0;
  int high = 0;
  bool kind = false;
};

struct Facts {
  int16_t code;
  uint32_t marks = 0;
  std::vector<StatedNumber> numbers = {};
  ParamRule rule = {};
  uint32_t unchecked = 0;  // marks this row leaves open
};

// What each code does, as far as its text can be checked against it: every
// code with a fixed text, and a few whose texts insert parameters.
const std::vector<Facts>& FactsOfCodes() {
  static const std::vector<Facts> facts = {
      {5, kHand},  // the fusion monster comes from the hand or the deck
      {6},
      {11, kCoin | kOncePerTurn},
      {12, kTurnEnd | kHalves},  // either side's monsters, both clicks
      {13, kLife | kDoubles | kHalves},
      {14, kPosition},
      {15, kFaces | kPosition},
      {19, kFaces},
      {21, kShield},  // the answers that turn a destruction back on the other side
      {22, kShield},
      {20, kFaces},
      {26, kOnce | kTurnEnd},
      {30, kSacrifice},
      {33, kFaces},
      {36, kFaces},  // placed face-up from the hand, it does nothing
      {39, kPosition},
      {41, kShield},
      {42, kSacrifice},
      {44, kLife | kCoin | kOncePerTurn | kHalves},  // half the original attacks
      {51, kLife | kPosition | kShield | kDefense | kBothLose},
      {57, kDoubles},
      {62, kFaces | kBindsBoth},  // the trap lock holds face-down too, the negation face-up only
      {65, kFaces | kPosition | kBindsOpponent},  // only the computer's summon choice reads it
      {68, kHand | kStandby},
      {72, kFaces},
      {79, kSacrifice | kHalves},
      {81, kLife | kFaces | kBothLose},  // also a set card's answer to an attack
      {82, kHand | kDiscard},
      {86, kPosition},
      {87, kHand | kFaces | kPosition},
      {92, kTurnEnd},
      {93, kTurnEnd},
      {97, kHand},
      {99, kHand | kDiscard | kFaces | kTurnEnd | kBindsPlayer, {{6, 0}}},  // the hand limit it lifts
      {101},
      {104, kHand},
      // Ten effects drawn at random, numbered in the text.
      {108, kHand | kDiscard | kLife | kHalves,
       {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {1000, 0}, {2000, 0}}},
      {111, kPosition},  // the attacking side's strongest monster in attack position
      {116, kBattlePhase},
      {122},
      {125, kSacrifice | kLife | kHalves},  // destroyed or sacrificed
      {126, kFaces | kDrawPhase},
      {131, kHand | kDiscard},
      {137},
      {140, kFaces | kStandby | kHalves},  // only in the player's own standby phase
      {146, kOncePerTurn | kTurnEnd | kDestroysItself | kDoubles | kDefense},
      {147, kFaces | kPosition},
      {151, kLife | kFaces | kPosition | kShield | kDefense | kBothLose | kBindsBoth},  // the attack lock holds face-down too
      {157, kHand | kLife},
      {159, kPosition, {{4, 0}, {5, 0}}},  // the Level that is Set in defense mode, and the one that is not
      {160, kFaces},
      {161, kFaces},
      {163, kFaces | kStandby | kDrawPhase | kMainPhase},  // the player's standby effects still run, the computer's are skipped
      {164},
      {165, kHand},
      {168},
      {174, kHand},
      {178},
      {179, kFaces | kLeavesGame | kBindsPlayer},  // only the player's cards leave the game
      {181, kPosition | kTurnEnd, {{2, 0}}},       // the counters a direct attack puts on it
      {182, kPosition | kDefense},
      {183, kPosition | kDefense},
      {187, kLife | kHalves},
      // The computer's monsters of this code attack at most twice; the card
      // table holds 2 or 3, and the price is 15 for each attack.
      {189, kBattlePhase, {}, {1, 2, 3}},
      {190},
      {193},
      {194},
      {196, kTurnEnd | kDestroysItself},
      {198, kFaces},
      {205, kDie, {{100, 0}}},  // the damage for each pip
      {206, kFaces},
      {208, kFaces | kBindsBoth},
      {211, kSacrifice | kStandby | kDestroysItself},
      {214},
      {221, kSacrifice | kOncePerTurn | kHalves},
      {223, kCoin | kOncePerTurn | kTurnEnd | kDoubles | kHalves},
      {224, kLife | kCoin | kHalves},
      {227, kBattlePhase},
      {228, kFaces},
      {237, kFaces | kTurnEnd | kDefense},
      {239},
      {255},
      {265},
      {267, kFaces | kPosition},
      {269},
      {270, kLife | kFaces | kStandby},  // only a face-down card attaches itself
      {271, kFaces | kPosition},
      {275},
      {279, kCoin},
      {280, kHand | kSacrifice | kFaces | kPosition},
      {288, kTurnEnd},
      {293},  // counts as a deck searcher
      {301, kSacrifice},
      {302, kHand | kDiscard},
      {305, kFaces, {{2, 1}}},  // how many cards it destroys
      {310, kLife},
      {314, kBindsOpponent},
      {316, kFaces | kDefense},  // the original strengths, not on a set
      {318},
      {319, kPosition},
      {322, kHand, {{2, 0}}},  // both hands must hold two cards
      {325, kHand},
      // The kind of card it mills; with none it sacrifices and mills nothing.
      {333, kSacrifice, {}, {1, 1, 3, true}},
      {346, kFaces | kBindsBoth},
      {351},  // counts as a deck searcher
      {354, kLeavesGame | kPosition},  // the computer's attacks remove only in an even battle
      {355, kPosition | kDefense},
      {356, kFaces},
      {363},
      {365, kDie | kFaces | kStandby, {{6, 0}}},  // the die
      {368, kFaces},  // any card of the opponent's zone, or the field card
      {375},
      {381, kSacrifice},
      {391, kLife, {{2000, 1}}},  // the life points it pays
      {404, kStandby, {{1, 1}}},  // how many deck cards it sends away
      {409},
      {414, kHand | kDiscard | kFaces | kMainPhase},  // the hand must hold a card; a discard is offered
      {415, kHand | kDiscard | kFaces | kMainPhase},
      {416, kHand | kDiscard | kFaces | kMainPhase},
      {417, kHand | kDiscard | kMainPhase},
      {424, kSacrifice},
      {428, kHand | kFaces},
      {434, kFaces | kBindsBoth},  // playing needs it face-up, activating a set card not
      {437, kCoin | kOncePerTurn},
      {448, kHand | kDiscard | kSacrifice},
      {450, kHand | kSacrifice},  // any monster on the field goes back
      {452},
      {460},  // only when destroyed in battle
      {469, kFaces | kStandby},
      {472},
      {473},
      {482, kOncePerTurn | kLeavesGame | kDoubles},
      {484, kDrawPhase | kBindsOpponent},
      {485, kHand | kDiscard},
      {487},
      {488, kLife},
      {489},
      {490},
      {491, kHalves},
      {492, kHand | kDiscard | kFaces | kTurnEnd | kDestroysItself},
      {509, kFaces},
      {510, kLeavesGame},
      {512, kDie | kOncePerTurn | kDestroysItself, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},  // the die table
      {514, kFaces | kPosition},
      {518, kFaces},
      {519, kFaces | kPosition},  // also a set card's answer to an attack
      {520, kFaces},
      {522, kSacrifice | kFaces},  // set, it destroys nothing
      {524, kHand | kOncePerTurn | kFaces},
      {548, kFaces | kPosition},
      {550},
      {552},
      {553},
      {582, kPosition | kDestroysItself},
      {584, kHand},
      {596, kSacrifice | kDoubles},
      {614, kDie, {{3, 0}, {4, 0}}},  // the computer's thresholds for a second roll
      {615},
      // Destroyed by its position; its text follows the rule as it is mended.
      {619, kPosition | kDestroysItself, {}, {}, kFaces | kDestroysItself},
      {622, kOncePerTurn | kFaces | kLeavesGame},  // not after it attacked
      {642, kPosition | kLeavesGame},
      {643, kHand},  // from the hand or set
      {646, kHand | kDiscard | kDie | kStandby | kDestroysItself, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
      {647, kDie, {{5, 0}, {6, 0}}},  // the die, and the computer's numbers
      {653, kDoubles},
      {655, kOncePerTurn | kPosition | kTurnEnd},
      {656, kFaces | kTurnEnd | kHalves},  // also a set card in a battle
      {659, kPosition},
      {670, kHand | kDiscard},
      {671, kHand | kDiscard},
      {676, kSacrifice},
      {677, kLife | kFaces | kShield},
      {678, kCoin},
      {679, kFaces | kDoubles},
      {681, kDefense},
      {689, kLife | kHalves},
      {701, kLife},
      {704, kHalves},
      {706, kHand | kDiscard},
      {711, kHand | kLife, {{2000, 0}}},  // the player's Life Points at which the computer's copy becomes a Magic card
      {712, kHand},
      {722, kLeavesGame},
      {727, kFaces | kMainPhase | kBattlePhase | kHalves | kBindsPlayer},
      {733, kSacrifice | kLife | kHalves},
      {736, kLife, {{4, 2}}},  // the Level it fetches
      {749, kPosition},
      {767, kHand | kMainPhase},  // also a set card used on a clicked monster
      {768, kHand, {{1, 1}}},       // how many deck cards it sends away
      {777, 0, {{1, 1}}},         // as 404
      {780, kSacrifice},
      {800, kLife},
      {848, kFaces | kPosition},
      {852, kFaces | kBindsOpponent, {{3, 1}}},  // the zones it blocks
      {854, kFaces | kPosition},
      {859, kFaces},
      {867},
      {861, 0, {{15, 0}}},  // the cemetery count the computer waits for
      {873, kHand | kDrawPhase},
      {882, kFaces | kPosition},
      {890, kFaces},
      {894, kFaces | kBattlePhase | kBindsOpponent},
      {895, kTurnEnd | kDestroysItself},
      {905, kFaces | kPosition},
      {910, kFaces},
      {912, kDestroysItself},
      {914, kStandby},
      {924, kDestroysItself},
      {940, kFaces | kStandby},
  };
  return facts;
}

const Facts* FindFacts(int16_t code) {
  for (const Facts& f : FactsOfCodes())
    if (f.code == code) return &f;
  return nullptr;
}

Facts FactsOf(int16_t code) {
  const Facts* f = FindFacts(code);
  return f != nullptr ? *f : Facts{code};
}

bool Contains(const std::string& text, const std::string& phrase) {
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

// The facts that `text` says, by their words.
uint32_t MarksSaid(const std::string& text) {
  // "When this card is destroyed" names a trigger, not a card destroying itself.
  static const std::regex trigger(R"((when|if) this card is destroyed)", std::regex::icase);
  const std::string withoutTriggers = std::regex_replace(text, trigger, "");
  uint32_t said = 0;
  for (const MarkWords& m : kMarkWords) {
    const std::regex words(m.words, std::regex::icase);
    if (std::regex_search(m.mark == kDestroysItself ? withoutTriggers : text, words)) said |= m.mark;
  }
  return said;
}

// A fact the text leaves out, or one it states that the effect lacks.
void MarkProblems(const Facts& facts, const std::string& text, std::vector<std::string>& problems) {
  const uint32_t said = MarksSaid(text);
  for (const MarkWords& m : kMarkWords) {
    if ((facts.unchecked & m.mark) != 0) continue;
    const bool has = (facts.marks & m.mark) != 0;
    const bool says = (said & m.mark) != 0;
    if (has && !says) problems.push_back(std::string("leaves out ") + m.fact);
    if (says && !has) problems.push_back(std::string("states ") + m.fact + ", which the effect lacks");
  }
}

int16_t ParamOf(const CardRecord& card, int param) {
  switch (param) {
    case 1: return card.EffectParam1;
    case 2: return card.EffectParam2;
    case 3: return card.EffectParam3;
    default: return card.EffectParam4;
  }
}

// What the card's parameter holds against the rule of its code, and whether
// `text` (the card's own, filled in) names the kind of card it holds.
void ParamProblems(const Facts& facts, const std::string& text, const CardRecord& card,
                   std::vector<std::string>& problems) {
  const ParamRule& r = facts.rule;
  if (r.param == 0) return;
  const int16_t held = ParamOf(card, r.param);
  const std::string where = "[" + card.Name + "] holds " + std::to_string(held) + " in EffectParam" + std::to_string(r.param);
  if (held < r.low || held > r.high) {
    problems.push_back(where + ", outside " + std::to_string(r.low) + " to " + std::to_string(r.high));
    return;
  }
  if (r.kind && !Contains(text, KindWord(held) + " card"))
    problems.push_back("does not name the kind of card that " + where);
}

// What is wrong with the card-kind words of `text` on `card`.
void PhraseProblems(const std::string& text, const CardRecord& card, std::vector<std::string>& problems) {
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

// What is wrong with the whole `text` as the text of `cards`, which carry the
// code of `facts`; empty when the text is true to them.
std::vector<std::string> TextProblems(const Facts& facts, const std::string& text,
                                      const std::vector<CardRecord>& cards) {
  std::vector<std::string> problems;
  NumberProblems(facts, text, cards, problems);
  MarkProblems(facts, text, problems);
  for (const CardRecord& card : cards) {
    ParamProblems(facts, text, card, problems);
    PhraseProblems(text, card, problems);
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
// and a true text passes. The rows of the shipped codes catch the texts those
// codes carried before they were mended.
TEST(CardTextFacts, TheCheckCatchesATextThatDrifts) {
  struct Case {
    const char* what;
    Facts facts;
    const char* text;
    CardRecord card;
    const char* problem;  // a piece of the expected problem; "" for none
  };
  const Case cases[] = {
      {"a true text", {1, 0, {{2, 1}}}, "Destroy up to 2 cards.", Card("Axe", KindMagic, 0, 2), ""},
      {"a turn limit the effect lacks", {1}, "Once per turn, you can destroy 1 card.", Card("Hawk", KindMonster),
       "states a once-per-turn limit"},
      {"a turn limit left out", {1, kOncePerTurn}, "You can destroy 1 card.", Card("Hawk", KindMonster),
       "leaves out a once-per-turn limit"},
      {"a single use the effect lacks", {1}, "This effect can only be used once.", Card("Moss", KindMonster),
       "states a single use"},
      {"a number the card holds otherwise", {1, 0, {{2, 1}}}, "Destroy up to 2 cards.", Card("Axe", KindMagic, 0, 3),
       "[Axe] holds 3 in EffectParam1"},
      {"a number the effect does not use", {1}, "Destroy up to 3 cards.", Card("Axe", KindMagic),
       "states 3, which the effect does not use"},
      {"a number dropped from the text", {1, 0, {{2, 1}}}, "Destroy some cards.", Card("Axe", KindMagic, 0, 2),
       "no longer states 2"},
      {"a monster's words on a trap", {1}, "This card can't be Normal Summoned.", Card("Net", KindTrap),
       "on the non-monster [Net]"},
      {"a trap's words on a monster", {1}, "Activate when your opponent declares an attack.", Card("Eel", KindMonster),
       "on the monster [Eel]"},
      {"an equipment text on another card", {1}, "Equip only on a Monster on your Field.", Card("Gate", KindMagic, 6),
       "which is none"},
      {"a coin toss left out", {1, kCoin}, "Negate 1 Magic card.", Card("Vigil", KindMagic, 6), "leaves out a coin toss"},
      {"a die the effect never rolls", {1}, "Roll 1 six-sided die.", Card("Decoy", KindTrap), "states a die roll"},
      {"a die the effect rolls", {1, kDie}, "When a die is rolled, roll it again.", Card("Decoy", KindTrap), ""},
      {"a cost left out", {1, kDiscard | kHand}, "Negate 1 Magic card.", Card("Ward", KindTrap), "leaves out a discard"},
      {"a sacrifice the effect lacks", {1}, "Sacrifice 1 Monster to draw 1 card.", Card("Ward", KindTrap),
       "states a sacrifice"},
      {"a life point cost left out", {1, kLife}, "Draw 1 card.", Card("Tithe", KindMagic), "leaves out Life Points"},
      {"a destruction of itself left out", {1, kDestroysItself | kStandby},
       "During your Standby Phase, draw 1 card.", Card("Urn", KindMagic, 6), "leaves out that the card destroys itself"},
      {"a trigger is no destruction of itself", {1}, "When this card is destroyed, draw 1 card.",
       Card("Urn", KindMonster), ""},
      {"a removal from the game stated", {1}, "Remove 1 Monster from the game.", Card("Void", KindMagic),
       "states a card leaving the game"},
      {"a phase left out", {1, kMainPhase}, "You can destroy 1 card.", Card("Hawk", KindMonster),
       "leaves out the Main Phase"},
      {"a restriction on both players where only the player is bound", {1, kBindsPlayer | kFaces},
       "While this card is face-up, Magic cards can't be played.", Card("Seal", KindMagic, 6),
       "states a restriction on both players"},
      {"a kind of card the text does not name", {1, kSacrifice, {}, {1, 1, 3, true}},
       "Sacrifice 1 Monster.  A random Monster card of your opponent's deck is sent to the Cemetery.",
       Card("Lure", KindTrap, 0, 3), "does not name the kind of card that [Lure] holds 3"},
      {"a row's facts left open", {1, kPosition, {}, {}, kFaces}, "If this card is face-up in defense mode, destroy it.",
       Card("Eel", KindMonster), ""},

      // The texts these codes carried before, against their rows.
      {"code 81's old text", FactsOf(81),
       "Choose 1 face-up Monster on the Field.  Its attack strength becomes 0 until the end of the turn.",
       Card("Lantern", KindMagic), "leaves out that both players lose Life Points"},
      {"code 596's old text", FactsOf(596),
       "This card's attack and defense strengths are equal to the total attack and defense strengths of the Monsters "
       "sacrificed to Summon it.",
       Card("Husk", KindMonster, 1), "states a defense strength"},
      {"code 596's old text, the doubling", FactsOf(596),
       "This card's attack and defense strengths are equal to the total attack and defense strengths of the Monsters "
       "sacrificed to Summon it.",
       Card("Husk", KindMonster, 1), "leaves out a doubling"},
      {"code 333's old text on card 761's old row", FactsOf(333),
       "Sacrifice any number of your Monsters.  For each Monster sacrificed, a random card of your opponent's deck is "
       "sent to the Cemetery.",
       Card("Lure", KindTrap, 0, 0), "[Lure] holds 0 in EffectParam1, outside 1 to 3"},
      {"code 333's old text on a card of a kind", FactsOf(333),
       "Sacrifice any number of your Monsters.  For each Monster sacrificed, a random card of your opponent's deck is "
       "sent to the Cemetery.",
       Card("Lure", KindTrap, 0, 1), "does not name the kind of card"},
      {"code 65's old text", FactsOf(65),
       "While this card is face-up on the Field, Monsters can't be Set: a Monster Summoned in defense mode is Summoned "
       "face-up.",
       Card("Gazer", KindMonster, 1), "leaves out a restriction on the opponent alone"},
      {"code 65's old text, who is bound", FactsOf(65),
       "While this card is face-up on the Field, Monsters can't be Set: a Monster Summoned in defense mode is Summoned "
       "face-up.",
       Card("Gazer", KindMonster, 1), "states a restriction on both players"},
      {"code 151's old text", FactsOf(151),
       "This card can absorb 1 of your opponent's Monsters as an Equipment card (only 1 at a time).  This card's attack "
       "and defense strengths become those of the absorbed Monster.  While this card is on the Field, no other Monster "
       "can attack or change its battle position.",
       Card("Sprite", KindMonster, 1), "leaves out a card kept from destruction"},
      {"code 416's old text", FactsOf(416), "You can destroy 1 face-down Monster on your opponent's Field.",
       Card("Stag", KindMonster, 1), "leaves out a hand card"},
      {"code 417's old text", FactsOf(417), "You can destroy 1 card on your opponent's Field.",
       Card("Stag", KindMonster, 1), "leaves out a discard"},
      {"card 1161's old row under code 189's text", FactsOf(189),
       "This card can attack 700 times during each of your Battle Phases.", Card("Squire", KindMonster, 1, 700),
       "[Squire] holds 700 in EffectParam1, outside 2 to 3"},
      {"code 679's old text", FactsOf(679),
       "This card can't be attacked by a Monster whose attack strength is at least twice this card's attack strength.",
       Card("Panther", KindMonster, 1), "leaves out whether a card is face-up or face-down"},
      {"code 767's old text", FactsOf(767),
       "Activate when your opponent declares an attack.  Return the attacking Monster to its owner's hand.",
       Card("Quagmire", KindTrap), "leaves out the Main Phase"},
      {"code 179's old text", FactsOf(179),
       "While this card is face-up on the Field, cards that would be sent to a Cemetery are removed from the game "
       "instead.",
       Card("Construct", KindMonster, 1), "leaves out a restriction on the player alone"},
      {"code 125's old text", FactsOf(125),
       "When this card is destroyed, its controller loses half of his or her Life Points.", Card("Menhir", KindMonster, 1),
       "leaves out a sacrifice"},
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

// A template with its inserted values taken out: the words it writes itself.
std::string OwnWords(std::string_view pattern) {
  static const std::regex inserted(
      R"(\{P[1-4]:[a-z]+\}|\{(N|S|s|M|m|K|k|R)[0-9o]\}|\{[0-9o]\.[#A-Za-z]+\}|\{(T|t|CRLF|No|Card[0-9]+)\})");
  return std::regex_replace(std::string(pattern), inserted, " ");
}

struct ShippedTexts {
  TestGame t;
  std::map<int16_t, std::vector<int16_t>> cardsOfCode;  // card numbers
  std::vector<EffectTextTemplate> plain;  // every template but the choice codes' and the empty ones

  ShippedTexts() {
    BuildCardLibrary(t.game());
    for (int16_t n = 1; n <= CardCount; ++n) cardsOfCode[t.game().CardLibrary[n].EffectCode].push_back(n);
    for (auto templates : {TemplatesOfCodes1To461(), TemplatesOfCodes462To947()})
      for (const EffectTextTemplate& row : templates)
        if (*row.text != '\0' && !IsChoiceCode(row.code)) plain.push_back(row);
  }

  std::vector<CardRecord> Records(int16_t code) {
    std::vector<CardRecord> records;
    for (int16_t n : cardsOfCode[code]) records.push_back(t.game().CardLibrary[n]);
    return records;
  }
};

// The shipped texts over the real card table: every fixed text has a row and
// is true to it and to every card that carries its code.
TEST(CardTextFacts, EveryFixedTextIsTrueToItsCards) {
  ShippedTexts shipped;
  const Game& g = shipped.t.game();
  std::set<int16_t> fixedCodes;
  for (const EffectTextTemplate& row : shipped.plain) {
    if (!IsFixedText(g, row.text)) continue;
    fixedCodes.insert(row.code);
    const std::string text = FillTemplate(g, 1, CardRecord{}, row.text);
    if (FindFacts(row.code) == nullptr) ADD_FAILURE() << "code " << row.code << " has a fixed text but no row of facts";
    for (const std::string& problem : TextProblems(FactsOf(row.code), text, shipped.Records(row.code)))
      ADD_FAILURE() << "code " << row.code << ": the text " << problem << "\n  \"" << text << "\"";
  }
  for (int16_t code : {5, 65, 81, 151, 416, 417, 437, 596, 614, 679, 704, 767, 940}) EXPECT_EQ(fixedCodes.count(code), 1u) << code;
}

// The texts that insert parameters: the numbers they write themselves are the
// rules' or the card's, and those with a row are checked whole for each card.
TEST(CardTextFacts, TheTextsThatInsertParametersAreTrueToTheirCards) {
  ShippedTexts shipped;
  const Game& g = shipped.t.game();
  std::set<int16_t> plainCodes;
  for (const EffectTextTemplate& row : shipped.plain) {
    plainCodes.insert(row.code);
    if (IsFixedText(g, row.text)) continue;  // checked whole above
    const Facts facts = FactsOf(row.code);
    std::vector<std::string> problems;
    NumberProblems(facts, OwnWords(row.text), shipped.Records(row.code), problems);
    if (FindFacts(row.code) != nullptr) {
      for (int16_t n : shipped.cardsOfCode[row.code]) {
        const CardRecord& card = g.CardLibrary[n];
        const std::string text = FillTemplate(g, n, card, row.text);
        MarkProblems(facts, text, problems);
        ParamProblems(facts, text, card, problems);
        PhraseProblems(text, card, problems);
      }
    }
    for (const std::string& problem : problems)
      ADD_FAILURE() << "code " << row.code << ": the text " << problem << "\n  \"" << row.text << "\"";
  }
  for (const Facts& f : FactsOfCodes()) EXPECT_EQ(plainCodes.count(f.code), 1u) << "facts of code " << f.code;
}

}  // namespace
}  // namespace morvask::cards
