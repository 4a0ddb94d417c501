#pragma once
// The card viewer that goes with every announcement of a duel, and the duel
// window's preview of the player's selected hand card.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::core {

// Shows a card in the card viewer (-1 a face-down card); 0 closes the viewer.
void ShowCard(Game& g, int16_t card);

// The name panel, the big picture and the hand text for the player's
// selected hand card. Does nothing once the duel is over.
void ShowCardPreview(Game& g, int16_t card);

// The announcement protocol: the card shown, an OK box, the viewer closed.
void Announce(Game& g, int16_t card, const std::string& text, const std::string& title);
// The same with a Yes/No question; true on Yes. The answer is acted on by
// the caller after the viewer has closed.
bool AskAbout(Game& g, int16_t card, const std::string& text, const std::string& title, bool defaultNo = false);

}  // namespace morvask::core
