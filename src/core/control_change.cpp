/*
 * Moves a monster across in a fixed order: save the old slot, place any holding card, enter the
 * card on the other side, then empty the old slot and destroy its equipment.
 */
#include "core/control_change.h"

#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/returns.h"
#include "core/zones.h"

namespace morvask::core {

void ChangeControl(Game& g, int16_t side, int16_t slot, const ControlChange& change) {
  const int16_t card = Mon(g, side, slot).CardNumber;
  SaveMonsterSlot(g, side, slot);
  EntryContext entry;
  entry.changesControl = change.code == 93 || change.code == 300;
  // A null takenSlot leaves the entry's own defaults, so no negated slot is reported.
  if (change.takenSlot != nullptr) {
    entry.takenSlot = change.takenSlot;
    entry.reportsNegatedSlot = true;
  }
  if (change.placeControlCard) entry.controlCardSlot = change.placeControlCard();
  PutMonsterIntoPlay(g, OtherSide(side), card, change.position, change.faceDown, change.owner,
                     change.keepNormalSummon, change.summonKind, entry);
  // The monster has left its slot; then what was attached to that slot goes.
  Mon(g, side, slot).CardNumber = 0;
  ClearMonsterSlot(g, side, slot);
  DestroyEquipment(g, side, slot);
}

}  // namespace morvask::core
