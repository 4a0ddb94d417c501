#pragma once
// Script commands of the start-up and title screen, for scenario tests:
//   readcheck README HISTORY FAQ         writes the reading record
//   expect-readcheck README HISTORY FAQ  checks the reading record
//   expect-session NAME VALUE            checks DebugMode, MusicOn or
//                                        LoadOpenedFromTitle
//   picture-index cards|characters LINE1 ENTRY
//                                        writes an index file: line 1, then
//                                        every entry the same value

namespace morvask::script {
class Runner;
}

namespace morvask::campaign {

void RegisterTitleCommands(script::Runner& runner);

}  // namespace morvask::campaign
