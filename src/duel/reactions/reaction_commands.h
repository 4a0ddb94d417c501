#pragma once
// The reactions' routines that scenarios run by name with "act" (registered
// with the removal's routines in duel/removal/removal_commands.cpp).

#include "script/routine_commands.h"

namespace morvask::duel {

// Sacrifices, the battle triggers, the answers to a targeting, to a hand
// card and to an attack, magic counters and the draw triggers.
const script::RoutineTable& ReactionRoutines();

}  // namespace morvask::duel
