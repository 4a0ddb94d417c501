#pragma once
// Whom the player meets in the area being visited: each area is a row of
// slots walked with wrap-around; the Secret Stage's slots open with the
// unlock flags, the Side Battle draws its character, and in stages 1 to 5
// the two rivals challenge the player at every tenth win.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

inline constexpr int16_t SecretStageArea = 7;
inline constexpr int16_t SideBattleArea = 8;
inline constexpr int SecretStageSlots = 17;

// The character in slot 1.. of an area's row; 0 outside the row. The Side
// Battle has no row.
int16_t AreaSlotCharacter(int16_t area, int slot);
int AreaSlotCount(int16_t area);
// Whether Secret Stage slot 1 to 17 is open.
bool SecretSlotOpen(const Game& g, int slot);

// Walks one slot forward (+1) or backward (-1) and shows the character there
// on the area screen. A walk that reaches nobody (a Side Battle draw of 40 to
// 44, a Secret Stage without an open slot, a character whose data cannot be
// read) leaves the screen as it was.
void ShowAreaSlot(Game& g, int16_t step);

// Shows character n on the area screen with the code word given (the
// character's own, or its second-appearance word); false when it could not
// be read, with the screen unchanged.
bool ShowCharacter(Game& g, int16_t character, const std::string& code);

}  // namespace morvask::campaign
