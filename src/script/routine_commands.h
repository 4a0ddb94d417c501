#pragma once
// Script words that run one routine of a table by name, as one event of the
// player, with whole-number arguments, and check what it answered.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "script/runner.h"

namespace morvask::script {

using RoutineValues = std::vector<int16_t>;
// A routine answers a value (a truth value, or what it handed back through
// an argument); routines with nothing to answer give 0.
using Routine = std::function<int(Game&, RoutineValues&)>;
// Each routine by name, with its number of arguments.
using RoutineTable = std::map<std::string, std::pair<size_t, Routine>>;

// Adds "WORD ROUTINE ARG..." and "RESULTWORD N" (the last answer must be N).
void AddRoutineCommands(Runner& runner, const std::string& word, const std::string& resultWord,
                        const RoutineTable& table);

}  // namespace morvask::script
