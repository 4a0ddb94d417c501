// The monster effects, codes 618 to 654, of both sides.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

// ---- 618: the other side draws up to a hand size ----

void OtherDrawsUpTo(Game& g, const MonsterEffectCall& c) {
  // A copy, so the card number and the limit stay the same whatever the announcement and the draw
  // do to the slot.
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t other = core::OtherSide(c.side);
  // EffectParam1 is the hand size to reach. With 5 and a hand of 3, two cards are drawn; with a
  // hand of 5 or more, n is below 1 and nothing is announced. The subtraction is done in 64 bits
  // and narrowed by clamping only when drawing.
  const int64_t n = int64_t{m.EffectParam1} - PileCount(g, other, Pile::Hand);
  if (n < 1) return;
  AnnounceEffect(g, m.CardNumber,
                 Mirror(c.side, "Your Monster's effect is activated!", "Your oponent's Monster's effect is activated!"),
                 "Effect");
  if (!core::DuelOver(g)) core::DrawCards(g, other, core::StoreClamped(n));
}

// ---- 620: cards of a Main-Type out of the cemetery destroy a stronger monster ----

bool IsStrongerOpposing(Game& g, int16_t side, int16_t actingSlot, const core::MonsterSlot& t) {
  // The acting monster's attack is read from its slot at each call, so a change during the effect
  // counts. Equal attack is not enough: 1500 against 1500 fails.
  return IsFaceUpMonster(t) && t.Attack > Mon(g, side, actingSlot).Attack;
}

int16_t CountOfMainType(const Game& g, int16_t side, int16_t mainType) {
  int16_t n = 0;
  // Pile entries count from 1, so the loop includes the count itself.
  for (int16_t i = 1; i <= PileCount(g, side, Pile::Cemetery); ++i)
    if (core::CardOf(g, PileCard(g, side, Pile::Cemetery, i)).MainType == mainType) ++n;
  return n;
}

void CemeteryForStrongerPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  auto stronger = [&](const core::MonsterSlot& t) { return IsStrongerOpposing(g, PlayerSide, c.acting, t); };
  // Both conditions are tested before any card leaves the cemetery: a stronger face-up target, and
  // at least EffectParam1 cards of the Main-Type in EffectParam2.
  if (FirstMonsterSlot(g, OpponentSide, stronger) == 0 || CountOfMainType(g, PlayerSide, m.EffectParam2) < m.EffectParam1) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  core::TargetingState& t = g.Targeting;
  // One showing of the chooser stands for one card of the cost, so a cost of 2 opens it twice
  // unless the duel ends in between.
  for (int16_t n = 0; n < m.EffectParam1 && !core::DuelOver(g); ++n) {
    // A pick clears the waiting code and the side, so each showing sets them again.
    t.PendingEffect = 620;
    t.EffectChoice = m.EffectParam2;
    t.CemeteryViewSide = PlayerSide;
    g.Duel.CemeteryViewMode = 0;
    ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
  }
  // The strength test runs again here, after the cost, because removing cards may have changed
  // what counts as stronger. If no monster passes any more, the target is 0 and nothing is
  // destroyed.
  const int16_t target = OfferLoop(
      g, core::ZoneSlots, [&](int16_t s) { return MonsterOccupied(g, OpponentSide, s) && stronger(Mon(g, OpponentSide, s)); },
      [&](int16_t s) { return AskEffect(g, Mon(g, OpponentSide, s).CardNumber, "Choose this Monster?"); });
  if (target > 0) DestroyMonster(g, OpponentSide, target, 0);
  MarkAbilityUsed(g, PlayerSide, c.acting, m.CardNumber);
  // Clears the waiting code in case the last showing closed without a pick to clear it.
  t.PendingEffect = 0;
}

void CemeteryForStrongerOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  auto stronger = [&](const core::MonsterSlot& t) { return IsStrongerOpposing(g, OpponentSide, c.acting, t); };
  // The same two conditions as the player's branch, but failing them ends the effect silently,
  // since there is no one to tell.
  if (FirstMonsterSlot(g, PlayerSide, stronger) == 0 || CountOfMainType(g, OpponentSide, m.EffectParam2) < m.EffectParam1) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  for (int16_t n = 0; n < m.EffectParam1 && !core::DuelOver(g); ++n) {
    // The search starts afresh each round because removing a card shifts the entries, and an index
    // from the round before could point at another card.
    const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Cemetery,
                                         [&](int16_t card) { return core::CardOf(g, card).MainType == m.EffectParam2; });
    if (entry == 0) break;
    // The announcement has to come before the removal, while the entry still points at this card.
    AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Cemetery, entry), "Your opponent removes this card from his or her Cemetery.",
                   "Effect");
    RemoveFromGameOutOfPile(g, OpponentSide, Pile::Cemetery, entry);
  }
  // Looked up again rather than kept from the first check, as the cemetery has changed since then.
  const int16_t target = FirstMonsterSlot(g, PlayerSide, stronger);
  if (target > 0) {
    AnnounceEffect(g, Mon(g, PlayerSide, target).CardNumber, "Your opponent destroys this Monster of yours!", "Effect");
    DestroyMonster(g, PlayerSide, target, 0);
  }
  MarkAbilityUsed(g, OpponentSide, c.acting, m.CardNumber);
}

// ---- 622: the click removes a face-up opposing monster from the game ----

void RemoveFaceUpOpposing(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  // A monster with either mark set cannot start the effect, and the call ends without a message.
  if (m.TurnMark != 0 || m.AttackLock != 0) return;
  TellEffect(g, "Choose a target.", "Choose");
  ArmAbilityWait(g, 622);
  // Records which monster started the wait. The removal itself happens later, through the row for
  // 622 in the completion table below.
  g.Targeting.PendingEffectSlot = c.acting;
}

// ---- 650: the attached card of code 555 discards one card at random ----

void AttachedRandomDiscard(Game& g, const MonsterEffectCall& c) {
  RandomHandDiscards(g, c.side, ActingMonster(g, c).CardNumber, 1);
}

// ---- 652: the attached card of code 557 special-summons the card it names ----

void AttachedNamedSummon(Game& g, const MonsterEffectCall& c) {
  // The summon needs a free zone, and this is checked before anything is announced.
  if (core::CountMonsters(g, c.side) >= core::ZoneSlots) return;
  // The attached card is found through the shared targeting state, not through the call, so the
  // slot must be set beforehand. It is checked against 1 to ZoneSlots before it is used as an
  // index.
  const int16_t slot = g.Targeting.PendingMagicTrapSlot;
  if (slot < 1 || slot > core::ZoneSlots) return;
  // Copied so that the card it names in EffectParam2 is still known after the announcement, even
  // if the slot changes.
  const core::MagicTrapSlot attached = core::MagicTrap(g, c.side, slot);
  if (attached.CardNumber <= 0 || attached.EffectParam2 <= 0) return;
  AnnounceEffect(g, attached.CardNumber, Mirror(c.side, "Your card effect is activated!", "Your opponent's Monster's effect is activated!"),
                 "Triggered Effect");
  if (core::DuelOver(g)) return;
  if (c.side == PlayerSide) {
    // The player chooses the position, while the opponent's monster enters in position 1.
    const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
    core::MakeCard(g, PlayerSide, attached.EffectParam2);
    core::PutMonsterIntoPlay(g, PlayerSide, attached.EffectParam2, position, 0, 1, 1, 3);
  } else {
    core::MakeCard(g, OpponentSide, attached.EffectParam2);
    core::PutMonsterIntoPlay(g, OpponentSide, attached.EffectParam2, 1, 0, 1, 1, 3);
  }
}

// ---- 654: pay life points to attack directly this turn ----

void PayForDirectAttackPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // The life points must exceed the cost, so paying cannot bring them to zero: with a cost of
  // 1000, 1000 is refused and 1001 leaves 1.
  if (g.Duel.LifePoints[PlayerSide] <= m.EffectParam1 || m.DirectAttackThisTurn != 0) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  AnnounceEffect(g, m.CardNumber, "This Monster can attack your opponent directly during this turn!", "Effect");
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  // Paying may change the field, so the slot must still hold a card of the same number before the
  // permission is written; otherwise another monster could receive it.
  if (MonsterOccupied(g, PlayerSide, c.acting) && ActingMonster(g, c).CardNumber == m.CardNumber)
    ActingMonster(g, c).DirectAttackThisTurn = 1;
}

void PayForDirectAttackOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // The opponent pays only when a direct hit would be enough to finish the player: attack 1500
  // against 1500 life points goes ahead, against 1600 it does not.
  if (g.Duel.LifePoints[OpponentSide] <= m.EffectParam1 || m.DirectAttackThisTurn == 1 ||
      g.Duel.LifePoints[PlayerSide] > m.Attack)
    return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  core::LoseLifePoints(g, OpponentSide, m.EffectParam1, 0, 0);
  if (MonsterOccupied(g, OpponentSide, c.acting) && ActingMonster(g, c).CardNumber == m.CardNumber)
    ActingMonster(g, c).DirectAttackThisTurn = 1;
}

// Code 622 has no branch for the opponent. Codes 620 and 622 also have rows in the completion
// table, because their choices finish in a second stage.
const MonsterEffectRow kRows[] = {
    {618, OtherDrawsUpTo, OtherDrawsUpTo},
    {620, CemeteryForStrongerPlayer, CemeteryForStrongerOpponent},
    {622, RemoveFaceUpOpposing, nullptr},
    {650, AttachedRandomDiscard, AttachedRandomDiscard},
    {652, AttachedNamedSummon, AttachedNamedSummon},
    {654, PayForDirectAttackPlayer, PayForDirectAttackOpponent},
};

}  // namespace

std::span<const MonsterEffectRow> MonsterEffects618To654() { return kRows; }

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {620, nullptr, nullptr, nullptr, &kOwnCardOfMainTypeOut},
    {622, RemoveOwnFromGameForUser, RemoveOpponentFromGameForUser, nullptr, &kPickedLightAndDark},
};

}  // namespace

std::span<const CompletionRow> MonsterCompletions618To654() { return kCompletions; }

}  // namespace morvask::duel
