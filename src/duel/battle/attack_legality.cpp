#include "duel/battle/battle_services.h"

#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

bool FaceUpMagicTrapWithCode(Game& g, int side, int16_t code) {
  for (int s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == code) return true;
  }
  return false;
}

}  // namespace

bool MustAttack(Game& g, int16_t side) {
  if (!core::IsSide(side)) return false;
  const int16_t other = core::OtherSide(side);
  int count = core::CountMonsters(g, side);
  if (count == 0) return false;
  for (int s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = core::Mon(g, side, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && m.AttackLock == 1) --count;
  }
  if (count == 0) return false;
  if (FaceUpMagicTrapWithCode(g, side, 260)) return false;
  if (FaceUpMagicTrapWithCode(g, other, 28) || FaceUpMagicTrapWithCode(g, other, 260)) return false;
  return true;
}

// The locks on the field come with the battle rules; the monster's own marks are read here.
bool CanAttack(Game& g, int16_t side, int16_t slot) {
  if (!core::IsSide(side) || slot < 1 || slot > 5) return false;
  const core::MonsterSlot& m = core::Mon(g, side, slot);
  if (m.CardNumber <= 0 || m.CannotAttack == 1 || m.AttackLock != 0) return false;
  const bool waitsFirstTurn = m.EffectCode == 128 || (m.EffectCode >= 418 && m.EffectCode <= 421);
  return !(waitsFirstTurn && m.EnteredThisTurn == 1);
}

// The position-change traps come with the battle rules.
void SetBattlePosition(Game& g, int16_t side, int16_t slot, int16_t position, int16_t changed) {
  if (!core::IsSide(side) || slot < 1 || slot > 5) return;
  core::MonsterSlot& m = core::Mon(g, side, slot);
  m.Position = position;
  if (changed != 0) m.ActedThisTurn = 1;
}

}  // namespace morvask::duel
