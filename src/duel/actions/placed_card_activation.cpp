// Activating a placed magic/trap card of the player, by its effect code.

#include "duel/actions/placed_card_activation.h"

#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/played_effects.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

// The attachment cards wait face-down in their slot for the monster they go to.
bool IsAttachmentCode(int16_t code) {
  return core::OneOf(code, {54, 88, 89, 96, 249, 250, 258, 585, 586, 587, 625, 767});
}

// The lasting cards that only turn face-up.
bool IsLastingCode(int16_t code) {
  return core::OneOf(code, {64,  65,  85,  94,  99,  105, 126, 149, 162, 163, 167, 208, 209, 260,
                        388, 437, 492, 494, 517, 560, 646, 658, 698, 703, 812, 859, 874, 904});
}

void HandOver(Game& g, int16_t slot) {
  g.Targeting.PendingFromHand = 0;
  g.Targeting.PendingMagicTrapSlot = slot;
  PlayEffect(g, core::PlayerSide, MagicTrap(g, core::PlayerSide, slot).CardNumber, 0, slot);
}

void TurnFaceUp(Game& g, int16_t slot) {
  MagicTrap(g, core::PlayerSide, slot).FaceDown = 0;
  SettleBoard(g, 0, 1);
}

// A trap monster leaves the magic/trap zone for the monster zone, its slot
// emptied without the leave-play effects.
void TrapMonsterEntersPlay(Game& g, int16_t slot, int16_t position) {
  core::MagicTrapSlot& c = MagicTrap(g, core::PlayerSide, slot);
  const int16_t card = c.CardNumber;
  // The slot is emptied first, so that an answer to the summon cannot find
  // the card in both zones, nor a card that takes the slot meanwhile be lost.
  MagicTrap(g, core::PlayerSide, slot).CardNumber = 0;
  core::VacateMagicTrapSlot(g, core::PlayerSide, slot);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, 1, 1, 3);
  SettleBoard(g, 1, 1);
}

// Effect 292 needs its named field card, or while there is none a face-up
// effect-523 monster that names the same card.
bool FieldCondition292(Game& g, int16_t wanted) {
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  if (f.CardNumber > 0) return f.CardNumber == wanted || core::CardOf(g, f.CardNumber).NameAlias == wanted;
  for (int16_t side : {core::PlayerSide, core::OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = Mon(g, side, s);
      if (IsFaceUpMonster(m) && m.EffectCode == 523 && m.EffectParam1 == wanted) return true;
    }
  return false;
}

void Activate(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = MagicTrap(g, core::PlayerSide, slot);
  const int16_t code = c.EffectCode;
  const int16_t card = c.CardNumber;
  if (IsAttachmentCode(code)) {
    t.PendingFromHand = 0;
    t.PendingMagicTrapSlot = slot;
    core::Say(g, code == 767 ? "Choose a target." : "Choose a target for the attachment.", "Choose");
    t.PendingEffect = code;
    if (code == 625) t.RequiredNameText = core::CardOf(g, card).EffectTextParam;
    return;
  }
  if (IsLastingCode(code)) {
    TurnFaceUp(g, slot);
    return;
  }
  switch (code) {
    case 28:
      c.FaceDown = 0;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        core::MonsterSlot& m = Mon(g, core::OpponentSide, s);
        if (m.CardNumber > 0 && m.FaceDown == 1) m.FaceDown = 0;
      }
      SettleBoard(g, 0, 1);
      return;
    case 67: {
      const int64_t monsters = core::CountMonsters(g, core::OpponentSide) + core::CountMonsters(g, core::PlayerSide);
      const int16_t amount = core::StoreClamped(monsters * c.EffectParam1);
      core::GainLifePoints(g, core::PlayerSide, amount);
      core::Say(g, "You gain " + core::Num(amount) + " Life Points!", "Effect");
      RemoveMagicTrap(g, core::PlayerSide, slot);
      return;
    }
    case 127: {
      const int16_t cost = c.EffectParam1;
      if (!core::AskYesNo(g,
                          "You must pay " + core::Num(cost) + " Life Points to turn this card face up. " +
                              "Would you like to?",
                          "Confirmation"))
        return;
      core::LoseLifePoints(g, core::PlayerSide, cost, 0, 0);
      TurnFaceUp(g, slot);
      return;
    }
    case 246:
      if (c.TurnsInPlay > 0 || core::FindFaceUpEffect(g, core::PlayerSide, 209, core::FieldMagicTraps) > 0) {
        TurnFaceUp(g, slot);
      } else {
        // Refused while it was placed this turn and only a set effect-209
        // card would allow it: the player is told why nothing happens.
        core::Say(g, std::string("You can't activate Trap cards during the turn they ") + "were played.", "Can't");
      }
      return;
    case 271:
      ReactionWindow(g, core::OpponentSide, cards::KindTrap, 0);
      if (g.Duel.NegatedFlag == 0) {
        for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
          const core::MonsterSlot& m = Mon(g, core::OpponentSide, s);
          if (!IsFaceUpMonster(m)) continue;
          SetBattlePosition(g, core::OpponentSide, s, m.Position == 0 ? 1 : 0, 0);
        }
      }
      if (MagicTrap(g, core::PlayerSide, slot).CardNumber > 0) RemoveMagicTrap(g, core::PlayerSide, slot);
      SettleBoard(g, 1, 1);
      return;
    case 292:
      if (!FieldCondition292(g, c.EffectParam1) ||
          !core::MayActivateMagicTrap(g, core::PlayerSide, core::CardOf(g, card).Kind, slot))
        return;
      ReactionWindow(g, core::OpponentSide, cards::KindTrap, 0);
      if (g.Duel.NegatedFlag != 0) RemoveMagicTrap(g, core::PlayerSide, slot);
      else MagicTrap(g, core::PlayerSide, slot).FaceDown = 0;
      SettleBoard(g, 1, 1);
      return;
    case 329:
      TrapMonsterEntersPlay(g, slot, core::ChooseSummonPosition(g, core::PlayerSide, 0));
      return;
    case 442:
      if (c.FaceDown == 1) {
        c.FaceDown = 0;
      } else if (g.Duel.PlayerPhase == 3 || g.Duel.PlayerPhase == 5) {
        if (core::AskAbout(g, card, "Would you like to place this card in your Cemetery?", "Confirmation"))
          HandOver(g, slot);
      }
      SettleBoard(g, 0, 1);
      return;
    case 481:
    case 728:
    case 942:
      TrapMonsterEntersPlay(g, slot, 1);
      return;
    default:
      HandOver(g, slot);
      return;
  }
}

}  // namespace

void ActivatePlacedCard(Game& g, int16_t& slot) {
  if (IsInZone(slot) && MagicTrap(g, core::PlayerSide, slot).CardNumber > 0) Activate(g, slot);
  SettleBoard(g, 0, 0);
}

namespace {

// 767: the monster returns to the hand; the code stays armed.
void ReturnOwnToHandWhileArmed(Game& g, int16_t& slot) {
  // Stays armed until the wait is dropped.
  core::ReturnMonsterToHand(g, core::PlayerSide, slot);
  SpendWaitingCard(g);
}

// 209: destroy a named monster, then special summon any monster.
void DestroyNamedThenSummonAny(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  const int16_t named = WaitingCardRecord(g).EffectParam1;
  if (core::Mon(g, core::PlayerSide, slot).CardNumber != named) {
    core::Say(g, "That Monster is invalid.", "Can't");
    return;
  }
  DestroyMonster(g, core::PlayerSide, slot, 0);
  if (t.PendingMagicTrapSlot >= 1 && t.PendingMagicTrapSlot <= core::ZoneSlots)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  bool any = false;
  for (int16_t i = 1; i <= d.HandCount[core::PlayerSide]; ++i) any = any || core::IsMonsterCard(g, d.Hand[core::PlayerSide][i]);
  for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide]; ++j) any = any || core::IsMonsterCard(g, d.Deck[core::PlayerSide][j]);
  if (!any) {
    core::Say(g, "You have no legal targets to Special Summon.", "Can't");
  } else {
    for (bool done = false; !done;) {
      for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && !done; ++i) {
        const int16_t card = d.Hand[core::PlayerSide][i];
        if (!core::IsMonsterCard(g, card)) continue;
        if (core::AskAbout(g, card, "Special Summon this Monster from your hand?", "Confirmation")) {
          SummonOfferedCard(g, Pile::Hand, i, card);
          done = true;
        }
      }
      for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && !done; ++j) {
        const int16_t card = d.Deck[core::PlayerSide][j];
        if (!core::IsMonsterCard(g, card)) continue;
        if (core::AskAbout(g, card, "Special Summon this Monster from your deck?", "Confirmation")) {
          SummonOfferedCard(g, Pile::Deck, j, card);
          done = true;
        }
      }
    }
  }
  t.PendingEffect = 0;
  t.PendingMagicTrapSlot = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {54, AttachToAnyMonster},
    {209, DestroyNamedThenSummonAny},
    {767, ReturnOwnToHandWhileArmed, DestroyOrReturnSpendingSlotCard},
};

}  // namespace

std::span<const CompletionRow> PlacedCardCompletions() { return kCompletions; }

}  // namespace morvask::duel
