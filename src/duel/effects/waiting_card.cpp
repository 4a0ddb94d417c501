/*
 * Keeps, in g.Targeting, the state of an effect that waits for the player's next click, and finds
 * and spends the card that waits. ArmWait stores the code that IsWaiting tests; StartSelection
 * empties the picks that RecordSelection fills and AlreadySelected searches. Lookup and spending
 * both start from the hand index and slot number held there, so the card must be spent before
 * those are reset. Spending does not itself end the wait: PendingEffect keeps its code.
 */
#include "duel/effects/waiting_card.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void ArmWait(Game& g, int16_t code, const std::string& prompt, const std::string& title) {
  g.Targeting.PendingEffect = code;
  g.Targeting.WaitArmed = true;
  if (!prompt.empty()) g.ui.MsgBox(prompt, forms::OkOnly, title);
}

void StartSelection(Game& g, int16_t remaining) {
  g.Targeting.SelectedSlots.fill(0);
  g.Targeting.SelectionRemaining = remaining;
}

bool IsWaiting(const Game& g) { return g.Targeting.PendingEffect > 0; }

int16_t WaitingCard(const Game& g) {
  const core::TargetingState& t = g.Targeting;
  const core::DuelState& d = g.Duel;
  if (t.PendingFromHand == 1) {
    int16_t index = t.SelectedHandIndex;
    // Hand entries count from 1. An index above HandCount, as after the hand has shrunk, gives 0
    // instead of a leftover entry.
    if (index < 1 || index > d.HandCount[core::PlayerSide] || index > core::HandCapacity) return 0;
    return d.Hand[core::PlayerSide][index];
  }
  int16_t slot = t.PendingMagicTrapSlot;
  if (slot < 1 || slot > core::ZoneSlots) return 0;
  return d.MagicTrapSlots[core::PlayerSide][slot].CardNumber;
}

const cards::CardRecord& WaitingCardRecord(const Game& g) { return core::CardOf(g, WaitingCard(g)); }

int16_t WaitingCardKind(const Game& g) {
  const int16_t card = WaitingCard(g);
  return card > 0 ? core::CardOf(g, card).Kind : int16_t{0};
}

// Entry 0 is skipped, and 0 in the others marks them free, so asking about slot 0 answers true
// while one is free.
bool AlreadySelected(const Game& g, int16_t slot) {
  for (size_t i = 1; i < g.Targeting.SelectedSlots.size(); ++i)
    if (g.Targeting.SelectedSlots[i] == slot) return true;
  return false;
}

// Does not look for duplicates: a slot recorded twice takes two entries unless AlreadySelected is
// asked first.
bool RecordSelection(Game& g, int16_t slot) {
  for (size_t i = 1; i < g.Targeting.SelectedSlots.size(); ++i) {
    if (g.Targeting.SelectedSlots[i] == 0) {
      g.Targeting.SelectedSlots[i] = slot;
      return true;
    }
  }
  return false;
}

void SpendWaitingCard(Game& g, const Spending& how) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  const bool fromHand = how.bySlot ? t.PendingMagicTrapSlot < 1 : t.PendingFromHand == 1;
  if (fromHand) {
    if (core::SelectedHandCard(g) == 0) return;
    if (how.resetSelection) core::DiscardSelectedHandCard(g);
    else core::DiscardFromHand(g, core::PlayerSide, t.SelectedHandIndex);
    return;
  }
  const int16_t slot = t.PendingMagicTrapSlot;
  if (!IsInZone(slot) || core::MagicTrap(g, core::PlayerSide, slot).CardNumber <= 0) return;
  if (how.fromSlot == SlotSpending::RemoveFromPlay) {
    RemoveMagicTrap(g, core::PlayerSide, slot);
    return;
  }
  // The number must be read before the slot is zeroed; the other way round card 0 would be sent.
  core::SendToCemetery(g, core::PlayerSide, d.MagicTrapSlots[core::PlayerSide][slot].CardNumber);
  d.MagicTrapSlots[core::PlayerSide][slot].CardNumber = 0;
  SettleBoard(g, 0, 1);
}

void SpendRememberedWaitingCard(Game& g, int16_t card, bool fromHand) {
  const core::TargetingState& t = g.Targeting;
  if (fromHand) {
    const int16_t at = core::FindHandEntry(g, card, t.SelectedHandIndex);
    if (at > 0) core::DiscardFromHand(g, core::PlayerSide, at);
  } else if (t.PendingMagicTrapSlot >= 1 && t.PendingMagicTrapSlot <= core::ZoneSlots) {
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  }
}

}  // namespace morvask::duel
