#pragma once
// Scenario script commands that run destruction and removal; "act" also runs
// the reactions' routines (duel/reactions/reaction_commands.h) and the
// played-effect frame's (duel/effects/effect_script_commands.h).

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "act ROUTINE ARG...", "act-result N", "source-kind N" and
// "attack-goes-on N" to the runner.
void RegisterRemovalCommands(script::Runner& runner);

}  // namespace morvask::duel
