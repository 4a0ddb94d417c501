#pragma once
// The answers the game gives to the duel core's calls upward.

#include "core/duel_services.h"

namespace morvask {

core::DuelServices GameDuelServices();

}  // namespace morvask
