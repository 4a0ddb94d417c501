#pragma once
// The turn: its common start, the player's phase steps through the "Done"
// button, both draw phases, the phase display and the play-limit messages.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// Starts the turn of side 1 or 2: per-turn marks cleared, whole-hand discards carried out.
void BeginTurn(Game& g, int16_t side);
// One step of the player's turn (the "Done" button).
void AdvancePhase(Game& g);
// The player's draw phase, with the effect-386 searches and the effect-710 repeat.
void StartPlayerDrawPhase(Game& g);
// The opponent's draw phase.
void StartOpponentDrawPhase(Game& g);
// The phase name into the dialogue box, the phase panel and the "Done" button.
void ShowPhase(Game& g);
// 3: "You already have five Magic/Traps in play."; 4: "You can only play cards during the main phase."
void ShowPlayLimitMessage(Game& g, int16_t reason);

}  // namespace morvask::core
