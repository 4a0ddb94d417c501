// A left click on one of the opponent's magic/trap cards completes the
// effect waiting for such a card, by the code's completion row; the
// finishes on such a card, one routine per code in code order.

#include "duel/actions/opponent_magic_trap_click.h"

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/returns.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/actions/opponent_monster_completions.h"
#include "duel/actions/targeting.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

void Refuse(Game& g, const std::string& text) { core::Say(g, text, "Can't"); }

// Code 19 lays a placed waiting card straight on the cemetery; every other
// code takes it out of play with its leave-play effects.
void SpendFor19(Game& g, bool resetSelection) {
  core::TargetingState& t = g.Targeting;
  if (t.PendingFromHand == 1) {
    SpendWaitingCardAs(g, resetSelection);
    return;
  }
  if (!IsInZone(t.PendingMagicTrapSlot)) return;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  if (c.CardNumber <= 0) return;
  core::SendToCemetery(g, core::PlayerSide, c.CardNumber);
  c.CardNumber = 0;
  SettleBoard(g, 0, 1);
}

}  // namespace

void RevealAndRemoveMagicCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  const bool monsterOrMagic = kind == cards::KindMonster || kind == cards::KindMagic;
  if (!faceDown) {
    // A face-up trap is left alone, yet the card is still spent.
    if (monsterOrMagic) RemoveMagicTrap(g, core::OpponentSide, slot);
    SpendFor19(g, true);
  } else {
    core::Announce(g, c.CardNumber, "This card is revealed.", "Effect");
    SettleBoard(g, 0, 1);
    const bool placed = t.PendingFromHand != 1;
    if (monsterOrMagic) RemoveMagicTrap(g, core::OpponentSide, slot);
    else Refuse(g, "That target is invalid.");
    SpendFor19(g, false);
    if (placed && core::MagicTrap(g, core::OpponentSide, slot).CardNumber > 0)
      core::MagicTrap(g, core::OpponentSide, slot).FaceDown = 1;
  }
  t.PendingEffect = 0;
}

void DestroyFaceUpTrap(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  if (faceDown || kind != cards::KindTrap) {
    Refuse(g, "That target is invalid.");
    return;
  }
  ReactionWindow(g, core::OpponentSide, cards::KindMagic, 0);
  RemoveMagicTrap(g, core::OpponentSide, slot);
  SettleBoard(g, 0, 1);
  SpendWaitingCardAs(g, true);
  t.PendingEffect = 0;
}

void RevealSetCardAndRemoveCopies(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  if (!faceDown) {
    Refuse(g, "That target is not valid.");
    return;
  }
  const int16_t card = c.CardNumber;
  core::ShowCard(g, card);
  if (kind == t.EffectChoice) RemoveCopiesFromDecks(g, card);
  else core::Say(g, "There is no additional effect.", "Effect");
  // The set card reaches no pile: it leaves the game.
  core::VacateMagicTrapSlot(g, core::OpponentSide, slot);
  core::RemoveFromGame(g, core::OpponentSide, card);
  core::ShowCard(g, 0);
  SpendWaitingCardAs(g, true);
  t.PendingEffect = 0;
  SettleBoard(g, 0, 1);
}

void DestroyMagicKeepingCardFaceUp(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  const bool monsterOrMagic = kind == cards::KindMonster || kind == cards::KindMagic;
  if (faceDown) {
    c.FaceDown = 0;
    SettleBoard(g, 0, 1);
    if (kind == cards::KindTrap) {
      Refuse(g, "That target is invalid.");
      return;
    }
  }
  if (!monsterOrMagic) return;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  // The waiting card stays on the field, face-up.
  if (t.PendingFromHand == 1) {
    int16_t index = t.SelectedHandIndex;
    int16_t faceUp = 0;
    PlaceMagicTrapCard(g, index, faceUp);
  } else if (IsInZone(t.PendingMagicTrapSlot)) {
    core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).FaceDown = 0;
  }
  SettleBoard(g, 0, 1);
  t.PendingEffect = 0;
}

void ReturnOpponentMagicTrapToHand(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::ReturnMagicTrapToHand(g, core::OpponentSide, slot);
  SpendWaitingCardAs(g, true);
  t.PendingEffect = 0;
  SettleBoard(g, 0, 1);
}

void DestroyMagicTrapSpendingCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  SpendWaitingCardAs(g, true);
  t.PendingEffect = 0;
}

void DestroyMagicTrapByFace(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const bool faceDown = c.FaceDown == 1;
  if (faceDown == (t.PendingEffect == 414)) {
    Refuse(g, "That target is illegal.");
    return;
  }
  RemoveMagicTrap(g, core::OpponentSide, slot);
  t.PendingEffect = 0;
}

void DestroyMagicTrap(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  t.PendingEffect = 0;
}

void DestroyFaceUpTrapForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That target is not face-up.");
    return;
  }
  if (kind != cards::KindTrap) {
    Refuse(g, "That card is illegal.");
    return;
  }
  RemoveMagicTrap(g, core::OpponentSide, slot);
  t.PendingEffect = 0;
}

void DestroyMagicTrapSpendingSlotCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  if (IsInZone(t.PendingMagicTrapSlot) && core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).CardNumber > 0)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  t.PendingEffect = 0;
}

void RunOpponentMagicTrapClick(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  if (IsInZone(slot) && core::MagicTrap(g, core::OpponentSide, slot).CardNumber > 0 && t.PendingEffect > 0) {
    ReactionWindow(g, core::OpponentSide, WaitingCardKind(g), 0);
    if (g.Duel.NegatedFlag != 0) {
      SpendWaitingCardAs(g, false);
      t.PendingEffect = 0;
    } else {
      CompletePendingEffect(g, SlotChoice::OpponentMagicTrap, slot);
    }
  }
  SettleBoard(g, 0, 0);
}

}  // namespace morvask::duel
