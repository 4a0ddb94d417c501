// The opponent's inline plays after its summons: a boost for one monster
// type, the strongest monster of the player destroyed, a monster destroyed
// for life points, the wheel of ten outcomes, monster cards discarded from
// both hands, the countdown, the deck searcher chosen, and a monster that
// trades its defence for attack until the end of the turn.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/activation_locks.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Runs a set of hand plays for the opponent, one entry point for each effect code. Most entry
// points pass RunHandPass a fit test and a play routine; two walk the hand themselves with
// ScanOpponentHand. The fit test proves that a target exists, and the play routine then repeats
// the same search, so the two must stay in step. Apart from the deck searcher, each play asks the
// player whether it stands before its main effect, and the played card leaves the hand whatever
// the answer. What the plays change is kept in the shared duel state and the monster slots.
constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// ---- Step 47, effect 204 ----
bool OwnOfSubType(Game& g, const OpponentPlay& p) {
  // Looks at the opponent's side alone, although BoostSubType raises both sides. One matching
  // face-up monster of its own is enough, however many the player has.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::IsFaceUpMonster(core::Mon(g, Opponent, s)) && core::Mon(g, Opponent, s).SubType == p.rec.EffectParam1) return true;
  return false;
}
void BoostSubType(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g))
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      for (int16_t side : {Opponent, Player}) {
        core::MonsterSlot& m = core::Mon(g, side, s);
        // The sum is made in 64 bits, so it cannot wrap before StoreClamped brings it back to the
        // stored size. A negative EffectParam2 would lower the attack by the same path.
        if (core::IsFaceUpMonster(core::Mon(g, side, s)) && m.SubType == p.rec.EffectParam1)
          m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} + p.rec.EffectParam2);
      }
  PlayedCardLeaves(g, p);
}

// ---- Step 48, effect 195 ----
void DestroyStrongest(Game& g, const OpponentPlay& p) {
  // The fit test has already run this search with the same arguments and found a slot above 0.
  // Change the arguments in one place only and slot 0 could reach the name lookup below.
  const int16_t target = StrongestFaceUpTarget(g, p.rec.Kind, false);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsTargetStand(g, target)) {
    // The name is read before DestroyMonster, while the slot still holds the card.
    core::Say(g, "Your " + core::CardOf(g, core::Mon(g, Player, target).CardNumber).Name + " is destroyed!", "Effect");
    DestroyMonster(g, Player, target, 0);
  }
  PlayedCardLeaves(g, p);
}

// ---- Step 52, effect 45 ----
int16_t FirstAffectableFaceUp(Game& g, const OpponentPlay& p) {
  // The lowest slot wins: with slots 2 and 4 both open to the effect, the result is 2. A result of
  // 0 means no target.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MayAffectMonster(g, Player, s, p.rec.Kind) && core::IsFaceUpMonster(core::Mon(g, Player, s))) return s;
  return 0;
}
void DestroyForLife(Game& g, const OpponentPlay& p) {
  const int16_t target = FirstAffectableFaceUp(g, p);
  core::Announce(g, p.card,
                 "Your opponent plays this card! Your " + core::CardOf(g, core::Mon(g, Player, target).CardNumber).Name +
                     " is destroyed!",
                 "Magic Card");
  // The life points are a price for the destruction, so both stay inside this test: a play that is
  // stopped costs the card but no life.
  if (PlayerLetsTargetStand(g, target)) {
    DestroyMonster(g, Player, target, 0);
    core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  }
  PlayedCardLeaves(g, p);
  SettleBoard(g, 1, 0);
}

// ---- Step 54, effect 108: the wheel ----
// The whole hand of a side to its cemetery, or the side's "Can't" message.
void DiscardWholeHand(Game& g, int16_t side, const char* empty) {
  core::DuelState& d = g.Duel;
  if (d.HandCount[side] <= 0) {
    core::Say(g, empty, "Can't");
    return;
  }
  // The count is read again on each round and entry 1 is discarded each time. The loop ends only
  // because DiscardFromHand lowers HandCount.
  while (d.HandCount[side] > 0) {
    core::DiscardFromHand(g, side, 1);
  }
}

void SpinWheel(Game& g) {
  core::DuelState& d = g.Duel;
  core::Say(g, "The great wheel of Morvask turns. Its spokes blur in the torchlight. Where it stops, nobody knows!",
            "Effect");
  // Results 1 to 9 have their own case. A 10, like any other value, falls to the default, where
  // nothing happens.
  switch (RandomIndex(g, 10)) {
    case 1:
      core::Say(g, "(1) Your opponent gains 2000 Life Points!", "Life Gain");
      core::GainLifePoints(g, Opponent, 2000);
      break;
    case 2:
      core::Say(g, "(2) Your opponent loses half of his or her Life Points!", "Life Loss");
      // The loss is worked out from the life points at this moment: 8000 gives a loss of 4000.
      // HalfToEven settles the rounding of odd totals.
      core::LoseLifePoints(g, Opponent, core::HalfToEven(d.LifePoints[Opponent]), 0, 0);
      break;
    case 3:
      core::Say(g, "(3) Your opponent draws 2 cards!", "Draw");
      core::DrawCards(g, Opponent, 2);
      break;
    case 4: {
      core::Say(g, "(4) Your opponent discards 1 card at random!", "Discard");
      // Tested before the random pick, so that RandomIndex is not asked to choose from zero cards.
      if (d.HandCount[Opponent] <= 0) {
        core::Say(g, "Your opponent has no cards in hand.", "Can't");
        break;
      }
      const int16_t k = RandomIndex(g, d.HandCount[Opponent]);
      core::DiscardFromHand(g, Opponent, k);
      break;
    }
    case 5:
      core::Say(g, "(5) Your opponent does 1000 damage to you!", "Damage");
      // The fourth argument is 1 here, while the plain losses in cases 2, 6 and 9 pass 0. Keep the
      // difference when editing these calls.
      core::LoseLifePoints(g, Player, 1000, 1, 0);
      break;
    case 6:
      core::Say(g, "(6) You lose half of your Life Points!", "Life Loss");
      core::LoseLifePoints(g, Player, core::HalfToEven(d.LifePoints[Player]), 0, 0);
      break;
    case 7:
      core::Say(g, "(7) You discard your hand!", "Discard");
      DiscardWholeHand(g, Player, "You have no cards in your hand.");
      break;
    case 8:
      core::Say(g, "(8) Your opponent discards his or her hand!", "Discard");
      DiscardWholeHand(g, Opponent, "Your opponent has no cards in his or her hand.");
      break;
    case 9:
      core::Say(g, "(9) Your opponent loses 2000 Life Points!", "Life Loss");
      core::LoseLifePoints(g, Opponent, 2000, 0, 0);
      break;
    default: core::Say(g, "(10) Nothing happens!", "Nothing"); break;
  }
}

// ---- Step 63, effect 539 ----
// Every monster card of the side's hand to its cemetery; the opponent's
// are shown one by one.
void DiscardMonsterCards(Game& g, int16_t side) {
  core::DuelState& d = g.Duel;
  // The bound is fixed before the walk because discarded entries are only zeroed, not closed up.
  // With monster, magic, monster in hand, entries 1 and 3 become 0, discarded is 2, and no index
  // shifts under the loop.
  const int16_t bound = d.HandCount[side];
  int16_t discarded = 0;
  for (int16_t i = 1; i <= bound; ++i) {
    const int16_t card = d.Hand[side][i];
    if (card <= 0 || core::CardOf(g, card).Kind != cards::KindMonster) continue;
    if (side == Opponent) core::Announce(g, card, "Your opponent discards this card.", "Effect");
    core::SendToCemetery(g, side, card);
    d.Hand[side][i] = 0;
    ++discarded;
  }
  // HandCount is not lowered in the loop. The gaps and their number are handed over here in one
  // step, and the number may be 0.
  core::CloseHandGaps(g, side, discarded);
}

// ---- Step 68, effect 741 ----
bool TradeCandidate(Game& g, const OpponentPlay& p, int16_t s) {
  const core::MonsterSlot& m = core::Mon(g, Opponent, s);
  // Either of the two parameters may match the subtype, but the monster must also be face-up with
  // Position 0.
  return core::IsFaceUpMonster(core::Mon(g, Opponent, s)) && m.Position == 0 &&
         (m.SubType == p.rec.EffectParam1 || m.SubType == p.rec.EffectParam2);
}
int16_t LastTradeCandidate(Game& g, const OpponentPlay& p) {
  // Walks from the last slot down, so candidates in slots 2 and 4 give 4.
  for (int16_t s = core::ZoneSlots; s >= 1; --s)
    if (TradeCandidate(g, p, s)) return s;
  return 0;
}

}  // namespace

void OpponentBoostsMonsterType(Game& g) {
  if (core::CountMonsters(g, Opponent) <= 0) return;
  RunHandPass(g, HandPass{204, false, 1, false, OwnOfSubType, BoostSubType});
}

void OpponentDestroysStrongest(Game& g) {
  if (core::CountMonsters(g, Player) <= 0) return;
  RunHandPass(g, HandPass{195, false, 1, false,
                          [](Game& g, const OpponentPlay& p) {
                            return core::FindCardInZone(g, Opponent, 3, 2) > 0 &&
                                   StrongestFaceUpTarget(g, p.rec.Kind, false) > 0;
                          },
                          DestroyStrongest});
}

void OpponentDestroysForLife(Game& g) {
  RunHandPass(g, HandPass{45, true, 1, false,
                          [](Game& g, const OpponentPlay& p) {
                            // The comparison is strict, so the cost cannot take the last life
                            // point: at a cost of 1000, 1000 life points are refused and 1001 are
                            // enough.
                            return core::CountMonsters(g, Player) > 0 &&
                                   g.Duel.LifePoints[Opponent] > p.rec.EffectParam1 && FirstAffectableFaceUp(g, p) > 0;
                          },
                          DestroyForLife});
}

void OpponentSpinsWheel(Game& g) {
  RunHandPass(g, HandPass{108, true, 1, false, nullptr, [](Game& g, const OpponentPlay& p) {
                            AnnounceOpponentPlay(g, p.card, "Magic Card");
                            // The card leaves before the wheel turns, so outcomes 4 and 8, which
                            // discard from the opponent's hand, cannot take the played card
                            // itself.
                            PlayedCardLeaves(g, p);
                            if (PlayerLetsPlayStand(g)) SpinWheel(g);
                          }});
}

void OpponentDiscardsMonsterCards(Game& g) {
  // After one effect the scan ends.
  bool done = false;
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    // The callback cannot break off the scan, so the remaining entries are passed over one by one.
    if (done) return;
    const OpponentPlay p = OpponentPlayAt(g, index);
    const HandPass pass{539, true, 1, false,
                        [](Game& g, const OpponentPlay& p) {
                          // The field card must be the one numbered by EffectParam1 and have Owner
                          // 0.
                          return g.Duel.FieldCardSlot.CardNumber == p.rec.EffectParam1 && g.Duel.FieldCardSlot.Owner == 0;
                        },
                        nullptr};
    // The pass is used for its test alone, which is why its play routine is null.
    if (!HandCardFitsPass(g, pass, p)) return;
    AnnounceOpponentPlay(g, p.card, "Card Play");
    PlayedCardLeaves(g, p);
    // The card is already spent at this point. As done stays false, a further copy in the hand may
    // still be tried.
    if (!PlayerLetsPlayStand(g)) return;
    DiscardMonsterCards(g, Opponent);
    DiscardMonsterCards(g, Player);
    done = true;
  });
}

void OpponentStartsCountdown(Game& g) {
  if (g.Duel.CountdownEffect[Opponent].Code != 0) return;
  RunHandPass(g, HandPass{609, false, 1, false,
                          [](Game& g, const OpponentPlay& p) {
                            // Tested again for each card, since an earlier copy in the same hand
                            // may have started the countdown. The life points must be three times
                            // the cost: for 1000 the opponent needs 3000 and keeps 2000.
                            return g.Duel.CountdownEffect[Opponent].Code == 0 &&
                                   g.Duel.LifePoints[Opponent] >= 3 * int64_t{p.rec.EffectParam1};
                          },
                          [](Game& g, const OpponentPlay& p) {
                            AnnounceOpponentPlay(g, p.card, "Activation");
                            // Paid before the player answers, so a stopped play still costs the
                            // life points.
                            core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
                            if (PlayerLetsPlayStand(g, p.rec.Kind)) {
                              // A code other than 0 marks the countdown as running and blocks
                              // further plays of this effect.
                              g.Duel.CountdownEffect[Opponent].Code = 609;
                              g.Duel.CountdownEffect[Opponent].TurnsLeft = p.rec.EffectParam2;
                            }
                            PlayedCardLeaves(g, p);
                          }});
}

// The card names the first face-up deck-searching monster and is spent; the
// monster itself is left as it is.
void OpponentChoosesDeckSearcher(Game& g) {
  auto searcher = [](Game& g) -> int16_t {
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      if (core::IsFaceUpMonster(core::Mon(g, Opponent, s)) && core::IsReverseEffectMonster(g, core::Mon(g, Opponent, s).CardNumber)) return s;
    return 0;
  };
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (!HandCardFitsPass(g, HandPass{520, false, 1, false, nullptr, nullptr}, p)) return;
    const int16_t slot = searcher(g);
    // Returns before anything is announced, so without a face-up searcher the card stays in the
    // hand.
    if (slot == 0) return;
    AnnounceOpponentPlay(g, p.card, "Activation");
    core::Announce(g, core::Mon(g, Opponent, slot).CardNumber, "Your opponent chooses this Monster.", "Effect");
    PlayedCardLeaves(g, p);
    ShowDebugHandList(g);
    SettleBoard(g, 0, 1);
  });
}

void OpponentTradesDefenceForAttack(Game& g) {
  RunHandPass(g, HandPass{741, true, 1, false,
                          [](Game& g, const OpponentPlay& p) {
                            // A second monster is required, as the chosen one is marked for
                            // destruction at the end of the turn.
                            return LastTradeCandidate(g, p) > 0 && core::CountMonsters(g, Opponent) > 1;
                          },
                          [](Game& g, const OpponentPlay& p) {
                            core::Announce(g, p.card, "Your opponent activates this card!", "Card Activation");
                            if (PlayerLetsPlayStand(g)) {
                              // Searched again after the answer, because the player's reaction may
                              // have changed the board. If no candidate is left, the card is spent
                              // without effect.
                              const int16_t target = LastTradeCandidate(g, p);
                              if (target > 0) {
                                core::MonsterSlot& m = core::Mon(g, Opponent, target);
                                core::Announce(g, m.CardNumber, "Your opponent chooses this card", "Chosen");
                                m.DestroyAtTurnEnd = -1;
                                // Defense is added to the modifier and is itself left unchanged: a
                                // modifier of 500 and a Defense of 1200 give 1700.
                                m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} + m.Defense);
                              }
                            }
                            PlayedCardLeaves(g, p);
                          }});
}

}  // namespace morvask::duel
