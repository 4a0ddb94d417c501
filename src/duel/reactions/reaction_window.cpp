#include "duel/reactions/reaction_window.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "game/game.h"

namespace morvask::duel {

// No reaction card answers yet: the window only opens and closes.
void ReactionWindow(Game& g, int16_t side, int16_t eventKind, int16_t summonKind) {
  (void)side;
  (void)eventKind;
  (void)summonKind;
  g.Duel.NegatedFlag = 0;
}

// No set card is offered at the phase steps yet.
void OfferPhaseActivations(Game& g, int16_t side) {
  (void)g;
  (void)side;
}

// The battle auras come with the battle rules; the pass clears the modifiers.
void ApplyBattleModifiers(Game& g) {
  for (int side = 1; side <= 2; ++side)
    for (int s = 1; s <= 5; ++s) {
      core::MonsterSlot& m = core::Mon(g, side, s);
      m.BattleAttackModifier = 0;
      m.BattleDefenseModifier = 0;
    }
}

// No trap answers an event yet.
void TrapWindowByCode(Game& g, int16_t side, int16_t trapCode, int16_t value, int16_t mode) {
  (void)g;
  (void)side;
  (void)trapCode;
  (void)value;
  (void)mode;
}

// No summon trigger runs yet.
void ResolveSummonTriggers(Game& g, int16_t side, int16_t slot, int16_t card, int16_t summonKind) {
  (void)g;
  (void)side;
  (void)slot;
  (void)card;
  (void)summonKind;
}

void BeginOpponentMonsterChoice(Game& g, int16_t slot, int16_t effectCode) {
  if (effectCode != 185 || core::CountMonsters(g, 2) == 0) return;
  core::Say(g, "Choose one of your opponent's monsters.", "Choose");
  g.Targeting.PendingEffect = 33;
  g.Targeting.EffectChoice = slot;
}

void LockStrongestMonster(Game& g, int16_t slot, int16_t effectCode) {
  if (effectCode != 33) return;
  int best = 0;
  for (int s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = core::Mon(g, 1, s);
    if (m.CardNumber <= 0) continue;
    if (best == 0) {
      best = s;
      continue;
    }
    const core::MonsterSlot& b = core::Mon(g, 1, best);
    if (m.Attack > b.Attack || (m.Attack == b.Attack && m.Defense > b.Defense)) best = s;
  }
  if (best == 0) return;
  core::MonsterSlot& target = core::Mon(g, 1, best);
  target.LockedBySlot = slot;
  core::Say(g, "Your " + core::CardOf(g, target.CardNumber).Name + " cannot attack!", "Effect");
}

}  // namespace morvask::duel
