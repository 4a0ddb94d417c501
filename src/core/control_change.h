#pragma once
// A monster changing sides: the one sequence of every control change, the
// player's and the computer's takes and the return of a borrowed monster at
// the end of the turn.

#include <cstdint>
#include <functional>

namespace morvask {
struct Game;
}

namespace morvask::core {

// How the monster moves, beyond the card it is.
struct ControlChange {
  // The effect under which it moves. Under 93 (taken until the end of the
  // turn, and handed back under it when the turn ends) and 300 (held while
  // the computer's card stays attached to it, the computer's 606 too) the
  // monster keeps the values, counters and marks of the slot it left.
  int16_t code = 0;
  // The new slot's position, face-down flag and owner word (1 the side's
  // own card, -1 given back at the end of the turn, 0 the other side's),
  // and the entry's keep-normal-summon flag and summon kind.
  int16_t position = 0;
  int16_t faceDown = 0;
  int16_t owner = 0;
  int16_t keepNormalSummon = 1;
  int16_t summonKind = 0;
  // Where the player's new slot is handed back, for the waiting card to be
  // attached to it (also the slot a negated entry would have taken).
  int16_t* takenSlot = nullptr;
  // Places the computer's card that holds the monster, once the old slot is
  // saved and before the monster enters; its magic/trap slot (1 to 5), which
  // follows the monster to its new slot, or 0.
  std::function<int16_t()> placeControlCard = nullptr;
};

// The monster in the side's slot goes over to the other side as `change`
// says: its slot is saved, the card enters the other side's zone, and then
// the old slot is emptied and every card attached to it leaves play.
void ChangeControl(Game& g, int16_t side, int16_t slot, const ControlChange& change);

}  // namespace morvask::core
