// The player's played magic and trap effects, codes 422 to 500: deck
// searches, special summons of named cards, direct damage, drawing up to a
// hand size and one first stage that waits for a click.

#include "duel/effects/played_effects.h"

#include "base/files.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "duel/removal/state_checks.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;

bool IsOneOfParams(const PlayedCard& p, int16_t card) {
  return card != 0 && (card == p.EffectParam1 || card == p.EffectParam2 || card == p.EffectParam3);
}

// A pick over the deck whose card goes to the hand.
void DeckCardToHand(Game& g, const std::function<bool(int16_t)>& legal) {
  const int16_t entry = PickFromPile(g, Pile::Deck, legal, "Choose this card?");
  const int16_t card = PileCard(g, Player, Pile::Deck, entry);
  if (card == 0) return;
  TakeFromPile(g, Player, Pile::Deck, entry);
  core::AddCardToHand(g, Player, card);
}

// Where a card chosen from the hand or the deck lies.
struct Chosen {
  Pile pile = Pile::Hand;
  int16_t entry = 0;
};

// Passes over the hand, then the deck, until the player says Yes. With
// `noEndsPass` the first No ends the pass over that pile.
Chosen PickFromHandThenDeck(Game& g, const std::function<bool(int16_t)>& legal, const std::string& handQuestion,
                            const std::string& deckQuestion, bool noEndsPass) {
  for (;;) {
    for (Pile pile : {Pile::Hand, Pile::Deck}) {
      const std::string& question = pile == Pile::Hand ? handQuestion : deckQuestion;
      for (int16_t i = 1; i <= PileCount(g, Player, pile); ++i) {
        if (core::DuelOver(g)) return {};
        const int16_t card = PileCard(g, Player, pile, i);
        if (!legal(card)) continue;
        if (AskEffect(g, card, question)) return {pile, i};
        if (noEndsPass) break;
      }
    }
  }
}

bool InHandOrDeck(Game& g, const std::function<bool(int16_t)>& legal) {
  return DeckHolds(g, legal) ||
         FirstCandidate(PileCount(g, Player, Pile::Hand), [&](int16_t i) { return legal(PileCard(g, Player, Pile::Hand, i)); }) > 0;
}

// Summons the named card from where it was chosen. A hand entry is emptied;
// while the played card lies in a slot the gap is closed at once, else the
// tail's trim closes it.
void SummonChosenNamedCard(Game& g, const PlayedCard& p, const Chosen& chosen, int16_t card) {
  core::DuelState& d = g.Duel;
  if (chosen.pile == Pile::Deck) {
    TakeFromPile(g, Player, Pile::Deck, chosen.entry);
  } else {
    d.Hand[Player][chosen.entry] = 0;
    if (p.handIndex == 0) core::CloseHandGaps(g, Player, 1);
  }
  SpecialSummonForPlayer(g, card);
}

// The card named by the second parameter, from the hand or the deck in
// passes that a No ends; told `noneText` when it is in neither.
bool IsSecondParamCard(const PlayedCard& p, int16_t card) { return card != 0 && card == p.EffectParam2; }

void SummonSecondParamCard(Game& g, PlayedCard& p, const std::string& noneText, const std::string& handQuestion,
                           const std::string& deckQuestion) {
  auto legal = [&](int16_t card) { return IsSecondParamCard(p, card); };
  if (!InHandOrDeck(g, legal)) {
    RefusePlayed(g, p, noneText);
    return;
  }
  const Chosen chosen = PickFromHandThenDeck(g, legal, handQuestion, deckQuestion, true);
  if (chosen.entry > 0) SummonChosenNamedCard(g, p, chosen, p.EffectParam2);
}

bool ZoneFull(Game& g, PlayedCard& p) {
  if (core::CountMonsters(g, Player) < 5) return false;
  RefusePlayed(g, p, "You don't have an empty Monster slot.");
  return true;
}

// ---- The cases ----

// Takes a deck card whose name holds the text (any letter case) into the hand.
void DeckCardByNamePart(Game& g, PlayedCard& p) {
  auto legal = [&](int16_t card) { return card != 0 && base::ContainsNoCase(core::CardName(g, card), p.EffectTextParam); };
  // A deck without a legal card is known before the opponent answers: the card stays.
  if (!DeckHolds(g, legal)) {
    RefusePlayed(g, p, "You don't have any legal targets left in your deck.");
    return;
  }
  if (!ActivationStands(g, core::OpponentSide, 2)) return;
  DeckCardToHand(g, legal);
}

// Takes a deck monster of a sub-type and at most a level into the hand.
void DeckCardBySubTypeAndLevel(Game& g, PlayedCard& p) {
  auto legal = [&](int16_t card) {
    const cards::CardRecord& c = core::CardOf(g, card);
    return card != 0 && c.SubType == p.EffectParam1 && c.Level <= p.EffectParam2;
  };
  if (!DeckHolds(g, legal)) {
    RefusePlayed(g, p, "You don't have any legal targets left in your deck.");
    return;
  }
  if (ActivationStands(g, core::OpponentSide, 2)) DeckCardToHand(g, legal);
  core::ShuffleDeck(g, Player);
}

// Halves the player's life points, then special-summons a named deck card.
void HalveAndSummonFromDeck(Game& g, PlayedCard& p) {
  // The deck and the zone are looked at before the life points are halved:
  // a summon that cannot be made costs nothing.
  auto legal = [&](int16_t card) { return IsOneOfParams(p, card); };
  if (!DeckHolds(g, legal)) {
    RefusePlayed(g, p, "You have no legal targets in your deck.");
    return;
  }
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, p, "You already have five monsters on the Field.");
    return;
  }
  g.Duel.LifePoints[Player] = core::HalfToEven(g.Duel.LifePoints[Player]);
  SettleBoard(g, 0, 0);
  if (ActivationStands(g, core::OpponentSide, 2)) {
    const int16_t entry = PickFromPile(g, Pile::Deck, legal, "Special Summon this card?");
    const int16_t card = PileCard(g, Player, Pile::Deck, entry);
    if (card != 0) {
      const int16_t position = core::ChooseSummonPosition(g, Player, 0);
      TakeFromPile(g, Player, Pile::Deck, entry);
      // This summon counts as the turn's normal summon.
      core::PutMonsterIntoPlay(g, Player, card, position, 0, 1, 0, 3);
    }
  }
  core::ShuffleDeck(g, Player);
}

// Sacrifices one of the player's monsters, then special-summons a named card
// from the hand or the deck.
void SacrificeThenSummonNamed(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  // Zones blocked by the opponent's monsters count as monsters but hold none.
  if (FirstMonsterSlot(g, Player, [](const core::MonsterSlot&) { return true; }) == 0) {
    RefusePlayed(g, p, "You don't have a Monster on the Field.");
    return;
  }
  // No monster is sacrificed for a card that is in neither pile.
  auto legal = [&](int16_t card) { return IsOneOfParams(p, card); };
  if (!InHandOrDeck(g, legal)) {
    RefusePlayed(g, p, "You don't have any legal targets in your hand or deck.");
    return;
  }
  const int16_t slot = PickMonsterSlot(g, Player, [](const core::MonsterSlot&) { return true; }, "Sacrifice this Monster?");
  if (slot == 0) return;
  SacrificeMonster(g, Player, slot, 2);
  if (!ActivationStands(g, core::OpponentSide, 2)) {
    TellEffect(g, "You don't have any legal targets in your hand or deck.", "Can't");
    return;
  }
  const Chosen chosen = PickFromHandThenDeck(g, legal, "Special Summon this card from your hand?",
                                             "Special Summon this card from your deck?", false);
  const int16_t card = PileCard(g, Player, chosen.pile, chosen.entry);
  if (card == 0) return;
  // The played card leaves play first; its hand entry is closed with the chosen card's.
  p.success = 0;
  const bool fromHand = p.handIndex > 0 && PileCard(g, Player, Pile::Hand, p.handIndex) == p.card;
  if (fromHand) {
    core::SendToCemetery(g, Player, p.card);
    d.Hand[Player][p.handIndex] = 0;
  } else if (p.slot > 0) {
    RemoveMagicTrap(g, Player, p.slot);
  }
  TakeFromPile(g, Player, chosen.pile, chosen.entry);
  if (fromHand) core::CloseHandGaps(g, Player, 1);
  SpecialSummonForPlayer(g, card);
}

// Takes a deck card of a sub-kind into the hand.
void DeckCardBySubKind(Game& g, PlayedCard& p) {
  auto legal = [&](int16_t card) { return card != 0 && core::CardOf(g, card).SubKind == p.EffectParam1; };
  if (!DeckHolds(g, legal)) {
    RefusePlayed(g, p, "You don't have a legal target in your deck.");
    return;
  }
  DeckCardToHand(g, legal);
  core::ShuffleDeck(g, Player);
}

// Damage by the counter that the card gathered while it lay on the field.
void DamageByGatheredCounter(Game& g, PlayedCard& p) {
  const int16_t counter = p.slot > 0 ? core::MagicTrap(g, Player, p.slot).EffectParam2 : int16_t{0};
  const int16_t amount = core::StoreClamped(int64_t{counter} * p.EffectParam1);
  core::ShowCard(g, p.card);
  if (p.slot > 0) {
    RemoveMagicTrap(g, Player, p.slot);
    p.success = 0;
  }
  PayLifeByEffect(g, core::OpponentSide, amount, 1, 0);
  TellEffect(g, "You do " + core::Num(amount) + " damage to your opponent!", "Effect");
  core::ShowCard(g, 0);
}

// Damage that depends on whether the player is above a life-point mark.
void DamageByOwnLifePoints(Game& g, PlayedCard& p) {
  if (!ActivationStands(g, core::OpponentSide, 2)) return;
  const int16_t amount = g.Duel.LifePoints[Player] > p.EffectParam2 ? p.EffectParam1 : p.EffectParam3;
  PayLifeByEffect(g, core::OpponentSide, amount, 1, 0);
}

// Both sides draw up to a hand size; the played card is not counted.
void BothDrawUpToHandSize(Game& g, PlayedCard& p) {
  const int16_t mine = static_cast<int16_t>(p.EffectParam1 - OtherHandCards(g, p));
  const int16_t theirs = static_cast<int16_t>(p.EffectParam1 - PileCount(g, core::OpponentSide, Pile::Hand));
  if (!ActivationStands(g, core::OpponentSide, 2)) return;
  if (mine > 0) core::DrawCards(g, Player, mine);
  if (theirs > 0) core::DrawCards(g, core::OpponentSide, theirs);
}

// Waits for a click on the player's monster of the named card.
void ArmOnNamedOwnMonster(Game& g, PlayedCard& p) {
  if (FirstMonsterSlot(g, Player, [&](const core::MonsterSlot& m) { return m.CardNumber == p.EffectParam1; }) > 0)
    ArmPlayed(g, p, p.code, "Choose a target.", "Choose");
  else
    RefusePlayed(g, p, "You don't have a legal target on the Field.");
}

// Special-summons a named card from the hand or the deck while a named
// monster is face-up on either side.
void SummonNamedBesideFaceUp(Game& g, PlayedCard& p) {
  if (!HasFaceUpCard(g, Player, p.EffectParam1) && !HasFaceUpCard(g, core::OpponentSide, p.EffectParam1)) {
    RefusePlayed(g, p, "You don't have a legal target on the Field.");
    return;
  }
  SummonSecondParamCard(g, p, "You don't have any legal targets available.", "Special Summon this Monster from your hand?",
                        "Special Summon this Monster from your deck?");
}

// Special-summons a card that comes from no pile.
void SummonFromNowhere(Game& g, PlayedCard& p) {
  if (ZoneFull(g, p)) return;
  if (!ActivationStands(g, core::OpponentSide, 2)) return;
  core::MakeCard(g, Player, p.EffectParam1);
  SpecialSummonForPlayer(g, p.EffectParam1);
}

// A trap: special-summons a named card after a strong monster of the
// player's was destroyed this turn.
void SummonNamedAfterLoss(Game& g, PlayedCard& p) {
  if (ZoneFull(g, p)) return;
  if (g.Duel.HighestDestroyedLevel[Player] < p.EffectParam1) {
    RefusePlayed(g, p, "A legal Monster has not gone to the Cemetery this turn.");
    return;
  }
  // A card that is in neither pile is known before the opponent answers.
  if (!InHandOrDeck(g, [&](int16_t card) { return IsSecondParamCard(p, card); })) {
    RefusePlayed(g, p, "You don't have any legal targets in your hand or deck.");
    return;
  }
  if (!ActivationStands(g, core::OpponentSide, 3)) return;
  SummonSecondParamCard(g, p, "You don't have any legal targets in your hand or deck.",
                        "Special Summon this card from your hand?", "Special Summon this card from your deck?");
}

// Summons the five-piece card from the hand once all its pieces lie in the cemetery.
void SummonFivePieceCard(Game& g, PlayedCard& p) {
  if (ZoneFull(g, p)) return;
  if (CountZolmarPieces(g, Player) != 5) {
    RefusePlayed(g, p, "You don't have all of the parts of Zolmar in your Cemetery.");
    return;
  }
  const int16_t entry = LastIndexInPile(g, Player, Pile::Hand, p.EffectParam1);
  if (entry == 0 || p.EffectParam1 == 0) {
    RefusePlayed(g, p, "You don't have [" + core::CardName(g, p.EffectParam1) + "] in your hand.");
    return;
  }
  SummonChosenNamedCard(g, p, {Pile::Hand, entry}, p.EffectParam1);
}

constexpr PlayedEffectRow kRows[] = {
    {422, DeckCardByNamePart},
    {429, DeckCardBySubTypeAndLevel},
    {430, HalveAndSummonFromDeck},
    {431, SacrificeThenSummonNamed},
    {433, DeckCardBySubKind},
    {442, DamageByGatheredCounter},
    {443, DamageByOwnLifePoints},
    {457, BothDrawUpToHandSize},
    {475, ArmOnNamedOwnMonster},
    {476, SummonNamedBesideFaceUp},
    {479, SummonFromNowhere},
    {498, SummonNamedAfterLoss},
    {500, SummonFivePieceCard},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects422To500() { return kRows; }

namespace {

// 475: destroy a named monster, then summon a named card.
void DestroyNamedThenSummonNamed(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const cards::CardRecord& waiting = WaitingCardRecord(g);
  const int16_t named = waiting.EffectParam1;
  const int16_t brought = waiting.EffectParam2;
  if (core::Mon(g, core::PlayerSide, slot).CardNumber != named) return;
  const bool fromHand = t.PendingMagicTrapSlot < 1;
  const int16_t spent = WaitingCard(g);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  auto inHand = [&] { return FirstIndexInPile(g, core::PlayerSide, Pile::Hand, brought); };
  auto inDeck = [&] { return FirstIndexInPile(g, core::PlayerSide, Pile::Deck, brought); };
  auto inCemetery = [&] { return FirstIndexInPile(g, core::PlayerSide, Pile::Cemetery, brought); };
  if (brought <= 0 || (inHand() == 0 && inDeck() == 0 && inCemetery() == 0)) {
    core::Say(g, "You don't have any legal targets available.", "Can't");
  } else {
    for (bool done = false; !done;) {
      if (int16_t i = inHand(); i > 0 && !done &&
                                core::AskAbout(g, brought, "Special Summon this Monster from your hand?", "Confirmation")) {
        SummonOfferedCard(g, Pile::Hand, i, brought);
        done = true;
      }
      if (int16_t j = inDeck(); j > 0 && !done &&
                                core::AskAbout(g, brought, "Special Summon this Monster from your deck?", "Confirmation")) {
        SummonOfferedCard(g, Pile::Deck, j, brought);
        done = true;
      }
      if (int16_t k = inCemetery();
          k > 0 && !done && core::AskAbout(g, brought, "Special Summon this Monster from your Cemetery?", "Confirmation")) {
        SummonOfferedCard(g, Pile::Cemetery, k, brought);
        TriggerDrawCards(g, core::PlayerSide, 215);
        done = true;
      }
    }
  }
  // The card is spent once; the wait ends with it, so that a further click
  // cannot spend another hand card in its name.
  SpendRememberedWaitingCard(g, spent, fromHand);
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {475, DestroyNamedThenSummonNamed},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions422To500() { return kCompletions; }

}  // namespace morvask::duel
