// The player's trade of a monster just special-summoned for the monster an
// effect-734 card names: a matching hand card first (in the player's own
// turn), then a matching placed card. The summoned monster is sacrificed
// and a copy of the named card, from the hand, the deck or the cemetery,
// enters in its place.

#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "duel/reactions/sacrifice.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::PlayerSide;

struct CopyOffer {
  Pile pile;
  const char* question;
};
constexpr CopyOffer kCopyOffers[] = {
    {Pile::Hand, "Special Summon this card from your hand?"},
    {Pile::Deck, "Special Summon this card from your deck?"},
    {Pile::Cemetery, "Special Summon this card from your Cemetery?"},
};

// The player takes a copy of the target from the hand, the deck or the
// cemetery, asked in that order and again from the hand until one is taken;
// with no copy left anywhere nothing enters.
void SummonChosenCopy(Game& g, int16_t target) {
  while (!core::DuelOver(g)) {
    bool anyCopy = false;
    for (const CopyOffer& offer : kCopyOffers) {
      const int16_t entry = FirstIndexInPile(g, PlayerSide, offer.pile, target);
      if (entry == 0) continue;
      anyCopy = true;
      if (!AskEffect(g, target, offer.question)) continue;
      TakeFromPile(g, PlayerSide, offer.pile, entry);
      core::PutMonsterIntoPlay(g, PlayerSide, target, 0, 0, 1, 1, 6);
      return;
    }
    if (!anyCopy) return;
  }
}

// The summoned monster is sacrificed with its attack noted for the new
// monster, and the copy of the target chosen.
void Trade(Game& g, const SummonEvent& e, int16_t target) {
  g.Targeting.SacrificeAttackTotal = SummonedMonster(g, e).Attack;
  SacrificeMonster(g, PlayerSide, e.slot, 1);
  SummonChosenCopy(g, target);
}

}  // namespace

void PlayerTradesSummonedMonster(Game& g, const SummonEvent& e) {
  if (!SummonedIsThere(g, e)) return;
  const int16_t subType = SummonedMonster(g, e).SubType;
  auto matches = [&](int16_t card) {
    const cards::CardRecord& c = core::CardOf(g, card);
    return c.EffectCode == 734 && c.EffectParam1 == subType;
  };
  if (g.Duel.WhoseTurn == PlayerSide) {
    const int16_t entry = FirstCandidate(PileCount(g, PlayerSide, Pile::Hand),
                                         [&](int16_t i) { return matches(PileCard(g, PlayerSide, Pile::Hand, i)); });
    const int16_t card = PileCard(g, PlayerSide, Pile::Hand, entry);
    if (entry > 0 && AskEffect(g, card, "Would you like to activate this card from your hand?")) {
      const int16_t target = core::CardOf(g, card).EffectParam2;
      core::DiscardFromHand(g, PlayerSide, entry);
      Trade(g, e, target);
      return;
    }
  }
  const int16_t s = FirstUsablePlacedCard(g, PlayerSide, 734, [&](int16_t slot) {
    return matches(core::MagicTrap(g, PlayerSide, slot).CardNumber);
  });
  if (s == 0) return;
  const int16_t card = core::MagicTrap(g, PlayerSide, s).CardNumber;
  if (!AskEffect(g, card, "Would you like to activate this card?")) return;
  const int16_t target = core::CardOf(g, card).EffectParam2;
  RemoveMagicTrap(g, PlayerSide, s);
  Trade(g, e, target);
}

}  // namespace morvask::duel
