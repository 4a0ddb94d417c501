#pragma once
// The picture file of each opponent character that has one, inside the
// character picture folder: the character's name in capitals with ".JPG".

#include <cstdint>
#include <string>
#include <string_view>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

// The picture name of a character number 1 to 64; empty for the characters
// that have no picture (20, 21, 23, 37 to 39, 45 to 64) and for any other
// number.
std::string_view CharacterPictureName(int16_t character);

// The path of a picture file in the character picture folder, or empty when
// the name is empty or the file is absent (the picture box is then cleared).
std::string CharacterFolderPicture(Game& g, std::string_view file);

}  // namespace morvask::campaign
