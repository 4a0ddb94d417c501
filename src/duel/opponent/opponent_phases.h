#pragma once
// The phases of the opponent's turn that the turn driver runs in order, and
// the table of the main phase's steps.

#include <cstdint>
#include <span>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// One step of the opponent's main phase: a family routine over the hand or
// the zones, or one inline play. A step whose family is not built yet has no
// routine and does nothing.
struct MainPhaseStep {
  int16_t number;
  const char* what;
  void (*run)(Game& g);
};

// The 69 steps in the order the main phase runs them.
std::span<const MainPhaseStep> OpponentMainPhaseSteps();
// Runs the main phase over a table of steps: passes from step 1, a new pass
// after step 50 while EffectChoice asks for one; no step runs once the duel
// is decided. Tests hand in tables of their own.
void RunOpponentMainPhase(Game& g, std::span<const MainPhaseStep> steps);

// Runs the row of the game's table with that step number; false when there
// is no such row.
bool RunMainPhaseStep(Game& g, int16_t number);

// Step 39: sort the hand and choose summons again while the monster count changes.
void SummonWhileCountChanges(Game& g);
// Step 67: the reverse summons, then the position changes before the battle.
void ReverseSummonsBeforeBattle(Game& g);

// The battle phase: five passes over the opponent's monsters with the fixed
// attack rules. Leaves BattleSide at 2 when the duel ended in it.
void OpponentBattlePhase(Game& g);
// Whether the opponent's monster in `attacker` may attack the player's monster in `target`.
bool OpponentMayAttackTarget(Game& g, int16_t attacker, int16_t target);
// The second main phase, after the battle.
void OpponentSecondMainPhase(Game& g);

}  // namespace morvask::duel
