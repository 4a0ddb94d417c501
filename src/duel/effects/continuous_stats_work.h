#pragma once
// The working values of one recomputation of attack and defence, shared by
// its steps (continuous_stats*.cpp). Working attack and defence are carried
// wide: a hand of 40 cards under a per-card bonus, or many bonuses on one
// monster, pass the 16 bits of the stored fields long before the clamp.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/duel_state.h"
#include "game/game.h"

namespace morvask::duel::stats {

struct Work {
  Game& g;
  core::PerSide<std::array<int64_t, 6>> attack{};
  core::PerSide<std::array<int64_t, 6>> defense{};
  core::PerSide<std::array<int16_t, 6>> level{};
  core::PerSide<std::array<int16_t, 6>> subType{};
  core::PerSide<std::array<bool, 6>> hasNewBaseAttack{};
  core::PerSide<std::array<int16_t, 6>> newBaseAttack{};
  // The monsters' slot effect codes, noted at the start: the recomputation
  // writes no slot, and its rows look for their code in every slot.
  core::PerSide<std::array<int16_t, 6>> effectCode{};
  // Which codes 0 to 1023 are among them, so that a row whose code no slot
  // holds is passed over without walking the slots.
  std::array<uint64_t, 16> codesHeld{};

  void NoteEffectCode(int side, int slot, int16_t code) {
    effectCode[side][slot] = code;
    if (code >= 0 && code < 1024) codesHeld[static_cast<size_t>(code >> 6)] |= uint64_t{1} << (code & 63);
  }
  // False only when no slot holds the code.
  bool MayHoldCode(int16_t code) const {
    return code < 0 || code >= 1024 || ((codesHeld[static_cast<size_t>(code >> 6)] >> (code & 63)) & 1) != 0;
  }

  // Inline: the rows read slots in every loop.
  const core::MonsterSlot& Mon(int side, int slot) const {
    return g.Duel.MonsterSlots[static_cast<size_t>(side)][static_cast<size_t>(slot)];
  }
  const core::MagicTrapSlot& MagicTrap(int side, int slot) const {
    return g.Duel.MagicTrapSlots[static_cast<size_t>(side)][static_cast<size_t>(slot)];
  }
  int16_t HandCount(int side) const;
};

// Runs `row` for every slot of both sides whose monster has that effect code
// (empty slots included), the player's slots 1 to 5 first.
template <class Row>
void ForEachWithCode(Work& w, int16_t code, Row row) {
  if (!w.MayHoldCode(code)) return;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot)
      if (w.effectCode[side][slot] == code) row(side, slot, w.Mon(side, slot));
}

// The same for a monster of any of the codes, once per slot.
template <class Row>
void ForEachWithCodes(Work& w, std::initializer_list<int16_t> codes, Row row) {
  if (std::none_of(codes.begin(), codes.end(), [&w](int16_t code) { return w.MayHoldCode(code); })) return;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot)
      if (std::find(codes.begin(), codes.end(), w.effectCode[side][slot]) != codes.end())
        row(side, slot, w.Mon(side, slot));
}

// Whether a magic card (kind 2) works on that monster: a face-up monster of
// effect 580, 776 or 836, or of 307 or 308 while the field card in play is
// its EffectParam1 (by number or by the field card's alias; with no field
// card in play the number is 0), takes nothing from magic cards. Every other
// kind, and an empty slot, is legal.
bool IsLegalEquipTarget(Game& g, int side, int slot, int16_t cardKind);
// Whether an occupied face-up card of that slot code lies in the side's magic/trap zone.
bool HasFaceUpMagicTrap(const Work& w, int side, int16_t code);

// The steps, in the order the recomputation runs them.
void MonsterRowsBeforeLifePointEquipment(Work& w);  // table 1 down to code 57
void LifePointEquipment(Work& w);                   // effect-13 equipment
void MonsterRowsAfterLifePointEquipment(Work& w);   // table 1 from code 121 on
void Equipment(Work& w);                            // equipment and cards on the other side's monsters
void CountsAndFieldCard(Work& w);                   // count rows, effect 439, cemetery counts, the field card

}  // namespace morvask::duel::stats
