/*
 * The answer starts at -1 and becomes 0 once a reason to survive is found. The monster's own
 * effect code is judged first, by comparing it with the opposing monster, the zones or the hand.
 * Attached union cards are then looked at whatever that code said. A positive otherSlot makes the
 * call more than a question, because attached cards that save the monster are removed through
 * RemoveMagicTrap.
 */
#include "duel/removal/battle_destruction.h"

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

int16_t CheckBattleDestruction(Game& g, int16_t side, int16_t slot, int16_t otherSlot) {
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) return -1;
  const int16_t other = core::OtherSide(side);
  // The opposing slot is read as the zone holds it; 0 (no monster) reads as empty words.
  const int16_t opposing = (otherSlot >= 0 && otherSlot <= core::ZoneSlots) ? otherSlot : int16_t{0};
  const core::MonsterSlot& them = core::Mon(g, other, opposing);
  const bool player = side == core::PlayerSide;
  int16_t result = -1;

  const core::MonsterSlot me = core::Mon(g, side, slot);
  switch (me.EffectCode) {
    case 51:
    case 151:
      // Without an opposing monster these two codes leave the answer as it is, and the attached
      // cards are not touched.
      if (otherSlot <= 0) break;
      for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
        const core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
        if (t.AttachedTo != slot || t.CardNumber <= 0 || core::CardOf(g, t.CardNumber).Kind != cards::KindMonster) continue;
        result = 0;
        core::Announce(g, t.CardNumber,
                       player ? "Your Equipped Monster is destroyed!" : "Your opponent's Equipment Monster is destroyed!",
                       "Effect");
        RemoveMagicTrap(g, side, i);
      }
      break;
    case 281:
      // Reaching the parameter is enough to survive: with 1900, an opposing attack of 1900 gives 0
      // and 1899 leaves -1.
      if (them.Attack >= me.EffectParam1) result = 0;
      break;
    case 378: {
      // The link names a slot of the other side's zone; a value outside 1 to 5 names no monster.
      const int16_t link = me.EffectParam2;
      if (me.CardNumber > 0 && link >= 1 && link <= core::ZoneSlots && core::Mon(g, other, link).CardNumber > 0) result = 0;
      break;
    }
    case 450:
      if (them.Attack == me.Attack) result = 0;
      break;
    case 477:
      if (them.Level <= me.EffectParam1) result = 0;
      break;
    case 501:
    case 536:
    case 538:
    case 657: result = 0; break;
    case 677:
      if (player) result = 0;
      break;
    case 923:
      if (g.Duel.HandCount[side] <= me.EffectParam1) result = 0;
      break;
    default: break;
  }

  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
    if (t.AttachedTo != slot || t.CardNumber <= 0 || !core::IsUnionCode(t.EffectCode)) continue;
    result = 0;
    // A pure question still answers 0 for an attached union card, but leaves it in place.
    if (otherSlot <= 0) continue;
    core::Announce(g, t.CardNumber,
                   player ? "Your Equipment Monster is destroyed!" : "Your opponent's Equipment Monster is destroyed!",
                   "Effect");
    RemoveMagicTrap(g, side, i);
  }
  return result;
}

}  // namespace morvask::duel
