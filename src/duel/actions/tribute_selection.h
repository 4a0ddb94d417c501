#pragma once
// The tribute selection: the clicks on own monsters that pay the sacrifices
// of a normal summon or set (waiting code 61, or 547 for the monster that
// needs three of one type), then the summon itself.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// One click on the own monster in `slot`: records it, counts the sacrifice
// off, and once enough are chosen asks to confirm; Yes sacrifices them and
// puts the waiting hand monster into play (a tribute summon, or a set).
void CollectSummonSacrifices(Game& g, int16_t& slot);
// The sacrifices the player's monsters can give for the summon of `card`:
// one each, a monster of effect 516 several for a monster of its Main-Type.
int32_t SacrificesOnField(Game& g, int16_t card);

}  // namespace morvask::duel
