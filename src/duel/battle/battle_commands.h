#pragma once
// Script words for battle in duel scenarios.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "attack", "battle" (a battle rule's answer into "check-battle
// result"), "battle-value" and "check-battle".
void RegisterBattleCommands(script::Runner& runner);

}  // namespace morvask::duel
