#pragma once
// The cemetery dialog's choice rules: what its button ("Close", or "Choose"
// in the chooser) does for each waiting code, the tests of the multi-pick
// clicks on its picture, and the check that ends a choice no card of the
// cemetery can satisfy.

#include <cstdint>
#include <vector>

namespace morvask {
struct Game;
}

namespace morvask::duel {

class ShowDiscardForm;

// The codes whose picks are collected by left clicks on the picture.
bool IsMultiPickCode(int16_t code);

// The button: the chooser's revive (CemeteryViewMode 1) or the picker's rule
// for the waiting code; a plain viewing just closes.
void CemeteryButtonClick(Game& g, ShowDiscardForm& dialog);

// The per-code test of a multi-pick click on the card shown; a refusal shows
// its "Can't" box and returns false.
bool PassesPickTest(Game& g, ShowDiscardForm& dialog);

// When the waiting code needs a card that no entry of the shown cemetery can
// give (or more picks than it can give), says so, ends the effect without
// effect and closes the dialog; returns whether it did.
bool EndChoiceWithoutLegalCard(Game& g, ShowDiscardForm& dialog);

// The entries of the shown cemetery the dialog would take now: the monsters
// the revive may bring back (the chooser), the cards the waiting effect may
// take, or the picks still open to a multi-pick code; empty for a plain
// viewing and for codes whose button closes whatever is shown.
std::vector<int16_t> AcceptedCemeteryEntries(Game& g, ShowDiscardForm& dialog);

}  // namespace morvask::duel
