#pragma once
// Scenario script commands that run the opponent's turn and its parts, the
// reaction windows and the summon triggers.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "opponent ROUTINE ARG...", "opponent-result N" and "source-kind-is N".
void RegisterOpponentCommands(script::Runner& runner);

}  // namespace morvask::duel
