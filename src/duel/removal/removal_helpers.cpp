/*
 * Shared steps for effects that pick a card from a hand, deck or cemetery and then move it.
 * Searches work on positions counted from 1, which leaves 0 free to mean that nothing was found or
 * chosen. The player is asked about candidates while the opponent takes the first that fits. Moves
 * follow one order: copy the card number, take the card out of its pile, then put it into play or
 * into the hand, because a position may name another card after the removal.
 */
#include "duel/removal/removal_helpers.h"

#include <algorithm>
#include <cctype>

#include "base/numbers.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "game/game.h"

namespace morvask::duel {

// The owner word is relative to the side holding the card: 1 means that side, and any other value,
// 0 included, means the other one.
int16_t OwnerSideOf(int16_t side, int16_t ownerWord) { return ownerWord == 1 ? side : core::OtherSide(side); }

int16_t OfferPasses(int16_t count, const std::function<bool(int16_t)>& qualifies,
                    const std::function<bool(int16_t)>& ask) {
  // Refusing every candidate starts the round again, so 0 comes back only when a whole pass finds
  // no candidate. With positions 1 and 3 qualifying, the answers No, No, Yes return 1 on the
  // second pass. A caller that must allow a refusal needs OfferOnePass.
  for (;;) {
    bool anyCandidate = false;
    for (int16_t i = 1; i <= count; ++i) {
      if (!qualifies(i)) continue;
      anyCandidate = true;
      if (ask(i)) return i;
    }
    if (!anyCandidate) return 0;
  }
}

// Here 0 can mean either that nothing qualified or that the player refused every candidate.
int16_t OfferOnePass(int16_t count, const std::function<bool(int16_t)>& qualifies,
                     const std::function<bool(int16_t)>& ask) {
  for (int16_t i = 1; i <= count; ++i)
    if (qualifies(i) && ask(i)) return i;
  return 0;
}

// Asks nobody, so it serves both for the opponent's choices and for testing whether a candidate
// exists at all.
int16_t FirstThat(int16_t count, const std::function<bool(int16_t)>& qualifies) {
  for (int16_t i = 1; i <= count; ++i)
    if (qualifies(i)) return i;
  return 0;
}

namespace {

// Keeps loops inside the pile arrays even if a stored count is out of range: a negative count
// becomes 0 and one above the capacity becomes the capacity.
int16_t BoundedCount(int16_t count, int16_t capacity) { return std::clamp<int16_t>(count, 0, capacity); }

}  // namespace

int16_t OfferFromDeck(Game& g, int16_t side, const std::function<bool(int16_t card)>& qualifies,
                      const std::string& question) {
  core::DuelState& d = g.Duel;
  // The count is taken once, before the first question, and serves for all passes.
  const int16_t count = BoundedCount(d.DeckCount[side], core::DeckCapacity);
  return OfferPasses(
      count, [&](int16_t i) { return qualifies(d.Deck[side][i]); },
      [&](int16_t i) { return core::AskAbout(g, d.Deck[side][i], question, "Confirmation"); });
}

int16_t OfferFromHand(Game& g, int16_t side, const std::function<bool(int16_t card)>& qualifies,
                      const std::string& question) {
  core::DuelState& d = g.Duel;
  const int16_t count = BoundedCount(d.HandCount[side], core::HandCapacity);
  return OfferPasses(
      count, [&](int16_t i) { return qualifies(d.Hand[side][i]); },
      [&](int16_t i) { return core::AskAbout(g, d.Hand[side][i], question, "Confirmation"); });
}

int16_t OpponentPicksFromDeck(Game& g, int16_t side, const std::function<bool(int16_t card)>& qualifies) {
  core::DuelState& d = g.Duel;
  const int16_t count = BoundedCount(d.DeckCount[side], core::DeckCapacity);
  const int16_t index = FirstThat(count, [&](int16_t i) { return qualifies(d.Deck[side][i]); });
  // The card is shown only when one was found; a result of 0 passes without a message.
  if (index > 0) core::Announce(g, d.Deck[side][index], "Your opponent chooses this card.", "Effect");
  return index;
}

int16_t LastCemeteryIndexOf(Game& g, int16_t side, int16_t card) {
  // Refusing card numbers of 0 or less keeps an empty entry from counting as a match.
  if (!core::IsSide(side) || card <= 0) return 0;
  core::DuelState& d = g.Duel;
  // Searching from the end picks the last copy: with copies at positions 2 and 5 the result is 5.
  for (int16_t i = BoundedCount(d.CemeteryCount[side], core::CemeteryCapacity); i >= 1; --i)
    if (d.Cemetery[side][i] == card) return i;
  return 0;
}

bool TakeFromCemetery(Game& g, int16_t side, int16_t card) {
  const int16_t index = LastCemeteryIndexOf(g, side, card);
  if (index == 0) return false;
  // The card is now in no pile, so the caller has to place it, as ReviveDestroyedCard does by
  // putting it into play.
  core::RemoveFromCemetery(g, side, index);
  return true;
}

bool InHandOrDeck(Game& g, int16_t side, int16_t card) {
  if (!core::IsSide(side) || card <= 0) return false;
  core::DuelState& d = g.Duel;
  for (int16_t i = 1; i <= BoundedCount(d.HandCount[side], core::HandCapacity); ++i)
    if (d.Hand[side][i] == card) return true;
  for (int16_t i = 1; i <= BoundedCount(d.DeckCount[side], core::DeckCapacity); ++i)
    if (d.Deck[side][i] == card) return true;
  return false;
}

void OfferSummonFromHandOrDeck(Game& g, int16_t card) {
  core::DuelState& d = g.Duel;
  constexpr int16_t side = core::PlayerSide;
  int16_t handIndex = 0;
  int16_t deckIndex = 0;
  // The summon cannot be declined for good: the questions repeat until one gets a Yes or no copy
  // is left in hand or deck.
  while (handIndex == 0 && deckIndex == 0) {
    if (!InHandOrDeck(g, side, card)) return;
    for (int16_t i = 1; i <= BoundedCount(d.HandCount[side], core::HandCapacity); ++i) {
      if (d.Hand[side][i] != card) continue;
      if (core::AskAbout(g, card, "Special Summon this card from your hand?", "Confirmation")) handIndex = i;
      // Only the first copy in each pile is offered, so duplicates do not repeat the question
      // within a round. A Yes for the hand also skips the deck.
      break;
    }
    if (handIndex != 0) break;
    for (int16_t i = 1; i <= BoundedCount(d.DeckCount[side], core::DeckCapacity); ++i) {
      if (d.Deck[side][i] != card) continue;
      if (core::AskAbout(g, card, "Special Summon this card from your deck?", "Confirmation")) deckIndex = i;
      break;
    }
  }
  const int16_t position = core::ChooseSummonPosition(g, side, 0);
  // The copy leaves its pile before it enters play, so that it is never in two places.
  if (handIndex != 0) {
    core::RemoveHandCard(g, side, handIndex);
  } else {
    core::RemoveFromDeck(g, side, deckIndex, 0);
  }
  core::PutMonsterIntoPlay(g, side, card, position, 0, 1, 1, 3);
}

void SummonFromDeck(Game& g, int16_t side, int16_t index, int16_t position, int16_t faceDown) {
  // The index must be a position already found, not 0; it is not checked here.
  const int16_t card = g.Duel.Deck[side][index];
  core::RemoveFromDeck(g, side, index, 0);
  core::PutMonsterIntoPlay(g, side, card, position, faceDown, 1, 1, 3);
}

void PlayerSummonsFromDeck(Game& g, const std::function<bool(int16_t card)>& fits) {
  const int16_t index = OfferFromDeck(g, core::PlayerSide, fits, "Summon this card to the field?");
  // OfferFromDeck gives 0 only when no card fits, never for a refusal, so this message holds.
  if (index == 0)
    core::Say(g, "There are no legal monsters left in your deck.", "Can't");
  else
    SummonFromDeck(g, core::PlayerSide, index, 0, 0);
}

void ReviveByRoll(Game& g, int16_t side, int16_t subType) {
  core::DuelState& d = g.Duel;
  const int16_t roll = core::RollDie(g, side, 6);
  const int16_t count = BoundedCount(d.CemeteryCount[side], core::CemeteryCapacity);
  auto qualifies = [&](int16_t i) {
    const cards::CardRecord& c = core::CardOf(g, d.Cemetery[side][i]);
    // A roll of 4 takes level 4 only, while a 6 takes level 6 and above, so that higher levels can
    // be reached with a six-sided die.
    return c.SubType == subType && (c.Level == roll || (roll >= 6 && c.Level >= 6));
  };
  int16_t index = 0;
  if (side == core::PlayerSide) {
    // A single pass lets the player turn down every candidate, and then nothing is revived.
    index = OfferOnePass(count, qualifies, [&](int16_t i) {
      return core::AskAbout(g, d.Cemetery[side][i], "Choose this card?", "Confirmation");
    });
  } else {
    index = FirstThat(count, qualifies);
  }
  if (index == 0) return;
  const int16_t card = d.Cemetery[side][index];
  const int16_t position = core::ChooseSummonPosition(g, side, side == core::PlayerSide ? int16_t{0} : card);
  core::RemoveFromCemetery(g, side, index);
  core::PutMonsterIntoPlay(g, side, card, position, 0, 1, 1, 3);
}

void SearchDeckForHand(Game& g, int16_t side, int16_t card, int16_t subType, int16_t maxDefense) {
  const bool player = side == core::PlayerSide;
  core::Announce(g, card, player ? "Your Monster's effect is activated!" : "Your opponent's Monster's effect is activated!",
                 "Effect");
  auto fits = [&](int16_t c) { return core::CardOf(g, c).SubType == subType && core::CardOf(g, c).Defense <= maxDefense; };
  core::DuelState& d = g.Duel;
  const int16_t count = BoundedCount(d.DeckCount[side], core::DeckCapacity);
  // Tested before any choice so that an empty search ends with its own message for either side.
  // Past this point the player must accept one of the fitting cards.
  if (FirstThat(count, [&](int16_t i) { return fits(d.Deck[side][i]); }) == 0) {
    core::Say(g,
              player ? "There are no legal monsters left in your deck." : "There are no legal Monsters left in your opponent's deck.",
              "Can't");
    return;
  }
  const int16_t index = player ? OfferFromDeck(g, side, fits, "Choose this card?") : OpponentPicksFromDeck(g, side, fits);
  if (index == 0) return;
  const int16_t chosen = d.Deck[side][index];
  core::RemoveFromDeck(g, side, index, 0);
  core::AddCardToHand(g, side, chosen);
  // Shuffling comes last, since it would make the position found above useless.
  core::ShuffleDeck(g, side);
}

void LowerLifePointsDirectly(Game& g, int16_t side, int16_t amount) {
  int16_t& lp = g.Duel.LifePoints[side];
  // The subtraction is done in 64 bits and then limited, so it cannot wrap: 300 less 500 gives
  // -200, which is then held between the floor and the ceiling.
  lp = base::Saturate16(int64_t{lp} - amount, core::LifePointsFloor, core::LifePointsCeiling);
}

void QueueRevival(core::RevivalRecord& record, int16_t card) {
  // One record keeps a count but a single card number: calls with cards 12 and 30 on a fresh
  // record leave Pending at 2 and Card at 30.
  record.Pending = core::StoreClamped(int64_t{record.Pending} + 1);
  record.Card = card;
}

}  // namespace morvask::duel
