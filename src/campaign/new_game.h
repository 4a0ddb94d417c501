#pragma once
// The introduction's routines: its eight pages, the reference codes and the
// random starter deck of a new career.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

inline constexpr int ReferenceCodeCount = 29;

// Fills DialoguePage with page 1 to 8 of the introduction (window 1) and sets
// DialogueState; any other window or page does nothing.
void NewGameDialogue(Game& g, int16_t window, int16_t page);

// Turns `text` into lower case and looks it up among the reference codes:
// the first match sets ReferenceGiftCard and ReferrerName; no match sets the
// gift to 0 and leaves the referrer.
void CheckReferenceCode(Game& g, std::string& text);

// The career fields a new career starts from (the name and the other decks
// stay as they are).
void ResetNewGame(Game& g);

// Resets the career and builds saved deck 1, the starter deck: the
// reference gift (if any), rare cards up to position 3, 16 low and 6 high
// level monsters, 10 magic and 5 trap cards, all different, one copy each.
void MakeStarterDeck(Game& g);

// Everything a new career must not inherit from an earlier one in the same
// run: the whole career, the reference gift and its referrer.
void ClearCareerForNewGame(Game& g);

}  // namespace morvask::campaign
