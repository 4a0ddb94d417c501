#include "game/own_files.h"

#include "base/paths.h"
#include "game/game.h"

namespace morvask {

std::filesystem::path ResolveOwnFile(const Game& g, const std::string& name) {
  std::filesystem::path path = g.Resolve(name);
  if (path.empty() || base::LeavesFolderByLink(g.programFolder, path)) return {};
  return path;
}

std::filesystem::path ResolveForWriting(const Game& g, const std::string& name) {
  std::filesystem::path path = g.Resolve(name);
  if (path.empty() || base::LeavesFolderByLink(g.programFolder, path.parent_path())) return {};
  return path;
}

}  // namespace morvask
