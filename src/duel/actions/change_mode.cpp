// Changing the mode of one of the player's monsters.

#include "duel/actions/change_mode.h"

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

// The cards on the field that forbid the change, all of them tested; only
// effect 602's missing partner is told to the player.
bool ChangeAllowed(Game& g, int16_t slot) {
  const core::MonsterSlot& m = Mon(g, core::PlayerSide, slot);
  bool allowed = true;
  // A face-up effect 151 on either side holds the monster unless it carries code 151 itself.
  if (core::FindFaceUpEffect(g, core::BothSides, 151, core::FieldBoth) > 0 && m.EffectCode != 151) allowed = false;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& t = MagicTrap(g, core::OpponentSide, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 587) allowed = false;
  }
  if (m.EnteredThisTurn == 1) allowed = false;
  // GiveAttackItsTarget turns monsters of codes 181 and 420 to defence after they attack; while
  // EffectParam1 is above zero they cannot be turned back here.
  if ((m.EffectCode == 181 || m.EffectCode == 420) && m.EffectParam1 > 0) allowed = false;
  if (m.CardNumber > 0 && m.FaceDown == 1 && core::NeedsSupportCard(g, m.CardNumber) &&
      !core::IsSupportCardFaceUp(g, core::PlayerSide, m.CardNumber))
    allowed = false;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& t = MagicTrap(g, core::OpponentSide, i);
    // AttachedTo counts from the attached card's own side: 1 to 5 are its owner's monsters, and
    // the other side's slots are stored plus 6. The player's slot 3 is therefore 9 on an
    // opponent's card.
    if (t.CardNumber > 0 && t.AttachedTo == slot + 6 &&
        (t.EffectCode == 178 || t.EffectCode == 427 || t.EffectCode == 439))
      allowed = false;
  }
  if (m.EffectCode == 602) {
    const std::string& wanted = core::CardOf(g, m.CardNumber).EffectTextParam;
    bool found = false;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& o = Mon(g, core::PlayerSide, s);
      if (IsFaceUpMonster(o) && base::ContainsNoCase(wanted, core::CardName(g, o.CardNumber))) found = true;
    }
    if (!found) {
      core::Say(g, "You don't have the required card on the Field.", "Can't");
      allowed = false;
    }
  }
  return allowed;
}

// Only arms the wait: a later click on a monster finds code 87 in kCompletions and runs the row's
// function for that side.
void ArmReturnToHand(Game& g) {
  core::Say(g, "Choose a monster to return to a player's hand.", "Effect");
  g.Targeting.PendingEffect = 87;
}

}  // namespace

void ChangeMonsterMode(Game& g, int16_t& slot) {
  // The slot range is tested first because ChangeAllowed indexes the zone with it. A refusal here
  // leaves without settling the board, unlike a failed phase or lock test below, which still
  // reaches the last SettleBoard.
  if (!IsInZone(slot) || !ChangeAllowed(g, slot)) return;
  core::MonsterSlot& m = Mon(g, core::PlayerSide, slot);
  const int16_t phase = g.Duel.PlayerPhase;
  if (m.CardNumber > 0 && (phase == 3 || phase == 5) && m.AttackLock == 0 && m.ActedThisTurn == 0) {
    // m refers to the live slot, so the card and its code are copied before the reaction window
    // and the destruction; the later steps then do not depend on what the slot holds by that time.
    const int16_t card = m.CardNumber;
    const int16_t code = m.EffectCode;
    if (m.Position == 0) {
      SetBattlePosition(g, core::PlayerSide, slot, 1, 1);
      if (code == 86) {
        core::Say(g, "Choose a monster to destroy.", "Effect");
        g.Targeting.PendingEffect = 86;
      }
    } else if (m.FaceDown == 1) {
      // A flip summon: the opponent may answer it, and it runs the monster's reverse effect.
      m.FaceDown = 0;
      SetBattlePosition(g, core::PlayerSide, slot, 0, 1);
      // The board is settled with the monster face-up before the opponent is asked, so the answer
      // is given against the new state.
      SettleBoard(g, 1, 0);
      ReactionWindow(g, core::OpponentSide, cards::KindMonster, 2);
      // A negated flip costs the monster and skips both the summon triggers and the reverse
      // effect.
      if (g.Duel.NegatedFlag != 0) {
        DestroyMonster(g, core::PlayerSide, slot, 0);
      } else {
        ResolveSummonTriggers(g, core::PlayerSide, slot, card, 2);
        ResolveReverseEffect(g, core::PlayerSide, card, code, 0, slot);
      }
      if (code == 87) ArmReturnToHand(g);
    } else {
      SetBattlePosition(g, core::PlayerSide, slot, 0, 1);
      if (code == 87) ArmReturnToHand(g);
    }
  }
  SettleBoard(g, 1, 1);
}

namespace {

// 86: the monster is destroyed.
void DestroyOwnMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  // The name is copied while the slot still holds the card, since the message comes after the
  // destruction.
  const std::string name = core::CardName(g, m.CardNumber);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  core::Say(g, "Your " + name + " is destroyed!", "Effect");
  g.Targeting.PendingEffect = 0;
}

// 87: the monster returns to its owner's hand.
void ReturnOwnToHand(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  core::ReturnMonsterToHand(g, core::PlayerSide, slot);
  core::Say(g, "Your " + name + " is returned to " + "its owner's hand!", "Effect");
  g.Targeting.PendingEffect = 0;
}

// 86: the monster is destroyed.
void DestroyOpponentMonster(Game& g, int16_t& slot) {
  // RunOpponentMonsterClick has tested the monster's protections and held the reaction window
  // before it comes here, so neither is repeated.
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  DestroyMonster(g, core::OpponentSide, slot, 0);
  g.Targeting.PendingEffect = 0;
  core::Say(g, "Your opponent's " + name + " is destroyed!", "Effect");
}

// 87: the monster returns to its owner's hand.
void ReturnOpponentToHand(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  core::ReturnMonsterToHand(g, core::OpponentSide, slot);
  g.Targeting.PendingEffect = 0;
  core::Say(g, "Your opponent's " + name + " is returned to " + "its owner's hand!", "Effect");
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {86, DestroyOwnMonster, DestroyOpponentMonster},
    {87, ReturnOwnToHand, ReturnOpponentToHand},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const CompletionRow> ModeChangeCompletions() { return kCompletions; }

}  // namespace morvask::duel
