#pragma once
// Script commands for duel-screen scenarios: the viewer's and pickers' words
// of the targeting state, the session values the duel window reads, the
// saved decks and unlock flags of the career, and a board refresh.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "target", "expect-target", "session", "saved-deck", "expect-flag" and
// "refresh" to the runner.
void RegisterScreenCommands(script::Runner& runner);

}  // namespace morvask::duel
