// Attaching the waiting card to one of the player's own monsters: each code
// tests the monster, refuses it (still waiting, or dropped), or finishes the
// attachment; union monsters attach themselves to another own monster.

#include "duel/actions/attach_to_own_monster.h"

#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/actions/targeting.h"
#include "duel/battle/battle_helpers.h"
#include "duel/screen/board_refresh.h"
#include "forms/windows.h"

namespace morvask::duel {

namespace {

using core::Mon;

bool IsOneOf(int16_t code, std::initializer_list<int16_t> codes) {
  for (int16_t c : codes)
    if (c == code) return true;
  return false;
}

// What a refused monster leaves behind.
enum class Refusal { None, FaceDownMessage, Ignored, NotValidCant, NotValidEffect, Invalid };

// The waiting card's parameters: its card record in the hand, its slot record placed.
struct WaitingParams {
  int16_t p1 = 0;
  int16_t p2 = 0;
};

WaitingParams ParamsOfWaitingCard(Game& g) {
  const TargetingState& t = g.Targeting;
  if (t.PendingFromHand == 1) {
    const cards::CardRecord& c = core::CardOf(g, WaitingCard(g));
    return {c.EffectParam1, c.EffectParam2};
  }
  if (IsInZone(t.PendingMagicTrapSlot)) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    return {c.EffectParam1, c.EffectParam2};
  }
  return {};
}

// The placed waiting card, only while its slot is a real slot that still holds a card.
core::MagicTrapSlot* PlacedWaitingCard(Game& g) {
  const int16_t s = g.Targeting.PendingMagicTrapSlot;
  if (!IsInZone(s) || core::MagicTrap(g, core::PlayerSide, s).CardNumber <= 0) return nullptr;
  return &core::MagicTrap(g, core::PlayerSide, s);
}

// Refuses the monster; false when the wait goes on.
void Refuse(Game& g, Refusal r) {
  switch (r) {
    case Refusal::FaceDownMessage: core::Say(g, "That Monster is face-down.", "Can't"); break;
    case Refusal::NotValidCant:
      core::Say(g, "That target is not valid.", "Can't");
      g.Targeting.PendingEffect = 0;
      break;
    case Refusal::NotValidEffect:
      core::Say(g, "That target is not valid.", "Effect");
      g.Targeting.PendingEffect = 0;
      break;
    case Refusal::Invalid: core::Say(g, "That target is invalid.", "Can't"); break;
    default: break;
  }
}

// The attachment finish for the code; a placed card whose slot no longer
// holds it drops the wait instead of writing into an empty or unknown slot.
void Finish(Game& g, int16_t slot, int16_t code, int16_t choice) {
  TargetingState& t = g.Targeting;
  if (t.PendingFromHand == 1 && code != 54) {
    int16_t index = t.SelectedHandIndex;
    int16_t target = slot;
    PlayMagicCard(g, index, target, choice);
    RefreshField(g, 1, 1);
    t.PendingEffect = 0;
    return;
  }
  core::MagicTrapSlot* card = PlacedWaitingCard(g);
  if (!card) {
    t.PendingEffect = 0;
    t.PendingMagicTrapSlot = 0;
    return;
  }
  // A placed card turns face-up as it attaches: only face-up equipment
  // gives its monster a bonus.
  card->AttachedTo = slot;
  card->FaceDown = 0;
  if (code == 54) {
    t.PendingEffect = 0;
    RefreshField(g, 1, 1);
    return;
  }
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
  RefreshField(g, 1, 1);
  t.PendingEffect = 0;
}

void UnionAttaches(Game& g, int16_t slot, int16_t code) {
  TargetingState& t = g.Targeting;
  if (core::HasUnionEquipped(g, core::PlayerSide, slot)) {
    core::Say(g, "That Monster already has a Union Monster Equipped on it.", "Can't");
    return;
  }
  const int16_t user = t.PendingEffectSlot;
  if (!IsInZone(user) || Mon(g, core::PlayerSide, user).CardNumber <= 0) {
    t.PendingEffect = 0;
    return;
  }
  const core::MonsterSlot& u = Mon(g, core::PlayerSide, user);
  const int16_t clicked = Mon(g, core::PlayerSide, slot).CardNumber;
  const bool fits = clicked == u.EffectParam1 || (code == 413 && clicked == u.EffectParam2);
  if (!fits) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  const int16_t card = u.CardNumber;
  core::ClearMonsterSlot(g, core::PlayerSide, user);
  // The union code is still waiting while the card goes in: its guard word depends on it.
  core::PutMagicTrapIntoSlot(g, core::PlayerSide, card, slot, 1);
  t.PendingEffect = 0;
}

}  // namespace

bool AttachToOwnMonster(Game& g, int16_t& slot) {
  TargetingState& t = g.Targeting;
  const int16_t code = t.PendingEffect;
  if (IsOneOf(code, {412, 413, 435, 436, 555, 557, 572})) {
    UnionAttaches(g, slot, code);
    return true;
  }
  const core::MonsterSlot& m = Mon(g, core::PlayerSide, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  const bool fromHand = t.PendingFromHand == 1;
  bool messageWhenFaceDown = true;
  bool ok = true;
  Refusal refusal = Refusal::None;
  int16_t choice = 0;
  switch (code) {
    case 9:
      ok = m.MainType == p.p1;
      refusal = fromHand ? Refusal::NotValidCant : Refusal::Ignored;
      break;
    case 10:
      messageWhenFaceDown = false;
      ok = m.SubType == p.p1;
      refusal = Refusal::NotValidEffect;
      break;
    case 17:
    case 545: {
      const int16_t alias = core::CardOf(g, m.CardNumber).NameAlias;
      ok = m.CardNumber == p.p1 || m.CardNumber == p.p2 || (alias != 0 && (alias == p.p1 || alias == p.p2));
      refusal = Refusal::NotValidCant;
      break;
    }
    case 110:
      ok = m.MainType == p.p1 && m.SubType == p.p2;
      refusal = Refusal::Invalid;
      break;
    case 118:
      ok = m.SubType == p.p1;
      refusal = Refusal::Invalid;
      break;
    case 148:
      if (m.FaceDown == 1) break;
      if (fromHand)
        choice = core::AskYesNo(g, "Do you choose Attack? (If not, Defense will be chosen.)", "Confirmation") ? 1 : 2;
      ok = m.SubType == p.p1;
      refusal = Refusal::NotValidCant;
      break;
    case 183:
    case 573:
      ok = fromHand || m.SubType == p.p1;
      refusal = Refusal::NotValidCant;
      break;
    case 200:
      ok = fromHand || m.MainType == p.p1;
      refusal = Refusal::Ignored;
      break;
    case 231:
      ok = m.SubType == p.p1;
      refusal = Refusal::Ignored;
      break;
    case 362:
    case 608:
      messageWhenFaceDown = false;
      ok = m.SubType == p.p1;
      refusal = fromHand ? Refusal::NotValidEffect : Refusal::NotValidCant;
      break;
    case 625:
      ok = ContainsNoCase(NameOf(g, m.CardNumber), t.RequiredNameText);
      refusal = Refusal::Invalid;
      break;
    case 858: {
      const int16_t sub = m.SubKind;
      const bool kindFits = sub == p.p2 || (p.p2 == 2 && sub == 12) || (p.p2 == 3 && sub == 10);
      messageWhenFaceDown = false;
      ok = m.Level <= p.p1 && kindFits;
      refusal = Refusal::NotValidCant;
      break;
    }
    case 13:
    case 54:
    case 88:
    case 89:
    case 96:
    case 232:
    case 233:
    case 236:
    case 249:
    case 299:
    case 306:
    case 585:
    case 586:
    case 587:
    case 588:
    case 589:
    case 590:
    case 684:
    case 692:
    case 699:
    case 935: break;
    default: return false;
  }
  if (m.FaceDown == 1) {
    if (messageWhenFaceDown) Refuse(g, Refusal::FaceDownMessage);
    return true;
  }
  if (!ok) {
    Refuse(g, refusal);
    return true;
  }
  Finish(g, slot, code, choice);
  if (code == 588 || code == 590) {
    if (forms::Form* dialog = core::WindowNamed(g, "DiscardForm")) {
      g.Duel.DiscardsRemaining = 1;
      forms::Show(g, *dialog, true);
    }
  }
  return true;
}

}  // namespace morvask::duel
