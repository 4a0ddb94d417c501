/*
 * Puts the fields of a waiting action back to zero, false or empty text in one place, so a second
 * call in a row changes nothing.
 */
#include "core/targeting_state.h"

#include "game/game.h"

namespace morvask::core {

void EndWait(Game& g) {
  TargetingState& t = g.Targeting;
  t.PendingEffect = 0;
  t.WaitArmed = false;
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
  t.PendingEffectSlot = 0;
  t.EffectChoice = 0;
  t.EffectChoiceValue = 0;
  t.EffectChoiceKind = 0;
  t.SelectionRemaining = 0;
  t.SelectedSlots.fill(0);
  t.RequiredSacrifices.fill(0);
  t.PendingSummonSet = 0;
  t.RequiredNameText.clear();
  t.ReviveNamePart.clear();
}

}  // namespace morvask::core
