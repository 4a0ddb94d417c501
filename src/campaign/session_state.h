#pragma once
// What the program keeps for the whole run outside the career: the settings
// read at start-up, the data folders, and where the player is.

namespace morvask::campaign {

struct SessionState {};

}  // namespace morvask::campaign
