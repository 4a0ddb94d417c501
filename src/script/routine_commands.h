#pragma once
// Script words that run one routine of a table by name, as one event of the
// player, with whole-number arguments, and check what it answered.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/windows.h"
#include "script/runner.h"

namespace morvask::script {

using RoutineValues = std::vector<int16_t>;
// A routine answers a value (a truth value, or what it handed back through
// an argument); routines with nothing to answer give 0.
using Routine = std::function<int(Game&, RoutineValues&)>;
// Each routine by name, with its number of arguments.
using RoutineTable = std::map<std::string, std::pair<size_t, Routine>>;

// The whole number at a[i]; the line fails when it is missing.
int16_t NumberArgument(Runner& r, const Args& a, size_t i);
// A zone slot, 1 to 5, at a[i].
int16_t SlotArgument(Runner& r, const Args& a, size_t i);
// Runs fn(game) as one event of the player: what the game defers runs when
// it returns.
template <class Fn>
void AsPlayerEvent(Runner& r, Fn fn) {
  Game& g = r.game();
  forms::EventScope scope(g);
  fn(g);
}

// A truth value as a routine answers it: -1 true, 0 false.
inline int TruthValue(bool value) { return value ? -1 : 0; }

// Adds "WORD ROUTINE ARG..." and "RESULTWORD N" (the last answer must be N).
void AddRoutineCommands(Runner& runner, const std::string& word, const std::string& resultWord,
                        const RoutineTable& table);
// The same over the routines of several rooms' tables (a name is looked up
// in the tables in turn).
void AddRoutineCommands(Runner& runner, const std::string& word, const std::string& resultWord,
                        std::vector<const RoutineTable*> tables);

}  // namespace morvask::script
