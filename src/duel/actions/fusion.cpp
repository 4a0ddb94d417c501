/*
 * Turns two or three of the player's monsters into one fusion monster. Each click adds a slot to
 * Targeting.SelectedSlots, and SelectionRemaining counts up the slots chosen so far, so it has to
 * be 0 before the first click. Once the player stops choosing, FusionResultOf names the result,
 * its card is looked up in the hand and then the deck, and only then are the materials destroyed,
 * the monster put into play and the fusion card spent.
 */
#include "duel/actions/fusion.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "duel/actions/action_helpers.h"
#include "duel/effects/waiting_card.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

bool MakesResult(const cards::CardRecord& c, int16_t result) {
  return result > 0 && (c.FusionResult1 == result || c.FusionResult2 == result);
}

// Ends the wait. It is called only before the materials are destroyed, so a failed attempt costs
// no cards.
void Fail(Game& g, const char* text) {
  core::Say(g, text, "Can't");
  g.Targeting.PendingEffect = 0;
}

// Where the fusion monster is taken from.
enum class Source { None, Hand, Deck };

}  // namespace

// Only the first card's partners are read, so click order can matter. Say its results are 40 and
// 41 with partners 7 and 8: a second card 8 that lists only 40 gives 40, and one that lists both
// gives 41 because the later test overwrites.
int16_t FusionResultOf(const Game& g, int16_t first, int16_t second, int16_t third) {
  const cards::CardRecord& a = core::CardOf(g, first);
  const int16_t r1 = a.FusionResult1, r2 = a.FusionResult2;
  const int16_t p1 = a.FusionPartner1, p2 = a.FusionPartner2;
  int16_t result = 0;
  if (second > 0) {
    const cards::CardRecord& b = core::CardOf(g, second);
    const bool partner = second == p1 || second == p2;
    if (partner && MakesResult(b, r1)) result = r1;
    if (r2 > 0 && partner && MakesResult(b, r2)) result = r2;
  }
  if (third > 0) {
    const cards::CardRecord& c = core::CardOf(g, third);
    if (MakesResult(c, r1) && third == p1) result = r1;
    if (r2 > 0 && MakesResult(c, r2) && third == p2) result = r2;
  }
  return result;
}

void CollectFusionMaterials(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  int16_t n = t.SelectionRemaining;
  if (n > 3 || n < 0) return;
  for (int16_t i = 1; i <= n; ++i)
    if (t.SelectedSlots[i] == slot) {
      core::Say(g, "That monster has already been chosen.", "Can't");
      return;
    }
  ++n;
  t.SelectionRemaining = n;
  t.SelectedSlots[n] = slot;
  if (n >= 2) {
    const int answer = g.ui.MsgBox("Would you like to select any more monsters?", forms::YesNoCancel, "Confirmation");
    if (answer == forms::AnswerCancel) {
      t.SelectionRemaining = 0;
      t.PendingEffect = 0;
      return;
    }
    if (answer == forms::AnswerYes && n < 3) return;
  } else {
    return;
  }

  // The attempt.
  auto material = [&](int16_t i) -> int16_t {
    return i <= n ? core::Mon(g, core::PlayerSide, t.SelectedSlots[i]).CardNumber : int16_t{0};
  };
  t.EffectChoice = FusionResultOf(g, material(1), material(2), material(3));
  if (t.EffectChoice == 0) return Fail(g, "Those monsters cannot fuse into anything. (2)");
  // A result of effect code 24 takes exactly three materials, others exactly two; three monsters
  // chosen for a two-card fusion fail here.
  const int16_t needed = core::CardOf(g, t.EffectChoice).EffectCode == 24 ? 3 : 2;
  if (n != needed) return Fail(g, "Those monsters cannot fuse into anything. (1)");

  // The later copy in the hand is offered, then the later copy in the deck.
  Source source = Source::None;
  int16_t at = 0;
  for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && i <= core::HandCapacity; ++i)
    if (d.Hand[core::PlayerSide][i] == t.EffectChoice) at = i;
  if (at > 0 && core::AskYesNo(g, "Play the Fusion monster from your hand?", "Confirmation")) source = Source::Hand;
  if (source == Source::None) {
    // After a No to the hand copy the index is cleared, so a hand position is never taken for a
    // deck position.
    at = 0;
    for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && j <= core::DeckCapacity; ++j)
      if (d.Deck[core::PlayerSide][j] == t.EffectChoice) at = j;
    if (at > 0 && core::AskYesNo(g, "Play the Fusion monster from your deck?", "Confirmation")) source = Source::Deck;
  }
  if (source == Source::None) return Fail(g, "Those monsters cannot fuse into anything. (1)");

  const int16_t fused = t.EffectChoice;
  const int16_t magicCard = WaitingCard(g);
  const bool magicFromHand = t.PendingFromHand == 1;
  // Only the materials of this selection: entries past them are never part of it.
  for (int16_t i = 1; i <= n; ++i)
    if (t.SelectedSlots[i] > 0) DestroyMonster(g, core::PlayerSide, t.SelectedSlots[i], 0);
  // The fusion monster leaves its pile before it enters play, so that it is
  // never in two places.
  if (source == Source::Hand)
    TakeFromHand(g, fused, at);
  else if (d.Deck[core::PlayerSide][at] == fused)
    core::RemoveFromDeck(g, core::PlayerSide, at, 0);
  // The materials have to be gone by now: with five monsters in play there would be no free slot.
  core::PutMonsterIntoPlay(g, core::PlayerSide, fused, 0, 0, 1, 0, 4);
  t.PendingEffect = 0;
  // The fusion card is spent: from the hand to the cemetery, or out of its slot.
  if (magicFromHand) {
    // Taking the fusion monster from the hand can shift the cards behind it, so the magic card is
    // searched for again; when it is not found nothing is discarded.
    const int16_t index = FindHandEntry(g, magicCard, t.SelectedHandIndex);
    if (index > 0) core::DiscardFromHand(g, core::PlayerSide, index);
  } else if (t.PendingMagicTrapSlot >= 1 && t.PendingMagicTrapSlot <= core::ZoneSlots) {
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  }
  t.SelectedHandIndex = 1;
}

}  // namespace morvask::duel
