#include "duel/effects/effect_script_commands.h"

#include <functional>
#include <map>
#include <vector>

#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/played_effects.h"
#include "duel/effects/turn_boundary.h"
#include "forms/windows.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using Values = std::vector<int16_t>;
using Routine = std::function<void(Game&, const Values&)>;

const std::map<std::string, std::pair<size_t, Routine>>& Routines() {
  static const std::map<std::string, std::pair<size_t, Routine>> table = {
      {"EndTurn", {1, [](Game& g, const Values& v) { EndTurn(g, v[0]); }}},
      {"RunStandbyPhase", {1, [](Game& g, const Values& v) { RunStandbyPhase(g, v[0]); }}},
      {"RunTurnChangeEffects", {1, [](Game& g, const Values& v) { RunTurnChangeEffects(g, v[0]); }}},
      {"ResolveMonsterEffect", {4, [](Game& g, const Values& v) { ResolveMonsterEffect(g, v[0], v[1], v[2], v[3]); }}},
      {"ResolveReverseEffect",
       {5, [](Game& g, const Values& v) { ResolveReverseEffect(g, v[0], v[1], v[2], v[3], v[4]); }}},
  };
  return table;
}

}  // namespace

const script::RoutineTable& PlayedEffectRoutines() {
  using Values = script::RoutineValues;
  static const script::RoutineTable table = {
      {"PlayEffect", {4, [](Game& g, Values& v) { PlayEffect(g, v[0], v[1], v[2], v[3]); return 0; }}},
      {"FinishDeckPick", {0, [](Game& g, Values&) { FinishDeckPick(g); return 0; }}},
  };
  return table;
}

void RegisterEffectCommands(script::Runner& runner) {
  // effect ROUTINE ARG...: runs the routine as one event of the player, so
  // what the duel defers (the end of a duel) runs when it returns.
  runner.AddCommand("effect", [](script::Runner& r, const script::Args& a) {
    if (a.size() < 2) r.Fail("effect needs a routine name");
    auto it = Routines().find(a[1]);
    if (it == Routines().end()) r.Fail("no effect routine named " + a[1]);
    if (a.size() - 2 != it->second.first)
      r.Fail(a[1] + " takes " + std::to_string(it->second.first) + " argument(s)");
    Values values;
    for (size_t i = 2; i < a.size(); ++i) values.push_back(static_cast<int16_t>(script::Runner::ParseInt(a[i])));
    Game& g = r.game();
    forms::EventScope scope(g);
    it->second.second(g, values);
  });
  // settle [M T]: the rules' step after a change, as one event of the player:
  // the monsters' values recomputed, the state checks run (which may destroy
  // cards), the duel feats noticed, then the board painted with its two
  // redraw flags (both 1 when not given).
  runner.AddCommand("settle", [](script::Runner& r, const script::Args& a) {
    forms::EventScope scope(r.game());
    SettleBoard(r.game(), a.size() > 1 ? script::Runner::ParseInt(a[1]) : 1,
                a.size() > 2 ? script::Runner::ParseInt(a[2]) : 1);
  });
}

}  // namespace morvask::duel
