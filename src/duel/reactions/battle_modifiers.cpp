/*
 * Works out temporary battle strength from the cards that are face up, and answers two board
 * events with counters or draws. ApplyBattleModifiers starts from zero on each call, lets
 * ApplySideAuras add the effects of one side and then the other, and settles the board last, so a
 * modifier never builds up from one call to the next. The counter and draw passes stand apart from
 * it and share only the slots in Game, where cards are matched by EffectCode.
 */
#include "duel/reactions/battle_modifiers.h"

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "duel/effects/board_settling.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The auras of one side's monsters; `ownPhase` is true during that side's battle phase.
void ApplySideAuras(Game& g, int16_t side, bool ownPhase, bool otherPhase) {
  const int16_t other = core::OtherSide(side);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, side, s);
    if (!core::IsFaceUpMonster(m)) continue;
    switch (m.EffectCode) {
      case 338:
        if (!otherPhase) break;
        // Reductions from several monsters add up on the same target: two with an EffectParam3 of
        // 300 take a face-up opposing monster from 0 to -600.
        for (int16_t o = 1; o <= core::ZoneSlots; ++o) {
          core::MonsterSlot& target = core::Mon(g, other, o);
          if (core::IsFaceUpMonster(target))
            target.BattleAttackModifier = core::StoreClamped(int64_t{target.BattleAttackModifier} - m.EffectParam3);
        }
        break;
      case 341:
        if (otherPhase) m.BattleAttackModifier = core::StoreClamped(int64_t{m.BattleAttackModifier} + m.EffectParam3);
        break;
      case 342:
        if (ownPhase) m.BattleAttackModifier = core::StoreClamped(int64_t{m.BattleAttackModifier} + m.EffectParam3);
        break;
      case 382: m.EffectParam2 = 0; break;
      default: break;
    }
  }
}

}  // namespace

void ApplyBattleModifiers(Game& g) {
  // Both sides are cleared before the first aura runs, because code 338 writes across the field.
  // Clearing each side just before its own auras would wipe the reductions the other side had
  // already made.
  for (int16_t side : {core::PlayerSide, core::OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      core::MonsterSlot& m = core::Mon(g, side, s);
      m.BattleAttackModifier = 0;
      m.BattleDefenseModifier = 0;
    }
  const int16_t battleSide = g.Duel.BattleSide;
  // When BattleSide names neither side, both flags are false and only the reset under code 382
  // still takes effect.
  ApplySideAuras(g, core::PlayerSide, battleSide == core::PlayerSide, battleSide == core::OpponentSide);
  ApplySideAuras(g, core::OpponentSide, battleSide == core::OpponentSide, battleSide == core::PlayerSide);
  SettleBoard(g, 0, 0);
}

void PlaceMagicCounters(Game& g, int16_t side, int16_t eventKind) {
  (void)side;  // every counter-collecting monster of both sides counts
  if (eventKind != 2) return;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    for (int16_t s : {core::PlayerSide, core::OpponentSide}) {
      core::MonsterSlot& m = core::Mon(g, s, i);
      if (!core::IsFaceUpMonster(m)) continue;
      bool collects = false;
      switch (m.EffectCode) {
        case 513:
        case 568:
        case 569: collects = true; break;
        case 506: collects = !core::FaceUpMonsterCheck(g, s, 506); break;
        default: break;
      }
      // A full monster is passed over before the announcement: with a limit of 3, the third
      // counter is announced and placed, and later events do nothing.
      if (!collects || m.MagicCounters >= m.MagicCounterLimit) continue;
      core::Announce(g, m.CardNumber, "A Magic Counter is placed on this card!", "Effect");
      core::MonsterSlot& counted = core::Mon(g, s, i);
      counted.MagicCounters = core::StoreClamped(int64_t{counted.MagicCounters} + 1);
    }
  }
}

void TriggerDrawCards(Game& g, int16_t side, int16_t effectCode) {
  if (effectCode != 215 || !core::IsSide(side)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 215) continue;
    const int16_t count = t.EffectParam1;  // a copy: the card's own value never changes
    core::Announce(g, t.CardNumber,
                   side == core::PlayerSide ? "Your card is activated!" : "Your opponent's card is activated!", "Effect");
    core::DrawCards(g, side, count);
  }
}

}  // namespace morvask::duel
