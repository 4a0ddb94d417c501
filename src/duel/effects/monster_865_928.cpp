// The monster effects, codes 865 to 928, of both sides.

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/battle_state.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/sacrifice.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

// ---- 865, 866: the damage the battle routine set, after a defender falls ----

void DamageAfterDefender(Game& g, const MonsterEffectCall& c) {
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  if (!core::DuelOver(g)) core::LoseLifePoints(g, core::OtherSide(c.side), g.Battle.BattleDamage, 1, 0);
}

// ---- 880: a monster back from the own cemetery, once a turn ----

bool MayRevive(const Game& g, int16_t card) {
  // The check for an empty entry comes first, so CardOf is reached only with a positive card
  // number. ReviveOncePlayer uses this twice: to see whether a choice exists, then to check the
  // one made.
  return card > 0 && core::CardOf(g, card).Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, card);
}

// The choice is made inside a modal window, and the chosen cemetery entry is read from
// EffectChoiceValue. The discards are paid only once that entry has passed MayRevive, so a choice
// that fails costs nothing.
void ReviveOncePlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  core::TargetingState& t = g.Targeting;
  if (FirstPileEntry(g, PlayerSide, Pile::Cemetery, [&](int16_t card) { return MayRevive(g, card); }) > 0 &&
      PileCount(g, PlayerSide, Pile::Hand) >= m.EffectParam1) {
    t.PendingEffect = 880;
    t.CemeteryViewSide = PlayerSide;
    // Cleared before the window opens, so a choice left by an earlier effect cannot be taken for
    // this one.
    t.EffectChoiceValue = 0;
    g.Duel.CemeteryViewMode = 0;
    ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
    const int16_t entry = t.EffectChoiceValue;
    const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, entry);
    if (MayRevive(g, card) && !core::DuelOver(g)) {
      DiscardDialogTimes(g, m.EffectParam1);
      // The discards go on top of the cemetery, below which the choice stays.
      const int16_t position = core::DuelOver(g) ? int16_t{0} : core::ChooseSummonPosition(g, PlayerSide, 0);
      SummonOutOfPile(g, PlayerSide, Pile::Cemetery, entry, card, position, 1, 3);
      MarkAbilityUsed(g, PlayerSide, c.acting, m.CardNumber);
    }
    t.PendingEffect = 0;
  }
  SettleBoard(g, 0, 0);
}

void ReviveOnceOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (core::CountMonsters(g, OpponentSide) >= core::ZoneSlots || PileCount(g, OpponentSide, Pile::Hand) < m.EffectParam1) return;
  // The strongest by printed attack; on a tie the one nearer the bottom.
  int16_t entry = 0;
  for (int16_t i = 1; i <= PileCount(g, OpponentSide, Pile::Cemetery); ++i) {
    const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, i);
    if (!core::IsChoosableMonsterCard(g, card) || core::CardOf(g, card).Attack < 2300) continue;
    // Strictly greater, so an equal attack does not replace the earlier find. With choosable
    // monsters of 2200, 2500, 3000 and 3000 attack from entry 1 up, entry 1 is skipped, 2 is
    // taken, 3 replaces it and 4 does not, which leaves 3.
    if (entry == 0 || core::CardOf(g, card).Attack > core::CardOf(g, PileCard(g, OpponentSide, Pile::Cemetery, entry)).Attack)
      entry = i;
  }
  if (entry == 0) return;
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, entry);
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  AnnounceEffect(g, card, "Your opponent chooses this card.", "Effect");
  OpponentDiscards(g, m.EffectParam1);
  if (core::DuelOver(g)) return;
  const int16_t position = core::ChooseSummonPosition(g, OpponentSide, card);
  SummonOutOfPile(g, OpponentSide, Pile::Cemetery, entry, card, position, 1, 3);
  MarkAbilityUsed(g, OpponentSide, c.acting, m.CardNumber);
}

// ---- 881: sacrifice itself to special-summon a named card from the hand ----

void SacrificeForNamedHandCard(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t card = m.EffectParam1;
  const int16_t index = card > 0 ? LastIndexInPile(g, c.side, Pile::Hand, card) : int16_t{0};
  // A parameter of zero or less counts as not found. Leaving before the sacrifice keeps the
  // monster when there is nothing to summon; only the player is told.
  if (index == 0) {
    if (c.side == PlayerSide) RefuseEffect(g, "You don't have a legal target in your hand.");
    return;
  }
  if (c.side == OpponentSide) AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  SacrificeMonster(g, c.side, c.acting, 2);
  if (core::DuelOver(g)) return;
  const int16_t position = c.side == PlayerSide ? core::ChooseSummonPosition(g, PlayerSide, 0) : int16_t{1};
  // The index was found before the sacrifice. SummonOutOfPile compares it with the card number and
  // falls back to the last copy in the hand if the entries have moved.
  SummonOutOfPile(g, c.side, Pile::Hand, index, card, position, 3, 3);
}

// ---- 895: sacrifice own monsters of a Sub-Type for attack ----

void SacrificesForAttack(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t subType = m.EffectParam2;
  // Reads the board anew at each call, so monsters gone since the last pass drop out. The acting
  // monster is excluded and cannot pay for its own bonus.
  auto candidate = [&](int16_t s) {
    const core::MonsterSlot& t = Mon(g, PlayerSide, s);
    return s != c.acting && IsFaceUpMonster(t) && t.SubType == subType;
  };
  int16_t count = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (candidate(s)) ++count;
  if (count == 0) {
    RefuseEffect(g, "You don't have any legal targets on the Field.");
    return;
  }
  // EffectParam1 caps the sacrifices: with 3 candidates and a cap of 2, at most 2 are made, and
  // the question about another is not asked after the second.
  if (count > m.EffectParam1) count = m.EffectParam1;
  while (count > 0) {
    // Each pass looks again; with no candidate left the sacrifices end.
    const int16_t slot = OfferLoop(g, core::ZoneSlots, candidate, [&](int16_t s) {
      return AskEffect(g, Mon(g, PlayerSide, s).CardNumber, "Sacrifice this card?");
    });
    if (slot == 0) break;
    SacrificeMonster(g, PlayerSide, slot, 2);
    // The bonus is added after each sacrifice, so two sacrifices at 500 add 500 twice. It is left
    // out when the acting monster has gone or another card has taken its slot.
    if (MonsterOccupied(g, PlayerSide, c.acting) && ActingMonster(g, c).CardNumber == m.CardNumber)
      AddClamped(ActingMonster(g, c).TurnAttackModifier, m.EffectParam3);
    if (--count == 0) break;
    if (!AskPlain(g, "Would you like to sacrifice another Monster?")) break;
  }
  SettleBoard(g, 1, 0);
}

// ---- 928: discard for direct damage; the monster stays out of battle ----

void DiscardForDamagePlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // A lock that is already set refuses the effect. Since the effect sets AttackLock itself, it
  // cannot be used again while that lock lasts.
  if (PileCount(g, PlayerSide, Pile::Hand) < m.EffectParam1 || m.AttackLock != 0) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  DiscardDialogTimes(g, m.EffectParam1);
  if (!core::DuelOver(g)) core::LoseLifePoints(g, OpponentSide, m.EffectParam2, 1, 0);
  // The slot is looked at again after the discards and the damage, so the marks go only to a
  // monster with the card number that started the effect.
  if (MonsterOccupied(g, PlayerSide, c.acting) && ActingMonster(g, c).CardNumber == m.CardNumber) {
    ActingMonster(g, c).TurnMark = 1;
    ActingMonster(g, c).AttackLock = 1;
  }
}

void DiscardForDamageOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // The computer spends the cards only when the damage covers all the player's remaining life
  // points: 1000 damage against 1000 points goes ahead, against 1001 it does not.
  if (PileCount(g, OpponentSide, Pile::Hand) < m.EffectParam1 || m.AttackLock != 0 ||
      m.EffectParam2 < g.Duel.LifePoints[PlayerSide])
    return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  OpponentDiscards(g, m.EffectParam1);
  if (!core::DuelOver(g)) core::LoseLifePoints(g, PlayerSide, m.EffectParam2, 1, 0);
  if (MonsterOccupied(g, OpponentSide, c.acting) && ActingMonster(g, c).CardNumber == m.CardNumber) {
    ActingMonster(g, c).TurnMark = 1;
    ActingMonster(g, c).AttackLock = 1;
  }
}

// Each row holds the player's branch, then the opponent's; a null branch makes the dispatcher do
// nothing for that side. The dispatcher sorts the joined tables, so the order here is free, but a
// code must appear in one row only, as the search returns a single match.
const MonsterEffectRow kRows[] = {
    {865, DamageAfterDefender, DamageAfterDefender},
    {866, DamageAfterDefender, DamageAfterDefender},
    {880, ReviveOncePlayer, ReviveOnceOpponent},
    {881, SacrificeForNamedHandCard, SacrificeForNamedHandCard},
    {895, SacrificesForAttack, nullptr},
    {928, DiscardForDamagePlayer, DiscardForDamageOpponent},
};

}  // namespace

std::span<const MonsterEffectRow> MonsterEffects865To928() { return kRows; }

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {880, nullptr, nullptr, nullptr, &kMonsterToSummon},
};

}  // namespace

std::span<const CompletionRow> MonsterCompletions865To928() { return kCompletions; }

}  // namespace morvask::duel
