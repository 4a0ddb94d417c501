/*
 * Answers where a game file lies and whether a picture loads, remembering both answers. Each
 * lookup first drops stale answers through KeepAnswersCurrent, then consults its map, and only
 * then asks the folder index or the interface.
 */
#include "game/game.h"

#include <system_error>

#include "game/game_duel_services.h"

namespace morvask {

Game::Game(forms::Ui& ui_, std::filesystem::path folder)
    : ui(ui_), programFolder(std::move(folder)), Services(GameDuelServices()) {}

void Game::KeepAnswersCurrent() const {
  if (folderIndex_.Current()) return;
  resolvedNames_.clear();
  pictureLoads_.clear();
}

std::filesystem::path Game::Resolve(const std::string& name) const {
  KeepAnswersCurrent();
  auto known = resolvedNames_.find(name);
  if (known != resolvedNames_.end()) return known->second;
  std::filesystem::path resolved = folderIndex_.Resolve(programFolder, name).value_or(std::filesystem::path());
  // A name that leads outside the folder is remembered too, as an empty path.
  return resolvedNames_.emplace(name, std::move(resolved)).first->second;
}

bool Game::PictureLoads(const std::string& path) const {
  KeepAnswersCurrent();
  auto known = pictureLoads_.find(path);
  if (known != pictureLoads_.end()) {
    if (!known->second) return false;
    // A picture known to load is only looked for, not opened again: one
    // deleted behind the game's back then shows what a missing one shows.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return true;
    // Forgetting the answer makes the next call ask the interface again rather than trust the old
    // true.
    pictureLoads_.erase(known);
    return false;
  }
  bool loads = !path.empty() && ui.PictureLoads(path);
  pictureLoads_.emplace(path, loads);
  return loads;
}

void Game::ForgetFolderListings() const {
  // Counted so that FileAnswersAge changes even when no file was written.
  ++listingsForgotten_;
  folderIndex_.Forget();
  resolvedNames_.clear();
  pictureLoads_.clear();
}

void Game::Randomize() { random.Randomize(ui.Clock().secondsSinceMidnight); }

}  // namespace morvask
