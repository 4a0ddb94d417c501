#include "campaign/character_pictures.h"

#include <array>
#include <string>

#include "base/files.h"
#include "base/paths.h"
#include "campaign/cast.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// The 38 characters that have a picture of their own; the other 26 are shown
// with an empty picture box.
constexpr int16_t kPictured[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 43, 44};

// Each picture is named by the character's code word (its name in capitals)
// with ".JPG", built once from the cast.
const std::array<std::string, CastSize + 1>& PictureNames() {
  static const std::array<std::string, CastSize + 1> names = [] {
    std::array<std::string, CastSize + 1> built;
    for (int16_t character : kPictured) built[static_cast<size_t>(character)] = std::string(CharacterCodeWord(character)) + ".JPG";
    return built;
  }();
  return names;
}

}  // namespace

std::string_view CharacterPictureName(int16_t character) {
  if (character < 1 || character > CastSize) return {};
  return PictureNames()[static_cast<size_t>(character)];
}

std::string CharacterFolderPicture(Game& g, std::string_view file) {
  if (file.empty()) return {};
  std::filesystem::path path = g.Resolve(base::JoinGamePath(g.Session.CharPicFolder, file));
  return !path.empty() && base::FileExists(path) ? path.string() : std::string();
}

}  // namespace morvask::campaign
