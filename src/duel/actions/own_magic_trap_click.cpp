// A left click on one of the player's own magic/trap cards.

#include "duel/actions/own_magic_trap_click.h"

#include <vector>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/placed_card_activation.h"
#include "duel/actions/targeting.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/played_effects.h"
#include "duel/effects/waiting_card.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

core::MagicTrapSlot& OwnCard(Game& g, int16_t slot) { return MagicTrap(g, core::PlayerSide, slot); }

// Effect 517: a monster of the card's Sub-Type from the hand, once a turn,
// while the player has no monster.
void SummonFromHand(Game& g, int16_t slot) {
  core::DuelState& d = g.Duel;
  core::MagicTrapSlot& c = OwnCard(g, slot);
  if (c.EffectParam2 != 0) {
    core::Say(g, "You've already used that effect during this turn.", "Can't");
    return;
  }
  auto candidate = [&](int16_t card) {
    return card > 0 && core::CanBeSpecialSummoned(g, card) && core::CardOf(g, card).SubType == c.EffectParam1;
  };
  bool any = false;
  for (int i = 1; i <= d.HandCount[core::PlayerSide] && i <= core::HandCapacity; ++i)
    any = any || candidate(d.Hand[core::PlayerSide][static_cast<size_t>(i)]);
  if (!any) {
    core::Say(g, "You don't have any legal Monsters in your hand.", "Can't");
    return;
  }
  if (core::CountMonsters(g, core::PlayerSide) != 0) {
    core::Say(g, "You have a Monster on the Field.", "Can't");
    return;
  }
  int16_t chosen = 0;
  int16_t index = 0;
  while (chosen == 0) {
    for (int i = 1; i <= d.HandCount[core::PlayerSide] && i <= core::HandCapacity && chosen == 0; ++i) {
      const int16_t card = d.Hand[core::PlayerSide][static_cast<size_t>(i)];
      if (!candidate(card)) continue;
      if (core::AskAbout(g, card, "Special Summon this card?", "Confirmation")) {
        chosen = card;
        index = static_cast<int16_t>(i);
      }
    }
  }
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, chosen);
  // The card leaves the hand before it enters play, so it is never in two places.
  core::TakeFromHand(g, chosen, index);
  core::PutMonsterIntoPlay(g, core::PlayerSide, chosen, position, 0, 1, 3, 3);
  OwnCard(g, slot).EffectParam2 = 1;
}

// Effect 684: an equipment magic card back from the cemetery; the own
// monster the card is attached to gains its attack bonus. A card attached to
// an opponent's monster has no own monster to give it to.
void EquipmentFromCemetery(Game& g, int16_t slot) {
  core::DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  const core::MagicTrapSlot c = OwnCard(g, slot);
  if (!core::AskAbout(g, c.CardNumber, "Would you like to use this card's effect?", "Confirmation")) return;
  bool any = false;
  for (int i = 1; i <= d.CemeteryCount[core::PlayerSide] && i <= core::CemeteryCapacity; ++i)
    any = any || core::CardOf(g, d.Cemetery[core::PlayerSide][static_cast<size_t>(i)]).SubKind == 5;
  if (!any) {
    core::Say(g, "You have no legal cards in your Cemetery.", "Can't");
    return;
  }
  t.PendingEffect = 684;
  t.CemeteryViewSide = 1;
  g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
  if (IsInZone(c.AttachedTo) && Mon(g, core::PlayerSide, c.AttachedTo).CardNumber > 0)
    AddClamped(Mon(g, core::PlayerSide, c.AttachedTo).TurnAttackModifier, c.EffectParam1);
}

void UnionLeavesHost(Game& g, int16_t slot) {
  core::MagicTrapSlot& c = OwnCard(g, slot);
  const int16_t card = c.CardNumber;
  if (core::AskAbout(g, card, "Would you like to remove this Monster?", "Confirmation")) {
    if (core::CountMonsters(g, core::PlayerSide) >= 5) {
      core::Say(g, "Your Monster Zone is full.", "Can't");
    } else if (c.Guard != 0) {
      core::Say(g, "That Monster was Unioned during this turn.", "Can't");
    } else {
      core::ClearMagicTrapSlot(g, core::PlayerSide, slot);
      // The union monster is marked as having left its host this turn.
      core::EntryContext entry;
      entry.unionMark = true;
      core::PutMonsterIntoPlay(g, core::PlayerSide, card, 0, 0, 1, 1, 3, entry);
    }
  }
  core::MagicTrapSlot& still = OwnCard(g, slot);
  if (still.CardNumber > 0 && still.EffectCode == 436 &&
      core::AskAbout(g, still.CardNumber, "Would you like to sacrifice this card?", "Confirmation")) {
    if (IsInZone(still.AttachedTo)) Mon(g, core::PlayerSide, still.AttachedTo).DirectAttackThisTurn = 1;
    RemoveMagicTrap(g, core::PlayerSide, slot);
  }
}

void UseAbility(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = OwnCard(g, slot);
  switch (c.EffectCode) {
    case 209: {
      if (g.Duel.PlayerPhase != 3 && g.Duel.PlayerPhase != 5) return;
      if (core::FindCardInZone(g, core::PlayerSide, c.EffectParam1, core::ZoneMonsters) == 0) {
        core::Say(g, "You don't have the required Monster on the Field.", "Can't");
        return;
      }
      core::Say(g, "Choose one of your [" + core::CardName(g, c.EffectParam1) + "] on the Field.", "Choose");
      t.PendingEffect = 209;
      t.PendingMagicTrapSlot = slot;
      return;
    }
    case 442: ActivatePlacedCard(g, slot); return;
    case 517: SummonFromHand(g, slot); return;
    case 560:
      if (c.EffectParam2 != 0) return;
      [[fallthrough]];
    case 904:
      t.PendingMagicTrapSlot = slot;
      PlayEffect(g, core::PlayerSide, c.CardNumber, 0, slot);
      return;
    case 684: EquipmentFromCemetery(g, slot); return;
    case 412:
    case 413:
    case 435:
    case 436:
    case 555:
    case 557:
    case 572: UnionLeavesHost(g, slot); return;
    default: return;
  }
}

}  // namespace

void RunOwnMagicTrapClick(Game& g, int16_t& slot) {
  if (IsInZone(slot) && OwnCard(g, slot).CardNumber > 0) {
    core::MagicTrapSlot& c = OwnCard(g, slot);
    const CompletionRow* row = g.Targeting.PendingEffect != 0 ? FindCompletion(g.Targeting.PendingEffect) : nullptr;
    if (row != nullptr && row->onOwnMagicTrap != nullptr) {
      // A waiting effect that takes one of the player's own cards takes the click.
      CompletePendingEffect(g, SlotChoice::OwnMagicTrap, slot);
    } else if (g.Targeting.PendingEffect != 0 && c.FaceDown != 1) {
      // A face-up card is no target of the wait, and using it would not
      // play a card: the click is ignored and the wait stays.
    } else if (core::MayActivateMagicTrap(g, core::PlayerSide, core::CardOf(g, c.CardNumber).Kind, slot)) {
      if (c.FaceDown == 1) {
        if (core::AskYesNo(g, "Would you like to activate the placed card?", "Confirmation")) {
          // The placed card is played instead of the card that waited.
          if (IsWaiting(g)) DropWait(g);
          ActivatePlacedCard(g, slot);
        }
      } else {
        UseAbility(g, slot);
      }
    }
  }
  SettleBoard(g, 0, 0);
}

}  // namespace morvask::duel
