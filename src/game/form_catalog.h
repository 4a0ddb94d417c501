#pragma once
// The game's windows by name, for the script runner's "open" command.

#include <string>
#include <vector>

#include "forms/form.h"

namespace morvask {

// The window of that name, created if need be; null for an unknown name.
forms::Form* FormByName(Game& game, const std::string& name);
std::vector<std::string> FormNames();

}  // namespace morvask
