#pragma once
// The dialogue pages of the introduction and the area screen: five lines a
// page, each either text or a command tag that the window carries out.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

inline constexpr int16_t IntroductionWindow = 1;
inline constexpr int16_t AreaWindow = 2;

// Shows a page in its window's dialogue box: window 1 the introduction's
// DialoguePage, window 2 the met character's greeting on the area screen.
// The box is emptied, then each line is either carried out as a tag of that
// window or appended after one blank, so the text begins with a blank and an
// empty line still adds one. A tag of the other window is shown as text.
void ShowDialoguePage(Game& g, int16_t window);

}  // namespace morvask::campaign
