#pragma once
// The two-stage protocol of a half-finished action. Stage one arms a wait:
// the waiting code goes into PendingEffect with the companions its completion
// needs, the player is told what to click, and the routine returns. Stage two
// is the next click (or a picker's choice): the zone's click routine tests
// the target, refuses it (the wait stays armed) or carries the effect out,
// spends the waiting card and ends the wait. The hand browser, a look at a
// cemetery and every phase step drop a wait; the waiting card then stays
// where it lies and can be played again.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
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
// Whether the slot is among the selection's entries already.
bool AlreadySelected(const Game& g, int16_t slot);
// Adds the slot to the first free SelectedSlots entry; false when all five are taken.
bool RecordSelection(Game& g, int16_t slot);

// ---- Stage two: completing, refusing, dropping ----

// A refused target: the box (titled "Can't" by default); the wait and its
// companions stay armed, so the player may click another target.
void RefuseTarget(Game& g, const std::string& text, const std::string& title = "Can't");

// How a waiting card in a magic/trap slot is spent: taken out of play by the
// removal routine with its leave-play effects, or laid straight on the
// player's cemetery with the slot emptied and the row repainted.
enum class SlotSpending { RemoveFromPlay, ToCemetery };
// Spends the waiting card: from the hand to the player's cemetery (the gap
// closed, hand card 1 selected and shown), or out of its slot.
void SpendWaitingCard(Game& g, SlotSpending fromSlot = SlotSpending::RemoveFromPlay);
// Ends the wait after an accepted target: PendingEffect := 0 and the board refreshed.
void CompleteWait(Game& g);
// Drops a wait without carrying it out (the hand browser): PendingEffect and
// PendingMagicTrapSlot := 0. The waiting card stays where it lies.
void DropWait(Game& g);
// What every phase step clears: a waiting effect and a declared attack.
void ClearWaitForPhaseStep(Game& g);

// ---- The second stage's entry points, by the zone the player clicks ----
// The duel window's left clicks on the zones come here with the slot (1 to
// 5), passed by reference as the completions may move it; each hands the
// click to that zone's click routine of the player's actions, which runs the
// waiting code's completion row (CompletePendingEffect, pending_completion.h).
// A waiting code the zone does not handle stays armed.
void ClickOwnMonster(Game& g, int16_t& slot);
void ClickOpponentMonster(Game& g, int16_t& slot);
void ClickOwnMagicTrap(Game& g, int16_t& slot);
void ClickOpponentMagicTrap(Game& g, int16_t& slot);

}  // namespace morvask::duel
