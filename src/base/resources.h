#pragma once
// Text resources compiled into the program (dialogue, decks, story scripts,
// the restricted list), read by numeric id from memory.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morvask::base {

// The resource's bytes with trailing NUL bytes dropped; nothing when no
// resource has that id.
std::optional<std::string_view> GetTextResource(int id);

// Resources given in place of the embedded ones by id (scenario fixtures).
using ResourceFixtures = std::map<int, std::string>;

// The fixture of that id when there is one, else the embedded resource, with
// trailing NUL bytes dropped either way.
std::optional<std::string_view> GetTextResource(const ResourceFixtures& fixtures, int id);

}  // namespace morvask::base
