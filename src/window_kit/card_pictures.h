#pragma once
// The card pictures every window shows: where a picture file lies
// in the card picture folder, and the placeholder a card without a picture of
// its own shows.

#include <cstdint>
#include <string>

#include "cards/card_record.h"

namespace morvask {
struct Game;
}

namespace morvask::forms {
struct Control;
}

namespace morvask::kit {

// The path of a file of the card picture folder, as a picture control shows it.
std::string CardPicturePath(const Game& g, const std::string& file);

// The big placeholder of the card viewer's rule by kind and sub-kind:
// monsters by sub-kind (0 normal, 1 effect, 2 and 12 fusion, 3 and 10
// ritual), magic and trap cards by kind; "" for a monster sub-kind without one.
std::string BigPlaceholder(int16_t kind, int16_t subKind);

// Puts the card's big picture into a picture control: its own picture when it
// has one, else its big placeholder. A monster sub-kind without a placeholder
// leaves the control's picture as it was. Returns whether it set a picture.
bool ShowBigCardPicture(Game& g, forms::Control& picture, int card);

}  // namespace morvask::kit
