// The answers to a monster of the player: the opponent's placed cards, each
// used by its fixed rule and announced, the player's own placed card 214,
// and the opponent's face-up effect-60 monsters. Each pass looks at the
// magic/trap slots 1 to 5 and, unless it says otherwise, ends at the first
// card it uses.

#include "core/activation_locks.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

int16_t CardIn(Game& g, int16_t s) { return core::MagicTrap(g, OpponentSide, s).CardNumber; }

// The opponent shows its card with the announcement, pays the cost and lets
// the player answer; true when the card stands.
bool OpponentUses(Game& g, int16_t s, const std::string& text, const std::string& title, int16_t cost = 0,
                  int16_t answerKind = 3) {
  AnnounceEffect(g, CardIn(g, s), text, title);
  if (cost > 0) PayLifeByEffect(g, OpponentSide, cost, 0, 0);
  return ActivationStands(g, PlayerSide, answerKind);
}

// The opponent's first usable placed card of the code that meets the test;
// 0 when none.
int16_t OpponentCard(Game& g, int16_t code, const std::function<bool(int16_t s)>& test) {
  return FirstUsablePlacedCard(g, OpponentSide, code, test);
}

}  // namespace

// 254: the player sacrifices monsters of his choice until both sides count
// as many. A zone that only an effect-852 monster blocks counts without a
// monster to give up, so the choices end once none is left.
void OpponentPlacedEvensMonsterCounts(Game& g, const SummonEvent& e) {
  const int16_t s = OpponentCard(g, 254, [&](int16_t slot) {
    return SummonedIsThere(g, e) && core::CountMonsters(g, PlayerSide) > core::CountMonsters(g, OpponentSide) &&
           g.Duel.LifePoints[OpponentSide] > core::CardOf(g, CardIn(g, slot)).EffectParam1;
  });
  if (s == 0) return;
  const int16_t cost = core::CardOf(g, CardIn(g, s)).EffectParam1;
  if (OpponentUses(g, s, "Your opponent this card!", "Trap Activation", cost)) {
    int n = core::CountMonsters(g, PlayerSide) - core::CountMonsters(g, OpponentSide);
    while (n > 0) {
      const int16_t chosen = OfferLoop(
          g, core::ZoneSlots, [&](int16_t slot) { return MonsterOccupied(g, PlayerSide, slot); },
          [&](int16_t slot) {
            return AskEffectDefaultNo(g, Mon(g, PlayerSide, slot).CardNumber,
                                      "Sacrifice this Monster? (Monster Slot " + core::Num(slot) + ")");
          });
      if (chosen == 0) break;
      DestroyMonster(g, PlayerSide, chosen, 0);
      --n;
    }
  }
  RemoveMagicTrap(g, OpponentSide, s);
}

// 259: the trap becomes a copy of the summoned monster on the opponent's field.
void OpponentPlacedCopiesSummoned(Game& g, const SummonEvent& e) {
  const int16_t s = OpponentCard(g, 259, [&](int16_t slot) {
    return SummonedIsThere(g, e) && SummonedMonster(g, e).Attack > 1000 &&
           g.Duel.LifePoints[OpponentSide] > core::MagicTrap(g, OpponentSide, slot).EffectParam1;
  });
  if (s == 0) return;
  const int16_t trap = CardIn(g, s);
  if (!OpponentUses(g, s, "Your opponent activates a card!", "Trap Activation",
                    core::MagicTrap(g, OpponentSide, s).EffectParam1)) {
    RemoveMagicTrap(g, OpponentSide, s);
    return;
  }
  g.Targeting.PendingEffect = 259;
  g.Targeting.EffectChoice = SummonedMonster(g, e).CardNumber;
  core::EntryContext copy;
  copy.copiedCard = g.Targeting.EffectChoice;
  core::PutMonsterIntoPlay(g, OpponentSide, trap, 0, 0, 1, 0, 3, copy);
  // A copy that found no place or was answered leaves no copy pending for the next entry.
  if (g.Targeting.PendingEffect == 259) g.Targeting.PendingEffect = 0;
  core::ClearMagicTrapSlot(g, OpponentSide, s);
}

// 549: a token takes the summoned monster's level, types and strength.
void OpponentPlacedTokenMatchesSummoned(Game& g, const SummonEvent& e) {
  const int16_t s = OpponentCard(g, 549, [&](int16_t) { return SummonedIsThere(g, e); });
  if (s == 0) return;
  if (OpponentUses(g, s, "Your opponent activates this card!", "Trap Activation")) {
    g.Targeting.PendingEffect = 549;
    g.Targeting.EffectChoice = e.slot;
    core::MakeCard(g, OpponentSide, core::MagicTrap(g, OpponentSide, s).EffectParam1);
    core::EntryContext token;
    token.modelSlot = e.slot;
    core::PutMonsterIntoPlay(g, OpponentSide, core::MagicTrap(g, OpponentSide, s).EffectParam1, 0, 0, 1, 0, 3, token);
    g.Targeting.PendingEffect = 0;
  }
  RemoveMagicTrap(g, OpponentSide, s);
}

// 147: a set monster is turned face-up in attack position; its reverse effect does not run.
void OpponentPlacedTurnsSetMonsterUp(Game& g, const SummonEvent& e) {
  const int16_t s =
      OpponentCard(g, 147, [&](int16_t) { return SummonedIsThere(g, e) && SummonedMonster(g, e).FaceDown == 1; });
  if (s == 0) return;
  if (OpponentUses(g, s, "Your opponent activates a card!", "Trap Activation") && SummonedIsThere(g, e)) {
    SummonedMonster(g, e).Position = 0;
    SummonedMonster(g, e).FaceDown = 0;
    SettleBoard(g, 1, 0);
  }
  RemoveMagicTrap(g, OpponentSide, s);
}

// 366: destroys a face-up monster of at least the card's attack.
void OpponentPlacedDestroysStrongMonster(Game& g, const SummonEvent& e) {
  const int16_t s = OpponentCard(g, 366, [&](int16_t slot) {
    const core::MonsterSlot& m = SummonedMonster(g, e);
    return SummonedIsThere(g, e) && m.FaceDown == 0 && m.Attack >= core::MagicTrap(g, OpponentSide, slot).EffectParam1;
  });
  if (s == 0) return;
  if (OpponentUses(g, s, "Your opponent activates a card!", "Trap Activation"))
    DestroyActingFor(g, OpponentSide, PlayerSide, e.slot, PlayerSide);
  RemoveMagicTrap(g, OpponentSide, s);
}

// 214: every monster of both sides is destroyed.
void OpponentPlacedDestroysAllMonsters(Game& g, const SummonEvent& e) {
  const int16_t s = OpponentCard(g, 214, [&](int16_t) { return SummonedIsThere(g, e); });
  if (s == 0) return;
  if (OpponentUses(g, s, "Your opponent activates a card!", "Trap Activation")) {
    g.Duel.ActingSide = OpponentSide;
    int16_t both = 0;
    DestroyAllMonsters(g, both, 0, OpponentSide);
    g.Duel.ActingSide = PlayerSide;
  }
  RemoveMagicTrap(g, OpponentSide, s);
}

// The player's own 214: asked about the first usable card only; No keeps it placed.
void PlayerOwnPlacedDestroysAllMonsters(Game& g, const SummonEvent& e) {
  const int16_t s = FirstUsablePlacedCard(g, PlayerSide, 214, [&](int16_t) { return SummonedIsThere(g, e); });
  if (s == 0) return;
  if (!AskEffectDefaultNo(g, core::MagicTrap(g, PlayerSide, s).CardNumber, "Would you like to activate this card?"))
    return;
  if (ActivationStands(g, OpponentSide, 3)) {
    int16_t both = 0;
    DestroyAllMonsters(g, both, 0, PlayerSide);
  }
  RemoveMagicTrap(g, PlayerSide, s);
}

// 109: the summoned monster stays; every copy of its card leaves the
// player's hand and deck. The opponent's own window follows the player's.
void OpponentPlacedRemovesCopies(Game& g, const SummonEvent& e) {
  const int16_t s = OpponentCard(g, 109, [&](int16_t slot) {
    return SummonedIsThere(g, e) && SummonedMonster(g, e).Attack <= core::MagicTrap(g, OpponentSide, slot).EffectParam1;
  });
  if (s == 0) return;
  const bool stands = OpponentUses(g, s, "Your opponent activates a card!", "Trap Activation");
  if (ActivationStands(g, OpponentSide, 3) && stands && SummonedIsThere(g, e))
    RemoveCopiesFromHandAndDeck(g, PlayerSide, SummonedMonster(g, e).CardNumber,
                                "A copy of the card is removed from your hand!",
                                "A copy of the card is removed from your deck!");
  RemoveMagicTrap(g, OpponentSide, s);
}

// 376: the opponent special-summons a hand monster of the card's Main-Type
// and level; every set card of the code may act on one summon.
void OpponentPlacedSummonsFromHand(Game& g, const SummonEvent&) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, OpponentSide, s);
    auto fits = [&](int16_t i) {
      const cards::CardRecord& c = core::CardOf(g, PileCard(g, OpponentSide, Pile::Hand, i));
      const core::MagicTrapSlot& here = core::MagicTrap(g, OpponentSide, s);
      return c.MainType == here.EffectParam2 && c.Level <= here.EffectParam1;
    };
    if (!PlacedCardUsable(g, OpponentSide, s, 376) || t.FaceDown != 1 ||
        FirstCandidate(PileCount(g, OpponentSide, Pile::Hand), fits) == 0)
      continue;
    int16_t chosen = 0;
    if (OpponentUses(g, s, "Your opponent activates this card!", "Card Actvation")) {
      chosen = FirstCandidate(PileCount(g, OpponentSide, Pile::Hand), fits);
      if (chosen > 0)
        AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, chosen), "Your opponent chooses this card!",
                       "Selection");
    }
    RemoveMagicTrap(g, OpponentSide, s);
    if (chosen > 0) SummonFromPile(g, OpponentSide, Pile::Hand, chosen, 0, 1);
  }
}

// 662: against a Spirit card the opponent draws the card's number of cards;
// every set card of the code may act.
void OpponentPlacedDrawsAgainstSpirit(Game& g, const SummonEvent& e) {
  if (!core::IsSpiritCard(g, e.card)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!PlacedCardUsable(g, OpponentSide, s, 662)) continue;
    const core::MagicTrapSlot& t = core::MagicTrap(g, OpponentSide, s);
    if (g.Duel.DeckCount[OpponentSide] < t.EffectParam2) continue;
    const int16_t draws = t.EffectParam2;
    if (OpponentUses(g, s, "Your opponent activates this card's second effect.", "Card Activation", 0,
                     core::CardOf(g, t.CardNumber).Kind))
      core::DrawCards(g, OpponentSide, draws);
    RemoveMagicTrap(g, OpponentSide, s);
  }
}

// The opponent's face-up effect-60 monsters destroy a summoned monster of
// no more defence than their first parameter.
void OpponentMonstersDestroyLowDefense(Game& g, const SummonEvent& e) {
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MonsterSlot& m = Mon(g, OpponentSide, i);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != 60 || !SummonedIsThere(g, e) ||
        SummonedMonster(g, e).Defense > m.EffectParam1)
      continue;
    AnnounceEffect(g, m.CardNumber, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    if (ActivationStands(g, OpponentSide, 3)) DestroyActingFor(g, PlayerSide, PlayerSide, e.slot, g.Duel.WhoseTurn);
  }
}

}  // namespace morvask::duel
