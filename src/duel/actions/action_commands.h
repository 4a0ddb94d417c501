#pragma once
// Script words for the player's duel actions.

namespace morvask::script {
class Runner;
}

namespace morvask::duel {

// Adds "play", "place" and "own-monster SLOT": the routines behind the duel
// window's "Play Card", "Place Card" and a left click on an own monster, each
// run as one event of the player, also where the window would keep the
// button disabled (a trap under "Play Card"); the other board clicks
// "opp-monster", "own-magic", "opp-magic", "change-mode", "own-effect" and
// "own-ability" with a slot. "action NAME N" and "check-action NAME N" set
// and check the summon values.
void RegisterActionCommands(script::Runner& runner);

}  // namespace morvask::duel
