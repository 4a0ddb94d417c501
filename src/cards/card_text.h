#pragma once
// A card's rule text, built on demand from its effect code and parameters.
// Texts are never stored: every caller builds the text and reads it at once.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::cards {

// The text of every effect code that has no text of its own; callers that
// must avoid such cards compare the built text with it.
inline constexpr const char* EffectNotProgrammedText = "<This card effect has not yet been programmed.>";

// The sentence in front of the text of every Spirit card.
inline constexpr const char* SpiritRuleText =
    "This card can't be Special Summoned.  Return this card to its owner's hand at the end of a turn in "
    "which it was Summoned or Reversed. ";

// Builds the rule text of `card` and leaves it in g.ResultText; also returns
// it. A card number outside 0 to CardCount is read as the empty record.
const std::string& BuildEffectText(Game& g, int16_t card);

// Whether effect code `code` has a text of its own (the empty text of the
// three codes whose cards show none counts as one).
bool HasEffectTemplate(int16_t code);

}  // namespace morvask::cards
