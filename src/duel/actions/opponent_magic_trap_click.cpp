// A left click on one of the opponent's magic/trap cards completes the
// effect waiting for such a card, by the code's completion row.

#include "duel/actions/opponent_magic_trap_click.h"

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/returns.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

void RunOpponentMagicTrapClick(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  if (IsInZone(slot) && core::MagicTrap(g, core::OpponentSide, slot).CardNumber > 0 && t.PendingEffect > 0) {
    ReactionWindow(g, core::OpponentSide, WaitingCardKind(g), 0);
    if (g.Duel.NegatedFlag != 0) {
      SpendWaitingCard(g, KeepSelection);
      t.PendingEffect = 0;
    } else {
      CompletePendingEffect(g, SlotChoice::OpponentMagicTrap, slot);
    }
  }
  SettleBoard(g, 0, 0);
}

}  // namespace morvask::duel
