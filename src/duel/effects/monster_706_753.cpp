// The monster effects, codes 706 to 753, of both sides.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

bool IsMagicCard(const Game& g, int16_t card) { return card > 0 && core::CardOf(g, card).Kind == cards::KindMagic; }

// Either side's phase counts, so 714 and 715 take their battle branch no matter whose turn it is.
bool InBattlePhase(const Game& g) { return g.Duel.PlayerPhase == 4 || g.Duel.OpponentPhase == 4; }

// The monster in the acting slot when it is still the card the branch began with.
core::MonsterSlot* StillActing(Game& g, const MonsterEffectCall& c, int16_t card) {
  // Returns null when the slot is empty or another card has taken it, so callers don't write a
  // mark onto the wrong monster. The comparison is by card number: a second copy of the same card
  // in that slot would pass as the same monster.
  if (!MonsterOccupied(g, c.side, c.acting)) return nullptr;
  core::MonsterSlot& m = ActingMonster(g, c);
  return m.CardNumber == card ? &m : nullptr;
}

// ---- 706: discard a magic card to attack every monster this turn ----

void MagicForSweepingAttacksPlayer(Game& g, const MonsterEffectCall& c) {
  // The number is kept from before the discard, for StillActing to compare with afterwards.
  const int16_t card = ActingMonster(g, c).CardNumber;
  // This test takes a hand position, not a card number, because FirstCandidate and OfferLoop count
  // through positions from 1.
  auto magic = [&](int16_t i) { return IsMagicCard(g, PileCard(g, PlayerSide, Pile::Hand, i)); };
  if (FirstCandidate(PileCount(g, PlayerSide, Pile::Hand), magic) == 0 || core::CountMonsters(g, OpponentSide) == 0) {
    RefuseEffect(g, "You can activate that effect.");
    return;
  }
  core::TargetingState& t = g.Targeting;
  t.PendingEffect = 706;
  // OfferLoop puts the question for the positions that pass the test and returns the accepted one,
  // or 0. The waiting code stays at 706 through the questions and the discard, and is cleared on
  // both outcomes.
  const int16_t entry = OfferLoop(g, PileCount(g, PlayerSide, Pile::Hand), magic, [&](int16_t i) {
    return AskEffect(g, PileCard(g, PlayerSide, Pile::Hand, i), "Discard this card?");
  });
  if (entry > 0) {
    core::DiscardFromHand(g, PlayerSide, entry);
    // The mark goes on the live slot, and only if the monster is still there after the discard.
    if (core::MonsterSlot* m = StillActing(g, c, card)) m->EffectParam2 = 1;
  }
  t.PendingEffect = 0;
}

// The computer gives up a card only when the player has at least 2 monsters, since against a
// single one an attack on every monster gains nothing. The player's branch is content with 1.
void MagicForSweepingAttacksOpponent(Game& g, const MonsterEffectCall& c) {
  const int16_t card = ActingMonster(g, c).CardNumber;
  const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Hand, [&](int16_t k) { return IsMagicCard(g, k); });
  if (core::CountMonsters(g, PlayerSide) < 2 || entry == 0) return;
  AnnounceEffect(g, card, "Your opponent activates this card's effect!", "Effect Activation");
  g.Targeting.PendingEffect = 706;
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, entry), "Your opponent discards this card.", "Effect");
  core::DiscardFromHand(g, OpponentSide, entry);
  if (core::MonsterSlot* m = StillActing(g, c, card)) m->EffectParam2 = 1;
  g.Targeting.PendingEffect = 0;
}

// ---- 713: discard for one destruction, or pay for all ----

void DestroyEveryOccupied(Game& g, int16_t side) {
  // Each slot is tested when its turn comes, so a monster that left together with an earlier one
  // is simply passed over.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, side, s)) DestroyMonster(g, side, s, 0);
}

// Yes takes the first effect, discarding for one target; No takes the second, paying life points
// for all of them; Cancel leaves before anything is paid. Each branch checks its own price and
// refuses without falling back to the other.
void TwoWaysToDestroyPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  core::ShowCard(g, m.CardNumber);
  const int answer =
      g.ui.MsgBox("Activate this card's first effect? (If not, the second effect will be activated)", forms::YesNoCancel, "Confirmation");
  core::ShowCard(g, 0);
  if (answer == forms::AnswerCancel) return;
  core::TargetingState& t = g.Targeting;
  if (answer == forms::AnswerYes) {
    if (core::CountMonsters(g, OpponentSide) == 0 || PileCount(g, PlayerSide, Pile::Hand) < m.EffectParam3) {
      RefuseEffect(g, "You can't activate that effect.");
      return;
    }
    t.PendingEffect = 713;
    // The discards are made before the target is chosen. The function then returns with 713 still
    // waiting, and DestroyOpponentForUser finishes the effect when a monster is clicked, so the
    // code must not be cleared here.
    DiscardDialogTimes(g, m.EffectParam3);
    TellEffect(g, "Choose a target on your opponent's Field.", "Effect");
    // The click on an opponent's monster completes it.
    ArmAbilityWait(g, 713);
    return;
  }
  if (core::CountMonsters(g, OpponentSide) < 1 || g.Duel.LifePoints[PlayerSide] < m.EffectParam4) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  // Nothing is left to choose on this path, so the waiting code is set only around the destruction
  // and cleared at once.
  core::LoseLifePoints(g, PlayerSide, m.EffectParam4, 0, 0);
  t.PendingEffect = 713;
  DestroyEveryOccupied(g, OpponentSide);
  t.PendingEffect = 0;
}

// The computer tries the second effect first, when the player has 2 or more monsters and its life
// points are above the price. At a price of 1000 it needs 1001, where the player may pay at
// exactly 1000. Otherwise it falls back to the first effect.
void TwoWaysToDestroyOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  core::TargetingState& t = g.Targeting;
  const int16_t theirs = core::CountMonsters(g, PlayerSide);
  if (theirs >= 2 && g.Duel.LifePoints[OpponentSide] > m.EffectParam4) {
    AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's second effect!", "Effect");
    t.PendingEffect = 713;
    core::LoseLifePoints(g, OpponentSide, m.EffectParam4, 0, 0);
    DestroyEveryOccupied(g, PlayerSide);
    t.PendingEffect = 0;
    return;
  }
  if (theirs < 1 || PileCount(g, OpponentSide, Pile::Hand) < m.EffectParam3) return;
  // A face-up target must exist before any card is discarded, or the hand would be spent for
  // nothing.
  if (core::FirstFaceUpMonsterSlot(g, PlayerSide) == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's first effect!", "Effect");
  t.PendingEffect = 713;
  OpponentDiscardsOneByOne(g, m.EffectParam3);
  // The target is looked for again, because the discards may have changed the board since the test
  // above. If none is left, only the waiting code is cleared.
  const int16_t target = core::FirstFaceUpMonsterSlot(g, PlayerSide);
  if (target > 0) {
    AnnounceEffect(g, Mon(g, PlayerSide, target).CardNumber, "Your opponent destroys this Monster of yours.", "Effect");
    DestroyMonster(g, PlayerSide, target, 0);
  }
  t.PendingEffect = 0;
}

// ---- 714: the other side skips a draw, or pays to skip its battle ----

void SkipDrawOrBattlePlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // During a battle phase the effect is free and costs a draw. At any other time it has a price
  // and costs a battle phase.
  if (InBattlePhase(g)) {
    AnnounceTrigger(g, PlayerSide, m.CardNumber);
    int16_t& draws = g.Duel.SkipDrawCount[OpponentSide];
    // The counter is raised to at least 1, not added to: 0 becomes 1, and 2 stays 2. Repeated
    // triggers therefore don't pile up skipped draws.
    if (draws < 1) draws = 1;
    return;
  }
  if (g.Duel.LifePoints[PlayerSide] < m.EffectParam3) {
    TellEffect(g, "You can't activate that effect.", "Can't'");
    return;
  }
  core::LoseLifePoints(g, PlayerSide, m.EffectParam3, 0, 0);
  int16_t& battles = g.Duel.SkipBattleCount[OpponentSide];
  // As with the draws, a skip that is already counted isn't increased by a second payment.
  if (battles == 0) battles = 1;
}

// The computer's branch is that of code 484: the player skips the next draw.
void SkipDrawLike484(Game& g, const MonsterEffectCall& c) {
  // The function is looked up in the full effect table and given this monster's own call, so it
  // acts for this slot. If 484 has no row or no computer function, nothing happens.
  const MonsterEffectRow* row = FindMonsterEffect(MonsterEffectTable(), 484);
  if (row != nullptr && row->opponent != nullptr) row->opponent(g, c);
}

// ---- 715: the hand or its price, or one card at random for a payment ----

void HandAttackPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t hand = PileCount(g, OpponentSide, Pile::Hand);
  if (InBattlePhase(g)) {
    if (hand == 0) return;
    AnnounceTrigger(g, PlayerSide, m.CardNumber);
    // The price grows with the hand: at 500 a card, 4 cards cost 2000. The product is formed in 64
    // bits, and PayLifeByEffect receives it at that width.
    const int64_t price = int64_t{m.EffectParam3} * hand;
    // The computer keeps its hand only if it holds 3 or more cards and would have life points
    // left. With 2 cards, or with life points equal to the price, it lets the hand go.
    if (hand >= 3 && g.Duel.LifePoints[OpponentSide] > price) {
      TellEffect(g, "Your opponent chooses to pay the Life Points.", "Effect");
      PayLifeByEffect(g, OpponentSide, price, 0, 0);
      return;
    }
    // The whole hand goes, entry 1 each time, until the count reaches 0; the remaining cards move
    // up after each discard.
    TellEffect(g, "Your opponent chooses not to pay the Life Points.", "Effect");
    while (PileCount(g, OpponentSide, Pile::Hand) > 0) core::DiscardFromHand(g, OpponentSide, 1);
    return;
  }
  if (g.Duel.LifePoints[PlayerSide] < m.EffectParam4 || hand == 0) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  core::LoseLifePoints(g, PlayerSide, m.EffectParam4, 0, 0);
  // The hand is counted again after the payment, so the random position fits what is there now. A
  // result of 0 means no card and ends the effect.
  const int16_t r = RandomIndex(g, PileCount(g, OpponentSide, Pile::Hand));
  if (r == 0) return;
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, r), "Your opponent discards this card.", "Effect");
  core::DiscardFromHand(g, OpponentSide, r);
}

void HandAttackOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t hand = PileCount(g, PlayerSide, Pile::Hand);
  if (InBattlePhase(g)) {
    if (hand == 0) return;
    AnnounceTrigger(g, OpponentSide, m.CardNumber);
    const int64_t price = int64_t{m.EffectParam3} * hand;
    // The question appears only if the player can pay, and life points equal to the price are
    // enough. Otherwise, or after a No, the whole hand is discarded.
    if (g.Duel.LifePoints[PlayerSide] >= price && AskPlain(g, "Would you like to keep your hand?")) {
      PayLifeByEffect(g, PlayerSide, price, 0, 0);
      return;
    }
    while (PileCount(g, PlayerSide, Pile::Hand) > 0) core::DiscardFromHand(g, PlayerSide, 1);
    return;
  }
  // The payment is at most two fifths of its life points: 2.5 x P4 computed exactly.
  if (int64_t{m.EffectParam4} * 5 > int64_t{g.Duel.LifePoints[OpponentSide]} * 2 || hand == 0) return;
  // With a price of 1000 this point is reached from 2500 life points up: 5000 is not more than
  // 5000. At 2499 the comparison is 5000 against 4998, and the computer holds back.
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's second effect!", "Triggered Effect");
  core::LoseLifePoints(g, OpponentSide, m.EffectParam4, 0, 0);
  const int16_t r = RandomIndex(g, PileCount(g, PlayerSide, Pile::Hand));
  if (r == 0) return;
  AnnounceEffect(g, PileCard(g, PlayerSide, Pile::Hand, r), "Your discard this card from your hand.", "Effect");
  core::DiscardFromHand(g, PlayerSide, r);
}

// ---- 716: discard to power up every own face-up monster ----

void PowerUpOwnMonsters(Game& g, int16_t side, int16_t bonus) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = Mon(g, side, s);
    // Face-down monsters get neither the bonus nor the piercing mark.
    if (!IsFaceUpMonster(m)) continue;
    // The bonus goes into the modifier for the turn and leaves BaseAttack alone, unlike the
    // lasting growth of 723. SettleBoard follows once, after all slots are done.
    AddClamped(m.TurnAttackModifier, bonus);
    m.PiercingMark = 1;
  }
  SettleBoard(g, 1, 0);
}

void DiscardToPowerUpPlayer(Game& g, const MonsterEffectCall& c) {
  // The copy keeps both parameters readable after the discards: EffectParam3 is the number of
  // cards to discard, EffectParam4 the bonus.
  const core::MonsterSlot m = ActingMonster(g, c);
  if (PileCount(g, PlayerSide, Pile::Hand) < m.EffectParam3) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  g.Targeting.PendingEffect = 716;
  DiscardDialogTimes(g, m.EffectParam3);
  // The waiting code covers only the discards. It is cleared before the board is settled with the
  // new attack values.
  g.Targeting.PendingEffect = 0;
  PowerUpOwnMonsters(g, PlayerSide, m.EffectParam4);
}

void DiscardToPowerUpOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // The number of cards is the only condition: the computer doesn't weigh whether the bonus helps
  // it.
  if (PileCount(g, OpponentSide, Pile::Hand) < m.EffectParam3) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  g.Targeting.PendingEffect = 716;
  OpponentDiscardsOneByOne(g, m.EffectParam3);
  g.Targeting.PendingEffect = 0;
  PowerUpOwnMonsters(g, OpponentSide, m.EffectParam4);
}

// ---- 723: grows with each monster it destroys in battle ----

void GrowByP1(Game& g, const MonsterEffectCall& c) {
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  // The slot is read again after the announcement, and an empty one is left alone, as the monster
  // may have gone in the meantime.
  core::MonsterSlot& m = ActingMonster(g, c);
  if (m.CardNumber > 0) AddClamped(m.BaseAttack, m.EffectParam1);
}

// ---- 732: sacrifice itself for copies of a card ----

void SacrificeForCopies(Game& g, const MonsterEffectCall& c) {
  // A copy is needed here, since the sacrifice empties the slot before the number of copies and
  // their card are used.
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t copies = m.EffectParam1;
  const int16_t card = m.EffectParam2;
  // The count still includes this monster, although it is about to leave. Standing alone with 2
  // copies to make, it counts 1 + 2 = 3 slots.
  if (int64_t{core::CountMonsters(g, c.side)} + copies > core::ZoneSlots) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  if (c.side == OpponentSide) AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  SacrificeMonster(g, c.side, c.acting, 1);
  // The duel may end with the sacrifice or with any summon, so this is tested before each copy. A
  // card number of 0 or less makes no copies.
  for (int16_t n = 0; n < copies && card > 0 && !core::DuelOver(g); ++n) {
    core::MakeCard(g, c.side, card);
    core::PutMonsterIntoPlay(g, c.side, card, 0, 0, 1, 1, 3);
  }
}

// ---- 745: turn face-down ----

void TurnFaceDown(Game& g, const MonsterEffectCall& c) {
  // Unlike most branches this one works on the slot itself, not on a copy, because it changes the
  // monster in place.
  core::MonsterSlot& m = ActingMonster(g, c);
  if (m.CardNumber <= 0) return;
  m.FaceDown = 1;
  SetBattlePosition(g, c.side, c.acting, 1, 0);
  // The slot is fetched anew after the position change. TurnMark is set last, so the position
  // change can't run after it.
  ActingMonster(g, c).TurnMark = 1;
  SettleBoard(g, 1, 0);
}

// ---- 753: the field card goes to clear the field ----

void SweepSlotsOf(Game& g, int16_t side, int16_t keep) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    // keep is the slot whose monster is spared; 0 spares none, since slots start at 1. The magic
    // or trap card in the kept slot is still removed.
    if (s != keep) DestroyReportingPair(g, side, s);
    if (core::MagicTrap(g, side, s).CardNumber > 0) RemoveMagicTrap(g, side, s);
  }
}

void FieldCardForSweep(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (!FieldCardOfSide(g, c.side, m.EffectParam1, true)) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  if (c.side == OpponentSide) AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  // The field card is the price, so it goes first, before either side is swept.
  RemoveMagicTrap(g, c.side, 7);
  // The own side is swept around the acting monster, the other side completely. The paired summons
  // are closed once, after both sweeps.
  SweepSlotsOf(g, c.side, c.acting);
  SweepSlotsOf(g, core::OtherSide(c.side), 0);
  ClosePairedSummons(g);
}

// The second column is the player's function and the third the computer's; 714 is the one code
// whose computer side borrows another effect.
const MonsterEffectRow kRows[] = {
    {706, MagicForSweepingAttacksPlayer, MagicForSweepingAttacksOpponent},
    {713, TwoWaysToDestroyPlayer, TwoWaysToDestroyOpponent},
    {714, SkipDrawOrBattlePlayer, SkipDrawLike484},
    {715, HandAttackPlayer, HandAttackOpponent},
    {716, DiscardToPowerUpPlayer, DiscardToPowerUpOpponent},
    {723, GrowByP1, GrowByP1},
    {732, SacrificeForCopies, SacrificeForCopies},
    {745, TurnFaceDown, TurnFaceDown},
    {753, FieldCardForSweep, FieldCardForSweep},
};

}  // namespace

// The table is static, so callers may keep the span.
std::span<const MonsterEffectRow> MonsterEffects706To753() { return kRows; }

namespace {

// 713: the monster is destroyed for the user's ability.
void DestroyOpponentForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // The code is still 713 while the monster is destroyed. Code and slot are cleared only
  // afterwards, so that a later click isn't taken for another target.
  DestroyMonster(g, core::OpponentSide, slot, 0);
  g.Targeting.PendingEffect = 0;
  t.PendingEffectSlot = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {713, nullptr, DestroyOpponentForUser, nullptr, &kOwnCardOfSubTypeOut},
    {714, nullptr, nullptr, nullptr, &kOwnCardOfSubTypeOut},
    {715, nullptr, nullptr, nullptr, &kOwnCardOfSubTypeOut},
    {716, nullptr, nullptr, nullptr, &kOwnCardOfSubTypeOut},
};

}  // namespace

// These rows are matched by waiting code, so a code set in PendingEffect above has to agree with
// the number in its row.
std::span<const CompletionRow> MonsterCompletions706To753() { return kCompletions; }

}  // namespace morvask::duel
