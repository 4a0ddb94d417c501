#pragma once
// Text resources compiled into the program (dialogue, decks, story scripts,
// the restricted list), read by numeric id from memory.

#include <optional>
#include <string_view>

namespace morvask::base {

// The resource's bytes with trailing NUL bytes dropped; nothing when no
// resource has that id.
std::optional<std::string_view> GetTextResource(int id);

}  // namespace morvask::base
