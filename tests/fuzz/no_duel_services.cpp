// The fuzz targets that read no duel input link only the file layer's part
// of the game library (morvask_fuzz_files), without the duel rooms that
// answer the duel core's calls upward and without the window catalogue,
// which reaches every window of the game. No duel is played there, so their
// Game gets an empty table of those calls.
#include <cstdio>
#include <cstdlib>

#include "game/game_duel_services.h"
#include "game/form_catalog.h"

namespace morvask {

core::DuelServices GameDuelServices() { return {}; }

// A target that comes to open a window by name needs the whole library:
// stop loudly rather than fuzz less than it seems to.
forms::Form* FormByName(Game&, const std::string& name) {
  std::fprintf(stderr, "fuzz target asked for the window %s: link it with morvask_game\n", name.c_str());
  std::abort();
}

}  // namespace morvask
