// Setting a monster's battle position, and the attack-time trigger of an
// attacked effect-165 monster.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/returns.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/reactions/reaction_window.h"

namespace morvask::duel {

void SetBattlePosition(Game& g, int16_t side, int16_t slot, int16_t position, int16_t changed) {
  if (!core::IsSide(side) || !IsInZone(slot)) return;
  core::MonsterSlot& m = core::Mon(g, side, slot);
  m.Position = position;
  if (changed != 0) m.ActedThisTurn = 1;
  // Only a face-up monster's change is seen by the other side's traps.
  if (m.FaceDown == 0) TrapWindowByCode(g, core::OtherSide(side), 905, 0, 0);
}

void AttackTimeTrigger(Game& g, int16_t side, int16_t card, int16_t attackerSlot, int16_t targetSlot) {
  (void)targetSlot;
  if (!core::IsSide(side) || card <= 0) return;
  const int16_t other = core::OtherSide(side);
  // Only the attacked card fires: the attacking side is the one in its battle phase.
  if (core::CardOf(g, card).EffectCode != 165 || g.Duel.BattleSide != other) return;
  if (!IsInZone(attackerSlot) || core::Mon(g, other, attackerSlot).CardNumber <= 0) return;
  core::ShowCard(g, card);
  core::Say(g, Whose(side) + core::CardName(g, card) + "'s effect is activated!", "Triggered Effect");
  // The return empties the slot and takes the equipment before the card
  // reaches the hand; a monster that comes back from the hand into this slot
  // at once (effect 873) keeps it.
  core::ReturnMonsterToHand(g, other, attackerSlot);
  core::ShowCard(g, 0);
}

}  // namespace morvask::duel
