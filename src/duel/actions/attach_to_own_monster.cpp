// Attaching the waiting card to one of the player's own monsters: each code
// tests the monster, refuses it (still waiting, or dropped), or finishes the
// attachment; union monsters attach themselves to another own monster.

#include "duel/actions/attach_to_own_monster.h"

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/waiting_card.h"
#include "forms/windows.h"

namespace morvask::duel {

namespace {

using core::Mon;

// What a refused monster leaves behind.
enum class Refusal { None, FaceDownMessage, Ignored, NotValidCant, NotValidEffect, Invalid };

// The waiting card's parameters: its card record in the hand, its slot record placed.
struct WaitingParams {
  int16_t p1 = 0;
  int16_t p2 = 0;
};

WaitingParams ParamsOfWaitingCard(Game& g) {
  const core::TargetingState& t = g.Targeting;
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
  core::TargetingState& t = g.Targeting;
  if (t.PendingFromHand == 1 && code != 54) {
    int16_t index = t.SelectedHandIndex;
    int16_t target = slot;
    PlayMagicCard(g, index, target, choice);
    SettleBoard(g, 1, 1);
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
    SettleBoard(g, 1, 1);
    return;
  }
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
  SettleBoard(g, 1, 1);
  t.PendingEffect = 0;
}

void UnionAttaches(Game& g, int16_t slot, int16_t code) {
  core::TargetingState& t = g.Targeting;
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
  core::PutMagicTrapIntoSlot(g, core::PlayerSide, card, slot, 1, core::IsUnionCode(code));
  t.PendingEffect = 0;
}

// What an attachment's test leaves for the tail: whether the monster is
// accepted, what a refusal leaves behind, whether a face-down monster is
// told so, and the position chosen for the card.
struct AttachTest {
  bool ok = true;
  Refusal refusal = Refusal::None;
  bool messageWhenFaceDown = true;
  int16_t choice = 0;
};

// The tail every attachment shares: a face-down monster and a failed test
// are refused, anything else finishes the attachment.
void AttachAfterTest(Game& g, int16_t slot, const AttachTest& test) {
  const int16_t code = g.Targeting.PendingEffect;
  const core::MonsterSlot& m = Mon(g, core::PlayerSide, slot);
  if (m.FaceDown == 1) {
    if (test.messageWhenFaceDown) Refuse(g, Refusal::FaceDownMessage);
    return;
  }
  if (!test.ok) {
    Refuse(g, test.refusal);
    return;
  }
  Finish(g, slot, code, test.choice);
  if (code == 588 || code == 590) {
    g.Duel.DiscardsRemaining = 1;
    g.Services.ShowDuelDialog(g, core::DuelDialog::Discard);
  }
}

const core::MonsterSlot& Clicked(Game& g, int16_t slot) { return Mon(g, core::PlayerSide, slot); }
bool FromHand(const Game& g) { return g.Targeting.PendingFromHand == 1; }

}  // namespace

void AttachUnionMonster(Game& g, int16_t& slot) { UnionAttaches(g, slot, g.Targeting.PendingEffect); }

void AttachToAnyMonster(Game& g, int16_t& slot) { AttachAfterTest(g, slot, {}); }

void AttachToMainTypeOfParam1(Game& g, int16_t& slot) {
  const bool ok = Clicked(g, slot).MainType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, FromHand(g) ? Refusal::NotValidCant : Refusal::Ignored});
}

void AttachToSubTypeNotTellingFaceDown(Game& g, int16_t& slot) {
  const bool ok = Clicked(g, slot).SubType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, Refusal::NotValidEffect, false});
}

void AttachToNamedCard(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = Clicked(g, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  const int16_t alias = core::CardOf(g, m.CardNumber).NameAlias;
  const bool ok = m.CardNumber == p.p1 || m.CardNumber == p.p2 || (alias != 0 && (alias == p.p1 || alias == p.p2));
  AttachAfterTest(g, slot, {ok, Refusal::NotValidCant});
}

void AttachToMainAndSubType(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = Clicked(g, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  AttachAfterTest(g, slot, {m.MainType == p.p1 && m.SubType == p.p2, Refusal::Invalid});
}

void AttachToSubType(Game& g, int16_t& slot) {
  AttachAfterTest(g, slot, {Clicked(g, slot).SubType == ParamsOfWaitingCard(g).p1, Refusal::Invalid});
}

void AttachChoosingAttackOrDefense(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = Clicked(g, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  AttachTest test;
  if (m.FaceDown != 1) {
    if (FromHand(g))
      test.choice = core::AskYesNo(g, "Do you choose Attack? (If not, Defense will be chosen.)", "Confirmation") ? 1 : 2;
    test.ok = m.SubType == p.p1;
    test.refusal = Refusal::NotValidCant;
  }
  AttachAfterTest(g, slot, test);
}

void AttachFromHandOrToSubType(Game& g, int16_t& slot) {
  const bool ok = FromHand(g) || Clicked(g, slot).SubType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, Refusal::NotValidCant});
}

void AttachFromHandOrToMainType(Game& g, int16_t& slot) {
  const bool ok = FromHand(g) || Clicked(g, slot).MainType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, Refusal::Ignored});
}

void AttachToSubTypeOrIgnored(Game& g, int16_t& slot) {
  AttachAfterTest(g, slot, {Clicked(g, slot).SubType == ParamsOfWaitingCard(g).p1, Refusal::Ignored});
}

void AttachToSubTypeDroppedWhenRefused(Game& g, int16_t& slot) {
  const bool ok = Clicked(g, slot).SubType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, FromHand(g) ? Refusal::NotValidEffect : Refusal::NotValidCant, false});
}

void AttachToNameHoldingText(Game& g, int16_t& slot) {
  const bool ok = ContainsNoCase(NameOf(g, Clicked(g, slot).CardNumber), g.Targeting.RequiredNameText);
  AttachAfterTest(g, slot, {ok, Refusal::Invalid});
}

void AttachByLevelAndKind(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = Clicked(g, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  const int16_t sub = m.SubKind;
  const bool kindFits = sub == p.p2 || (p.p2 == 2 && sub == 12) || (p.p2 == 3 && sub == 10);
  AttachAfterTest(g, slot, {m.Level <= p.p1 && kindFits, Refusal::NotValidCant, false});
}

}  // namespace morvask::duel
