#include "script/runner.h"

namespace morvask::script {

// Each subsystem with script commands of its own adds its registration here.
void RegisterGameCommands(Runner& runner) { (void)runner; }

}  // namespace morvask::script
