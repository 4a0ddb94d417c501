// The monster effects, codes 454 to 506, of both sides.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::Num;
using core::OpponentSide;
using core::PlayerSide;

// ---- 454: life points when sacrificed for a summon ----

void GainWhenSacrificed(Game& g, const MonsterEffectCall& c) {
  // c.acting is a card number here: the sacrificed monster no longer has a slot, so the amount
  // comes from the card's own data.
  const int16_t amount = core::CardOf(g, c.acting).EffectParam1;
  AnnounceEffect(g, c.acting,
                 Mirror(c.side, "You gain " + Num(amount) + " Life Points.",
                        "You opponent gains " + Num(amount) + " Life Points."),
                 "Effect");
  GainLifeByEffect(g, c.side, amount);
}

// ---- 464: pay to take a named card back from the cemetery ----

void BuyBackFromCemetery(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // The parameter is checked before the search, so a value that names no card is refused and not
  // looked up. Both tests come before the payment, so a refusal costs no life points.
  if (m.EffectParam2 <= 0 || LastIndexInPile(g, PlayerSide, Pile::Cemetery, m.EffectParam2) == 0) {
    RefuseEffect(g, "You have no legal targets in your Cemetery.");
    return;
  }
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  // The copy nearest the top; it leaves the cemetery before it reaches the hand.
  if (TakeCopyOut(g, PlayerSide, Pile::Cemetery, LastIndexInPile(g, PlayerSide, Pile::Cemetery, m.EffectParam2),
                  m.EffectParam2))
    core::AddCardToHand(g, PlayerSide, m.EffectParam2);
}

// ---- 466: the other side's top deck cards to its cemetery ----

void MillAfterDamage(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t other = core::OtherSide(c.side);
  AnnounceMonsterEffect(g, c.side, m.CardNumber, "Effect");
  // The count is limited to the deck size once, before the loop. With EffectParam1 at 5 and 3
  // cards in the deck, three cards go to the cemetery.
  for (int16_t n = std::min(m.EffectParam1, PileCount(g, other, Pile::Deck)); n > 0 && !core::DuelOver(g); --n) {
    AnnounceEffect(g, PileCard(g, other, Pile::Deck, 1),
                   Mirror(c.side, "Your opponent places this card in the Cemetery.", "You place this card in the Cemetery."),
                   "Effect");
    core::RemoveFromDeck(g, other, 1, -1);
  }
}

// ---- 482: two abilities ----

void TwoAbilities(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  // A nonzero TurnMark means this monster has no ability left to use, so the question is not asked
  // again.
  if (m.CardNumber <= 0 || m.TurnMark != 0) return;
  if (AskEffect(g, m.CardNumber,
                "Would you like to use this Monster's first ability? (If no, the second one will be used)")) {
    TellEffect(g, "Choose a target.", "Choose");
    ArmAbilityWait(g, 482);
    // The second stage starts later from the chosen target, so the acting slot has to be stored
    // now; the pending code alone does not tell which monster used the ability.
    g.Targeting.PendingEffectSlot = c.acting;
    return;
  }
  TellEffect(g, "Activated.", "Effect");
  // The second ability takes effect through this mark alone. The slot is fetched again so that the
  // mark is written to its current state after the messages.
  ActingMonster(g, c).TurnMark = 2;
}

// ---- 483: clear the field for damage ----

int16_t SweepSlot(Game& g, int16_t side, int16_t slot) {
  // The result counts the cards removed, and ClearFieldForDamage turns that count into damage.
  // Whatever is removed here must therefore also raise n.
  int16_t n = 0;
  if (MonsterOccupied(g, side, slot)) {
    DestroyMonster(g, side, slot, 0);
    ++n;
  }
  if (core::MagicTrap(g, side, slot).CardNumber > 0) {
    RemoveMagicTrap(g, side, slot);
    ++n;
  }
  // The hand belongs to the side, not to the slot: the first call for a side empties it, and later
  // calls find nothing. A monster, a trap and a hand of 4 give 6 for slot 1, and the hand is not
  // counted twice.
  while (PileCount(g, side, Pile::Hand) > 0) {
    // Cards are taken from the end of the hand, so the index stays right as the hand shrinks.
    core::RemoveFromHand(g, side, PileCount(g, side, Pile::Hand), -1);
    ++n;
  }
  return n;
}

void ClearFieldForDamage(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  // The payment must leave at least 1 life point. With 1000 life points and a cost of 1000, the
  // handler returns and nothing is paid or cleared.
  if (g.Duel.LifePoints[PlayerSide] <= m.EffectParam1) return;
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  // The damage per card is read before the sweep takes the acting monster too.
  const int16_t perCard = ActingMonster(g, c).EffectParam2;
  int64_t n = 0;
  // Each round clears the same slot number on both sides and settles the board before moving on.
  // The total includes the player's own cards, the acting monster among them.
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    n += SweepSlot(g, OpponentSide, i);
    n += SweepSlot(g, PlayerSide, i);
    SettleBoard(g, 1, 1);
  }
  // The product is formed in 64 bits and then brought into the 16-bit range, so a large sweep
  // cannot wrap around. With 300 per card and 12 cards, the damage is 3600.
  const int16_t damage = core::StoreClamped(int64_t{perCard} * n);
  TellEffect(g, "You do " + Num(damage) + " damage to your opponent!", "Effect");
  core::LoseLifePoints(g, OpponentSide, damage, 1, 0);
}

// ---- 484: the other side skips its next draw ----

void SkipNextDraw(Game& g, const MonsterEffectCall& c) {
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  int16_t& count = g.Duel.SkipDrawCount[core::OtherSide(c.side)];
  // The count is raised to 1 but not added to, so repeated triggers before the skipped draw do not
  // pile up. A larger count already there is kept: 0 becomes 1, and 2 stays 2.
  if (count < 1) count = 1;
}

// ---- 485: the other side discards its hand at the start of the next turn ----

void HandDiscardNextTurn(Game& g, const MonsterEffectCall& c) {
  const int16_t card = ActingMonster(g, c).CardNumber;
  AnnounceTrigger(g, c.side, card);
  // The record belongs to the side that will discard, not to the side of the monster. There is one
  // per side, so a second trigger replaces the source card and does not schedule another discard.
  core::HandDiscardRecord& record = g.Duel.HandDiscardEffect[core::OtherSide(c.side)];
  record.Scheduled = 1;
  record.SourceCard = card;
}

// ---- 486: draw up to a hand size ----

void DrawUpToHandSize(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t count = PileCount(g, c.side, Pile::Hand);
  // A hand that is already large enough ends the effect without an announcement. With EffectParam1
  // at 6 and 4 cards in hand, the side draws 2.
  if (count >= m.EffectParam1) return;
  AnnounceTrigger(g, c.side, m.CardNumber);
  if (!core::DuelOver(g)) core::DrawCards(g, c.side, static_cast<int16_t>(m.EffectParam1 - count));
}

// ---- 488: gain the battle damage just dealt ----

void GainDamageDealt(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  AnnounceTrigger(g, c.side, m.CardNumber);
  // EffectParam1 holds the damage dealt for this effect, not a fixed amount from the card, so it
  // must have been stored before this handler runs.
  GainLifeByEffect(g, c.side, m.EffectParam1);
  // The amount is reset in the real slot, since m is only a copy. Left in place, the same damage
  // could be gained a second time.
  ActingMonster(g, c).EffectParam1 = 0;
}

// ---- 503: damage equal to the destroyed defender's base attack ----

void DamageOfDefenderAttack(Game& g, const MonsterEffectCall& c) {
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  // The amount is read from g.Battle.BattleDamage and not from the monster, so this has to run
  // while that field still holds the value meant for this effect.
  core::LoseLifePoints(g, core::OtherSide(c.side), g.Battle.BattleDamage, 1, 0);
  ActingMonster(g, c).EffectParam2 = 0;
}

// ---- 505: grows when its battle opponent is removed from the game ----

void GrowAfterRemoval(Game& g, const MonsterEffectCall& c) {
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  // The slot is fetched after the announcement, and an empty one is left alone. The gain goes into
  // BaseAttack, unlike the bonuses kept in the turn and battle modifiers.
  core::MonsterSlot& m = ActingMonster(g, c);
  if (m.CardNumber > 0) AddClamped(m.BaseAttack, m.EffectParam2);
}

// ---- 506: spend magic counters to special-summon a named card ----

void CountersForSummon(Game& g, const MonsterEffectCall& c) {
  // The copy keeps the card number to summon available after the acting monster has been destroyed
  // further down.
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t named = m.EffectParam3;
  if (m.MagicCounters < m.EffectParam2) {
    RefuseEffect(g, "You don't have enough Magic Counters on that card.");
    return;
  }
  // The same list serves the check and the choice, so the player is not sent into a choice with no
  // copy to find. Its order is the order of the offers: hand, deck, cemetery.
  const std::initializer_list<CopySource> sources = {{Pile::Hand, "Special Summon this card from your hand?"},
                                                     {Pile::Deck, "Special Summon this card from your deck?"},
                                                     {Pile::Cemetery, "Special Summon this card from your Cemetery?"}};
  if (named <= 0 || !AnyCopyIn(g, PlayerSide, named, sources)) {
    RefuseEffect(g, "You don't have any legal targets to Special Summon.");
    return;
  }
  const ChosenCopy chosen = ChooseCopyByPasses(g, named, sources);
  // Declining the copies costs nothing, because the acting monster is destroyed only after a
  // choice is made.
  if (chosen.index == 0) return;
  // The monster leaves the field before the summon, which frees its slot for the new one even when
  // the other slots are taken.
  DestroyMonster(g, PlayerSide, c.acting, 0);
  SummonChosenCopy(g, chosen.pile, chosen.index, named);
}

// 467 on the player's own magic/trap card: only a face-up trap is destroyed.
void DestroyOwnFaceUpTrap(Game& g, int16_t& slot) {
  const core::MagicTrapSlot& c = core::MagicTrap(g, PlayerSide, slot);
  // The face is tested before the kind, so the message for a set card does not reveal whether it
  // is a trap.
  if (c.FaceDown == 1) {
    core::Say(g, "That target is not face-up.", "Can't");
    return;
  }
  if (core::CardOf(g, c.CardNumber).Kind != cards::KindTrap) {
    core::Say(g, "That card is illegal.", "Can't");
    return;
  }
  RemoveOwnCardForCounter(g, slot);
}

// As in the other tables, a null last entry marks a code without a handler for the opponent's
// side. Codes 467 and 482 do only their first stage from here and finish through kCompletions.
const MonsterEffectRow kRows[] = {
    {454, GainWhenSacrificed, GainWhenSacrificed},
    {464, BuyBackFromCemetery, nullptr},
    {466, MillAfterDamage, MillAfterDamage},
    {467, SpendMagicCounterToRemove, nullptr},
    {478, DrawByP1, DrawByP1},
    {482, TwoAbilities, nullptr},
    {483, ClearFieldForDamage, nullptr},
    {484, SkipNextDraw, SkipNextDraw},
    {485, HandDiscardNextTurn, HandDiscardNextTurn},
    {486, DrawUpToHandSize, DrawUpToHandSize},
    {488, GainDamageDealt, GainDamageDealt},
    {503, DamageOfDefenderAttack, DamageOfDefenderAttack},
    {505, GrowAfterRemoval, GrowAfterRemoval},
    {506, CountersForSummon, nullptr},
};

}  // namespace

std::span<const MonsterEffectRow> MonsterEffects454To506() { return kRows; }

namespace {

// 467: a face-up trap is destroyed.
void DestroyFaceUpTrapForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  // Both refusals return with PendingEffect untouched, so the effect goes on waiting for another
  // target.
  if (faceDown) {
    core::Say(g, "That target is not face-up.", "Can't");
    return;
  }
  if (kind != cards::KindTrap) {
    core::Say(g, "That card is illegal.", "Can't");
    return;
  }
  RemoveMagicTrap(g, core::OpponentSide, slot);
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {467, nullptr, DestroyOpponentOfKind, DestroyFaceUpTrapForUser, nullptr, DestroyOwnFaceUpTrap, RemoveOwnCardForCounter},
    {482, RemoveOwnFromGameForUser, RemoveOpponentFromGameForUser, nullptr, &kPickedLightAndDark},
    {483, nullptr, nullptr, nullptr, &kPickedLightAndDark},
};

}  // namespace

// Code 467 has functions for several kinds of target, on both sides of the field, so the card
// chosen decides which of them runs.
std::span<const CompletionRow> MonsterCompletions454To506() { return kCompletions; }

}  // namespace morvask::duel
