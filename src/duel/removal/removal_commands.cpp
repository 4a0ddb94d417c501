#include "duel/removal/removal_commands.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "duel/effects/effect_script_commands.h"
#include "duel/reactions/reaction_commands.h"
#include "duel/removal/battle_destruction.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "duel/removal/state_checks.h"
#include "forms/windows.h"
#include "script/routine_commands.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::Runner;
using Values = script::RoutineValues;

// Each routine with its number of arguments. Routines that hand a value
// back through an argument answer it as their result.
const script::RoutineTable& Routines() {
  static const script::RoutineTable table = {
      {"DestroyMonster", {3, [](Game& g, Values& v) { DestroyMonster(g, v[0], v[1], v[2]); return 0; }}},
      {"RemoveMagicTrap", {2, [](Game& g, Values& v) { RemoveMagicTrap(g, v[0], v[1]); return 0; }}},
      {"CheckBattleDestruction", {3, [](Game& g, Values& v) { return int{CheckBattleDestruction(g, v[0], v[1], v[2])}; }}},
      {"DestroyAllMonsters", {3, [](Game& g, Values& v) { DestroyAllMonsters(g, v[0], v[1], v[2]); return int{v[0]}; }}},
      {"DestroyAllMagicTraps", {3, [](Game& g, Values& v) { DestroyAllMagicTraps(g, v[0], v[1], v[2]); return int{v[0]}; }}},
      {"DestroyAllByTrap", {2, [](Game& g, Values& v) { DestroyAllByTrap(g, v[0], v[1]); return 0; }}},
      {"MayAffectMonster", {3, [](Game& g, Values& v) { return script::TruthValue(MayAffectMonster(g, v[0], v[1], v[2])); }}},
      {"CheckEquipmentConditions", {0, [](Game& g, Values&) { CheckEquipmentConditions(g); return 0; }}},
      {"CountZolmarPieces", {1, [](Game& g, Values& v) { return int{CountZolmarPieces(g, v[0])}; }}},
  };
  return table;
}

}  // namespace

void RegisterRemovalCommands(Runner& runner) {
  // act ROUTINE ARG...: runs one of these routines as one event of the player;
  // act-result N: what the last one answered.
  // The reactions' and the played effects' routines are theirs; one word runs them all.
  script::AddRoutineCommands(runner, "act", "act-result",
                             {&Routines(), &ReactionRoutines(), &PlayedEffectRoutines()});

  // source-kind N: the kind of card whose effect is being carried out (1 monster, 2 magic, 3 trap).
  runner.AddCommand("source-kind", [](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail("source-kind needs a kind");
    EffectSourceKind(r.game()) = static_cast<int16_t>(Runner::ParseInt(a[1]));
  });

  // attack-goes-on N: 1 while the declared attack goes on.
  runner.AddCommand("attack-goes-on", [](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail("attack-goes-on needs 0 or 1");
    AttackContinues(r.game()) = static_cast<int16_t>(Runner::ParseInt(a[1]));
  });
}

}  // namespace morvask::duel
