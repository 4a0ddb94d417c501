// The opponent's magic cards that draw, with their costs, and its placed
// die card that either draws or sends the top of its deck to the cemetery.

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

int16_t LifePoints(Game& g) { return g.Duel.LifePoints[Opponent]; }

// The player's placed cards that answer a draw of the opponent.
void DrawTrapWindow(Game& g) { TrapWindowByCode(g, Player, 94, 0, 1); }

// Effect 457: each side draws until it holds P1 cards.
int16_t OpponentShortfall(Game& g, const OpponentPlay& p) {
  return core::StoreClamped(int64_t{p.rec.EffectParam1} - (g.Duel.HandCount[Opponent] - 1));
}
bool FillHandsFits(Game& g, const OpponentPlay& p) { return core::PileCount(g, Opponent, core::Pile::Deck) >= OpponentShortfall(g, p); }
void FillHands(Game& g, const OpponentPlay& p) {
  const int16_t own = OpponentShortfall(g, p);
  const int16_t playerHeld = g.Duel.HandCount[Player];
  AnnounceOpponentPlay(g, p.card, "Card Play");
  const bool stands = PlayerLetsPlayStand(g);
  PlayedCardLeaves(g, p);
  if (!stands) return;
  if (own > 0) core::DrawCards(g, Opponent, own);
  const int64_t playerShort = int64_t{p.rec.EffectParam1} - playerHeld;
  if (playerShort > 0) core::DrawCards(g, Player, core::StoreClamped(playerShort));
}

// Effects 936 and 3: draw when the rule allows; the viewer forgets the card.
void DrawAfterAnswer(Game& g, const OpponentPlay& p, int16_t count) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  if (PlayerLetsPlayStand(g)) {
    core::DrawCards(g, Opponent, count);
    DrawTrapWindow(g);
  }
  g.Duel.DisplayCard = 0;
  ShowDebugHandList(g);
}

// Effect 46: the cost is paid before the answer and kept when negated.
void PayAndDraw(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  if (PlayerLetsPlayStand(g)) {
    core::DrawCards(g, Opponent, p.rec.EffectParam2);
    DrawTrapWindow(g);
    g.Duel.DisplayCard = 0;
  }
  ShowDebugHandList(g);
}

// Effect 80: the player gains life points, the opponent draws.
void GiftAndDraw(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  if (PlayerLetsPlayStand(g)) {
    core::GainLifePoints(g, Player, p.rec.EffectParam1);
    DrawTrapWindow(g);
    core::DrawCards(g, Opponent, p.rec.EffectParam2);
  }
  ShowDebugHandList(g);
}

// Effect 7: draw P1, then discard P2 of the opponent's choice.
void DrawThenDiscard(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  if (PlayerLetsPlayStand(g)) {
    DrawTrapWindow(g);
    core::DrawCards(g, Opponent, p.rec.EffectParam1);
    int16_t discards = p.rec.EffectParam2;
    ChooseDiscards(g, discards);
  }
  ShowDebugHandList(g);
}

// Effect 691: discard P1 as the cost, then draw P2. Never while an
// instant-win piece is in the hand.
bool DiscardThenDrawFits(Game& g, const OpponentPlay& p) {
  const core::DuelState& d = g.Duel;
  if (d.HandCount[Opponent] - 1 < p.rec.EffectParam1 || core::PileCount(g, Opponent, core::Pile::Deck) < p.rec.EffectParam2) return false;
  for (int16_t i = 1; i <= d.HandCount[Opponent]; ++i)
    if (d.Hand[Opponent][i] >= 7 && d.Hand[Opponent][i] <= 11) return false;
  return true;
}
void DiscardThenDraw(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  int16_t discards = p.rec.EffectParam1;
  ChooseDiscards(g, discards);
  if (PlayerLetsPlayStand(g)) {
    core::DrawCards(g, Opponent, p.rec.EffectParam2);
    DrawTrapWindow(g);
  }
  ShowDebugHandList(g);
}

// Effect 123: half the life points, fixed at the announcement, for P1 cards.
void HalfLifeForCards(Game& g, const OpponentPlay& p) {
  const int16_t cost = core::HalfToEven(LifePoints(g));
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  core::LoseLifePoints(g, Opponent, cost, 0, 0);
  if (PlayerLetsPlayStand(g)) {
    DrawTrapWindow(g);
    core::DrawCards(g, Opponent, p.rec.EffectParam1);
  }
  ShowDebugHandList(g);
}

const HandPass kFillHands{457, false, 3, false, FillHandsFits, FillHands};

// The passes after which a play ends the walk, in the order they run.
const HandPass kDrawPasses[] = {
    {936, false, 3, true,
     [](Game& g, const OpponentPlay& p) {
       return LifePoints(g) <= p.rec.EffectParam1 && core::PileCount(g, Opponent, core::Pile::Deck) >= p.rec.EffectParam2;
     },
     [](Game& g, const OpponentPlay& p) { DrawAfterAnswer(g, p, p.rec.EffectParam2); }},
    {3, false, 3, true, [](Game& g, const OpponentPlay& p) { return core::PileCount(g, Opponent, core::Pile::Deck) >= p.rec.EffectParam1; },
     [](Game& g, const OpponentPlay& p) { DrawAfterAnswer(g, p, p.rec.EffectParam1); }},
    {46, false, 2, true,
     [](Game& g, const OpponentPlay& p) {
       return LifePoints(g) > 3 * int64_t{p.rec.EffectParam1} && core::PileCount(g, Opponent, core::Pile::Deck) >= p.rec.EffectParam2;
     },
     PayAndDraw},
    {80, false, 2, true, [](Game& g, const OpponentPlay& p) { return core::PileCount(g, Opponent, core::Pile::Deck) >= p.rec.EffectParam2; },
     GiftAndDraw},
    {7, false, 2, true, [](Game& g, const OpponentPlay& p) { return core::PileCount(g, Opponent, core::Pile::Deck) >= p.rec.EffectParam1; },
     DrawThenDiscard},
};

// One walk at a time: after a play the whole step ends.
const HandPass kDiscardThenDraw{691, false, 1, true, DiscardThenDrawFits, DiscardThenDraw};

const HandPass kHalfLifeForCards{123, false, 2, true,
                                 [](Game& g, const OpponentPlay& p) {
                                   return LifePoints(g) <= 4000 && g.Duel.HandCount[Opponent] < 6 &&
                                          core::PileCount(g, Opponent, core::Pile::Deck) >= p.rec.EffectParam1;
                                 },
                                 HalfLifeForCards};

// The top `count` deck cards onto the cemetery, top first, while both allow.
void MillOwnDeck(Game& g, int16_t count) {
  core::DuelState& d = g.Duel;
  while (count > 0 && d.DeckCount[Opponent] > 0 && d.CemeteryCount[Opponent] < core::CemeteryCapacity) {
    ++d.CemeteryCount[Opponent];
    d.Cemetery[Opponent][d.CemeteryCount[Opponent]] = d.Deck[Opponent][1];
    d.Deck[Opponent][1] = 0;
    core::CompactDeck(g, Opponent);
    --d.DeckCount[Opponent];
    --count;
  }
}

// Effect 647, placed: the opponent always names 5 and 6; the die decides
// between drawing that many and milling that many.
void UsePlacedDieCards(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 1 || t.EffectCode != 647 || core::PileCount(g, Opponent, core::Pile::Deck) < 6) continue;
    const int16_t card = t.CardNumber;
    if (!core::MayActivateMagicTrap(g, Opponent, core::CardOf(g, card).Kind, slot)) continue;
    t.FaceDown = 0;
    SettleBoard(g, 0, 1);
    core::Announce(g, card, "Your opponent activates this card!", "Activation");
    if (PlayerLetsPlayStand(g, 3)) {
      core::Say(g, "Your opponent chooses 5 and 6.", "Effect");
      const int16_t roll = core::RollDie(g, Opponent, 6);
      if (roll == 5 || roll == 6) {
        core::Say(g, "Your opponent draws that many cards!", "Effect");
        core::DrawCards(g, Opponent, roll);
      } else {
        core::Say(g, "Your opponent puts that many cards from the top of the deck into the Cemetery!", "Effect");
        MillOwnDeck(g, roll);
      }
    }
    RemoveMagicTrap(g, Opponent, slot);
  }
}

}  // namespace

void OpponentPlaysDrawMagic(Game& g) {
  RunHandPass(g, kFillHands);
  for (const HandPass& pass : kDrawPasses) RunHandPass(g, pass);
  // After one hand exchange of effect 691 the step is over.
  for (int walk = 0; walk < 2; ++walk)
    if (RunHandPass(g, kDiscardThenDraw) > 0) return;
  RunHandPass(g, kHalfLifeForCards);
  UsePlacedDieCards(g);
}

}  // namespace morvask::duel
