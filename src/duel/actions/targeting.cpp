/*
 * Thin layer between the duel window and the zones' click routines. The slot travels by reference,
 * so a completion's change to it reaches the caller. Both ways of ending a wait go through
 * core::EndWait, while a refusal only shows a box and leaves the targeting state alone.
 */
#include "duel/actions/targeting.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/actions/opponent_magic_trap_click.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/actions/own_magic_trap_click.h"
#include "duel/actions/own_monster_click.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

void RefuseTarget(Game& g, const std::string& text, const std::string& title) {
  g.ui.MsgBox(text, forms::OkOnly, title);
}

void DropWait(Game& g) { core::EndWait(g); }

void ClearWaitForPhaseStep(Game& g) {
  core::EndWait(g);
  g.Targeting.ChoosingAttackTarget = 0;
}

void ClickOwnMonster(Game& g, int16_t& slot) { RunOwnMonsterClick(g, slot); }

void ClickOpponentMonster(Game& g, int16_t& slot) { RunOpponentMonsterClick(g, slot); }

void ClickOwnMagicTrap(Game& g, int16_t& slot) { RunOwnMagicTrapClick(g, slot); }

void ClickOpponentMagicTrap(Game& g, int16_t& slot) { RunOpponentMagicTrapClick(g, slot); }

}  // namespace morvask::duel
