#pragma once
// Scenario script commands that run destruction, removal, the battle
// answers and the played-effect frame.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "act ROUTINE ARG...", "act-result N", "source-kind N" and
// "attack-goes-on N" to the runner.
void RegisterRemovalCommands(script::Runner& runner);

}  // namespace morvask::duel
