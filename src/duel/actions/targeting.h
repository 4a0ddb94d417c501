#pragma once
// The second stage of a waiting effect, as the player's actions see it: a
// refused target, the ends of a wait, and the zones' click entry points.
// The wait itself (arming, the selection, the waiting card and its
// spending) is duel/effects/waiting_card.h.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// ---- Stage two: completing, refusing, dropping ----

// A refused target: the box (titled "Can't" by default); the wait and its
// companions stay armed, so the player may click another target.
void RefuseTarget(Game& g, const std::string& text, const std::string& title = "Can't");

// Drops a wait without carrying it out (the hand browser, a look at a
// cemetery, a command that plays another card): the wait ends as every wait
// ends (core::EndWait). The waiting card stays where it lies.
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
