#pragma once
// The deck rules: the restricted-card list, the restricted check of a saved
// deck and the stricter Tamsa format of saved deck 1.

#include <cstdint>
#include <string>
#include <vector>

namespace morvask {
struct Game;
}

namespace morvask::collection {

// The resource id of the restricted list and the file it is read through.
inline constexpr int RestrictedListResource = 300;
inline constexpr const char* RestrictedListFile = "LIMIT.DAT";
inline constexpr int RestrictedListMaxRows = 100;

// One row of the restricted list: a card and the most copies a deck may hold.
struct LimitEntry {
  int16_t card = 0;
  int16_t limit = 0;
  bool operator==(const LimitEntry&) const = default;
};

// The rows of a restricted list's text, in list order: the first line is a
// comment; then "card, limit" rows, at most 100.
std::vector<LimitEntry> ParseRestrictedList(const std::string& text);

// Reads the restricted list through LIMIT.DAT in the program folder. The
// file is deleted afterwards unless `keepFile` (the restricted-card window
// leaves it). The rows come from the list in memory, so a folder that cannot
// be written changes nothing.
std::vector<LimitEntry> ReadRestrictedList(Game& g, bool keepFile = false);

// Checks saved deck `deck` (1 to 3) against the restricted list: shows a
// message for each card over its limit, sets Session.DeckIllegal (-1 when one
// was found, else 0) and may open the deck editor.
void CheckDeckLimits(Game& g, int16_t& deck);

// Judges saved deck 1 in the Tamsa format: -1 when it is legal, 0 otherwise,
// after a message for each rule it breaks.
int16_t CheckTamsaFormat(Game& g);

}  // namespace morvask::collection
