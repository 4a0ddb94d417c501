// The opponent's magic cards that give life points. They are played
// whenever the magic lock allows; the opponent does not wait to be hurt.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The shape of these plays: announced, out of the hand before the answer,
// the effect when it stands, then the close.
void PlayForLife(Game& g, const OpponentPlay& p, void (*effect)(Game&, const OpponentPlay&)) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  if (PlayerLetsPlayStand(g)) effect(g, p);
  CloseOpponentPlay(g, 0, 0);
}

void GainFirstParam(Game& g, const OpponentPlay& p) { core::GainLifePoints(g, Opponent, p.rec.EffectParam1); }

int16_t MonstersInCemetery(Game& g, int16_t side) {
  int16_t n = 0;
  for (int16_t i = 1; i <= g.Duel.CemeteryCount[side]; ++i)
    if (core::CardOf(g, g.Duel.Cemetery[side][i]).Kind == cards::KindMonster) ++n;
  return n;
}

// Effect 48 pays off only when the opponent's cemetery holds more than twice
// the player's monsters, and the two hold six or more.
bool CemeteryGainFits(Game& g, const OpponentPlay&) {
  const int16_t mine = MonstersInCemetery(g, Opponent);
  const int16_t theirs = MonstersInCemetery(g, Player);
  return mine > 2 * theirs && mine + theirs >= 6;
}

const HandPass kPasses[] = {
    {1, false, 3, false, nullptr, [](Game& g, const OpponentPlay& p) { PlayForLife(g, p, GainFirstParam); }},
    // Effect 700: the card stays in the hand during the answer; the player draws.
    {700, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) {
       AnnounceOpponentPlay(g, p.card, "Magic Card");
       const bool stands = PlayerLetsPlayStand(g, p.rec.Kind);
       PlayedCardLeaves(g, p);
       if (stands) {
         core::GainLifePoints(g, Opponent, p.rec.EffectParam1);
         core::DrawCards(g, Player, p.rec.EffectParam2);
       }
       CloseOpponentPlay(g, 0, 0);
     }},
    // Effect 561: a card of two effects, always the first.
    {561, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) {
       core::ShowCard(g, p.card);
       core::Say(g, "Your opponent plays this card!", "Magic Card");
       core::Say(g, "The first effect is chosen", "Magic Card");
       core::ShowCard(g, 0);
       PlayedCardLeaves(g, p);
       if (PlayerLetsPlayStand(g)) GainFirstParam(g, p);
       CloseOpponentPlay(g, 0, 0);
     }},
    {48, false, 3, true, CemeteryGainFits,
     [](Game& g, const OpponentPlay& p) {
       PlayForLife(g, p, [](Game& g, const OpponentPlay& p) {
         GainLifeByEffect(g, Player, int64_t{p.rec.EffectParam1} * MonstersInCemetery(g, Player));
         GainLifeByEffect(g, Opponent, int64_t{p.rec.EffectParam1} * MonstersInCemetery(g, Opponent));
       });
     }},
    // Effect 115: both sides gain; any kind of card.
    {115, true, 1, false, nullptr,
     [](Game& g, const OpponentPlay& p) {
       PlayForLife(g, p, [](Game& g, const OpponentPlay& p) {
         core::GainLifePoints(g, Opponent, p.rec.EffectParam1);
         core::GainLifePoints(g, Player, p.rec.EffectParam1);
       });
     }},
};

}  // namespace

void OpponentPlaysLifeGainMagic(Game& g) {
  for (const HandPass& pass : kPasses) RunHandPass(g, pass);
}

}  // namespace morvask::duel
