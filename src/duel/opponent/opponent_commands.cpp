#include "duel/opponent/opponent_commands.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/summon_choice.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "forms/windows.h"
#include "game/game.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::Runner;
using Values = std::vector<int16_t>;
using Routine = std::function<int(Game&, Values&)>;

int Truth(bool value) { return value ? -1 : 0; }

// Each routine with its number of arguments. A routine that hands a value
// back through an argument answers it as its result.
const std::map<std::string, std::pair<size_t, Routine>>& Routines() {
  static const std::map<std::string, std::pair<size_t, Routine>> table = {
      {"OpponentTurn", {0, [](Game& g, Values&) { OpponentTurn(g); return 0; }}},
      {"EnableDuelButtons", {1, [](Game& g, Values& v) { EnableDuelButtons(g, v[0]); return 0; }}},
      {"ChooseDiscards", {1, [](Game& g, Values& v) { ChooseDiscards(g, v[0]); return int{v[0]}; }}},
      {"SortOpponentHand", {0, [](Game& g, Values&) { SortOpponentHand(g); return 0; }}},
      {"ChooseOpponentSummons", {0, [](Game& g, Values&) { ChooseOpponentSummons(g); return 0; }}},
      {"SummonWhileCountChanges", {0, [](Game& g, Values&) { SummonWhileCountChanges(g); return 0; }}},
      {"OpponentSummon",
       {5, [](Game& g, Values& v) { OpponentSummon(g, v[0], v[1], v[2], v[3], v[4]); return 0; }}},
      {"HandScore", {1, [](Game& g, Values& v) { return int{HandScore(g, v[0])}; }}},
      {"OpponentBattlePhase", {0, [](Game& g, Values&) { OpponentBattlePhase(g); return 0; }}},
      {"OpponentMayAttackTarget",
       {2, [](Game& g, Values& v) { return Truth(OpponentMayAttackTarget(g, v[0], v[1])); }}},
      {"OpponentSecondMainPhase", {0, [](Game& g, Values&) { OpponentSecondMainPhase(g); return 0; }}},
      {"ReverseSummonsBeforeBattle", {0, [](Game& g, Values&) { ReverseSummonsBeforeBattle(g); return 0; }}},
      {"OpponentAttachCard", {2, [](Game& g, Values& v) { return Truth(OpponentAttachCard(g, v[0], v[1])); }}},
      {"CardBeatsPlayerMonster", {1, [](Game& g, Values& v) { return Truth(CardBeatsPlayerMonster(g, v[0])); }}},
      {"ReactionWindow", {3, [](Game& g, Values& v) { ReactionWindow(g, v[0], v[1], v[2]); return 0; }}},
      {"PowerUpOnMagic", {0, [](Game& g, Values&) { PowerUpOnMagic(g); return 0; }}},
      {"TrapWindowByCode", {4, [](Game& g, Values& v) { TrapWindowByCode(g, v[0], v[1], v[2], v[3]); return 0; }}},
      {"ResolveSummonTriggers",
       {4, [](Game& g, Values& v) { ResolveSummonTriggers(g, v[0], v[1], v[2], v[3]); return 0; }}},
      {"LockStrongestMonster", {2, [](Game& g, Values& v) { LockStrongestMonster(g, v[0], v[1]); return 0; }}},
      {"BeginOpponentMonsterChoice",
       {2, [](Game& g, Values& v) { BeginOpponentMonsterChoice(g, v[0], v[1]); return 0; }}},
  };
  return table;
}

}  // namespace

void RegisterOpponentCommands(Runner& runner) {
  auto lastResult = std::make_shared<int>(0);

  // opponent ROUTINE ARG...: runs one of these routines as one event of the player.
  runner.AddCommand("opponent", [lastResult](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail("opponent needs a routine");
    auto it = Routines().find(a[1]);
    if (it == Routines().end()) r.Fail("no routine named " + a[1] + " for opponent");
    if (a.size() - 2 != it->second.first)
      r.Fail(a[1] + " takes " + std::to_string(it->second.first) + " argument(s)");
    Values args;
    for (size_t i = 2; i < a.size(); ++i) args.push_back(static_cast<int16_t>(Runner::ParseInt(a[i])));
    Game& g = r.game();
    forms::EventScope scope(g);
    *lastResult = it->second.second(g, args);
  });

  // opponent-result N: what the last "opponent" routine answered.
  runner.AddCommand("opponent-result", [lastResult](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail("opponent-result needs a value");
    const int expected = Runner::ParseInt(a[1]);
    if (*lastResult != expected)
      r.Fail("the routine answered " + std::to_string(*lastResult) + ", expected " + std::to_string(expected));
  });

  // source-kind-is N: the kind of card the last reaction window answered.
  runner.AddCommand("source-kind-is", [](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail("source-kind-is needs a kind");
    const int expected = Runner::ParseInt(a[1]);
    const int actual = EffectSourceKind(r.game());
    if (actual != expected)
      r.Fail("the effect source kind is " + std::to_string(actual) + ", expected " + std::to_string(expected));
  });
}

}  // namespace morvask::duel
