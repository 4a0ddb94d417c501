#pragma once
// The targeting state: the variables through which a half-finished action
// passes from one click to the next.

#include <cstdint>

namespace morvask::duel {

struct TargetingState {
  // The player's selected hand entry (1-based), shown by the hand browser.
  int16_t SelectedHandIndex = 1;
  // 1 while the player's declared attack waits for a click on an opponent's monster.
  int16_t ChoosingAttackTarget = 0;
  // The effect code or selection mode waiting for a completing click; 0 none.
  int16_t PendingEffect = 0;
  // 1 when the waiting card is the selected hand card.
  int16_t PendingFromHand = 0;
  // The card or slot chosen in one step of an effect, carried to the next.
  int16_t EffectChoice = 0;
  // The player's magic/trap slot (1 to 5) of the waiting card; 0 none.
  int16_t PendingMagicTrapSlot = 0;
  // Printed attack and defence totals of the monsters sacrificed for a summon.
  int16_t SacrificeAttackTotal = 0;
  int16_t SacrificeDefenseTotal = 0;
};

}  // namespace morvask::duel
