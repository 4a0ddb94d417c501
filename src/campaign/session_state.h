#pragma once
// What the program keeps for the whole run outside the career: the settings
// read at start-up, the data folders, and where the player is.

#include <cstdint>
#include <string>

namespace morvask::campaign {

struct SessionState {
  // ---- Read by the duel ----
  // 0 off, 1 on, 2 armed by the settings file; debug controls show while it is 1.
  int16_t DebugMode = 0;
  // 1 plays background music; any other value is silence.
  int16_t MusicOn = 1;
  // The card picture folder inside the program folder; ends with the separator.
  std::string CardPicFolder = "\\CARD_PIC\\";
  // The area the player is in: 0 the map, 1 to 11 the stages.
  int16_t CurrentArea = 0;
  // The character met in the current area (1 to 64; 0 none).
  int16_t OpponentCharacter = 0;
  // The Duel Points a win in the current area pays; a loss or a draw pays half.
  int32_t DuelStake = 0;
};

}  // namespace morvask::campaign
