// The opponent's cards that destroy the player's monsters, or the player's
// whole field: thirteen passes in a fixed order, eleven over the hand, one
// over its monsters that spend magic counters and one over its placed cards.
// A play whose target would be no monster is not made: the card stays.

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// Face-down monsters count as well, so the sweeps built on this test reach them too.
bool Occupied(Game& g, int16_t side, int16_t slot) { return core::Mon(g, side, slot).CardNumber > 0; }
const std::string& NameIn(Game& g, int16_t side, int16_t slot) {
  return core::CardOf(g, core::Mon(g, side, slot).CardNumber).Name;
}

// The first face-up monster of the opponent with that value; 0 when none.
int16_t OwnFaceUpWhere(Game& g, bool (*match)(const core::MonsterSlot&, int16_t), int16_t value) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::IsFaceUpMonster(core::Mon(g, Opponent, s)) && match(core::Mon(g, Opponent, s), value)) return s;
  return 0;
}
bool MainTypeIs(const core::MonsterSlot& m, int16_t v) { return m.MainType == v; }
bool CardIs(const core::MonsterSlot& m, int16_t v) { return m.CardNumber == v; }

// Every monster of the player destroyed, each registered for the paired
// special summons first.
void DestroyPlayerMonsters(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!Occupied(g, Player, s)) continue;
    // The effect code comes out of the slot, so this call has to precede the destruction that
    // takes the monster away.
    core::SpecialSummonFromHandOrDeck(g, Player, core::Mon(g, Player, s).EffectCode, 0);
    DestroyMonster(g, Player, s, 0);
  }
}
// Covers the numbered zone slots only. The field card lies outside this loop, and
// PayToDestroyField removes it in a step of its own.
void RemovePlayerMagicTraps(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Player, s).CardNumber > 0) RemoveMagicTrap(g, Player, s);
}

// The name is looked up through the slot, so this must be called while the monster is still there,
// before DestroyMonster.
void SayDestroyed(Game& g, int16_t slot) { core::Say(g, "Your " + NameIn(g, Player, slot) + " is destroyed!", "Effect"); }

// ---- Pass 1, effect 685 ----
bool TwoTypesFit(Game& g, const OpponentPlay& p) {
  // All three conditions look at face-up monsters: one target on the player's side, and on the
  // opponent's side a monster for each of the two main types the card names. DestroyForItsAttack
  // relies on this test and uses the target slot without checking it for 0.
  return core::FirstFaceUpMonsterSlot(g, Player) > 0 && OwnFaceUpWhere(g, MainTypeIs, p.rec.EffectParam1) > 0 &&
         OwnFaceUpWhere(g, MainTypeIs, p.rec.EffectParam2) > 0;
}
void DestroyForItsAttack(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Activation");
  const int16_t target = core::FirstFaceUpMonsterSlot(g, Player);
  core::Announce(g, core::Mon(g, Player, target).CardNumber, "This card of yours is chosen.", "Card Activation");
  if (PlayerLetsTargetStand(g, target)) {
    // The Attack is saved before the monster goes, since the slot no longer describes it
    // afterwards. It is the slot's current value, not the printed one: a monster raised from 1500
    // to 1800 costs the player 1800.
    const int16_t attack = core::Mon(g, Player, target).Attack;
    DestroyMonster(g, Player, target, 0);
    core::LoseLifePoints(g, Player, attack, 1, 0);
  }
  // This stands outside the condition, so the card is spent even when the player's reaction
  // stopped the effect.
  PlayedCardLeaves(g, p);
}

// ---- Pass 2, effect 279: a coin for every monster ----
void CoinForEach(Game& g, int16_t side) {
  // One coin falls for each occupied slot, face-down monsters included, and a result of 1 destroys
  // the monster. The slot is tested when the loop reaches it, so a monster that an earlier
  // destruction took along gets no toss.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!Occupied(g, side, s)) continue;
    const core::MonsterSlot& m = core::Mon(g, side, s);
    // A face-down monster of the opponent is passed as -1 instead of its number, so the player is
    // not told which card it is. The player's own face-down monsters are passed by number.
    core::ShowCard(g, side == Opponent && m.FaceDown == 1 ? -1 : m.CardNumber);
    if (core::CoinToss(g, Opponent) == 1) {
      core::Say(g, side == Opponent ? "Your opponent's Monster is destroyed!" : "Your Monster is destroyed!", "Effect");
      DestroyMonster(g, side, s, 0);
    }
    core::ShowCard(g, 0);
  }
}
void CoinsForAll(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    CoinForEach(g, Opponent);
    CoinForEach(g, Player);
  }
  PlayedCardLeaves(g, p);
  ShowDebugHandList(g);
}

// ---- Pass 3, effect 626: three named monsters destroy the player's field ----
bool FieldLargeEnough(Game& g) { return core::CountMonsters(g, Player) + core::CountMagicTraps(g, Player) >= 2; }
bool ThreeNamedFit(Game& g, const OpponentPlay& p) {
  // The three named monsters only have to lie face-up on the opponent's field. They are a
  // condition and not a cost: DestroyPlayerField leaves them where they are.
  return FieldLargeEnough(g) && OwnFaceUpWhere(g, CardIs, p.rec.EffectParam1) > 0 &&
         OwnFaceUpWhere(g, CardIs, p.rec.EffectParam2) > 0 && OwnFaceUpWhere(g, CardIs, p.rec.EffectParam3) > 0;
}
void DestroyPlayerField(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    DestroyPlayerMonsters(g);
    RemovePlayerMagicTraps(g);
  }
  // Follows up the registrations made in DestroyPlayerMonsters, once the whole field has been
  // dealt with. It is called even when the activation did not stand and nothing was registered by
  // this play.
  core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
  PlayedCardLeaves(g, p);
  ShowDebugHandList(g);
}

// ---- Pass 4, effect 790 ----
void DestroyAllAndLock(Game& g, const OpponentPlay& p) {
  core::Announce(g, p.card, "Your opponent activates this card!", "Card Activation");
  if (PlayerLetsPlayStand(g)) {
    DestroyPlayerMonsters(g);
    // The lock falls on every face-up copy of the named monster, not just on the one that let the
    // card qualify. It is set only when the activation stood.
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      if (core::IsFaceUpMonster(core::Mon(g, Opponent, s)) && core::Mon(g, Opponent, s).CardNumber == p.rec.EffectParam1)
        core::Mon(g, Opponent, s).AttackLock = 1;
  }
  PlayedCardLeaves(g, p);
  core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
}

// ---- Pass 5, effect 4: every monster, or every monster of the player ----
bool MassDestructionFits(Game& g, const OpponentPlay& p) {
  // Parameter 0 also destroys the opponent's own monsters, so the player must have strictly more:
  // 3 against 2 fits, 3 against 3 does not. Parameter 2 hits the player alone, and one monster is
  // enough. Other values are never played.
  if (p.rec.EffectParam1 == 0) return core::CountMonsters(g, Player) > core::CountMonsters(g, Opponent);
  return p.rec.EffectParam1 == 2 && core::CountMonsters(g, Player) > 0;
}
void MassDestruction(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    // The card's parameter is translated into the target code of DestroyAllMonsters: 0 stays 0 for
    // both sides, and 2 becomes 3 for the player's side. The qualifying test has let no other
    // value through.
    int16_t targets = p.rec.EffectParam1 == 0 ? 0 : 3;
    DestroyAllMonsters(g, targets, p.rec.EffectParam1 == 0 ? 39 : 40, Opponent);
  }
  PlayedCardLeaves(g, p);
  ShowDebugHandList(g);
}

// ---- Pass 6, effect 568: monsters that spend magic counters ----
void SpendMagicCounters(Game& g) {
  // A monster acts at most once in each sweep, so three sweeps allow it up to three uses. With 5
  // counters and a price of 2 it goes to 3, then to 1, and the third sweep passes it by.
  for (int sweep = 0; sweep < 3; ++sweep) {
    if (core::CountMonsters(g, Opponent) <= 0 || core::CountMonsters(g, Player) <= 0) continue;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (!core::IsFaceUpMonster(core::Mon(g, Opponent, s)) || m.EffectCode != 568 || m.MagicCounters < m.EffectParam2) continue;
      // With no face-up monster of the player to destroy the counters stay.
      const int16_t target = core::FirstFaceUpMonsterSlot(g, Player);
      if (target == 0) continue;
      // The reference points into the zone itself, so the payment lasts into the next sweep. It is
      // made before the destruction, and the test above keeps the count from falling below zero.
      m.MagicCounters = core::StoreClamped(int64_t{m.MagicCounters} - m.EffectParam2);
      core::Announce(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
      core::Announce(g, core::Mon(g, Player, target).CardNumber, "Your opponent destroys this Monster of yours.",
                     "Effect");
      DestroyMonster(g, Player, target, 0);
    }
  }
}

// ---- Pass 7, effect 195 ----
bool Card3FaceUp(Game& g) { return core::FindCardInZone(g, Opponent, 3, 2) > 0; }
// Shared by passes 7 and 9. The caller picks the slot beforehand, so the target is settled before
// the card is announced and before the player may react; it must be an occupied slot.
void DestroyTarget(Game& g, const OpponentPlay& p, int16_t target) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsTargetStand(g, target)) {
    SayDestroyed(g, target);
    DestroyMonster(g, Player, target, 0);
  }
  PlayedCardLeaves(g, p);
}

// ---- Pass 8, effect 546 ----
bool AffectableFaceUp(Game& g, const OpponentPlay& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::IsFaceUpMonster(core::Mon(g, Player, s)) && MayAffectMonster(g, Player, s, p.rec.Kind)) return true;
  return false;
}
// Attack decides, then Defense, and a full tie keeps the lower slot: with 1800/1000, 1800/1200 and
// 1800/1200 in slots 1 to 3 the result is 2. It gives 0 when no monster is face-up, which
// AffectableFaceUp rules out before the play.
int16_t StrongestFaceUp(Game& g) {
  int16_t best = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!core::IsFaceUpMonster(core::Mon(g, Player, s))) continue;
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (best == 0 || m.Attack > core::Mon(g, Player, best).Attack ||
        (m.Attack == core::Mon(g, Player, best).Attack && m.Defense > core::Mon(g, Player, best).Defense))
      best = s;
  }
  return best;
}

// ---- Pass 9, effect 659: a defence-position monster ----
int16_t StrongestDefender(Game& g) {
  int16_t best = 0;
  int16_t beatAttack = 0;
  int16_t beatDefense = 0;
  // Example: slot 1 holds a face-down 1000/2000 and slot 2 a face-up 500/1500, both in defence
  // position. The first counts as 0/0, so slot 2 is chosen. The zero values apply to the first
  // candidate only; later ones are compared by the values in their slots.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber <= 0 || m.Position != 1) continue;
    if (best == 0) {
      best = s;
      // A face-down first candidate counts with zero values.
      beatAttack = m.FaceDown == 0 ? m.Attack : 0;
      beatDefense = m.FaceDown == 0 ? m.Defense : 0;
    } else if (m.Attack > beatAttack || (m.Attack == beatAttack && m.Defense > beatDefense)) {
      best = s;
      beatAttack = m.Attack;
      beatDefense = m.Defense;
    }
  }
  return best;
}

// ---- Pass 10, effect 542: a placed card that discards to destroy ----
// The cost card: the last monster card of the hand, else the last card.
int16_t DiscardCostIndex(Game& g) {
  const core::DuelState& d = g.Duel;
  for (int16_t i = d.HandCount[Opponent]; i >= 1; --i)
    if (core::CardOf(g, d.Hand[Opponent][i]).Kind == cards::KindMonster) return i;
  // With an empty hand this is 0, which is no hand position. UseDiscardToDestroy therefore calls
  // it only while the hand count is above 0.
  return d.HandCount[Opponent];
}
void UseDiscardToDestroy(Game& g) {
  if (core::CountMagicTraps(g, Opponent) <= 0 || core::FirstFaceUpMonsterSlot(g, Player) <= 0) return;
  core::DuelState& d = g.Duel;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    // The slot is copied, so the number, code and price stay readable even if the reactions below
    // change or empty the zone.
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.EffectCode != 542) continue;
    const int16_t kind = core::CardOf(g, t.CardNumber).Kind;
    // The whole price must be in hand before anything is announced: with a price of 2 and one card
    // left, the card stays where it is.
    if (!core::MayActivateMagicTrap(g, Opponent, kind, slot) || d.HandCount[Opponent] < t.EffectParam1) continue;
    // Without a face-up monster to destroy the card is not used and costs nothing.
    if (core::FirstFaceUpMonsterSlot(g, Player) <= 0) continue;
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Confirmation");
    // The discards are a cost and come before the reaction window, so they are gone even when the
    // activation is stopped. The index is worked out anew for each discard because every removal
    // shifts the hand.
    for (int16_t n = 0; n < t.EffectParam1 && d.HandCount[Opponent] > 0; ++n) {
      const int16_t i = DiscardCostIndex(g);
      const int16_t card = d.Hand[Opponent][i];
      core::SendToCemetery(g, Opponent, card);
      core::Announce(g, card, "Your opponent discard this card.", "Discard");
      core::RemoveHandCard(g, Opponent, i);
    }
    const bool stands = PlayerLetsPlayStand(g, 3);
    // The monster's answer is asked for in its own statement, so a refusal in the window above
    // does not skip it. The target is then looked up again, since either reaction may have changed
    // the player's field.
    const bool answered = TargetedMonsterResponse(g, Player, core::FirstFaceUpMonsterSlot(g, Player));
    if (stands && !answered && d.NegatedFlag == 0 && core::FirstFaceUpMonsterSlot(g, Player) > 0) {
      core::Announce(g, core::Mon(g, Player, core::FirstFaceUpMonsterSlot(g, Player)).CardNumber,
                     "Your opponent destroys your Monster!", "Effect");
      DestroyMonster(g, Player, core::FirstFaceUpMonsterSlot(g, Player), 0);
    }
    // The card leaves the zone whether or not it destroyed anything.
    RemoveMagicTrap(g, Opponent, slot);
    SettleBoard(g, 1, 1);
  }
}

// ---- Pass 11, effect 71: a price for each monster of the player ----
int64_t PricePerMonster(Game& g, const OpponentPlay& p) {
  // The product is taken in 64 bits so that it cannot wrap. At 500 a head, three monsters cost
  // 1500; the pass asks for more life points than that, so 1501 will do and 1500 will not.
  return int64_t{core::CountMonsters(g, Player)} * p.rec.EffectParam1;
}
void PayToDestroyAll(Game& g, const OpponentPlay& p) {
  // The price is fixed before the reaction window, from the monsters present at that moment.
  // Unlike in PayToDestroyField, it is paid only once the activation stands.
  const int16_t cost = core::StoreClamped(PricePerMonster(g, p));
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    core::LoseLifePoints(g, Opponent, cost, 0, 0);
    int16_t targets = 3;
    DestroyAllMonsters(g, targets, p.card, Opponent);
  }
  PlayedCardLeaves(g, p);
}

// ---- Pass 12, effect 43: every face-up monster of one type ----
int16_t FaceUpOfSubType(Game& g, int16_t side, int16_t subType) {
  int16_t n = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::IsFaceUpMonster(core::Mon(g, side, s)) && core::Mon(g, side, s).SubType == subType) ++n;
  return n;
}
bool TypeSweepFits(Game& g, const OpponentPlay& p) {
  // The opponent loses its own monsters of that type too, so the player must have strictly more of
  // them. With three monsters on the field in all, two against one fits; with only two in all the
  // card is held back.
  return core::CountMonsters(g, Player) + core::CountMonsters(g, Opponent) > 2 &&
         FaceUpOfSubType(g, Player, p.rec.EffectParam1) > FaceUpOfSubType(g, Opponent, p.rec.EffectParam1);
}
void TypeSweep(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      for (int16_t side : {Player, Opponent})
        if (core::IsFaceUpMonster(core::Mon(g, side, s)) && core::CardOf(g, core::Mon(g, side, s).CardNumber).SubType == p.rec.EffectParam1)
          DestroyMonster(g, side, s, 0);
  }
  SettleBoard(g, 1, 0);
  PlayedCardLeaves(g, p);
}

// ---- Pass 13, effect 696: pay to destroy the player's whole field ----
bool WholeFieldFits(Game& g, const OpponentPlay& p) {
  // The comparison is strict, so paying the price leaves the opponent at least one life point.
  return g.Duel.LifePoints[Opponent] > p.rec.EffectParam1 &&
         core::CountMonsters(g, Player) + core::CountMagicTraps(g, Player) >= 5;
}
void PayToDestroyField(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Activation");
  // The payment comes before the reaction window and is lost even when the activation is stopped.
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  if (PlayerLetsPlayStand(g)) {
    DestroyPlayerMonsters(g);
    RemovePlayerMagicTraps(g);
    // Owner 1 marks the field card as the player's; one belonging to the opponent stays in play.
    if (g.Duel.FieldCardSlot.CardNumber > 0 && g.Duel.FieldCardSlot.Owner == 1)
      RemoveMagicTrap(g, Player, core::FieldSlot);
  }
  core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
  PlayedCardLeaves(g, p);
}

}  // namespace

int16_t StrongestFaceUpTarget(Game& g, int16_t kind, bool testLater) {
  // Slot 1 is the candidate even when it cannot count, with 0/0 to beat, so a face-up 1000/800 in
  // slot 2 replaces it. If slot 1 is empty and nothing later qualifies, the occupancy test at the
  // end turns the 1 into 0.
  int16_t best = 1;
  const bool firstCounts = core::IsFaceUpMonster(core::Mon(g, Player, 1)) && MayAffectMonster(g, Player, 1, kind);
  int16_t beatAttack = firstCounts ? core::Mon(g, Player, 1).Attack : 0;
  int16_t beatDefense = firstCounts ? core::Mon(g, Player, 1).Defense : 0;
  for (int16_t s = 2; s <= core::ZoneSlots; ++s) {
    if (!core::IsFaceUpMonster(core::Mon(g, Player, s)) || (testLater && !MayAffectMonster(g, Player, s, kind))) continue;
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.Attack > beatAttack || (m.Attack == beatAttack && m.Defense > beatDefense)) {
      best = s;
      beatAttack = m.Attack;
      beatDefense = m.Defense;
    }
  }
  return Occupied(g, Player, best) ? best : 0;
}

// The passes share nothing but the game state, and each one judges the field its predecessors left
// behind; reordering them changes which cards are spent. Once the duel is decided, RunHandPass
// returns before playing anything, so the remaining hand passes do nothing.
void OpponentPlaysRemovalMagic(Game& g) {
  RunHandPass(g, HandPass{685, false, 1, false, TwoTypesFit, DestroyForItsAttack});
  RunHandPass(g, HandPass{279, false, 1, false,
                          [](Game& g, const OpponentPlay&) {
                            return core::CountMonsters(g, Player) > core::CountMonsters(g, Opponent);
                          },
                          CoinsForAll});
  if (FieldLargeEnough(g)) RunHandPass(g, HandPass{626, false, 1, true, ThreeNamedFit, DestroyPlayerField});
  // The second field is true here, so the effect code alone selects the card and its kind is not
  // looked at.
  RunHandPass(g, HandPass{790, true, 1, false,
                          [](Game& g, const OpponentPlay& p) {
                            return core::CountMonsters(g, Player) > 0 && OwnFaceUpWhere(g, CardIs, p.rec.EffectParam1) > 0;
                          },
                          DestroyAllAndLock});
  if (core::CountMonsters(g, Player) > 0) RunHandPass(g, HandPass{4, false, 1, true, MassDestructionFits, MassDestruction});
  SpendMagicCounters(g);
  if (core::CountMonsters(g, Player) > 0 && Card3FaceUp(g))
    RunHandPass(g, HandPass{195, false, 1, false,
                            [](Game& g, const OpponentPlay& p) {
                              return Card3FaceUp(g) && StrongestFaceUpTarget(g, p.rec.Kind, true) > 0;
                            },
                            [](Game& g, const OpponentPlay& p) {
                              // The target is searched for again with the same arguments as in the
                              // test just before. Nothing changes in between, so it is the same
                              // slot, and it is fixed before DestroyTarget makes its announcement.
                              DestroyTarget(g, p, StrongestFaceUpTarget(g, p.rec.Kind, true));
                            }});
  RunHandPass(g, HandPass{546, false, 1, false, AffectableFaceUp, [](Game& g, const OpponentPlay& p) {
                            const int16_t target = StrongestFaceUp(g);
                            AnnounceOpponentPlay(g, p.card, "Magic Card");
                            if (PlayerLetsTargetStand(g, target)) {
                              SayDestroyed(g, target);
                              DestroyMonster(g, Player, target, 0);
                              // The life points go to the player, as part of the effect, so they
                              // are given only when the destruction goes ahead.
                              core::GainLifePoints(g, Player, p.rec.EffectParam1);
                            }
                            PlayedCardLeaves(g, p);
                          }});
  RunHandPass(g, HandPass{659, false, 1, false,
                          [](Game& g, const OpponentPlay&) { return StrongestDefender(g) > 0; },
                          [](Game& g, const OpponentPlay& p) { DestroyTarget(g, p, StrongestDefender(g)); }});
  UseDiscardToDestroy(g);
  if (core::CountMonsters(g, Player) > 0)
    RunHandPass(g, HandPass{71, false, 1, false,
                            [](Game& g, const OpponentPlay& p) { return g.Duel.LifePoints[Opponent] > PricePerMonster(g, p); },
                            PayToDestroyAll});
  if (core::CountMonsters(g, Player) > 0) RunHandPass(g, HandPass{43, false, 1, true, TypeSweepFits, TypeSweep});
  // The walk ends after one play, so the life-point price is paid at most once in this pass.
  RunHandPass(g, HandPass{696, false, 1, true, WholeFieldFits, PayToDestroyField});
}

}  // namespace morvask::duel
