#pragma once
// The card table's words of the script runner.

namespace morvask::script {
class Runner;
}

namespace morvask::cards {

// Adds card-value to the runner.
void RegisterCardCommands(script::Runner& runner);

}  // namespace morvask::cards
