// The fuzz targets that read no duel input link only the file layer's part
// of the game library (morvask_fuzz_files), without the duel rooms that
// answer the duel core's calls upward. No duel is played there, so their
// Game gets an empty table of those calls.
#include "game/duel_services.h"

namespace morvask {

core::DuelServices GameDuelServices() { return {}; }

}  // namespace morvask
