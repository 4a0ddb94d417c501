// The monster effects, codes 773 to 846, of both sides.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

using core::IsMonsterCard;

// A hand card covers a monster when it is a monster card whose printed
// attack reaches the monster's effective attack.
bool Covers(Game& g, int16_t handCard, const core::MonsterSlot& m) {
  // Equal attack is enough: a card with 1800 covers a monster at 1800. The hand card counts with
  // its record's value, the monster with the current value in its slot, so bonuses on the field
  // matter.
  return IsMonsterCard(g, handCard) && core::CardOf(g, handCard).Attack >= m.Attack;
}

// ---- 773: sacrifice itself for damage equal to the life-point lead ----

void SacrificeForLeadPlayer(Game& g, const MonsterEffectCall& c) {
  // The copy is taken because the sacrifice empties the slot.
  const core::MonsterSlot m = ActingMonster(g, c);
  core::DuelState& d = g.Duel;
  // The lead must be real: equal life points are refused, so the damage below starts from a
  // positive difference. The named field card and phase 3 are needed as well.
  if (!FieldCardOfSide(g, PlayerSide, m.EffectParam1, false) || d.LifePoints[PlayerSide] <= d.LifePoints[OpponentSide] ||
      d.PlayerPhase != 3) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  SacrificeMonster(g, PlayerSide, c.acting, 2);
  // The difference is taken after the sacrifice, from the life points as they then stand. With
  // 5000 against 3200 the damage is 1800.
  PayLifeByEffect(g, OpponentSide, int64_t{d.LifePoints[PlayerSide]} - d.LifePoints[OpponentSide], 1, 0);
  // The own next battle is skipped as part of the price. The counter is raised to at least 1, so a
  // higher value stays.
  if (d.SkipBattleCount[PlayerSide] < 1) d.SkipBattleCount[PlayerSide] = 1;
}

void SacrificeForLeadOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  core::DuelState& d = g.Duel;
  // Unlike the player's branch, the lead is fixed here, before the sacrifice, and the same figure
  // is dealt as damage later.
  const int64_t lead = int64_t{d.LifePoints[OpponentSide]} - d.LifePoints[PlayerSide];
  // The computer wants a lead of at least 2500 and won't give up its only monster. With 6000
  // against 3500 it acts; at 5999 it waits.
  if (!FieldCardOfSide(g, OpponentSide, m.EffectParam1, false) || lead < 2500 || core::CountMonsters(g, OpponentSide) == 1 ||
      d.OpponentPhase != 3)
    return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  SacrificeMonster(g, OpponentSide, c.acting, 2);
  PayLifeByEffect(g, PlayerSide, lead, 1, 0);
  if (d.SkipBattleCount[OpponentSide] < 1) d.SkipBattleCount[OpponentSide] = 1;
}

// ---- 775: pay to special-summon a named card from the hand or the deck ----

// The player's passes: at each copy in the hand, then in the deck, one
// question; a No ends that pile's part of the pass.
ChosenCopy ChooseHandOrDeckCopy(Game& g, int16_t card) {
  const std::initializer_list<CopySource> piles = {{Pile::Hand, "Special Summon from your hand?"},
                                                   {Pile::Deck, "Special Summon from your deck?"}};
  // A No to both piles starts another pass. The loop ends when a copy is accepted, when no copy is
  // left in either pile, or when the duel is over. The price is already paid by then, so the
  // player isn't offered a way to decline altogether.
  while (!core::DuelOver(g) && AnyCopyIn(g, PlayerSide, card, piles)) {
    for (const CopySource& s : piles) {
      // The position is looked up anew for each question, and a pile without a copy is skipped
      // without asking.
      const int16_t index = FirstIndexInPile(g, PlayerSide, s.pile, card);
      if (index == 0) continue;
      if (AskPlain(g, s.question)) return {s.pile, index};
      if (core::DuelOver(g)) return {};
    }
  }
  // The empty result stands for no choice; the caller recognises it by an index of 0.
  return {};
}

// Room in the zone and the price are checked first, then the payment is made, and only then are
// the piles searched for the card. The payment therefore stands even when no copy turns up.
void PayForNamedSummonPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t card = m.EffectParam2;
  if (core::CountMonsters(g, PlayerSide) >= core::ZoneSlots || g.Duel.LifePoints[PlayerSide] < m.EffectParam1) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  if (core::DuelOver(g)) return;
  if (card <= 0 || !AnyCopyIn(g, PlayerSide, card, {{Pile::Hand, ""}, {Pile::Deck, ""}})) {
    TellEffect(g, "There are no cards in your deck.", "Invalid");
    return;
  }
  const ChosenCopy chosen = ChooseHandOrDeckCopy(g, card);
  if (chosen.index == 0) return;
  core::ShowCard(g, card);
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
  // The pile and index from the choice are used together, as the index only has meaning within its
  // own pile.
  SummonOutOfPile(g, PlayerSide, chosen.pile, chosen.index, card, position, 3, 0);
  core::ShowCard(g, 0);
  // The deck is shuffled only if the card came from it; a summon from the hand leaves its order
  // alone.
  if (chosen.pile == Pile::Deck) core::ShuffleDeck(g, PlayerSide);
}

void PayForNamedSummonOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t card = m.EffectParam2;
  // The computer looks in its deck only, never in its hand, and searches before paying, so it
  // doesn't pay for a card that isn't there.
  const int16_t index = card > 0 ? LastIndexInPile(g, OpponentSide, Pile::Deck, card) : int16_t{0};
  // More than three times the price is required: at 1000 the computer needs 3001 life points and
  // keeps at least 2001.
  if (index == 0 || core::CountMonsters(g, OpponentSide) >= core::ZoneSlots ||
      g.Duel.LifePoints[OpponentSide] <= 3 * int64_t{m.EffectParam1})
    return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation'");
  core::LoseLifePoints(g, OpponentSide, m.EffectParam1, 0, 0);
  AnnounceEffect(g, card, "Your opponent Special Summons this card from his or deck.", "Special Summon");
  SummonOutOfPile(g, OpponentSide, Pile::Deck, index, card, 1, 3, 0);
  // No test is needed before this shuffle, since the card came from the deck in every case.
  core::ShuffleDeck(g, OpponentSide);
}

// ---- 778: damage by the level of the monster it destroyed ----

void DamageByLevel(Game& g, const MonsterEffectCall& c) {
  // The rate is read before the trigger is announced, in case the slot changes during the message.
  const int16_t perLevel = ActingMonster(g, c).EffectParam1;
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  // EffectChoiceValue must already hold the level of the destroyed monster when this runs, because
  // nothing here sets it. At 200 a level, a level 7 monster costs the other side 1400.
  PayLifeByEffect(g, core::OtherSide(c.side), int64_t{perLevel} * g.Targeting.EffectChoiceValue, 1, 0);
}

// ---- 783: monsters of a Main-Type sent away bounce the other side's magic and traps ----

bool IsMonsterOfMainType(const Game& g, int16_t card, int16_t mainType) {
  return IsMonsterCard(g, card) && core::CardOf(g, card).MainType == mainType;
}

// Shared last step of both branches of 783. It clears the waiting code as well, after the board is
// settled, so callers have nothing left to tidy up.
void ReturnEveryMagicTrap(Game& g, int16_t side) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, side, s).CardNumber > 0) core::ReturnMagicTrapToHand(g, side, s);
  SettleBoard(g, 0, 1);
  g.Targeting.PendingEffect = 0;
}

void MainTypeForBouncePlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  auto matching = [&](int16_t card) { return IsMonsterOfMainType(g, card, m.EffectParam2); };
  // Both halves are checked before the player gives up a card: a monster of the right Main-Type in
  // the hand, and something on the other side to return.
  if (FirstPileEntry(g, PlayerSide, Pile::Hand, matching) == 0 || core::CountMagicTraps(g, OpponentSide) <= 0) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  // The discard dialog takes only monsters of that Main-Type while the code waits.
  g.Targeting.PendingEffect = 783;
  // The Main-Type travels to the discard dialog through this field, where
  // HandMonsterOfChosenMainType compares against it. It has to be set before the dialog opens and
  // stay unchanged until the last discard.
  g.Targeting.EffectChoiceValue = m.EffectParam2;
  DiscardDialogTimes(g, m.EffectParam1);
  ReturnEveryMagicTrap(g, OpponentSide);
}

// The computer sends its first monsters of the Main-Type, in hand order.
void MainTypeForBounceOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  auto matching = [&](int16_t card) { return IsMonsterOfMainType(g, card, m.EffectParam2); };
  if (FirstPileEntry(g, OpponentSide, Pile::Hand, matching) == 0 || core::CountMagicTraps(g, PlayerSide) < 1) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  // EffectParam1 is an upper limit here. With 2 to send and one match in the hand, that one goes,
  // the next search finds nothing, and the return still follows.
  for (int16_t n = 0; n < m.EffectParam1 && !core::DuelOver(g); ++n) {
    // The search starts over for each card, because a removal shifts the positions behind it.
    const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Hand, matching);
    if (entry == 0) break;
    AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, entry), "Your opponent discards this card.", "Discard");
    core::RemoveFromHand(g, OpponentSide, entry, -1);
  }
  ReturnEveryMagicTrap(g, PlayerSide);
}

// ---- 786: discard a card of a Main-Type to destroy the other side's monsters ----

void DestroyEveryMonsterReporting(Game& g, int16_t side) {
  // Every slot is handed over without testing whether it is occupied. The paired summon of that
  // side is closed once, after the last slot.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) DestroyReportingPair(g, side, s);
  ClosePairedSummon(g, side);
}

void MainTypeDiscardForSweepPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // Any card of the Main-Type will do here, where 783 accepts monster cards only. The test takes a
  // hand position, as OfferLoop expects.
  auto ofType = [&](int16_t i) {
    const int16_t card = PileCard(g, PlayerSide, Pile::Hand, i);
    return card > 0 && core::CardOf(g, card).MainType == m.EffectParam3;
  };
  // Both the named field card and a card to discard are needed before any question is asked.
  if (!FieldCardOfSide(g, PlayerSide, m.EffectParam1, false) || FirstCandidate(PileCount(g, PlayerSide, Pile::Hand), ofType) == 0) {
    RefuseEffect(g, "You can't activate effect.");
    return;
  }
  const int16_t entry = OfferLoop(g, PileCount(g, PlayerSide, Pile::Hand), ofType, [&](int16_t i) {
    return AskEffect(g, PileCard(g, PlayerSide, Pile::Hand, i), "Discard this card?");
  });
  // Without an accepted card nothing has been paid, so the effect ends without a trace.
  if (entry == 0) return;
  core::DiscardFromHand(g, PlayerSide, entry);
  DestroyEveryMonsterReporting(g, OpponentSide);
}

void MainTypeDiscardForSweepOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Hand,
                                       [&](int16_t card) { return card > 0 && core::CardOf(g, card).MainType == m.EffectParam3; });
  // The computer also wants at least one monster on the player's side, so that its discard isn't
  // wasted.
  if (!FieldCardOfSide(g, OpponentSide, m.EffectParam1, false) || entry == 0 || core::CountMonsters(g, PlayerSide) < 1) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, entry), "Your opponent discards this card.", "Effect");
  core::DiscardFromHand(g, OpponentSide, entry);
  DestroyEveryMonsterReporting(g, PlayerSide);
}

// ---- 843: discard a monster to destroy one face-up monster it covers ----

// Whether some hand card of `side` covers the other side's face-up monster
// in that slot, and the effect may reach it.
bool CoverableTarget(Game& g, int16_t side, int16_t slot) {
  const int16_t other = core::OtherSide(side);
  const core::MonsterSlot& t = Mon(g, other, slot);
  // These tests come before the hand is searched: a face-down monster, or one the effect may not
  // reach, is no target whatever the hand holds.
  if (!IsFaceUpMonster(t) || !MayAffectMonster(g, other, slot, 1)) return false;
  return FirstPileEntry(g, side, Pile::Hand, [&](int16_t card) { return Covers(g, card, t); }) > 0;
}

bool AnyCoverableTarget(Game& g, int16_t side) {
  const int16_t other = core::OtherSide(side);
  // An empty zone or an empty hand settles the answer without going through the slots.
  if (core::CountMonsters(g, other) == 0 || PileCount(g, side, Pile::Hand) == 0) return false;
  return FirstCandidate(core::ZoneSlots, [&](int16_t s) { return CoverableTarget(g, side, s); }) > 0;
}

void DiscardForOneDestructionPlayer(Game& g, const MonsterEffectCall& c) {
  // A face-down monster, or a board without a target, ends the effect without a message.
  if (ActingMonster(g, c).FaceDown != 0 || !AnyCoverableTarget(g, PlayerSide)) return;
  // Each target is asked about once for every hand card that covers it.
  int16_t target = 0;
  // Declining every target starts the round again. The loop ends with a Yes, with the end of the
  // duel, or when no target is left; the condition is tested anew on each pass.
  while (target == 0 && !core::DuelOver(g) && AnyCoverableTarget(g, PlayerSide)) {
    for (int16_t s = 1; s <= core::ZoneSlots && target == 0; ++s) {
      // This loop only decides how often the question comes; the card to discard is chosen later.
      // Against a monster at 1400, a hand of 1500, 900 and 2000 brings the question up twice in
      // one pass.
      for (int16_t i = 1; i <= PileCount(g, PlayerSide, Pile::Hand) && target == 0; ++i) {
        const core::MonsterSlot& t = Mon(g, OpponentSide, s);
        // The slot is tested again for each hand card, as it may change while a question is open.
        // The break leaves the hand loop only, and the search goes on with the next slot.
        if (!IsFaceUpMonster(t) || !MayAffectMonster(g, OpponentSide, s, 1)) break;
        if (!Covers(g, PileCard(g, PlayerSide, Pile::Hand, i), t)) continue;
        if (AskEffect(g, t.CardNumber, "Choose this Monster?")) target = s;
        if (core::DuelOver(g)) return;
      }
    }
  }
  if (target == 0) return;
  // The monster is read from its slot at each test, so the offer follows its attack at that
  // moment.
  auto coversTarget = [&](int16_t i) { return Covers(g, PileCard(g, PlayerSide, Pile::Hand, i), Mon(g, OpponentSide, target)); };
  const int16_t entry = OfferLoop(g, PileCount(g, PlayerSide, Pile::Hand), coversTarget, [&](int16_t i) {
    return AskEffect(g, PileCard(g, PlayerSide, Pile::Hand, i), "Discard this card?", "Comfirmation");
  });
  if (entry == 0) return;
  core::RemoveFromHand(g, PlayerSide, entry, -1);
  // The removal from the hand comes first, so the target may have gone by now, and an empty slot
  // must not be destroyed.
  if (MonsterOccupied(g, OpponentSide, target)) DestroyMonster(g, OpponentSide, target, 0);
}

void DiscardForOneDestructionOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (m.FaceDown != 0 || !AnyCoverableTarget(g, OpponentSide)) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  // This is the same scan that AnyCoverableTarget made, so the computer aims at the lowest slot
  // that qualifies, not at the strongest monster.
  const int16_t target = FirstCandidate(core::ZoneSlots, [&](int16_t s) { return CoverableTarget(g, OpponentSide, s); });
  const core::MonsterSlot& t = Mon(g, PlayerSide, target);
  AnnounceEffect(g, t.CardNumber, "Your opponent chooses this Monster of yours.", "Effect");
  // The first card in hand order that covers the target is used, even if a weaker one further back
  // would do.
  const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Hand, [&](int16_t card) { return Covers(g, card, Mon(g, PlayerSide, target)); });
  if (entry == 0) return;
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, entry), "Your opponent discards this card.", "Effect");
  core::RemoveFromHand(g, OpponentSide, entry, -1);
  if (MonsterOccupied(g, PlayerSide, target)) DestroyMonster(g, PlayerSide, target, 0);
}

// ---- 844: discard a monster to destroy every face-up monster it covers ----

int16_t CoveredCount(Game& g, int16_t side, int16_t handCard) {
  // side is the owner of the hand card; the monsters counted belong to the other side. Face-down
  // ones don't count.
  int16_t n = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (IsFaceUpMonster(Mon(g, core::OtherSide(side), s)) && Covers(g, handCard, Mon(g, core::OtherSide(side), s))) ++n;
  return n;
}

void DestroyCoveredBy(Game& g, int16_t side, int16_t attack) {
  // side is here the side that loses its monsters, the opposite of its meaning in CoveredCount.
  // With an attack of 1800, face-up monsters at 1800 and 1200 go, one at 2000 stays, and so does
  // any face-down one.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& v = Mon(g, side, s);
    if (IsFaceUpMonster(v) && v.Attack <= attack) DestroyMonster(g, side, s, 0);
  }
}

void DiscardForSweepPlayer(Game& g, const MonsterEffectCall& c) {
  if (ActingMonster(g, c).FaceDown != 0) return;
  // A hand card is offered only if it would destroy at least one monster, so the player can't
  // discard for nothing.
  auto covering = [&](int16_t i) { return CoveredCount(g, PlayerSide, PileCard(g, PlayerSide, Pile::Hand, i)) > 0; };
  if (FirstCandidate(PileCount(g, PlayerSide, Pile::Hand), covering) == 0) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  // A card is asked about once for each monster it covers.
  const int16_t entry = OfferLoop(g, PileCount(g, PlayerSide, Pile::Hand), covering, [&](int16_t i) {
    const int16_t card = PileCard(g, PlayerSide, Pile::Hand, i);
    // A card that covers 3 monsters is asked about up to 3 times before the next card has its
    // turn; the first Yes ends the questions.
    for (int16_t n = CoveredCount(g, PlayerSide, card); n > 0; --n)
      if (AskEffect(g, card, "Discard this card?")) return true;
    return false;
  });
  if (entry == 0) return;
  // The attack must be read before the removal, because the position then belongs to another card
  // or to none.
  const int16_t attack = core::CardOf(g, PileCard(g, PlayerSide, Pile::Hand, entry)).Attack;
  core::RemoveFromHand(g, PlayerSide, entry, -1);
  DestroyCoveredBy(g, OpponentSide, attack);
}

void DiscardForSweepOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (m.FaceDown != 0) return;
  // The computer takes the first card that covers anything, without comparing how many monsters
  // each card would destroy.
  const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Hand, [&](int16_t card) { return CoveredCount(g, OpponentSide, card) > 0; });
  if (entry == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  const int16_t card = PileCard(g, OpponentSide, Pile::Hand, entry);
  // The message repeats once per covered monster, but only one card leaves the hand, after the
  // loop.
  for (int16_t n = CoveredCount(g, OpponentSide, card); n > 0; --n)
    AnnounceEffect(g, card, "Your opponent discards this card.", "Effect");
  core::RemoveFromHand(g, OpponentSide, entry, -1);
  // The attack can still be read after the removal, since it comes from the card record by number
  // and not from the hand.
  DestroyCoveredBy(g, PlayerSide, core::CardOf(g, card).Attack);
}

// ---- 846: sacrifice itself to special-summon a named card from the hand ----

void SacrificeForHandCardPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t card = m.EffectParam1;
  if (m.FaceDown != 0) {
    RefuseEffect(g, "That Monster is face-down.");
    return;
  }
  // A missing card number or no copy in the hand gives 0, and the effect is refused before the
  // monster is given up.
  const int16_t index = card > 0 ? LastIndexInPile(g, PlayerSide, Pile::Hand, card) : int16_t{0};
  if (index == 0) {
    RefuseEffect(g, "You don't have a legal Monster in your hand.");
    return;
  }
  // The sacrifice frees the slot that the new monster needs, so a full zone is not tested. The
  // hand index was found before it and is used after it, which relies on the hand keeping its
  // order in between.
  SacrificeMonster(g, PlayerSide, c.acting, 2);
  if (core::DuelOver(g)) return;
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
  SummonOutOfPile(g, PlayerSide, Pile::Hand, index, card, position, 1, 3);
}

void SacrificeForHandCardOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t card = m.EffectParam1;
  const int16_t index = card > 0 ? LastIndexInPile(g, OpponentSide, Pile::Hand, card) : int16_t{0};
  // The same two conditions as for the player, but without messages, and tested before the
  // announcement.
  if (m.FaceDown != 0 || index == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  SacrificeMonster(g, OpponentSide, c.acting, 2);
  // The computer summons with the fixed position value 0; the other arguments match the player's
  // summon.
  SummonOutOfPile(g, OpponentSide, Pile::Hand, index, card, 0, 1, 3);
}

// 778 uses one function for both sides, which finds its victim through OtherSide; the other codes
// have one function for each side.
const MonsterEffectRow kRows[] = {
    {773, SacrificeForLeadPlayer, SacrificeForLeadOpponent},
    {775, PayForNamedSummonPlayer, PayForNamedSummonOpponent},
    {778, DamageByLevel, DamageByLevel},
    {783, MainTypeForBouncePlayer, MainTypeForBounceOpponent},
    {786, MainTypeDiscardForSweepPlayer, MainTypeDiscardForSweepOpponent},
    {843, DiscardForOneDestructionPlayer, DiscardForOneDestructionOpponent},
    {844, DiscardForSweepPlayer, DiscardForSweepOpponent},
    {846, SacrificeForHandCardPlayer, SacrificeForHandCardOpponent},
};

}  // namespace

// The span refers to static data and doesn't expire.
std::span<const MonsterEffectRow> MonsterEffects773To846() { return kRows; }

namespace {

// 783: only monsters of the acting monster's Main-Type are discarded.
bool HandMonsterOfChosenMainType(const Game& g, int16_t card) {
  // Compared with the value that MainTypeForBouncePlayer stored, so the answer is meaningful only
  // while that effect waits.
  const cards::CardRecord& c = core::CardOf(g, card);
  return c.Kind == cards::KindMonster && c.MainType == g.Targeting.EffectChoiceValue;
}

// Joins the pile to choose from with the test a card must pass; the completion row for 783 hands
// both to the discard dialog.
const PilePick kDiscardOfChosenMainType{PickedPile::Hand, HandMonsterOfChosenMainType};

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {783, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kDiscardOfChosenMainType},
};

}  // namespace

// Only 783 needs a row. The other effects here ask their questions directly and finish within
// their own functions.
std::span<const CompletionRow> MonsterCompletions773To846() { return kCompletions; }

}  // namespace morvask::duel
