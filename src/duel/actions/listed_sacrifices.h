#pragma once
// Three selections of own monsters that share one pattern (collect, count
// down, confirm, act) and differ in what the sacrifice buys: a hand monster
// summoned for the monsters its card lists (codes 30 and 331), damage to the
// opponent (103, 421, 532), or the destruction of all the opponent's
// monsters (83).

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

void CollectRequiredSacrifices(Game& g, int16_t& slot);
// `side` must be 1; `code` is the waiting code.
void SacrificeForDamage(Game& g, int16_t& side, int16_t& code, int16_t& slot);
// `side` must be 1.
void SacrificeToDestroyAll(Game& g, int16_t& side, int16_t& slot);

}  // namespace morvask::duel
