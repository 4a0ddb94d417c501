// The on-summon effects of the player's monsters, codes 682 to 932.

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

bool AskCardEffect(Game& g, const SummonEvent& e, const std::string& title = "Confirmation") {
  return AskEffect(g, e.card, "Would you like to activate this card's effect?", title);
}

// "Choose this card?" with Yes, No and Cancel on the card; Cancel once the duel has ended.
int OfferWithCancel(Game& g, int16_t card) {
  if (core::DuelOver(g)) return forms::AnswerCancel;
  core::ShowCard(g, card);
  const int answer = g.ui.MsgBox("Choose this card?", forms::YesNoCancel, "Confirmation");
  core::ShowCard(g, 0);
  return answer;
}

// ---- The codes ----

// 707: hand monsters of the card's type are special-summoned one pass at a
// time; Cancel ends the summons after the pass, and they end as well once
// no such monster is left in the hand.
void SummonTypeFromHand(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  auto qualifies = [&](int16_t i) {
    const int16_t card = PileCard(g, PlayerSide, Pile::Hand, i);
    return card > 0 && core::CanBeSpecialSummoned(g, card) && core::CardOf(g, card).SubType == c.EffectParam2;
  };
  int16_t count = 0;
  for (int16_t i = 1; i <= PileCount(g, PlayerSide, Pile::Hand); ++i)
    if (qualifies(i)) ++count;
  if (e.summonKind != 7 || count == 0 || !AskCardEffect(g, e)) return;
  int16_t remaining = std::min(count, c.EffectParam1);
  while (remaining > 0 && !core::DuelOver(g) && FirstCandidate(PileCount(g, PlayerSide, Pile::Hand), qualifies) > 0) {
    int16_t chosen = 0;
    for (int16_t i = 1; i <= PileCount(g, PlayerSide, Pile::Hand) && chosen == 0; ++i) {
      if (!qualifies(i)) continue;
      const int answer = OfferWithCancel(g, PileCard(g, PlayerSide, Pile::Hand, i));
      if (answer == forms::AnswerYes) chosen = i;
      if (answer == forms::AnswerCancel) remaining = 0;
    }
    if (chosen == 0) continue;
    const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
    SummonFromPile(g, PlayerSide, Pile::Hand, chosen, position, 1);
    --remaining;
  }
}

// 733: for half his life points the player destroys every monster of both fields.
void DestroyBothFields(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  if (AskCardEffect(g, e, "Effect")) {
    DestroyBothFieldsFor733(g, PlayerSide);
  }
  core::SpecialSummonFromHandOrDeck(g, PlayerSide, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, OpponentSide, 0, -1);
}

// 735: summoned by its listed sacrifices it takes their attack; the total
// of the sacrifices is spent whatever the kind.
void TakeSacrificedAttack(Game& g, const SummonEvent& e) {
  if (e.summonKind == 6 && SummonedIsThere(g, e)) {
    core::MonsterSlot& m = SummonedMonster(g, e);
    m.BaseAttack = core::StoreClamped(int64_t{m.EffectParam2} + g.Targeting.SacrificeAttackTotal);
  }
  g.Targeting.SacrificeAttackTotal = 0;
}

void SearchNamedCopy(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 3}) || !AskCardEffect(g, e)) return;
  DeckEntryToHandOrRefuse(g, PlayerSide, LastIndexInPile(g, PlayerSide, Pile::Deck, SummonedCard(g, e).EffectParam1), "",
                          "", "You have no legal cards in your deck.");
}

// 757: a deck card of either sub-kind the card names goes to the hand. Only
// the first sub-kind makes a search legal; a search with nothing to offer
// ends without a card.
void SearchByEitherSubKind(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 2, 7})) return;
  const cards::CardRecord& c = SummonedCard(g, e);
  AnnounceOnSummon(g, e, "Effect Activation");
  auto subKindAt = [&](int16_t i) { return core::CardOf(g, PileCard(g, PlayerSide, Pile::Deck, i)).SubKind; };
  const int16_t legal = FirstCandidate(PileCount(g, PlayerSide, Pile::Deck), [&](int16_t i) {
    return subKindAt(i) == c.EffectParam1 || (c.EffectParam1 == 3 && subKindAt(i) == 10);
  });
  if (legal == 0) {
    RefuseEffect(g, "You have no legal cards left in your deck.");
    core::ShuffleDeck(g, PlayerSide);
    return;
  }
  const int16_t entry = OfferLoop(
      g, PileCount(g, PlayerSide, Pile::Deck),
      [&](int16_t i) { return subKindAt(i) == c.EffectParam1 || subKindAt(i) == c.EffectParam2; },
      [&](int16_t i) { return AskEffectDefaultNo(g, PileCard(g, PlayerSide, Pile::Deck, i), "Put this card into your hand?"); });
  if (entry > 0) PileEntryToHand(g, PlayerSide, Pile::Deck, entry);
  core::ShuffleDeck(g, PlayerSide);
}

// 780: one monster of either field, the opponent's offered first, is destroyed.
void DestroyOneMonster(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  const FieldPlace chosen = ChooseMonsterOnBothFields(
      g, OpponentSide, [&](int16_t side, int16_t s) { return MayAffectMonster(g, side, s, 1); },
      [&](int16_t side, int16_t s) {
        const core::MonsterSlot& m = Mon(g, side, s);
        if (side == OpponentSide)
          return AskEffect(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber,
                           "Choose this card of your opponent's? (Opponent slot " + core::Num(s) + ")");
        return AskEffect(g, m.CardNumber, "Choose this card of yours? (Your slot " + core::Num(s) + ")");
      });
  if (chosen.side != 0) DestroyMonster(g, chosen.side, chosen.slot, 0);
}

// 849: magic/trap cards of either side, the opponent's offered first, are
// removed one by one while the player wants more.
void RemoveMagicTraps(Game& g, const SummonEvent& e) {
  auto total = [&] { return core::CountMagicTraps(g, OpponentSide) + core::CountMagicTraps(g, PlayerSide); };
  if (e.summonKind != 7 || total() == 0) return;
  AnnounceEffect(g, e.card, "Your card's effect is activated!", "Effect");
  int remaining = std::min<int>(SummonedCard(g, e).EffectParam1, total());
  while (remaining > 0 && total() > 0 && !core::DuelOver(g)) {
    int16_t side = 0, slot = 0;
    for (int16_t s = 1; s <= core::ZoneSlots && slot == 0 && core::CountMagicTraps(g, OpponentSide) > 0; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, OpponentSide, s);
      if (t.CardNumber > 0 && AskEffect(g, t.FaceDown == 1 ? int16_t{-1} : t.CardNumber,
                                        "Choose this card of your opponent's? (Slot " + core::Num(s) + ")")) {
        side = OpponentSide;
        slot = s;
      }
    }
    for (int16_t s = 1; s <= core::ZoneSlots && slot == 0 && core::CountMagicTraps(g, PlayerSide) > 0; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, PlayerSide, s);
      if (t.CardNumber > 0 && AskEffect(g, t.CardNumber, "Choose this card of yours?")) {
        side = PlayerSide;
        slot = s;
      }
    }
    if (slot > 0) {
      RemoveMagicTrap(g, side, slot);
      --remaining;
    }
    if (remaining > 0 && total() > 0 && !AskPlain(g, "Destroy any more Magic/Trap cards?")) remaining = 0;
  }
}

void PayForAttack(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  if (!IsKind(e.summonKind, {3, 6}) || g.Duel.LifePoints[PlayerSide] <= c.EffectParam3 ||
      !AskEffect(g, e.card, "Activate this card's effect?"))
    return;
  PayLifeByEffect(g, PlayerSide, c.EffectParam3, 0, 0);
  if (!SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} + c.EffectParam4);
}

void SearchNamedCopyOnAnySummon(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1 || !AskEffect(g, e.card, "Would you like to activate your card's effect?", "Effect")) return;
  const int16_t named = SummonedCard(g, e).EffectParam1;
  const int16_t entry = LastIndexInPile(g, PlayerSide, Pile::Deck, named);
  if (entry == 0) {
    RefuseEffect(g, "You don't have any legal targets in your deck.");
    return;
  }
  AnnounceEffect(g, named, "This card is put into your hand.", "Effect");
  PileEntryToHand(g, PlayerSide, Pile::Deck, entry);
  core::ShuffleDeck(g, PlayerSide);
}

constexpr OnSummonEffect kEffects[] = {
    {707, SummonTypeFromHand},
    {733, DestroyBothFields},
    {735, TakeSacrificedAttack},
    {737, SearchNamedCopy},
    {757, SearchByEitherSubKind},
    {780, DestroyOneMonster},
    {849, RemoveMagicTraps},
    {864, PayForAttack},
    {932, SearchNamedCopyOnAnySummon},
};

}  // namespace

std::span<const OnSummonEffect> PlayerOnSummon682To932() { return kEffects; }

}  // namespace morvask::duel
