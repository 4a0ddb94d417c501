// The first steps of the opponent's main phase: hand cards that may become
// any monster or any normal magic card change into a card chosen by rules
// over the board, and the cemetery is shuffled back into the deck.

#include <algorithm>

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool PlayerFieldEmpty(Game& g) {
  return core::CountMagicTraps(g, Player) == 0 && core::CountMonsters(g, Player) == 0;
}

// The monster a card of effect 711 becomes; every rule that holds overrides
// the ones above it. With the player's field empty a healthy opponent takes
// the strong effect monster, a weakened one the Spirit monster.
int16_t MonsterReplacement(Game& g) {
  const core::DuelState& d = g.Duel;
  int16_t choice = 0;
  if (d.HandCount[Opponent] <= 2 || d.HandCount[Opponent] >= 5) choice = 253;
  if (PlayerFieldEmpty(g) && d.LifePoints[Opponent] >= 5000) choice = 835;
  if (PlayerFieldEmpty(g) && d.LifePoints[Opponent] < 5000) choice = 914;
  if (d.LifePoints[Player] <= 2000) choice = 40;
  return choice;
}

// The magic card a card of effect 712 becomes.
int16_t MagicReplacement(Game& g) {
  const core::DuelState& d = g.Duel;
  int16_t choice = 0;
  if (d.HandCount[Opponent] <= 2) choice = 38;
  if (d.CemeteryCount[Player] >= 10 || d.CemeteryCount[Opponent] >= 10) choice = 42;
  if (core::CountMagicTraps(g, Player) >= 2) choice = 177;
  if (core::CountMonsters(g, Player) >= 2) choice = 40;
  if (d.HandCount[Player] >= 4 && d.HandCount[Opponent] <= 2) choice = 797;
  return choice;
}

// Every hand card of the code changes in place; no play, no answer.
void ChangeHandCards(Game& g, int16_t code, int16_t (*replacement)(Game&)) {
  ScanOpponentHand(g, [&](int16_t index, int16_t card) {
    if (card <= 0 || core::CardOf(g, card).EffectCode != code) return;
    const int16_t into = replacement(g);
    if (into <= 0) return;
    core::Announce(g, card, "Your opponent activates this card's effect in his or her hand!", "Effect");
    core::Announce(g, into, "It changes into this card.", "Effect");
    // The card it was leaves the duel; the card it became comes from no pile.
    core::MakeCard(g, Opponent, into);
    g.Duel.Hand[Opponent][index] = into;
    core::RemoveFromGame(g, Opponent, card);
  });
}

}  // namespace

void OpponentChangesMonsterCards(Game& g) { ChangeHandCards(g, 711, MonsterReplacement); }

void OpponentChangesMagicCards(Game& g) { ChangeHandCards(g, 712, MagicReplacement); }

void OpponentReturnsCemetery(Game& g) {
  if (g.Duel.CemeteryCount[Opponent] <= 20) return;
  const HandPass pass{69, false, 1, true,
                      [](Game& g, const OpponentPlay& p) { return g.Duel.LifePoints[Opponent] > p.rec.EffectParam1; },
                      [](Game& g, const OpponentPlay& p) {
                        AnnounceOpponentPlay(g, p.card, "Magic Card");
                        if (PlayerLetsPlayStand(g)) {
                          core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
                          core::ReturnCemeteryToDeck(g, Opponent);
                        }
                        PlayedCardLeaves(g, p);
                      }};
  RunHandPass(g, pass);
}

}  // namespace morvask::duel
