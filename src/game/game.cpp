#include "game/game.h"

#include "base/paths.h"

namespace morvask {

Game::Game(forms::Ui& ui_, std::filesystem::path folder) : ui(ui_), programFolder(std::move(folder)) {}

std::filesystem::path Game::Resolve(const std::string& name) const {
  auto resolved = base::ResolveInFolder(programFolder, name);
  return resolved ? *resolved : std::filesystem::path();
}

void Game::Randomize() { random.Randomize(ui.Clock().secondsSinceMidnight); }

}  // namespace morvask
