#pragma once
// Script words for battle and the board clicks of duel scenarios.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "attack", "opp-monster", "own-magic", "opp-magic", "change-mode",
// "own-effect", "own-ability", "battle" (a battle rule's answer into
// "check-battle result"), "battle-value" and "check-battle".
void RegisterBattleCommands(script::Runner& runner);

}  // namespace morvask::duel
