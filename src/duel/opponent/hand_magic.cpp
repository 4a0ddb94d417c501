// The opponent's cards against the player's deck and hand: the deck milled,
// discards at random or of the strongest card, the strongest card shuffled
// back into the deck, and the exchange of both hands.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool PlayerHoldsCards(Game& g) { return g.Duel.HandCount[Player] > 0; }

// The player's card the opponent picks: the strongest monster card by
// attack, then defence, the first on a full tie; with no monster the last
// magic card, then the last trap card. 0 when the hand is empty.
int16_t ChosenPlayerCard(Game& g) {
  const core::DuelState& d = g.Duel;
  int16_t best = 0;
  for (int16_t i = 1; i <= d.HandCount[Player]; ++i) {
    const cards::CardRecord& c = core::CardOf(g, d.Hand[Player][i]);
    if (c.Kind != cards::KindMonster) continue;
    if (best == 0) {
      best = i;
      continue;
    }
    const cards::CardRecord& b = core::CardOf(g, d.Hand[Player][best]);
    if (c.Attack > b.Attack || (c.Attack == b.Attack && c.Defense > b.Defense)) best = i;
  }
  for (int16_t kind : {2, 3}) {
    if (best != 0) break;
    for (int16_t i = 1; i <= d.HandCount[Player]; ++i)
      if (core::CardOf(g, d.Hand[Player][i]).Kind == kind) best = i;
  }
  return best;
}

// One of the player's cards at random to the cemetery, shown.
void RandomPlayerDiscard(Game& g, const char* title) {
  core::DuelState& d = g.Duel;
  const int16_t i = RandomIndex(g, d.HandCount[Player]);
  if (i == 0) return;
  const int16_t card = d.Hand[Player][i];
  core::Announce(g, card, "Your " + core::CardOf(g, card).Name + " is discarded!", title);
  core::SendToCemetery(g, Player, card);
  core::RemoveHandCard(g, Player, i);
}

// The close of the plays aimed at the player's hand: the selection goes
// back to the player's first card.
void BackToFirstCard(Game& g, const OpponentPlay& p) {
  PlayedCardLeaves(g, p);
  g.Targeting.SelectedHandIndex = 1;
  core::ShowCardPreview(g, g.Duel.Hand[Player][1]);
}

// The cost of P1, the announcement, the window and the player's answering
// hand card; true when the effect may go on.
bool PaidAndStands(Game& g, const OpponentPlay& p) {
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  const bool stands = PlayerLetsPlayStand(g);
  const bool cancelled = HandCardNegation(g, Player, p.rec.EffectCode);
  return stands && !cancelled && g.Duel.NegatedFlag == 0;
}

bool AffordsTwiceCost(Game& g, const OpponentPlay& p) {
  return PlayerHoldsCards(g) && g.Duel.LifePoints[Opponent] >= 2 * int64_t{p.rec.EffectParam1};
}

// ---- The plays ----

void MillPlayer(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) core::MillDeck(g, Player, p.rec.EffectParam1);
  ShowDebugHandList(g);
  PlayedCardLeaves(g, p);
}

void HalfLifeRandomDiscards(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card)");
  if (PlayerLetsPlayStand(g)) {
    core::LoseLifePoints(g, Opponent, core::HalfToEven(g.Duel.LifePoints[Opponent]), 0, 0);
    for (int16_t n = 0; n < p.rec.EffectParam1 && PlayerHoldsCards(g); ++n) RandomPlayerDiscard(g, "Effect");
  }
  PlayedCardLeaves(g, p);
}

void DiscardStrongest(Game& g, const OpponentPlay& p) {
  if (PaidAndStands(g, p)) {
    const int16_t i = ChosenPlayerCard(g);
    if (i > 0) {
      core::DuelState& d = g.Duel;
      const int16_t card = d.Hand[Player][i];
      core::Announce(g, card, "Your " + core::CardOf(g, card).Name + " is chosen.  It is discarded.", "Effect");
      core::SendToCemetery(g, Player, card);
      core::RemoveHandCard(g, Player, i);
    }
  }
  BackToFirstCard(g, p);
}

void RandomThenChosenDiscards(Game& g, const OpponentPlay& p) {
  if (PaidAndStands(g, p)) {
    for (int16_t n = 0; n < p.rec.EffectParam2 && PlayerHoldsCards(g); ++n) RandomPlayerDiscard(g, "Discard");
    for (int16_t n = 0; n < p.rec.EffectParam2 && PlayerHoldsCards(g); ++n) ShowDiscardDialog(g);
  }
  BackToFirstCard(g, p);
}

void StrongestBackToDeck(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    core::DuelState& d = g.Duel;
    const int16_t i = ChosenPlayerCard(g);
    if (i > 0) {
      const int16_t card = d.Hand[Player][i];
      core::Announce(g, card, "Your " + core::CardOf(g, card).Name + " is chosen.  It is shuffled into your deck.",
                     "Choice");
      core::RemoveHandCard(g, Player, i);
      // A full deck has no room at its bottom: the card goes to the cemetery.
      if (d.DeckCount[Player] < core::DeckCapacity) {
        ++d.DeckCount[Player];
        d.Deck[Player][d.DeckCount[Player]] = card;
        core::ShuffleDeck(g, Player);
      } else {
        core::SendToCemetery(g, Player, card);
      }
    }
  }
  BackToFirstCard(g, p);
}

// Effect 694: not while the opponent can afford it and would give more
// cards than it gets.
bool ExchangeFits(Game& g, const OpponentPlay& p) {
  const core::DuelState& d = g.Duel;
  if (d.LifePoints[Opponent] < p.rec.EffectParam1) return false;
  return !(d.LifePoints[Opponent] > p.rec.EffectParam1 && d.HandCount[Player] <= 3 && d.HandCount[Opponent] >= 4);
}
void ExchangeHands(Game& g, const OpponentPlay& p) {
  core::DuelState& d = g.Duel;
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  PlayedCardLeaves(g, p);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  const int16_t playerHeld = d.HandCount[Player];
  const int16_t opponentHeld = d.HandCount[Opponent];
  if (!PlayerLetsPlayStand(g)) return;
  while (d.HandCount[Opponent] > 0) core::DiscardFromHand(g, Opponent, 1);
  core::DrawCards(g, Opponent, playerHeld);
  while (d.HandCount[Player] > 0) core::DiscardFromHand(g, Player, 1);
  core::DrawCards(g, Player, opponentHeld);
}

}  // namespace

void OpponentPlaysHandMagic(Game& g) {
  RunHandPass(g, HandPass{124, false, 2, true, nullptr, MillPlayer});
  // The passes against the hand are tested for each card, so none is played
  // once an earlier one has emptied the player's hand.
  if (PlayerHoldsCards(g)) {
    if (!OpponentMagicLocked(g))
      RunHandPass(g, HandPass{244, true, 1, false, [](Game& g, const OpponentPlay&) { return PlayerHoldsCards(g); },
                              HalfLifeRandomDiscards});
  }
  if (PlayerHoldsCards(g)) RunHandPass(g, HandPass{90, true, 1, false, AffordsTwiceCost, DiscardStrongest});
  if (PlayerHoldsCards(g)) RunHandPass(g, HandPass{95, true, 1, false, AffordsTwiceCost, RandomThenChosenDiscards});
  if (PlayerHoldsCards(g))
    RunHandPass(g, HandPass{174, true, 1, false, [](Game& g, const OpponentPlay&) { return PlayerHoldsCards(g); },
                            StrongestBackToDeck});
  RunHandPass(g, HandPass{694, false, 2, true, ExchangeFits, ExchangeHands});
}

}  // namespace morvask::duel
