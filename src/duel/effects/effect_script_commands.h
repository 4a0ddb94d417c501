#pragma once
// Script commands for duel scenarios of the monster, reverse and
// turn-boundary effects.

#include "script/routine_commands.h"

namespace morvask::duel {

// Adds "effect ROUTINE ARG..." (EndTurn, RunStandbyPhase,
// RunTurnChangeEffects, ResolveMonsterEffect, ResolveReverseEffect) and
// "settle [M T]" (the board's settling) to the runner.
void RegisterEffectCommands(script::Runner& runner);
// The played-effect frame's routines that scenarios run by name with "act"
// (registered with the removal's routines): PlayEffect and FinishDeckPick.
const script::RoutineTable& PlayedEffectRoutines();

}  // namespace morvask::duel
