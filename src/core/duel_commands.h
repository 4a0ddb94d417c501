#pragma once
// The board set-up vocabulary of the script runner for duel scenarios.

namespace morvask::script {
class Runner;
}

namespace morvask::core {

// Adds the duel commands (card, duel, hand, deck, cemetery, monster, magic,
// field, life, phase, turn, value, call, check, print-board) to the runner.
void RegisterDuelCommands(script::Runner& runner);

}  // namespace morvask::core
