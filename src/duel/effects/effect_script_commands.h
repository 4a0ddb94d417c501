#pragma once
// Script commands for duel scenarios of the monster, reverse and
// turn-boundary effects.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "effect ROUTINE ARG..." (EndTurn, RunStandbyPhase,
// RunTurnChangeEffects, RefreshField, ResolveMonsterEffect,
// ResolveReverseEffect) to the runner.
void RegisterEffectCommands(script::Runner& runner);

}  // namespace morvask::duel
