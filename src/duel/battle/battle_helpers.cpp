/*
 * Looks up one side's magic/trap cards by effect code: one test checks a given slot and puts the
 * card through the activation locks, the other scans the whole zone for a face-up match.
 */
#include "duel/battle/battle_helpers.h"

#include <cctype>

#include "base/numbers.h"
#include "core/activation_locks.h"

namespace morvask::duel {

bool InForceWithCode(Game& g, int16_t side, int16_t slot, int16_t code) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, side, slot);
  return t.CardNumber > 0 && t.EffectCode == code && core::CheckActivationLocks(g, side, slot);
}

bool FaceUpMagicTrapWithCode(Game& g, int16_t side, int16_t code) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == code) return true;
  }
  return false;
}

}  // namespace morvask::duel
