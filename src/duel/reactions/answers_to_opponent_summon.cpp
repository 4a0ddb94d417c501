// The answers to a monster of the opponent: the player is offered his
// placed cards against it, his face-up effect-60 monsters act, and the
// opponent may trade its special-summoned monster through an effect-734
// hand card. A block of placed cards ends at the first card offered, unless
// it says otherwise.

#include "core/activation_locks.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/sacrifice.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

const core::MagicTrapSlot& Placed(Game& g, int16_t s) { return core::MagicTrap(g, PlayerSide, s); }

// Whether the player's card in slot s may be offered against the summon.
bool Offerable(Game& g, const SummonEvent& e, int16_t s, int16_t code) {
  return PlacedCardUsable(g, PlayerSide, s, code) && SummonedIsThere(g, e);
}

// The first offerable card of the code that meets the test; 0 when none.
int16_t FirstOffer(Game& g, const SummonEvent& e, int16_t code, const std::function<bool(int16_t s)>& test) {
  return FirstCandidate(core::ZoneSlots, [&](int16_t s) { return Offerable(g, e, s, code) && test(s); });
}

bool AskToActivate(Game& g, int16_t s) {
  return AskEffect(g, Placed(g, s).CardNumber, "Would you like to activate this card?");
}

// The opponent answers the player's card; true when it stands.
bool Stands(Game& g) { return ActivationStands(g, OpponentSide, 3); }

// The opponent's occupied monster slot of the lowest attack plus defence,
// the lowest slot on ties; 0 when none.
int16_t WeakestOpponentSlot(Game& g) {
  int16_t weakest = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!MonsterOccupied(g, OpponentSide, s)) continue;
    const core::MonsterSlot& m = Mon(g, OpponentSide, s);
    const core::MonsterSlot* w = weakest > 0 ? &Mon(g, OpponentSide, weakest) : nullptr;
    if (w == nullptr || int{m.Attack} + m.Defense < int{w->Attack} + w->Defense) weakest = s;
  }
  return weakest;
}

}  // namespace

// 254: the opponent loses its weakest monsters until both sides count as many.
void PlayerPlacedEvensMonsterCounts(Game& g, const SummonEvent& e) {
  const int16_t s = FirstOffer(g, e, 254, [&](int16_t) {
    return core::CountMonsters(g, OpponentSide) > core::CountMonsters(g, PlayerSide);
  });
  if (s == 0 || !AskToActivate(g, s)) return;
  PayLifeByEffect(g, PlayerSide, core::CardOf(g, Placed(g, s).CardNumber).EffectParam1, 0, 0);
  if (Stands(g)) {
    int n = core::CountMonsters(g, OpponentSide) - core::CountMonsters(g, PlayerSide);
    for (; n > 0; --n) {
      const int16_t weakest = WeakestOpponentSlot(g);
      if (weakest == 0) break;
      DestroyMonster(g, OpponentSide, weakest, 0);
    }
  }
  RemoveMagicTrap(g, PlayerSide, s);
}

// 259: the trap becomes a copy of the summoned monster on the player's field.
void PlayerPlacedCopiesSummoned(Game& g, const SummonEvent& e) {
  const int16_t s = FirstOffer(g, e, 259, [](int16_t) { return true; });
  if (s == 0 || !AskToActivate(g, s)) return;
  const int16_t trap = Placed(g, s).CardNumber;
  g.Targeting.EffectChoice = SummonedMonster(g, e).CardNumber;
  PayLifeByEffect(g, PlayerSide, Placed(g, s).EffectParam1, 0, 0);
  if (!Stands(g)) {
    RemoveMagicTrap(g, PlayerSide, s);
    return;
  }
  g.Targeting.PendingEffect = 259;
  core::EntryContext copy;
  copy.copiedCard = g.Targeting.EffectChoice;
  core::PutMonsterIntoPlay(g, PlayerSide, trap, 0, 0, 1, 0, 3, copy);
  // A copy that found no place or was answered leaves no copy pending for the next entry.
  if (g.Targeting.PendingEffect == 259) g.Targeting.PendingEffect = 0;
  core::ClearMagicTrapSlot(g, PlayerSide, s);
  SettleBoard(g, 0, 1);
}

// 549: a token takes the summoned monster's level, types and strength; a No
// ends the block, a use goes on to the next cards.
void PlayerPlacedTokenMatchesSummoned(Game& g, const SummonEvent& e) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!Offerable(g, e, s, 549)) continue;
    if (!AskToActivate(g, s)) return;
    if (Stands(g)) {
      g.Targeting.PendingEffect = 549;
      g.Targeting.EffectChoice = e.slot;
      core::MakeCard(g, PlayerSide, Placed(g, s).EffectParam1);
      core::EntryContext token;
      token.modelSlot = e.slot;
      core::PutMonsterIntoPlay(g, PlayerSide, Placed(g, s).EffectParam1, 0, 0, 1, 0, 3, token);
      g.Targeting.PendingEffect = 0;
    }
    RemoveMagicTrap(g, PlayerSide, s);
  }
}

// 147: a face-down monster turns face-up in attack position, without its reverse effect.
void PlayerPlacedTurnsSetMonsterUp(Game& g, const SummonEvent& e) {
  const int16_t s = FirstOffer(g, e, 147, [&](int16_t) { return SummonedMonster(g, e).FaceDown > 0; });
  if (s == 0 || !AskToActivate(g, s)) return;
  if (Stands(g) && SummonedIsThere(g, e)) {
    SummonedMonster(g, e).Position = 0;
    SummonedMonster(g, e).FaceDown = 0;
    SettleBoard(g, 1, 0);
  }
  RemoveMagicTrap(g, PlayerSide, s);
}

// 366: destroys a face-up monster of at least the card's attack.
void PlayerPlacedDestroysStrongMonster(Game& g, const SummonEvent& e) {
  const int16_t s = FirstOffer(g, e, 366, [&](int16_t slot) {
    const core::MonsterSlot& m = SummonedMonster(g, e);
    return m.FaceDown == 0 && m.Attack >= Placed(g, slot).EffectParam1;
  });
  if (s == 0 || !AskToActivate(g, s)) return;
  if (Stands(g)) DestroyActingFor(g, OpponentSide, OpponentSide, e.slot, PlayerSide);
  RemoveMagicTrap(g, PlayerSide, s);
}

// 214: every monster of both sides is destroyed.
void PlayerPlacedDestroysAllMonsters(Game& g, const SummonEvent& e) {
  const int16_t s = FirstOffer(g, e, 214, [](int16_t) { return true; });
  if (s == 0 || !AskToActivate(g, s)) return;
  if (Stands(g)) {
    g.Duel.ActingSide = PlayerSide;
    int16_t both = 0;
    DestroyAllMonsters(g, both, 0, PlayerSide);
    g.Duel.ActingSide = OpponentSide;
  }
  RemoveMagicTrap(g, PlayerSide, s);
}

// 109: the summoned monster stays; every other copy of its card leaves the
// opponent's hand and deck.
void PlayerPlacedRemovesCopies(Game& g, const SummonEvent& e) {
  const int16_t s = FirstOffer(g, e, 109, [&](int16_t slot) {
    return SummonedMonster(g, e).Attack <= Placed(g, slot).EffectParam1;
  });
  if (s == 0 || !AskToActivate(g, s)) return;
  if (Stands(g) && SummonedIsThere(g, e))
    RemoveCopiesFromHandAndDeck(g, OpponentSide, SummonedMonster(g, e).CardNumber,
                                "A copy of the card is removed from your opponent's hand!",
                                "A copy of the card is removed from your opponent's deck!");
  RemoveMagicTrap(g, PlayerSide, s);
}

// 376: the player special-summons a hand monster of the card's Main-Type
// and level; every set card of the code is offered.
void PlayerPlacedSummonsFromHand(Game& g, const SummonEvent& e) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    auto fits = [&](int16_t card) {
      const cards::CardRecord& c = core::CardOf(g, card);
      return c.MainType == Placed(g, s).EffectParam2 && c.Level <= Placed(g, s).EffectParam1;
    };
    auto anyFits = [&] {
      return FirstCandidate(PileCount(g, PlayerSide, Pile::Hand),
                            [&](int16_t i) { return fits(PileCard(g, PlayerSide, Pile::Hand, i)); }) > 0;
    };
    if (!Offerable(g, e, s, 376) || Placed(g, s).FaceDown != 1 || !anyFits() || !AskToActivate(g, s)) continue;
    int16_t chosen = 0;
    int16_t card = 0;
    if (Stands(g)) {
      chosen = PickFromPile(g, Pile::Hand, fits, "Choose this card?");
      card = PileCard(g, PlayerSide, Pile::Hand, chosen);
    }
    RemoveMagicTrap(g, PlayerSide, s);
    if (card == 0) continue;
    const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
    // The chosen card may have moved while the card left play.
    const int16_t entry = FirstIndexInPile(g, PlayerSide, Pile::Hand, card);
    if (entry > 0) SummonFromPile(g, PlayerSide, Pile::Hand, entry, position, 1);
  }
}

// 662: against a Spirit card the player draws the card's number of cards;
// every set card of the code is offered.
void PlayerPlacedDrawsAgainstSpirit(Game& g, const SummonEvent& e) {
  if (!core::IsSpiritCard(g, e.card)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!Offerable(g, e, s, 662)) continue;
    const int16_t card = Placed(g, s).CardNumber;
    if (!AskEffect(g, card, "Would you like to activate this card's second effect?")) continue;
    const int16_t draws = Placed(g, s).EffectParam2;
    if (ActivationStands(g, OpponentSide, core::CardOf(g, card).Kind)) core::DrawCards(g, PlayerSide, draws);
    RemoveMagicTrap(g, PlayerSide, s);
  }
}

// The player's face-up effect-60 monsters destroy a summoned monster of no
// more defence than their first parameter; once it is gone, the others stay silent.
void PlayerMonstersDestroyLowDefense(Game& g, const SummonEvent& e) {
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MonsterSlot& m = Mon(g, PlayerSide, i);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != 60 || !SummonedIsThere(g, e) ||
        m.EffectParam1 < SummonedMonster(g, e).Defense)
      continue;
    AnnounceEffect(g, m.CardNumber, "Your Monster's effect is triggered!", "Triggered Effect");
    DestroyActingFor(g, OpponentSide, OpponentSide, e.slot, g.Duel.WhoseTurn);
  }
}

// The opponent's trade through an effect-734 hand card, used whenever one
// matches the summoned monster's type in the opponent's own turn: the
// monster is sacrificed and the first copy of the named card found in the
// hand, the deck or the cemetery enters; with none, nothing enters.
void OpponentTradesSummonedMonster(Game& g, const SummonEvent& e) {
  if (!SummonedIsThere(g, e) || g.Duel.WhoseTurn != OpponentSide) return;
  const int16_t subType = SummonedMonster(g, e).SubType;
  const int16_t entry = FirstCandidate(PileCount(g, OpponentSide, Pile::Hand), [&](int16_t i) {
    const cards::CardRecord& c = core::CardOf(g, PileCard(g, OpponentSide, Pile::Hand, i));
    return c.EffectCode == 734 && c.EffectParam1 == subType;
  });
  if (entry == 0) return;
  const int16_t card = PileCard(g, OpponentSide, Pile::Hand, entry);
  AnnounceEffect(g, card, "Your opponent activates this card!", "Card Activation");
  const int16_t target = core::CardOf(g, card).EffectParam2;
  core::DiscardFromHand(g, OpponentSide, entry);
  g.Targeting.SacrificeAttackTotal = SummonedMonster(g, e).Attack;
  SacrificeMonster(g, OpponentSide, e.slot, 1);
  struct Source {
    Pile pile;
    const char* text;
  };
  for (const Source& from : {Source{Pile::Hand, "Your opponent Special Summons this card from his or her hand!"},
                             Source{Pile::Deck, "Your opponent Special Summons this card from his or her deck!"},
                             Source{Pile::Cemetery, "Your opponent Special Summons this card from his or her Cemetery!"}}) {
    const int16_t copy = FirstIndexInPile(g, OpponentSide, from.pile, target);
    if (copy == 0) continue;
    AnnounceEffect(g, target, from.text, "Special Summon");
    TakeFromPile(g, OpponentSide, from.pile, copy);
    core::PutMonsterIntoPlay(g, OpponentSide, target, 0, 0, 1, 1, 6);
    return;
  }
}

}  // namespace morvask::duel
