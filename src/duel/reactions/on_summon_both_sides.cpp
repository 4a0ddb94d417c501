// The on-summon effects that follow one rule for a monster of either side:
// the summoning side acts, the other side suffers, and only the wording
// changes with the side. Their table serves the player's branch and the
// opponent's alike.

#include <algorithm>

#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/effect_helpers.h"
#include "duel/reactions/summon_stages.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

// The effects below name the suffering side through this and the acting side through e.side, so
// swapping e.side mirrors the whole effect.
int16_t Other(const SummonEvent& e) { return core::OtherSide(e.side); }

// The value -1 counts as paid and everything else as unpaid. The flag is only read here, so it has
// to be set before the on-summon effects run.
bool ExtraSacrificePaid(Game& g) { return g.Targeting.SummonEffectChosen == -1; }

// For effects that tell the two sides apart in the text; the wording is picked by the summoning
// side, so the player reads "your" for his own monster.
void AnnounceCardEffect(Game& g, const SummonEvent& e, const std::string& title = "Effect") {
  AnnounceEffect(g, e.card, Mirror(e.side, "Your card's effect is activated!", "Your opponent's card's effect is activated!"),
                 title);
}

// ---- The codes ----

void TurnsToDefence(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 2, 7})) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  SetBattlePosition(g, e.side, e.slot, 1, 0);
}

// Slots are walked in rising order and tested for a monster on arrival, so one that has already
// left by an earlier destruction is passed over. Face-up and face-down monsters fall alike.
void DestroysOtherMonsters(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7 || !ExtraSacrificePaid(g)) return;
  AnnounceOnSummon(g, e, "Effect");
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, Other(e), s)) DestroyMonster(g, Other(e), s, 0);
}

// Face-down cards of both sides go back to their owners' hands, slot by
// slot, the opponent's monster and magic/trap card before the player's.
void ReturnsFaceDownCards(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  // The summoned monster has no exemption here: if it lies face-down itself, it goes back to the
  // hand with the others.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    for (int16_t side : {OpponentSide, PlayerSide}) {
      if (MonsterOccupied(g, side, s) && Mon(g, side, s).FaceDown == 1) core::ReturnMonsterToHand(g, side, s);
      // The magic/trap slot is looked up after the monster of the same slot has gone back, so the
      // test sees the field as that return left it.
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
      if (t.CardNumber > 0 && t.FaceDown == 1) core::ReturnMagicTrapToHand(g, side, s);
    }
  }
}

// The other side may negate it with a hand card, which destroys the summoned
// monster; after the extra sacrifice the other side's whole hand is discarded.
void DiscardsOtherWholeHand(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  // The negation is settled before the extra sacrifice is looked at, so it can cost the summoning
  // side its monster even when the sacrifice was not paid. A negated effect returns at once and
  // the hand stays whole.
  if (HandCardNegation(g, Other(e), 448)) {
    DestroyMonster(g, e.side, e.slot, 0);
    return;
  }
  if (!ExtraSacrificePaid(g)) return;
  AnnounceOnSummon(g, e, "Effect");
  DiscardWholeHand(g, Other(e));
}

// 411: with its partner face-up, the last deck copy of the card it names
// enters. The player is asked first; the opponent announces it.
void SummonPartnerFromDeck(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  // All conditions are settled before the player is asked or the opponent's message appears: the
  // right kind of summon, the partner face-up, and fewer than five monsters on the summoning side,
  // so that a place is open.
  if (!IsKind(e.summonKind, {1, 7}) || !HasFaceUpCard(g, e.side, c.EffectParam1) ||
      core::CountMonsters(g, e.side) >= 5)
    return;
  if (e.side == PlayerSide) {
    if (!AskEffect(g, e.card, "Would you like to activate this Monster's effect?")) return;
  } else {
    AnnounceEffect(g, e.card, "Your opponent activate this Monster's effect!", "Effect Activation");
  }
  // An index of 0 means the deck holds no copy; pile entries count from 1. The refusal then takes
  // the place of the summon.
  const int16_t entry = LastIndexInPile(g, e.side, Pile::Deck, c.EffectParam2);
  if (entry > 0)
    SummonFromPile(g, e.side, Pile::Deck, entry, 0, 0);
  else
    RefuseEffect(g, Mirror(e.side, "You have no legal Monsters left in your deck.",
                           "Your opponent has no legal Monsters left in the deck."));
  // The shuffle follows both the summon and the refusal, but not the early returns above, where
  // the deck was never searched.
  core::ShuffleDeck(g, e.side);
}

void PlacesMagicCounters(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 7}) || !SummonedIsThere(g, e)) return;
  AnnounceOnSummon(g, e, "Effect");
  // The presence test is repeated because the announcement runs in between; SummonedMonster must
  // not be used for a monster that has left its slot.
  if (!SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  // The count is set, not added to: a monster with 2 counters and a parameter of 1 ends with 1.
  // The number comes from the monster's slot, not from the card record.
  m.MagicCounters = m.EffectParam1;
  TellEffect(g, core::Num(m.EffectParam1) + " Magic Counter is placed on this card.", "Effect");
}

// Every other face-up monster of both fields, the summoning side's first in each slot.
void DestroysOtherFaceUpMonsters(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 7})) return;
  AnnounceOnSummon(g, e, "Effect");
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    // The acting side is set again for every slot, so that whatever handling a destruction does to
    // it cannot carry over into the next slot's work.
    g.Duel.ActingSide = e.side;
    // Only the summoning side has the s != e.slot test, which spares the summoned monster; the
    // other side's monster in the same slot number is still destroyed.
    if (s != e.slot && MonsterOccupied(g, e.side, s) && Mon(g, e.side, s).FaceDown == 0)
      DestroyMonster(g, e.side, s, 0);
    if (MonsterOccupied(g, Other(e), s) && Mon(g, Other(e), s).FaceDown == 0) DestroyMonster(g, Other(e), s, 0);
  }
}

void RemovesOtherMagicTraps(Game& g, const SummonEvent& e) {
  // The order of the tests matters: SummonedIsThere must hold before SummonedMonster is read for
  // its face. A face-down monster removes nothing.
  if (e.summonKind != 7 || !ExtraSacrificePaid(g) || !SummonedIsThere(g, e) || SummonedMonster(g, e).FaceDown != 0)
    return;
  AnnounceOnSummon(g, e, "Effect");
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Other(e), s).CardNumber > 0) RemoveMagicTrap(g, Other(e), s);
}

// Works for summon kind 2 alone and takes the other side's monsters back whether they are face-up
// or face-down.
void ReturnsOtherMonsters(Game& g, const SummonEvent& e) {
  if (e.summonKind != 2) return;
  AnnounceOnSummon(g, e, "Effect");
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, Other(e), s)) core::ReturnMonsterToHand(g, Other(e), s);
}

void DamagesOtherSide(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1) return;
  AnnounceOnSummon(g, e, "Effect");
  // The fourth argument is 1 where life is lost as damage and 0 where it is paid as a cost, as in
  // PaysForCopies. Keep the two apart when copying a call.
  PayLifeByEffect(g, Other(e), SummonedCard(g, e).EffectParam1, 1, 0);
}

// One of the few effects that also accepts kind 0. It overwrites EffectParam2 in the monster's
// slot, so the card record keeps its own value and the note lasts no longer than the slot's
// contents.
void NotesLastSacrifice(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {0, 1}) || !SummonedIsThere(g, e)) return;
  SummonedMonster(g, e).EffectParam2 = g.Targeting.LastSacrificedCard;
}

void GainsLife(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1 || !SummonedIsThere(g, e) || SummonedMonster(g, e).FaceDown != 0) return;
  AnnounceOnSummon(g, e, "Effect");
  // The amount is read from the monster's slot, so a parameter changed on the field counts, unlike
  // in DamagesOtherSide, which reads the card record.
  GainLifeByEffect(g, e.side, SummonedMonster(g, e).EffectParam1);
}

void RollsForAttack(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7 || !SummonedIsThere(g, e) || SummonedMonster(g, e).FaceDown != 0) return;
  AnnounceOnSummon(g, e, "Effect");
  const int16_t roll = core::RollDie(g, e.side, 6);
  // The monster is looked for again after the roll, and its slot is fetched only then, so no bonus
  // lands on a slot it has left.
  if (!SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  // A roll of 4 with a parameter of 200 adds 800 to the base attack. The sum is made in 64 bits
  // and only then clamped to what the field can store.
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} + int64_t{roll} * m.EffectParam1);
}

// The same damage as DamagesOtherSide, but tied to kind 7 and to the extra sacrifice; without
// either, not even the announcement appears.
void DamagesAfterExtraSacrifice(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7 || !ExtraSacrificePaid(g)) return;
  AnnounceOnSummon(g, e, "Effect");
  PayLifeByEffect(g, Other(e), SummonedCard(g, e).EffectParam1, 1, 0);
}

// The summoning side's cemetery counted by kind: more magic cards than
// either other kind cost it life points, more traps strengthen the monster.
void CountsOwnCemetery(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1) return;
  int monsters = 0, magic = 0, traps = 0;
  for (int16_t i = 1; i <= PileCount(g, e.side, Pile::Cemetery); ++i) {
    switch (core::CardOf(g, PileCard(g, e.side, Pile::Cemetery, i)).Kind) {
      case 1: ++monsters; break;
      case 2: ++magic; break;
      case 3: ++traps; break;
      default: break;
    }
  }
  const core::MonsterSlot& m = SummonedMonster(g, e);
  // Both comparisons are strict, so a tie for the lead does nothing: 3 magic, 3 traps and 1
  // monster trigger neither effect. For the same reason the two branches can never both run.
  if (magic > monsters && magic > traps) {
    AnnounceEffect(g, e.card,
                   Mirror(e.side, "Your card's 'damage' effect is activated!",
                          "Your opponent's card's 'damage' effect is activated!"),
                   "Effect");
    PayLifeByEffect(g, e.side, m.EffectParam1, 1, 0);
  }
  if (traps > monsters && traps > magic) {
    AnnounceEffect(g, e.card,
                   Mirror(e.side, "Your card's 'power-up' effect is activated!",
                          "Your opponent's card's 'power-up' effect is activated!"),
                   "Effect");
    if (!SummonedIsThere(g, e)) return;
    core::MonsterSlot& up = SummonedMonster(g, e);
    // The second parameter raises attack and defence alike, while the first is the damage of the
    // other branch. The change goes into the base values, not into a modifier for the turn.
    up.BaseAttack = core::StoreClamped(int64_t{up.BaseAttack} + up.EffectParam2);
    up.BaseDefense = core::StoreClamped(int64_t{up.BaseDefense} + up.EffectParam2);
  }
}

void PaysForCopies(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  // Life points equal to the cost are enough. With at most three monsters on the side, at least
  // two places remain under the limit of five that SummonPartnerFromDeck applies.
  if (e.summonKind < 1 || g.Duel.LifePoints[e.side] < c.EffectParam1 || core::CountMonsters(g, e.side) >= 4) return;
  AnnounceOnSummon(g, e, "Effect");
  const int16_t copies = c.EffectParam2;
  const int16_t card = c.EffectParam3;
  PayLifeByEffect(g, e.side, c.EffectParam1, 0, 0);
  // The payment, or an earlier copy's entry, may have ended the duel, so the state is tested
  // before every copy and not just once.
  for (int16_t i = 0; i < copies && !core::DuelOver(g); ++i) {
    // The copies are taken from no pile: the card is made first and then put into play under the
    // same number.
    core::MakeCard(g, e.side, card);
    core::PutMonsterIntoPlay(g, e.side, card, 0, 0, 1, 1, 3);
  }
}

void DrawsAfterRevival(Game& g, const SummonEvent& e) {
  // Differs from DrawsOnSpecialSummon only in this flag, which must be -1. The flag is read and
  // left as it is.
  if (g.Targeting.CemeterySummonFlag != -1 || !IsKind(e.summonKind, {3, 6})) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  if (!core::DuelOver(g)) core::DrawCards(g, e.side, SummonedCard(g, e).EffectParam1);
}

void DamagesOnFlip(Game& g, const SummonEvent& e) {
  if (e.summonKind != 2) return;
  AnnounceOnSummon(g, e, "Effect");
  PayLifeByEffect(g, Other(e), SummonedCard(g, e).EffectParam1, 1, 0);
}

void DrawsOnSpecialSummon(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {3, 6})) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  if (!core::DuelOver(g)) core::DrawCards(g, e.side, SummonedCard(g, e).EffectParam1);
}

// Random discards from the other side's hand while the summoning side's
// field card (the card's first parameter) is in play.
void DiscardsFromOtherHandRandomly(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  // Owner 1 stands for the player and every other value for the opponent. An empty field place
  // could therefore pass as the opponent's, which the test for card number 0 below rules out.
  const bool ownField = e.side == PlayerSide ? field.Owner == 1 : field.Owner != 1;
  if (e.summonKind != 6 || field.CardNumber != c.EffectParam1 || field.CardNumber == 0 || !ownField) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  // The number is fixed before the first discard and capped by the hand: a parameter of 2 against
  // a single card gives 1.
  const int16_t n = std::min<int16_t>(c.EffectParam3, PileCount(g, Other(e), Pile::Hand));
  for (int16_t i = 0; i < n && !core::DuelOver(g); ++i) {
    // The hand is counted afresh for each draw, since every discard shortens it; an index from the
    // old count could point past its end.
    const int16_t entry = RandomIndex(g, PileCount(g, Other(e), Pile::Hand));
    if (entry == 0) break;
    AnnounceEffect(g, PileCard(g, Other(e), Pile::Hand, entry),
                   Mirror(e.side, "Your opponent discards this card.", "You discard this card."), "Effect");
    core::DiscardFromHand(g, Other(e), entry);
  }
}

// Random discards from the other side's hand; each monster discarded deals
// its level times the card's second parameter as damage.
void DiscardsWithDamage(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7 || PileCount(g, Other(e), Pile::Hand) == 0) return;
  const cards::CardRecord& c = SummonedCard(g, e);
  AnnounceCardEffect(g, e);
  int16_t n = std::min<int16_t>(c.EffectParam1, PileCount(g, Other(e), Pile::Hand));
  for (; n > 0 && !core::DuelOver(g); --n) {
    const int16_t entry = RandomIndex(g, PileCount(g, Other(e), Pile::Hand));
    if (entry == 0) break;
    int16_t card = PileCard(g, Other(e), Pile::Hand, entry);
    AnnounceEffect(g, card, Mirror(e.side, "Your opponent discards this card!", "You discard this card!"), "Effect");
    const cards::CardRecord& discarded = core::CardOf(g, card);
    // A monster of level 4 with a parameter of 100 deals 400. Magic and trap cards give 0, and the
    // damage message and payment are then skipped.
    const int64_t damage = discarded.Kind == cards::KindMonster ? int64_t{discarded.Level} * c.EffectParam2 : 0;
    // The card is carried by number from here on, because entry no longer stands for it once
    // RemoveFromHand has run.
    core::SendToCemetery(g, Other(e), card);
    core::RemoveFromHand(g, Other(e), entry, 0);
    if (damage > 0) {
      TellEffect(g, Mirror(e.side, "Your opponent receives ", "You receive ") + core::Num(damage) + " damage.",
                 "Damage");
      PayLifeByEffect(g, Other(e), damage, 1, 1);
    }
  }
}

// Random cards of the summoning side's cemetery go to its hand, while the
// cemetery has cards and the hand has room.
void TakesFromCemetery(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1 || PileCount(g, e.side, Pile::Cemetery) == 0) return;
  AnnounceCardEffect(g, e);
  core::DuelState& d = g.Duel;
  for (int16_t i = 0; i < SummonedCard(g, e).EffectParam1 && !core::DuelOver(g); ++i) {
    const int16_t entry = RandomIndex(g, PileCount(g, e.side, Pile::Cemetery));
    // A full hand ends the loop before anything is written, so the write below stays within the
    // hand's capacity.
    if (entry == 0 || PileCount(g, e.side, Pile::Hand) >= core::HandCapacity) break;
    const int16_t card = PileCard(g, e.side, Pile::Cemetery, entry);
    AnnounceEffect(g, card,
                   Mirror(e.side, "This card is put into your hand.", "This card is put into your opponent's hand."),
                   "Effect");
    // The count is raised first because the hand is counted from 1: with 4 cards it becomes 5, and
    // the card goes into place 5. It leaves the cemetery last, so it stands in both piles for a
    // moment.
    d.HandCount[e.side] = static_cast<int16_t>(PileCount(g, e.side, Pile::Hand) + 1);
    d.Hand[e.side][d.HandCount[e.side]] = card;
    core::RemoveFromCemetery(g, e.side, entry);
  }
}

// Each row ties a code to its function; codes 467 and 507 share one, and their own parameters make
// the difference.
constexpr OnSummonEffect kEffects[] = {
    {319, TurnsToDefence},
    {381, DestroysOtherMonsters},
    {411, SummonPartnerFromDeck},
    {428, ReturnsFaceDownCards},
    {448, DiscardsOtherWholeHand},
    {467, PlacesMagicCounters},
    {507, PlacesMagicCounters},
    {518, DestroysOtherFaceUpMonsters},
    {522, RemovesOtherMagicTraps},
    {524, ReturnsOtherMonsters},
    {534, DamagesOtherSide},
    {581, NotesLastSacrifice},
    {624, GainsLife},
    {645, RollsForAttack},
    {663, DamagesAfterExtraSacrifice},
    {675, CountsOwnCemetery},
    {682, PaysForCopies},
    {743, DrawsAfterRevival},
    {745, DamagesOnFlip},
    {746, DrawsOnSpecialSummon},
    {801, DiscardsFromOtherHandRandomly},
    {893, DiscardsWithDamage},
    {925, TakesFromCemetery},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const OnSummonEffect> BothSidesOnSummon() { return kEffects; }

// Holds the whole cost and destruction of code 733 for whichever side is passed. That side pays
// first, then its own field is cleared, then the other one.
void DestroyBothFieldsFor733(Game& g, int16_t side) {
  PayLifeByEffect(g, side, core::HalfToEven(g.Duel.LifePoints[side]), 0, 0);
  for (int16_t each : {side, core::OtherSide(side)})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      if (!MonsterOccupied(g, each, s)) continue;
      // This call needs the monster's effect code, so it comes before the destruction that clears
      // the slot. DestroyBothFields calls the same function again for both sides, with 0 and -1,
      // after this function returns.
      core::SpecialSummonFromHandOrDeck(g, each, Mon(g, each, s).EffectCode, 0);
      DestroyMonster(g, each, s, 0);
    }
}

}  // namespace morvask::duel
