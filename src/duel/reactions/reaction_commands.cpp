/*
 * Adapts the reaction functions to one call shape, so they can be looked up by name: each lambda
 * unpacks its values in order and returns an int, which is 0 where the function has nothing to
 * report.
 */
#include "duel/reactions/reaction_commands.h"

#include "duel/reactions/attack_answers.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/battle_triggers.h"
#include "duel/reactions/sacrifice.h"
#include "duel/reactions/targeted_answers.h"
#include "game/game.h"

namespace morvask::duel {

// Routines that hand a value back through an argument answer it as their result.
const script::RoutineTable& ReactionRoutines() {
  using script::TruthValue;
  using Values = script::RoutineValues;
  // The number beside each name matches how many values its lambda reads, so 5 goes with v[0] to
  // v[4]; change both together. Where v[2] is returned, it is read after the call, so it includes
  // the routine's change.
  static const script::RoutineTable table = {
      {"SacrificeMonster", {3, [](Game& g, Values& v) { SacrificeMonster(g, v[0], v[1], v[2]); return 0; }}},
      {"BattleTriggers", {5, [](Game& g, Values& v) { BattleTriggers(g, v[0], v[1], v[2], v[3], v[4]); return 0; }}},
      {"TargetedMonsterResponse",
       {2, [](Game& g, Values& v) { return TruthValue(TargetedMonsterResponse(g, v[0], v[1])); }}},
      {"HandCardNegation", {2, [](Game& g, Values& v) { return TruthValue(HandCardNegation(g, v[0], v[1])); }}},
      {"PlaceMagicCounters", {2, [](Game& g, Values& v) { PlaceMagicCounters(g, v[0], v[1]); return 0; }}},
      {"TriggerDrawCards", {2, [](Game& g, Values& v) { TriggerDrawCards(g, v[0], v[1]); return 0; }}},
      {"PlayerSetCardResponses",
       {3, [](Game& g, Values& v) { PlayerSetCardResponses(g, v[0], v[1], v[2]); return int{v[2]}; }}},
      {"OpponentSetTrapResponses",
       {3, [](Game& g, Values& v) { OpponentSetTrapResponses(g, v[0], v[1], v[2]); return int{v[2]}; }}},
  };
  return table;
}

}  // namespace morvask::duel
