// The opponent's magic cards that stay face-up in its magic/trap zone, and
// the uses of two of them once in play: the damage counter and the union
// summon card. The opponent keeps one slot free: it places only while it
// holds fewer than four cards there, and one copy of each card at a time.

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool CopyInZone(Game& g, int16_t card) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber == card) return true;
  return false;
}

// The player's face-down monsters turn face-up, then their reverse effects
// run in slot order.
void FlipPlayerMonsters(Game& g) {
  bool flipped[core::ZoneSlots + 1] = {};
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber <= 0 || m.FaceDown != 1) continue;
    m.FaceDown = 0;
    flipped[s] = true;
    SettleBoard(g, 1, 1);
  }
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (flipped[s] && m.CardNumber > 0) ResolveReverseEffect(g, Player, m.CardNumber, m.EffectCode, 0, s);
  }
}

// One placing step: the code, the step's own condition (none when null) and
// whether the player's monsters are turned face-up after the placement.
struct Placement {
  int16_t code;
  bool (*condition)(Game& g, const OpponentPlay& p);
  bool flips;
};

bool Fits(Game& g, const Placement& step, const OpponentPlay& p) {
  if (p.card <= 0 || OpponentMagicLocked(g) || p.rec.EffectCode != step.code) return false;
  if (core::CountMagicTraps(g, Opponent) >= 4 || CopyInZone(g, p.card)) return false;
  return step.condition == nullptr || step.condition(g, p);
}

void Place(Game& g, const Placement& step, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  const bool stands = PlayerLetsPlayStand(g);
  TakePlayedCardFromHand(g, p.index, p.card);
  if (!stands || PlaceOpponentMagicTrap(g, p.card) == 0)
    core::SendToCemetery(g, Opponent, p.card);
  else if (step.flips)
    FlipPlayerMonsters(g);
  ShowDebugHandList(g);
  SettleBoard(g, 0, 1);
}

void RunPlacement(Game& g, const Placement& step) {
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (Fits(g, step, p)) Place(g, step, p);
  });
}

// Effect 658 ties an attack-target lock to a named monster of the opponent.
bool NamedMonsterInZone(Game& g, const OpponentPlay& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::Mon(g, Opponent, s).CardNumber == p.rec.EffectParam1 && p.rec.EffectParam1 > 0) return true;
  return false;
}

}  // namespace

void OpponentUsesDamageCounters(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots && !core::DuelOver(g); ++slot) {
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 442) continue;
    const int16_t damage = core::StoreClamped(int64_t{t.EffectParam1} * t.EffectParam2);
    if (t.EffectParam2 != 4 && damage < g.Duel.LifePoints[Player]) continue;
    core::ShowCard(g, t.CardNumber);
    core::Say(g, "Your opponent uses this card!", "Effect");
    core::Say(g, core::Num(damage) + " damage is done to you!", "Effect");
    core::ShowCard(g, 0);
    RemoveMagicTrap(g, Opponent, slot);
    core::LoseLifePoints(g, Player, damage, 1, 0);
  }
}

namespace {

// Effect 560 in play: once a turn a union monster of level P1 or lower
// comes from the hand. The card leaves the hand before it enters play.
void UseUnionSummonCards(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    {
      const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 560 || OpponentMagicLocked(g)) continue;
    }
    ScanOpponentHand(g, [&](int16_t index, int16_t) {
      core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
      const OpponentPlay p = OpponentPlayAt(g, index);
      if (p.card <= 0 || t.EffectCode != 560 || t.EffectParam2 != 0) return;
      if (core::CountMonsters(g, Opponent) >= 5 || !core::IsUnionCard(g, p.card) || p.rec.Level > t.EffectParam1) return;
      core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Effect");
      core::Announce(g, p.card, "This card is Special Summoned.", "Effect");
      t.EffectParam2 = 1;
      if (TakeSummonedCardFromHand(g, p)) core::PutMonsterIntoPlay(g, Opponent, p.card, 1, 0, 1, 1, 3);
    });
  }
}

const Placement kBeforeCounters[] = {
    {28, nullptr, true},
    {260, nullptr, false},
    {442, nullptr, false},
};
const Placement kUnionSummon{560, nullptr, false};
const Placement kAfterUnion[] = {
    {646, nullptr, false},
    {658, NamedMonsterInZone, false},
    {812, nullptr, true},
};

}  // namespace

void OpponentPlaysZoneMagic(Game& g) {
  for (const Placement& step : kBeforeCounters) RunPlacement(g, step);
  OpponentUsesDamageCounters(g);
  if (core::DuelOver(g)) return;
  RunPlacement(g, kUnionSummon);
  UseUnionSummonCards(g);
  for (const Placement& step : kAfterUnion) RunPlacement(g, step);
}

}  // namespace morvask::duel
