#include "duel/actions/targeting.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/actions/opponent_magic_trap_click.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/actions/own_magic_trap_click.h"
#include "duel/actions/own_monster_click.h"
#include "duel/effects/board_settling.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

void ArmWait(Game& g, int16_t code, const std::string& prompt, const std::string& title) {
  g.Targeting.PendingEffect = code;
  if (!prompt.empty()) g.ui.MsgBox(prompt, forms::OkOnly, title);
}

void StartSelection(Game& g, int16_t remaining) {
  g.Targeting.SelectedSlots.fill(0);
  g.Targeting.SelectionRemaining = remaining;
}

bool IsWaiting(const Game& g) { return g.Targeting.PendingEffect > 0; }

int16_t WaitingCard(const Game& g) {
  const core::TargetingState& t = g.Targeting;
  const core::DuelState& d = g.Duel;
  if (t.PendingFromHand == 1) {
    int16_t index = t.SelectedHandIndex;
    if (index < 1 || index > d.HandCount[core::PlayerSide] || index > core::HandCapacity) return 0;
    return d.Hand[core::PlayerSide][index];
  }
  int16_t slot = t.PendingMagicTrapSlot;
  if (slot < 1 || slot > core::ZoneSlots) return 0;
  return d.MagicTrapSlots[core::PlayerSide][slot].CardNumber;
}

bool AlreadySelected(const Game& g, int16_t slot) {
  for (size_t i = 1; i < g.Targeting.SelectedSlots.size(); ++i)
    if (g.Targeting.SelectedSlots[i] == slot) return true;
  return false;
}

bool RecordSelection(Game& g, int16_t slot) {
  for (size_t i = 1; i < g.Targeting.SelectedSlots.size(); ++i) {
    if (g.Targeting.SelectedSlots[i] == 0) {
      g.Targeting.SelectedSlots[i] = slot;
      return true;
    }
  }
  return false;
}

void RefuseTarget(Game& g, const std::string& text, const std::string& title) {
  g.ui.MsgBox(text, forms::OkOnly, title);
}

void SpendWaitingCard(Game& g, SlotSpending fromSlot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  if (t.PendingFromHand == 1) {
    int16_t index = t.SelectedHandIndex;
    if (index < 1 || index > d.HandCount[core::PlayerSide] || index > core::HandCapacity) return;
    core::SendToCemetery(g, core::PlayerSide, d.Hand[core::PlayerSide][index]);
    d.Hand[core::PlayerSide][index] = 0;
    core::CompactHand(g, core::PlayerSide);
    d.HandCount[core::PlayerSide] -= 1;
    t.SelectedHandIndex = 1;
    core::ShowCardPreview(g, d.Hand[core::PlayerSide][1]);
    return;
  }
  int16_t slot = t.PendingMagicTrapSlot;
  if (slot < 1 || slot > core::ZoneSlots) return;
  if (fromSlot == SlotSpending::RemoveFromPlay) {
    RemoveMagicTrap(g, core::PlayerSide, slot);
    return;
  }
  core::SendToCemetery(g, core::PlayerSide, d.MagicTrapSlots[core::PlayerSide][slot].CardNumber);
  d.MagicTrapSlots[core::PlayerSide][slot].CardNumber = 0;
  SettleBoard(g, 0, 1);
}

void CompleteWait(Game& g) {
  g.Targeting.PendingEffect = 0;
  SettleBoard(g, 0, 0);
}

void DropWait(Game& g) {
  g.Targeting.PendingEffect = 0;
  g.Targeting.PendingMagicTrapSlot = 0;
}

void ClearWaitForPhaseStep(Game& g) {
  g.Targeting.PendingEffect = 0;
  g.Targeting.ChoosingAttackTarget = 0;
}

void ClickOwnMonster(Game& g, int16_t& slot) { RunOwnMonsterClick(g, slot); }

void ClickOpponentMonster(Game& g, int16_t& slot) { RunOpponentMonsterClick(g, slot); }

void ClickOwnMagicTrap(Game& g, int16_t& slot) { RunOwnMagicTrapClick(g, slot); }

void ClickOpponentMagicTrap(Game& g, int16_t& slot) { RunOpponentMagicTrapClick(g, slot); }

}  // namespace morvask::duel
