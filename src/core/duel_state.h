#pragma once
// The state of the duel being played: piles, zones, life points, phases and
// the turn, and the shared results the duel's routines hand each other.

namespace morvask::core {

struct DuelState {};

}  // namespace morvask::core
