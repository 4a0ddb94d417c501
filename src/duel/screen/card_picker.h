#pragma once
// The duel's card pickers that only an accepted choice closes: the deck
// picker, whose Close stays disabled; the discard dialog, whose Done is
// hidden; the cemetery dialog while a waiting effect takes cards from it.
// Each tells which entries of the pile it browses it would take now, so a
// scripted player can choose as a person reading the cards would.

#include <cstdint>
#include <string>
#include <vector>

namespace morvask::duel {

class CardPicker {
 public:
  virtual ~CardPicker() = default;
  // The 1-based entries of the browsed pile that choosing would take now;
  // empty when the dialog takes no card (it closes by other means).
  virtual std::vector<int16_t> AcceptedEntries() = 0;
  // The entry shown now.
  virtual int16_t ShownEntry() = 0;
  // The button that shows the next entry.
  virtual std::string NextButton() = 0;
  // The control that takes the shown card: a button to click, or the
  // picture, pressed with the left mouse button, for picks collected one by
  // one on it.
  virtual std::string ChooseControl() = 0;
};

}  // namespace morvask::duel
