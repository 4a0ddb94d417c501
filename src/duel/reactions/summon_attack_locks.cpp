// The two monsters that lock an opposing monster's attacks when they enter
// play: the player's effect-185 monster lets the player choose, the
// opponent's effect-33 monster takes the player's strongest.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/reactions/reaction_window.h"
#include "game/game.h"

namespace morvask::duel {

void BeginOpponentMonsterChoice(Game& g, int16_t slot, int16_t effectCode) {
  if (effectCode != 185 || core::CountMonsters(g, core::OpponentSide) <= 0) return;
  core::Say(g, "Choose one of your opponent's monsters.", "Choose");
  // The next click on one of the opponent's monsters completes the lock.
  g.Targeting.PendingEffect = 33;
  g.Targeting.EffectChoice = slot;
}

void LockStrongestMonster(Game& g, int16_t slot, int16_t effectCode) {
  if (effectCode != 33 || core::CountMonsters(g, core::PlayerSide) <= 0) return;
  int16_t chosen = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, s);
    if (m.CardNumber <= 0) continue;
    if (chosen == 0) {
      chosen = s;
      continue;
    }
    const core::MonsterSlot& best = core::Mon(g, core::PlayerSide, chosen);
    if (m.Attack > best.Attack || (m.Attack == best.Attack && m.Defense > best.Defense)) chosen = s;
  }
  // Zones that only count as occupied because the opponent's monsters block
  // them hold no monster to lock.
  if (chosen == 0) return;
  core::MonsterSlot& target = core::Mon(g, core::PlayerSide, chosen);
  target.LockedBySlot = slot;
  core::Say(g, "Your " + core::CardOf(g, target.CardNumber).Name + " cannot attack!", "Effect");
}

}  // namespace morvask::duel
