#pragma once
// Script commands for duel scenarios of the monster, reverse and
// turn-boundary effects.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "effect ROUTINE ARG..." (EndTurn, RunStandbyPhase,
// RunTurnChangeEffects, ResolveMonsterEffect, ResolveReverseEffect) and
// "settle [M T]" (the board's settling) to the runner.
void RegisterEffectCommands(script::Runner& runner);

}  // namespace morvask::duel
