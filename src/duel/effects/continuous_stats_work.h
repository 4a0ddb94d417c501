#pragma once
// The working values of one recomputation of attack and defence, shared by
// its steps (continuous_stats*.cpp). Working attack and defence are carried
// wide: a hand of 40 cards under a per-card bonus, or many bonuses on one
// monster, pass the 16 bits of the stored fields long before the clamp.

#include <array>
#include <cstdint>
#include <string>

#include "core/duel_state.h"

namespace morvask {
struct Game;
}

namespace morvask::duel::stats {

struct Work {
  Game& g;
  core::PerSide<std::array<int64_t, 6>> attack{};
  core::PerSide<std::array<int64_t, 6>> defense{};
  core::PerSide<std::array<int16_t, 6>> level{};
  core::PerSide<std::array<int16_t, 6>> subType{};
  core::PerSide<std::array<bool, 6>> hasNewBaseAttack{};
  core::PerSide<std::array<int16_t, 6>> newBaseAttack{};

  const core::MonsterSlot& Mon(int side, int slot) const;
  const core::MagicTrapSlot& MagicTrap(int side, int slot) const;
  int16_t HandCount(int side) const;
};

// Halves a working value, a half going to the even neighbour (1 -> 0, 3 -> 2, 5 -> 2, -3 -> -2).
int64_t Halve(int64_t value);
// Whether `name` contains `part`, without regard to letter case.
bool ContainsNoCase(const std::string& name, const std::string& part);
// Whether a magic card (kind 2) works on that monster: a face-up monster of
// effect 580, 776 or 836, or of 307 or 308 while the field card in play is
// its EffectParam1 (by number or by the field card's alias), takes nothing
// from magic cards. Every other kind, and an empty slot, is legal.
bool IsLegalEquipTarget(Game& g, int side, int slot, int16_t cardKind);
// Whether an occupied face-up card of that slot code lies in the side's magic/trap zone.
bool HasFaceUpMagicTrap(const Work& w, int side, int16_t code);

// The steps, in the order the recomputation runs them.
void MonsterRowsUpTo57(Work& w);      // table 1 down to code 57
void LifePointEquipment(Work& w);     // effect-13 equipment
void MonsterRowsFrom121(Work& w);     // table 1 from code 121 on
void Equipment(Work& w);              // equipment and cards on the other side's monsters
void CountsAndFieldCard(Work& w);     // count rows, effect 439, cemetery counts, the field card

}  // namespace morvask::duel::stats
