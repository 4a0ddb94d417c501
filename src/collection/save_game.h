#pragma once
// The saved game: one career per slot in SAVE0001.DAT to SAVE0006.DAT, the
// routines that write and read it, the clean-up that follows every load
// (withdrawn unlock flags, capped collections) and the rewrite of the slot
// list SAVELIST.DAT that every save does.
//
// Layout of a saved game (little-endian, no padding): a 40-byte version
// stamp and six header words (card count, deck size, extra-list size,
// character count, flag revision, one ignored word), then the career in the
// order of CampaignState. Texts are 40 bytes, cut or padded with blanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_record.h"
#include "collection/campaign_state.h"

namespace morvask {
struct Game;
}
namespace morvask::forms {
struct Control;
}

namespace morvask::collection {

inline constexpr int16_t SaveSlotCount = 6;
inline constexpr int16_t SaveFlagRevision = 17;
inline constexpr int16_t SaveLastHeaderWord = 42;
inline constexpr size_t SaveTextLength = 40;
// A text box whose text the saved game keeps in one of its text fields (the
// player's name, a deck's name) takes no more than the field holds, so the
// text reads back after a load as it was typed.
void KeepToSaveText(forms::Control& box);
// The size of a saved game written by this revision.
inline constexpr size_t SaveFileSize = 6924;

// "SAVE0001.DAT" for slot 1.
std::string SaveGameFileName(int16_t slot);

// The bytes of a saved game holding `state`.
std::string EncodeSaveGame(const CampaignState& state);

// A saved game read into a career.
struct DecodedSave {
  CampaignState state;
  // False when a total is larger than its sum over the characters the file
  // holds, the mark of a hand-edited file (a smaller total is accepted).
  bool totalsCovered = true;
};

// Reads a saved game over a copy of `before`: fields the file does not hold
// (cards past its card count, flags past its revision, positions past its
// deck size, characters past its character count) keep their values from
// `before`, except that cards past its card count own and bought nothing.
// Nothing when the file cannot be loaded into a career: a short file, a
// header length out of range, a deck card that is no card number, a level
// outside 1 to 10, or a negative count. The clean-up is not part of it.
std::optional<DecodedSave> DecodeSaveGame(std::string_view bytes, const CampaignState& before);

// Whether a saved game of this career would load: its bytes read back
// through DecodeSaveGame, totals covered. A career with a negative count or
// a level outside 1 to 10 would not, and is never written.
bool CareerLoadsBack(const CampaignState& state);

// Which file a save could not write, as the player is told it (its whole
// path), and the system's reason.
struct SaveFailure {
  std::string file;
  std::string reason;
};

// Writes the career into the slot's file, then rewrites SAVELIST.DAT from the
// slot list in memory. Each file is written beside the old one, under a name
// of this save's own, and replaces it only when complete, so a failed save
// leaves the previous one whole; the slot's line goes into a line file of
// its saved game's own first (see SlotLineFile), so the slot file and its
// line agree whatever another copy of the game writes meanwhile. Returns
// whether the save happened (the list is mended from the line files should
// it not be written); a career that would not load back (CareerLoadsBack)
// is refused before anything is written. On failure, `failure` (if given)
// says which file could not be written and why.
bool SaveGame(Game& g, int16_t slot, SaveFailure* failure = nullptr);

// Replaces the career with the slot's saved game, withdraws unlock flags and
// caps the collection, checks the totals and restarts the play on the map.
// A file that is missing, damaged or fails the totals check shows "Error
// Loading This File!" and ends the program, with the career in memory and
// every file on disk unchanged (forms::EndProgram unwinds from here).
void LoadGame(Game& g, int16_t slot);

// Withdraws the unlock flags whose conditions or marker words do not hold.
void ValidateUnlockFlags(CampaignState& state);
void ValidateUnlockFlags(Game& g);

// Cards no collection may hold: the cards of effect codes 42, 480, 552, 553,
// 665 and 731, and cards 1087 and 1088.
bool IsNotCollectable(const cards::CardTable& table, int16_t card);

// Removes cards a collection may not hold.
void CapOwnedCards(const cards::CardTable& table, CampaignState& state);
void CapOwnedCards(Game& g);

// SAVELIST.DAT: the header line and one quoted comment and stamp per slot.
std::string EncodeSaveList(Game& g);
bool WriteSaveList(Game& g);

}  // namespace morvask::collection
