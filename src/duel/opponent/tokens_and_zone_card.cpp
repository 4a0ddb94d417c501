// The opponent's token card with two effects (a number of tokens, or the
// field filled with tokens of another card) and its sub-type zone card:
// placed face-up, then once a turn used for a monster from the hand while
// the opponent's monster zone is empty.

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// ---- Effect 687: the tokens ----

// 1 the first effect (P2 tokens), 2 the second (the field filled), 0 none.
// The first is taken while its tokens fit, unless the opponent stands
// nearly alone against three monsters or more; the second otherwise, while
// a zone is free.
int16_t TokenChoice(Game& g, const OpponentPlay& p) {
  const int16_t own = core::CountMonsters(g, Opponent);
  const bool fits = int32_t{own} + p.rec.EffectParam2 <= 5;
  if (own >= 5) return fits ? 1 : 0;
  if (!fits) return 2;
  if (own <= 1 && core::CountMonsters(g, Player) >= 3) return 2;
  return 1;
}

bool MayPlayTokens(Game& g, const OpponentPlay& p) {
  return g.Duel.LifePoints[Opponent] > p.rec.EffectParam1 && TokenChoice(g, p) > 0;
}

// Tokens come in attack position only against an empty field of the
// player, and not in the opponent's very first turn.
void PutToken(Game& g, int16_t token) {
  const bool attack = core::CountMonsters(g, Player) == 0 && g.Duel.TurnCount[Opponent] != 0;
  core::MakeCard(g, Opponent, token);
  BringOpponentMonsterIn(g, token, attack ? 0 : 1, 3);
}

void PlayTokens(Game& g, const OpponentPlay& p) {
  const int16_t choice = TokenChoice(g, p);
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  core::ShowCard(g, p.card);
  core::Say(g, "Your opponent plays this card!", "Card Activation");
  core::Say(g, choice == 1 ? "The first effect is chosen." : "The second effect is chosen.", "Card Activation");
  core::ShowCard(g, 0);
  if (PlayerLetsPlayStand(g, p.rec.Kind)) {
    if (choice == 1) {
      for (int16_t n = 0; n < p.rec.EffectParam2; ++n) PutToken(g, p.rec.EffectParam3);
    } else {
      const int16_t first = static_cast<int16_t>(core::CountMonsters(g, Opponent) + 1);
      for (int16_t n = first; n <= core::ZoneSlots; ++n) PutToken(g, p.rec.EffectParam4);
    }
  }
  PlayedCardLeaves(g, p);
}

const HandPass kTokens{687, false, 1, false, MayPlayTokens, PlayTokens};

// ---- Effect 517: the sub-type zone card ----

bool CopyInZone(Game& g, int16_t card) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber == card) return true;
  return false;
}

bool MayPlaceZoneCard(Game& g, const OpponentPlay& p) {
  return core::CountMagicTraps(g, Opponent) < 4 && !CopyInZone(g, p.card);
}

void PlaceZoneCard(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Place");
  const bool stands = PlayerLetsPlayStand(g);
  TakePlayedCardFromHand(g, p.index, p.card);
  if (!stands || PlaceOpponentMagicTrap(g, p.card) == 0) core::SendToCemetery(g, Opponent, p.card);
  CloseOpponentPlay(g, 0, 1);
}

const HandPass kZoneCard{517, false, 1, false, MayPlaceZoneCard, PlaceZoneCard};

void UseZoneCards(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 517 || t.EffectParam2 != 0) continue;
    if (core::CountMonsters(g, Opponent) != 0) continue;
    const int16_t at = FirstPileEntryWhere(g, Opponent, Pile::Hand, [&](int16_t c) {
      return core::CanBeSpecialSummoned(g, c) && core::CardOf(g, c).SubType == t.EffectParam1;
    });
    if (at == 0) continue;
    const int16_t card = g.Duel.Hand[Opponent][at];
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Activation");
    core::Announce(g, card, "Your opponent Special Summons this card!", "Effect");
    core::MagicTrap(g, Opponent, slot).EffectParam2 = 1;
    if (TakeCardOutOfPile(g, Opponent, Pile::Hand, at, card)) BringOpponentMonsterIn(g, card, 0, 3);
  }
}

}  // namespace

void OpponentPlaysTokens(Game& g) { RunHandPass(g, kTokens); }

void OpponentUsesZoneCard(Game& g) {
  if (core::CountMagicTraps(g, Opponent) < 4) RunHandPass(g, kZoneCard);
  UseZoneCards(g);
}

}  // namespace morvask::duel
