#pragma once
// What the program keeps for the whole run outside the career: the settings
// read at start-up, the data folders, and where the player is.

#include <array>
#include <cstdint>
#include <string>

namespace morvask::campaign {

// The revision of this program: shown on the title screen, written as a
// number into the reading record, stamped into saved games.
inline constexpr const char* ProgramRevision = "20041025";
inline constexpr int32_t ProgramRevisionNumber = 20041025;

inline constexpr int CharacterPictureCount = 64;

// One slot of the saved-game slot list: the player's comment ("(None)" for
// an empty slot) and the date and time of the last save.
struct SaveSlotEntry {
  std::string Comment = "(None)";
  std::string Stamp;
  bool operator==(const SaveSlotEntry&) const = default;
};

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

  // ---- Start-up, title screen and saved games ----
  // The other data folders inside the program folder, each ending with the
  // separator; set at every title-screen load.
  std::string CharDatFolder = "\\CHAR_DAT\\";
  std::string MusDatFolder = "\\MUS_DAT\\";
  std::string CharPicFolder = "\\CHAR_PIC\\";
  // Each opponent character's picture file inside CharPicFolder, by
  // character number 1 to 64; empty when the character has none.
  std::array<std::string, CharacterPictureCount + 1> CharacterPictures{};
  // The time of day at which the current play began, as the clock shows it
  // ("3:04:05 PM").
  std::string PlayStartTime;
  // 1 when the load screen was opened by the title screen's Continue.
  int16_t LoadOpenedFromTitle = 0;
  // The six saved-game slots, 1 to 6 (entry 0 is never used).
  std::array<SaveSlotEntry, 7> SaveSlotList{};

  // ---- Collection ----
  // -1 when the last restricted check of a saved deck found a card over its
  // limit, else 0.
  int16_t DeckIllegal = 0;
  // The five cards of the pack the pack viewer shows, 1 to 5 (entry 0 unused).
  std::array<int16_t, 6> PackCards{};
  // Per card number, the copies its last filler counts as spare: the deck
  // editor's copies outside the working deck, or the sale window's and the
  // trade offer's copies beyond those the saved decks use.
  std::array<int16_t, 1435> SpareCounts{};
  // The card shop the shop window serves, 1 or 2; set by the map.
  int16_t WhichShop = 1;
  // Duel Points spent in the card shop since its window last loaded.
  int16_t ShopSpent = 0;
};

}  // namespace morvask::campaign
