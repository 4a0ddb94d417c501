#pragma once
// The two-stage protocol of a half-finished action. Stage one arms a wait:
// the waiting code goes into PendingEffect with the companions its completion
// needs, the player is told what to click, and the routine returns. Stage two
// is the next click (or a picker's choice): the zone's click routine tests
// the target, refuses it (the wait stays armed) or carries the effect out,
// spends the waiting card and ends the wait. The hand browser, a look at a
// cemetery and every phase step drop a wait; the waiting card then stays
// where it lies and can be played again.
//
// This header holds the wait's own state: arming it, the selection it
// gathers, the card that waits and how that card is spent. The refusals,
// the ends of a wait and the zones' click entry points are the player's
// actions (duel/actions/targeting.h).

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::cards {
struct CardRecord;
}

namespace morvask::duel {

// ---- Stage one: arming ----

// Arms `code` as the waiting effect and, when `prompt` is not empty, tells
// the player what to click ("Choose ..." boxes, titled "Choose" by default).
void ArmWait(Game& g, int16_t code, const std::string& prompt = "", const std::string& title = "Choose");
// Starts a multi-click selection: all five SelectedSlots entries free and
// `remaining` picks to make.
void StartSelection(Game& g, int16_t remaining);

// ---- Waiting ----

// Whether an effect waits for a completing click.
bool IsWaiting(const Game& g);
// The card that waits: the selected hand card when PendingFromHand is 1,
// else the card in the player's magic/trap slot PendingMagicTrapSlot; 0 when
// none (an effect armed by a monster's ability has no waiting card).
int16_t WaitingCard(const Game& g);
// The card table's record of the waiting card (card 0's blank record when
// none waits).
const cards::CardRecord& WaitingCardRecord(const Game& g);
// The card kind of the waiting card (0 when no card waits, as for a monster's ability).
int16_t WaitingCardKind(const Game& g);
// Whether the slot is among the selection's entries already.
bool AlreadySelected(const Game& g, int16_t slot);
// Adds the slot to the first free SelectedSlots entry; false when all five are taken.
bool RecordSelection(Game& g, int16_t slot);

// ---- Spending the waiting card ----
// A finish spends its waiting card through SpendWaitingCard, told how by a
// Spending: where the card lies (PendingFromHand, or for the codes whose
// first stage may leave that word behind, the slot alone), what becomes of
// the hand selection and how a placed card leaves its slot. A card that is
// no longer where it waited (an empty hand entry or slot) spends nothing.
// A card the effect may have moved in the hand is spent by
// SpendRememberedWaitingCard, which looks for it again.

// How a waiting card in a magic/trap slot is spent: taken out of play by the
// removal routine with its leave-play effects, or laid straight on the
// player's cemetery with the slot emptied and the row repainted.
enum class SlotSpending { RemoveFromPlay, ToCemetery };
struct Spending {
  // From the hand, the card goes to the player's cemetery with the gap
  // closed; the selection then goes back to hand card 1 (shown), or stays at
  // its entry.
  bool resetSelection = true;
  SlotSpending fromSlot = SlotSpending::RemoveFromPlay;
  // The card waits in the slot PendingMagicTrapSlot names, or in the hand
  // when none is named, whatever PendingFromHand says (519, 520, 720).
  bool bySlot = false;
};
// The ways besides the plain one ({}: selection back to the first card, a
// placed card out of play).
inline constexpr Spending KeepSelection{.resetSelection = false};
inline constexpr Spending StraightToCemetery{.fromSlot = SlotSpending::ToCemetery};
inline constexpr Spending BySlotKeepingSelection{.resetSelection = false, .bySlot = true};
// Spends the waiting card as `how` says.
void SpendWaitingCard(Game& g, const Spending& how = {});
// Spends a waiting card remembered before the effect ran, which may have
// moved the hand: from the hand, the entry that still holds `card` goes to
// the player's cemetery (none, nothing); placed, the card in the slot
// PendingMagicTrapSlot is taken out of play. The selection is left as it is.
void SpendRememberedWaitingCard(Game& g, int16_t card, bool fromHand);

}  // namespace morvask::duel
