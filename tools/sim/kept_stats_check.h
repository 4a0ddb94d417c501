#pragma once
// The runner's check of the monsters' kept stats: while the rules hold the
// board for one their stat recomputation would leave as it is (and so skip
// it at the next settling), a full recomputation must give what the slots
// hold. A value the recomputation reads that the kept board does not cover
// would leave the stats stale and every rule reading them wrong.

#include <string>

namespace morvask {
struct Game;
}

namespace morvask::sim {

// Adds to `bad` each monster slot whose stats differ from a full
// recomputation while the kept board is current.
void CheckKeptMonsterStats(const Game& g, std::string& bad);

}  // namespace morvask::sim
