// The opponent's cards against the player's magic and trap cards: all of
// them destroyed, one destroyed, or one returned to its owner's hand.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool PlayerHasMagicTraps(Game& g) {
  return core::CountMagicTraps(g, Player) > 0 || g.Duel.FieldCardSlot.Owner == 1;
}

// The player's reaction window with the coming effect's code on view, so
// the placed cards that answer by code see it.
bool StandsAgainst(Game& g, int16_t code) {
  g.Targeting.PendingEffect = code;
  const bool stands = PlayerLetsPlayStand(g);
  g.Targeting.PendingEffect = 0;
  return stands && g.Duel.NegatedFlag == 0;
}

void SayDestroys(Game& g, const OpponentPlay& p, int16_t target) {
  core::Announce(g, p.card, "Your opponent plays " + p.rec.Name + " and destroys your " + core::CardOf(g, target).Name + "!",
                 "Magic Card");
}

// ---- Pass 1, effect 815 ----
void ClearPlayerZone(Game& g, const OpponentPlay& p) {
  core::Announce(g, p.card, "Your opponent activates this card!", "Card Activation");
  if (PlayerLetsPlayStand(g))
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      if (core::MagicTrap(g, Player, s).CardNumber > 0) RemoveMagicTrap(g, Player, s);
  PlayedCardLeaves(g, p);
}

// ---- Pass 2, effect 35 ----
// Played for P1 2 always, for P1 3 while the player has more cards in the
// zone; a cost of P2 for each of the player's cards replaces that rule.
bool SweepDecision(Game& g, const OpponentPlay& p) {
  bool play = p.rec.EffectParam1 == 2;
  if (p.rec.EffectParam1 == 3 && core::CountMagicTraps(g, Player) > core::CountMagicTraps(g, Opponent)) play = true;
  if (p.rec.EffectParam2 > 0)
    play = g.Duel.LifePoints[Opponent] >= 2 * int64_t{p.rec.EffectParam2} * core::CountMagicTraps(g, Player);
  return play;
}
void SweepMagicTraps(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (StandsAgainst(g, 35)) {
    // The cost of P2 for each of the player's cards, as the player's own play pays it.
    if (p.rec.EffectParam2 > 0)
      core::LoseLifePoints(g, Opponent,
                           core::StoreClamped(int64_t{p.rec.EffectParam2} * core::CountMagicTraps(g, Player)), 0, 0);
    // P1 3 destroys the cards of both sides, as the player's play of it does.
    int16_t targets = p.rec.EffectParam1 == 3 ? 3 : 1;
    DestroyAllMagicTraps(g, targets, p.card, Opponent);
  }
  PlayedCardLeaves(g, p);
  ShowDebugHandList(g);
}

// ---- Pass 3, effects 19 and 368: the first face-up magic card ----
int16_t FirstFaceUpMagic(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, Player, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && core::CardOf(g, t.CardNumber).Kind == cards::KindMagic) return s;
  }
  return 0;
}
void DestroyFaceUpMagic(Game& g, const OpponentPlay& p) {
  const int16_t target = FirstFaceUpMagic(g);
  SayDestroys(g, p, core::MagicTrap(g, Player, target).CardNumber);
  if (StandsAgainst(g, 19)) RemoveMagicTrap(g, Player, target);
  PlayedCardLeaves(g, p);
  SettleBoard(g, 0, 1);
  ShowDebugHandList(g);
}

// ---- Pass 4, effect 325: the first card back to its owner's hand ----
int16_t FirstMagicTrap(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Player, s).CardNumber > 0) return s;
  return 0;
}
void ReturnToOwner(Game& g, const OpponentPlay& p) {
  const int16_t target = FirstMagicTrap(g);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  core::MagicTrapSlot& t = core::MagicTrap(g, Player, target);
  const int16_t card = t.CardNumber;
  const int16_t owner = t.Owner == 1 ? Player : Opponent;
  t.CardNumber = 0;
  core::ClearMagicTrapSlot(g, Player, target);
  core::AddCardToHand(g, owner, card);
  PlayedCardLeaves(g, p);
  SettleBoard(g, 0, 1);
  ShowDebugHandList(g);
}

// ---- Pass 5, effects 20 and 368: a trap standing as a monster, or any card ----
// Monster slot k is looked at before magic/trap slot k, and that before
// monster slot k + 1. The target: its slot, and whether it is a monster.
struct AnyCardTarget {
  int16_t slot = 0;
  bool monster = false;
};
AnyCardTarget FirstAnyCard(Game& g) {
  for (int16_t k = 1; k <= core::ZoneSlots; ++k) {
    const core::MonsterSlot& m = core::Mon(g, Player, k);
    if (m.CardNumber > 0 && m.FaceDown == 0 && core::CardOf(g, m.CardNumber).Kind == cards::KindTrap) return {k, true};
    if (core::MagicTrap(g, Player, k).CardNumber > 0) return {k, false};
  }
  return {};
}
void DestroyAnyCard(Game& g, const OpponentPlay& p) {
  const AnyCardTarget target = FirstAnyCard(g);
  const int16_t card = target.monster ? core::Mon(g, Player, target.slot).CardNumber
                                      : core::MagicTrap(g, Player, target.slot).CardNumber;
  SayDestroys(g, p, card);
  if (StandsAgainst(g, 20)) {
    if (target.monster)
      DestroyMonster(g, Player, target.slot, 0);
    else
      RemoveMagicTrap(g, Player, target.slot);
  }
  PlayedCardLeaves(g, p);
  ShowDebugHandList(g);
  SettleBoard(g, 0, 1);
}

// A pass for two codes: the same walk, the card test for either code.
void RunPassForCodes(Game& g, int16_t firstCode, int16_t secondCode, bool (*fits)(Game&, const OpponentPlay&),
                     void (*play)(Game&, const OpponentPlay&)) {
  const HandPass a{firstCode, true, 1, false, fits, play};
  const HandPass b{secondCode, true, 1, false, fits, play};
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (HandCardFitsPass(g, a, p) || HandCardFitsPass(g, b, p)) play(g, p);
  });
}

}  // namespace

void OpponentRemovesMagicTraps(Game& g) {
  RunHandPass(g, HandPass{815, true, 1, false,
                          [](Game& g, const OpponentPlay& p) {
                            if (core::CountMagicTraps(g, Player) <= 0) return false;
                            for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
                              const core::MonsterSlot& m = core::Mon(g, Opponent, s);
                              if (m.CardNumber > 0 && m.FaceDown == 0 && m.CardNumber == p.rec.EffectParam1) return true;
                            }
                            return false;
                          },
                          ClearPlayerZone});
  if (PlayerHasMagicTraps(g)) RunHandPass(g, HandPass{35, false, 1, true, SweepDecision, SweepMagicTraps});
  if (PlayerHasMagicTraps(g))
    RunPassForCodes(g, 19, 368, [](Game& g, const OpponentPlay&) { return FirstFaceUpMagic(g) > 0; },
                    DestroyFaceUpMagic);
  if (core::CountMagicTraps(g, Player) > 0)
    RunHandPass(g, HandPass{325, true, 1, false, [](Game& g, const OpponentPlay&) { return FirstMagicTrap(g) > 0; },
                            ReturnToOwner});
  if (core::CountMagicTraps(g, Player) > 0 || core::CountMonsters(g, Player) > 0)
    RunPassForCodes(g, 20, 368, [](Game& g, const OpponentPlay&) { return FirstAnyCard(g).slot > 0; }, DestroyAnyCard);
}

}  // namespace morvask::duel
