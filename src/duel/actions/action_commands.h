#pragma once
// Script words for the player's duel actions.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "play", "place" and "own-monster SLOT" (the duel window's "Play
// Card", "Place Card" and a left click on an own monster, each run as one
// event of the player) and the summon values to "check action".
void RegisterActionCommands(script::Runner& runner);

}  // namespace morvask::duel
