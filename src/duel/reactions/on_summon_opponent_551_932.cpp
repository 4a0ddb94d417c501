// The on-summon effects of the opponent's monsters, codes 551 to 932, used
// by fixed rules and announced.

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

void AnnounceActivates(Game& g, const SummonEvent& e, const std::string& title) {
  AnnounceEffect(g, e.card, "Your opponent activates this card's effect!", title);
}

// ---- The codes ----

void CemeteryCardToHand(Game& g, const SummonEvent& e) {
  const int16_t kind = SummonedCard(g, e).EffectParam1;
  const int16_t entry = FirstInPileWhere(g, OpponentSide, Pile::Cemetery, [&](const cards::CardRecord& c) { return c.Kind == kind; });
  if (!IsKind(e.summonKind, {1, 3, 7}) || entry == 0) return;
  AnnounceEffect(g, e.card, "Your opponent activates this Monster's effect!", "Effect");
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, entry);
  AnnounceEffect(g, card, "Your opponent chooses this card.", "Effect");
  PileEntryToHand(g, OpponentSide, Pile::Cemetery, entry);
}

// 554, 556: the last hand copy of the card it names enters in defence position.
void SummonNamedFromHand(Game& g, const SummonEvent& e) {
  const int16_t named = SummonedCard(g, e).EffectParam1;
  const int16_t entry = LastIndexInPile(g, OpponentSide, Pile::Hand, named);
  if (!IsKind(e.summonKind, {1, 7}) || core::CountMonsters(g, OpponentSide) >= 5 || entry == 0) return;
  AnnounceEffect(g, named, "Your opponent Special Summons this Monster!", "Effect");
  SummonFromPile(g, OpponentSide, Pile::Hand, entry, 1, 1);
}

// 576: the first equipment magic card of its cemetery is attached to the summoned monster.
void EquipFromCemetery(Game& g, const SummonEvent& e) {
  const int16_t entry = FirstInPileWhere(g, OpponentSide, Pile::Cemetery, [](const cards::CardRecord& c) { return c.SubKind == 5; });
  if (!SummonedIsThere(g, e) || !IsKind(e.summonKind, {1, 3}) || core::CountMagicTraps(g, OpponentSide) >= 4 ||
      entry == 0)
    return;
  AnnounceActivates(g, e, "Effect Activation");
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, entry);
  AnnounceEffect(g, card, "Your opponent chooses this card.", "Effect");
  PileEntryToHand(g, OpponentSide, Pile::Cemetery, entry);
  const int16_t last = PileCount(g, OpponentSide, Pile::Hand);
  if (last == 0) return;
  const int16_t attached = PileCard(g, OpponentSide, Pile::Hand, last);
  // The card leaves the hand only when it found its place in the zone.
  if (OpponentAttachCard(g, attached, e.slot)) TakeFromPile(g, OpponentSide, Pile::Hand, last);
}

void CreateNamedMonster(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1 || core::CountMonsters(g, OpponentSide) >= 5 || core::DuelOver(g)) return;
  AnnounceOnSummon(g, e, "Effect");
  const int16_t card = SummonedCard(g, e).EffectParam1;
  core::ShowCard(g, card);
  TellEffect(g, "Your opponent Special Summons this Monster.", "Effect");
  const int16_t position = core::ChooseSummonPosition(g, OpponentSide, card);
  core::MakeCard(g, OpponentSide, card);
  core::PutMonsterIntoPlay(g, OpponentSide, card, position, 0, 1, 1, 3);
  core::ShowCard(g, 0);
}

// 707: hand monsters of the card's type, the highest levels first; a hand
// of only level-1 monsters gives none, and the summons end.
void SummonTypeFromHand(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  auto qualifies = [&](int16_t card) {
    return card > 0 && core::CanBeSpecialSummoned(g, card) && core::CardOf(g, card).SubType == c.EffectParam2;
  };
  int16_t count = 0;
  for (int16_t i = 1; i <= PileCount(g, OpponentSide, Pile::Hand); ++i)
    if (qualifies(PileCard(g, OpponentSide, Pile::Hand, i))) ++count;
  if (e.summonKind != 7 || count == 0) return;
  AnnounceActivates(g, e, "Effect Activation");
  struct Levels {
    int lowest, highest;
  };
  constexpr Levels kPasses[] = {{7, 1000}, {5, 6}, {4, 4}, {2, 3}};
  for (int16_t remaining = std::min(count, c.EffectParam1); remaining > 0 && !core::DuelOver(g); --remaining) {
    int16_t chosen = 0;
    for (const Levels& pass : kPasses) {
      chosen = FirstCandidate(PileCount(g, OpponentSide, Pile::Hand), [&](int16_t i) {
        const int16_t card = PileCard(g, OpponentSide, Pile::Hand, i);
        const int level = core::CardOf(g, card).Level;
        return qualifies(card) && level >= pass.lowest && level <= pass.highest;
      });
      if (chosen > 0) break;
    }
    if (chosen == 0) return;
    AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, chosen), "Your opponent Special Summons this card!", "Special Summon");
    SummonFromPile(g, OpponentSide, Pile::Hand, chosen, 0, 1);
  }
}

// 733: at 4000 life points or less the opponent pays half to destroy every
// monster of both fields, its own first.
void DestroyBothFields(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  if (core::CountMonsters(g, PlayerSide) > 0 && g.Duel.LifePoints[OpponentSide] <= 4000) {
    AnnounceActivates(g, e, "Effect");
    DestroyBothFieldsFor733(g, OpponentSide);
  }
  core::SpecialSummonFromHandOrDeck(g, PlayerSide, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, OpponentSide, 0, -1);
}

// 735: summoned by its listed sacrifices it takes their attack; the total stays.
void TakeSacrificedAttack(Game& g, const SummonEvent& e) {
  if (e.summonKind != 6 || !SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  m.BaseAttack = core::StoreClamped(int64_t{m.EffectParam2} + g.Targeting.SacrificeAttackTotal);
}

void SearchNamedCopy(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 3})) return;
  AnnounceActivates(g, e, "Effect Activation");
  DeckEntryToHandOrRefuse(g, OpponentSide,
                          LastIndexInPile(g, OpponentSide, Pile::Deck, SummonedCard(g, e).EffectParam1), "", "",
                          "Your opponent has no legal cards in his or her deck.");
}

// 757: the first deck card of either sub-kind it names goes to the hand;
// only the first sub-kind makes the search legal, and a search that finds
// nothing of either takes no card.
void SearchByEitherSubKind(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 2, 7})) return;
  const cards::CardRecord& c = SummonedCard(g, e);
  AnnounceOnSummon(g, e, "Effect Activation");
  const bool legal = FirstInPileWhere(g, OpponentSide, Pile::Deck, [&](const cards::CardRecord& r) {
                       return r.SubKind == c.EffectParam1 || (c.EffectParam1 == 3 && r.SubKind == 10);
                     }) > 0;
  if (!legal) {
    RefuseEffect(g, "There are no legal cards left in his or her deck.");
  } else if (const int16_t entry = FirstInPileWhere(g, OpponentSide, Pile::Deck, [&](const cards::CardRecord& r) {
               return r.SubKind == c.EffectParam1 || r.SubKind == c.EffectParam2;
             });
             entry > 0) {
    const int16_t card = PileCard(g, OpponentSide, Pile::Deck, entry);
    AnnounceEffect(g, card, "Your opponent puts this card into his or her hand.", "effect");
    PileEntryToHand(g, OpponentSide, Pile::Deck, entry);
  }
  core::ShuffleDeck(g, OpponentSide);
}

// 780: the player's first monster it may affect is destroyed; only when the
// player has none, one of the opponent's own. With none on either field
// nothing is destroyed.
void DestroyOneMonster(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  for (int16_t side : {PlayerSide, OpponentSide}) {
    const int16_t s = FirstCandidate(core::ZoneSlots, [&](int16_t slot) {
      return MonsterOccupied(g, side, slot) && MayAffectMonster(g, side, slot, 1);
    });
    if (s == 0) continue;
    AnnounceEffect(g, Mon(g, side, s).CardNumber,
                   Mirror(side, "Your opponent chooses this card of yours.", "Your opponent chooses this card."), "Effect");
    DestroyMonster(g, side, s, 0);
    return;
  }
}

// 849: the player's first magic/trap cards leave play.
void RemovePlayerMagicTraps(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7 || core::CountMagicTraps(g, PlayerSide) == 0) return;
  AnnounceEffect(g, e.card, "Your opponent's card's effect is activated!", "Effect");
  const int n = std::min<int>(SummonedCard(g, e).EffectParam1, core::CountMagicTraps(g, PlayerSide));
  for (int i = 0; i < n && !core::DuelOver(g); ++i) {
    const int16_t s =
        FirstCandidate(core::ZoneSlots, [&](int16_t slot) { return core::MagicTrap(g, PlayerSide, slot).CardNumber > 0; });
    if (s == 0) return;
    AnnounceEffect(g, core::MagicTrap(g, PlayerSide, s).CardNumber, "Your opponent chooses this card of yours.", "Effect");
    RemoveMagicTrap(g, PlayerSide, s);
  }
}

void PayForAttack(Game& g, const SummonEvent& e) {
  const cards::CardRecord& c = SummonedCard(g, e);
  if (!IsKind(e.summonKind, {3, 6}) || g.Duel.LifePoints[OpponentSide] <= c.EffectParam3) return;
  AnnounceActivates(g, e, "Effect");
  PayLifeByEffect(g, OpponentSide, c.EffectParam3, 0, 0);
  if (!SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} + c.EffectParam4);
}

// 932: the last deck copy of the card it names; without one nothing at all is shown.
void SearchNamedCopyOnAnySummon(Game& g, const SummonEvent& e) {
  const int16_t named = SummonedCard(g, e).EffectParam1;
  const int16_t entry = LastIndexInPile(g, OpponentSide, Pile::Deck, named);
  if (e.summonKind < 1 || entry == 0) return;
  AnnounceActivates(g, e, "Effect");
  AnnounceEffect(g, named, "This card is put into your opponent's hand.", "Effect");
  PileEntryToHand(g, OpponentSide, Pile::Deck, entry);
  core::ShuffleDeck(g, OpponentSide);
}

constexpr OnSummonEffect kEffects[] = {
    {551, CemeteryCardToHand},
    {554, SummonNamedFromHand},
    {556, SummonNamedFromHand},
    {576, EquipFromCemetery},
    {664, CreateNamedMonster},
    {707, SummonTypeFromHand},
    {733, DestroyBothFields},
    {735, TakeSacrificedAttack},
    {737, SearchNamedCopy},
    {757, SearchByEitherSubKind},
    {780, DestroyOneMonster},
    {849, RemovePlayerMagicTraps},
    {864, PayForAttack},
    {932, SearchNamedCopyOnAnySummon},
};

}  // namespace

std::span<const OnSummonEffect> OpponentOnSummon551To932() { return kEffects; }

}  // namespace morvask::duel
