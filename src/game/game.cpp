#include "game/game.h"

#include "base/paths.h"

namespace morvask {

Game::Game(forms::Ui& ui_, std::filesystem::path folder) : ui(ui_), programFolder(std::move(folder)) {}

std::filesystem::path Game::Resolve(const std::string& name) const {
  auto known = resolvedFiles.find(name);
  if (known != resolvedFiles.end()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(known->second, ec)) return known->second;
    resolvedFiles.erase(known);  // deleted since: resolve afresh
  }
  auto resolved = base::ResolveInFolder(programFolder, name);
  if (!resolved) return {};
  std::error_code ec;
  if (std::filesystem::is_regular_file(*resolved, ec)) resolvedFiles.emplace(name, *resolved);
  return *resolved;
}

void Game::Randomize() { random.Randomize(ui.Clock().secondsSinceMidnight); }

}  // namespace morvask
