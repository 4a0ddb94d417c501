// The opponent's flip magic, its field damage and its gift summon: the
// player's face-down monsters turned face-up, damage to each side for each
// of its monsters, and a monster given to the player for the player's own
// monsters as its sacrifices.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// Effect 228: each face-down monster of the player turns face-up and its
// reverse effect runs as the player's.
void FlipAll(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      core::MonsterSlot& m = core::Mon(g, Player, s);
      if (m.CardNumber <= 0 || m.FaceDown != 1) continue;
      m.FaceDown = 0;
      ResolveReverseEffect(g, Player, m.CardNumber, m.EffectCode, 0, s);
    }
  }
  PlayedCardLeaves(g, p);
  CloseOpponentPlay(g, 0, 0);
}

// Effect 50: P1 damage for each monster on each side's field, as the
// opponent can afford three times its own share.
bool FieldDamageFits(Game& g, const OpponentPlay& p) {
  const int16_t own = core::CountMonsters(g, Opponent);
  return g.Duel.LifePoints[Opponent] >= 3 * int64_t{p.rec.EffectParam1} * own &&
         core::CountMonsters(g, Player) + own > 0;
}
void FieldDamage(Game& g, const OpponentPlay& p) {
  const int16_t toPlayer = core::StoreClamped(int64_t{core::CountMonsters(g, Player)} * p.rec.EffectParam1);
  const int16_t toOpponent = core::StoreClamped(int64_t{core::CountMonsters(g, Opponent)} * p.rec.EffectParam1);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    core::LoseLifePoints(g, Player, toPlayer, 1, 0);
    core::LoseLifePoints(g, Opponent, toOpponent, 1, 0);
  }
  PlayedCardLeaves(g, p);
  CloseOpponentPlay(g, 0, 0);
}

// The gift summon's next sacrifice: the last face-down monster of the
// player, else the first face-up one with attack above 0; 0 when none.
int16_t NextGiftSacrifice(Game& g) {
  int16_t chosen = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber > 0 && m.FaceDown == 1) chosen = s;
  }
  for (int16_t s = 1; s <= core::ZoneSlots && chosen == 0; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && m.Attack > 0) chosen = s;
  }
  return chosen;
}

// The player's monsters the gift summon can take as sacrifices.
int16_t GiftSacrificesAvailable(Game& g) {
  int16_t n = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber > 0 && (m.FaceDown == 1 || m.Attack > 0)) ++n;
  }
  return n;
}

}  // namespace

void OpponentFlipsPlayerMonsters(Game& g) {
  if (core::CountMonsters(g, Player) <= 0) return;
  RunHandPass(g, HandPass{228, false, 1, true, nullptr, FlipAll});
}

void OpponentPlaysFieldDamage(Game& g) { RunHandPass(g, HandPass{50, false, 2, false, FieldDamageFits, FieldDamage}); }

void OpponentGiftSummon(Game& g) {
  core::DuelState& d = g.Duel;
  ScanOpponentHand(g, [&](int16_t index, int16_t card) {
    if (card <= 0 || d.NormalSummonDone[Opponent] != 0) return;
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (p.rec.EffectCode != 379 || core::CountMonsters(g, Player) < p.rec.EffectParam1) return;
    // Every sacrifice must be there to be taken before the summon is begun.
    if (GiftSacrificesAvailable(g) < p.rec.EffectParam1) return;
    for (int16_t n = 0; n < p.rec.EffectParam1; ++n) {
      const int16_t slot = NextGiftSacrifice(g);
      if (slot == 0) break;
      core::Say(g, "Your opponent sacrifices your " + core::CardOf(g, core::Mon(g, Player, slot).CardNumber).Name + "!",
                "Sacrifice");
      DestroyMonster(g, Player, slot, 0);
    }
    core::Announce(g, card, "Your opponent Special Summons this Monster to your Field!", "Effect");
    if (TakeSummonedCardFromHand(g, p)) core::PutMonsterIntoPlay(g, Player, card, 0, 0, 0, 1, 3);
    CloseOpponentPlay(g, 0, 0);
    d.NormalSummonDone[Opponent] = 1;
  });
}

}  // namespace morvask::duel
