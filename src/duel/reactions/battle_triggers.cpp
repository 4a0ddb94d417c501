/*
 * Carries one amount of battle damage from the monster that deals it to the life points, then runs
 * what that damage sets off. BattleTriggers passes its own copy of the amount through the
 * receiving side's answers, the dealing monster's cost and the halving, and returns early once
 * nothing is left. Only damage that was really dealt, in a duel that still goes on, reaches the
 * monster's effect, the attached cards and the placed and hand cards. Cards that open a reaction
 * window are judged by NegatedFlag directly afterwards.
 */
#include "duel/reactions/battle_triggers.h"

#include <algorithm>
#include <string>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/drawing.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Announce;
using core::CardOf;
using core::Num;
using core::Say;

// The battle-damage effect code a monster hands on, 0 when it has none here.
int16_t BattleDamageCode(Game& g, int16_t code) {
  // A code listed here is passed to ResolveMonsterEffect after the damage. Some are translated on
  // the way: 777 runs as 404, and 538 runs as 536. Codes 536, 538 and 554 count only when
  // DirectAttack gives -1; otherwise they yield 0 and nothing is resolved.
  switch (code) {
    case 102:
    case 225:
    case 263:
    case 398:
    case 404:
    case 418:
    case 419:
    case 466:
    case 478:
    case 484:
    case 485:
    case 486:
    case 488:
    case 511:
    case 571:
    case 584:
    case 618:
    case 670:
    case 714:
    case 715: return code;
    case 536:
    case 554: return DirectAttack(g) == -1 ? code : int16_t{0};
    case 538: return DirectAttack(g) == -1 ? int16_t{536} : int16_t{0};
    case 777: return 404;
    default: return 0;
  }
}

const char* TriggeredText(int16_t receiver) {
  return receiver == core::PlayerSide ? "Your card is triggered!" : "Your opponent's card is triggered!";
}

// Whether the field card is the card named by `card`, directly or by alias.
bool FieldCardIs(Game& g, int16_t card) {
  // The alias is followed in one direction: the field card may carry the wanted number as its
  // NameAlias, but an alias of the wanted card itself is not looked at.
  const int16_t field = g.Duel.FieldCardSlot.CardNumber;
  return field > 0 && (field == card || CardOf(g, field).NameAlias == card);
}

// Steps 2a and 4a: the receiving side's set cards of that code turned face
// up through the dealing side's reaction window.
void ActivateSetReducers(Game& g, int16_t receiver, int16_t dealer, int16_t code, bool needsField) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, receiver, s);
    if (t.CardNumber <= 0 || t.FaceDown != 1 || t.EffectCode != code) continue;
    // For these cards EffectParam1 is the number of the field card that must be in play, so
    // without it the set card is not even offered.
    if (needsField && !FieldCardIs(g, t.EffectParam1)) continue;
    const int16_t card = t.CardNumber;
    if (!core::MayActivateMagicTrap(g, receiver, CardOf(g, card).Kind, s)) continue;
    if (receiver == core::OpponentSide)
      Announce(g, card, "Your opponent activates this card!", "Effect");
    else if (!core::AskAbout(g, card, "Would you like to activate this card?", "confirmation"))
      continue;
    ReactionWindow(g, dealer, 3, 0);
    // No damage is changed here. A card that stands is only turned face up, and the caller's next
    // loop applies it together with the cards that were face up already. A negated card is
    // removed, so that loop never sees it.
    if (g.Duel.NegatedFlag == 0) {
      core::MagicTrap(g, receiver, s).FaceDown = 0;
      SettleBoard(g, 0, 1);
    } else {
      RemoveMagicTrap(g, receiver, s);
    }
  }
}

// Step 1: a hand card of effect 131 thrown away cancels the damage.
void DiscardToCancel(Game& g, int16_t receiver, int16_t& damage) {
  core::DuelState& d = g.Duel;
  // The hand count is checked again on each pass. A discard sets the damage to 0, which ends the
  // loop, so the shift of later cards after the removal skips nothing and at most one card is
  // spent.
  const int16_t start = std::clamp<int16_t>(d.HandCount[receiver], 0, core::HandCapacity);
  for (int16_t i = 1; i <= start && i <= d.HandCount[receiver] && damage > 0; ++i) {
    const int16_t card = d.Hand[receiver][i];
    if (CardOf(g, card).EffectCode != 131) continue;
    const std::string name = CardOf(g, card).Name;
    if (receiver == core::OpponentSide) {
      Announce(g, card, "Your opponent discards a [" + name + "]!", "Effect");
    } else if (!core::AskAbout(g, card, "You have a [" + name + "] in your hand.  Would you like to discard it now?",
                               "Effect")) {
      continue;
    }
    core::RemoveHandCard(g, receiver, i);
    core::SendToCemetery(g, receiver, card);
    damage = 0;
  }
}

// Step 5: the dealing monster of effect 674 pays with discards or deals nothing.
void PayDiscardCost(Game& g, int16_t dealer, const core::MonsterSlot& m, int16_t& damage) {
  core::DuelState& d = g.Duel;
  const int16_t cost = m.EffectParam1;
  if (dealer == core::PlayerSide) {
    bool paid = false;
    // The player is asked only when the hand can cover the cost. With a cost of 2 and one card in
    // hand there is no question and the damage becomes 0, just as after a refusal.
    if (d.HandCount[dealer] >= cost &&
        core::AskAbout(g, m.CardNumber, "Would you like to activate this card's effect?", "Confirmation")) {
      paid = true;
      g.Targeting.PendingEffect = 674;
      for (int16_t k = 0; k < cost; ++k)
        if (!g.Services.ShowDuelDialog(g, core::DuelDialog::Discard)) break;
    }
    if (!paid) damage = 0;
    return;
  }
  // The opponent pays only for damage of 500 or more. At 499 it keeps its cards and deals nothing.
  if (d.HandCount[dealer] >= cost && damage >= 500) {
    Announce(g, m.CardNumber, "Your opponent activates this card's effect.", "Effect");
    g.Targeting.PendingEffect = 674;
    int16_t count = cost;
    ChooseDiscards(g, count);
  } else {
    damage = 0;
  }
}

// An activated card of code 157: the receiving side's window may cancel it;
// standing, it gives the dealing side the damage as life points.
void GainDamageUnlessCancelled(Game& g, int16_t dealer, int16_t receiver, int16_t kind, int16_t damage) {
  ReactionWindow(g, receiver, kind, 0);
  // The flag is read right after the window that may set it. A cancelled card gives no life
  // points, but both callers still take it away afterwards.
  if (g.Duel.NegatedFlag != 0) return;
  core::GainLifePoints(g, dealer, damage);
  Say(g, dealer == core::PlayerSide ? "You gain " + Num(damage) + " Life Points!" : "Your opponent gains " + Num(damage) + " Life Points!",
      "Effect");
}

// Step 6e: the dealing side's placed cards that answer the damage. The
// window of 768 or 247 walks every card of its code itself, so it opens
// once a battle: opened again for a second card, each card would act twice.
void PlacedDamageAnswers(Game& g, int16_t dealer, int16_t receiver, int16_t damage) {
  bool opened768 = false;
  bool opened247 = false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, dealer, s);
    if (t.CardNumber <= 0) continue;
    const int16_t card = t.CardNumber;
    const int16_t code = t.EffectCode;
    const int16_t kind = CardOf(g, card).Kind;
    if (code == 768 || code == 247) {
      bool& opened = code == 768 ? opened768 : opened247;
      // The mark is set only once a card passes the activation check, so a barred first card does
      // not keep a later card of the same code from opening the window.
      if (opened || !core::MayActivateMagicTrap(g, dealer, kind, s)) continue;
      opened = true;
      TrapWindowByCode(g, dealer, code, 0, 1);
    } else if (code == 157) {
      if (!core::MayActivateMagicTrap(g, dealer, kind, s)) continue;
      if (dealer == core::PlayerSide) {
        if (!core::AskAbout(g, card, "You have this card Set.  Would you like to activate it now?", "Confirmation"))
          continue;
      } else {
        Announce(g, card, "Your opponent activates this card!", "Confirmation");
      }
      GainDamageUnlessCancelled(g, dealer, receiver, kind, damage);
      RemoveMagicTrap(g, dealer, s);
    }
  }
}

// Step 6f: the dealing side's hand cards of effect 157, during its own attack.
void HandDamageAnswers(Game& g, int16_t dealer, int16_t receiver, int16_t damage) {
  core::DuelState& d = g.Duel;
  const int16_t start = std::clamp<int16_t>(d.HandCount[dealer], 0, core::HandCapacity);
  int16_t index = 1;
  // Two counters are needed because a used card leaves the hand: seen limits the walk to the
  // starting hand size, while index moves on only past cards that stay. If the first of three
  // cards is used, index remains 1 and now points at the former second card.
  for (int16_t seen = 0; seen < start && index <= d.HandCount[dealer]; ++seen) {
    const int16_t card = d.Hand[dealer][index];
    const int16_t kind = CardOf(g, card).Kind;
    if (CardOf(g, card).EffectCode != 157 || !core::MayActivateMagicTrap(g, dealer, kind, 0)) {
      ++index;
      continue;
    }
    if (dealer == core::PlayerSide) {
      if (!core::AskAbout(g, card, "You have this card in your hand.  Would you like to activate it now?",
                          "Confirmation")) {
        ++index;
        continue;
      }
    } else {
      Announce(g, card, "Your opponent activates this card from hand!", "Effect");
    }
    // The reaction window may change the hand, so the card's position is confirmed or searched for
    // again before it is removed.
    GainDamageUnlessCancelled(g, dealer, receiver, kind, damage);
    // The same position is looked at next: the following card moved into it.
    const int16_t now = d.Hand[dealer][index] == card ? index : core::FindCardInZone(g, dealer, card, core::ZoneHand);
    if (now > 0) {
      core::RemoveHandCard(g, dealer, now);
      core::SendToCemetery(g, dealer, card);
    } else {
      ++index;
    }
  }
}

}  // namespace

void BattleTriggers(Game& g, int16_t side, int16_t slot, int16_t damage, int16_t mode, int16_t otherSlot) {
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) return;
  const int16_t dealer = side;
  const int16_t receiver = core::OtherSide(side);
  // A slot outside the zone becomes 0, which the later steps treat as having no opposing monster.
  const int16_t opposing = (otherSlot >= 1 && otherSlot <= core::ZoneSlots) ? otherSlot : int16_t{0};

  // The hand discard is offered only when the damage comes from the dealing side's own attack, not
  // when a defending monster deals it.
  if (mode == dealer && damage > 0) DiscardToCancel(g, receiver, damage);

  if (damage > 0) {
    ActivateSetReducers(g, receiver, dealer, 292, true);
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, receiver, s);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 292) continue;
      Announce(g, t.CardNumber, TriggeredText(receiver), "Effect");
      damage = 0;
    }
    // Code 859 has no step that turns set cards face up. It cancels damage only if it is face up
    // already and its side has at least one monster.
    if (core::CountMonsters(g, receiver) > 0) {
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MagicTrapSlot& t = core::MagicTrap(g, receiver, s);
        if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 859) continue;
        Announce(g, t.CardNumber, TriggeredText(receiver), "Effect");
        damage = 0;
      }
    }
  }

  if (damage > 0) {
    const core::FieldCard& field = g.Duel.FieldCardSlot;
    if (field.CardNumber > 0 && field.EffectCode == 792 && opposing != 0 &&
        core::Mon(g, receiver, opposing).CardNumber > 0 && core::Mon(g, receiver, opposing).SubType == field.EffectParam1) {
      Announce(g, field.CardNumber, "The Field card is activated!", "Effect");
      damage = 0;
    }
  }

  if (damage > 0) {
    ActivateSetReducers(g, receiver, dealer, 703, false);
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, receiver, s);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 703) continue;
      const int16_t cut = t.EffectParam1;
      Announce(g, t.CardNumber, TriggeredText(receiver), "Effect");
      // Cuts add up and may pass zero: 1000 with two cuts of 300 leaves 400, while 500 with a cut
      // of 700 gives -200, which the later check for no damage stops.
      damage = core::StoreClamped(int64_t{damage} - cut);
    }
  }

  // This copy keeps the code and cost fixed while the discard dialogs run. The effect step further
  // down reads the live slot instead, so a monster that has left by then triggers nothing.
  const core::MonsterSlot dealing = core::Mon(g, dealer, slot);
  if (dealing.CardNumber > 0 && dealing.EffectCode == 674) PayDiscardCost(g, dealer, dealing, damage);

  if (damage <= 0) return;

  // Halving follows the flat cuts: 1000 with a cut of 300 becomes 700 and then 350. In the other
  // order it would be 200.
  if (dealing.EffectCode == 491 || dealing.EffectCode == 598) damage = core::HalfToEven(damage);

  // Opposite a monster of code 473, the dealing side loses the life points itself. The steps below
  // still run for the dealing side with the same amount.
  if (opposing != 0 && core::Mon(g, receiver, opposing).CardNumber > 0 && core::Mon(g, receiver, opposing).EffectCode == 473)
    core::LoseLifePoints(g, dealer, damage, 1, 1);
  else
    core::LoseLifePoints(g, receiver, damage, 1, 1);
  // Damage that decided the duel sets nothing more off.
  if (core::DuelOver(g)) return;

  const int16_t handed = BattleDamageCode(g, core::Mon(g, dealer, slot).EffectCode);
  if (handed != 0 && core::Mon(g, dealer, slot).CardNumber > 0) {
    // The amount is stored before the effect is resolved, so the code 488 effect can find the
    // damage just dealt in its slot.
    if (handed == 488) core::Mon(g, dealer, slot).EffectParam1 = damage;
    ResolveMonsterEffect(g, dealer, handed, slot, 0);
  }

  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, dealer, s);
    // Only cards attached to this very monster answer, and each gives the full damage: two of them
    // on 600 damage restore 1200.
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 608 || t.AttachedTo != slot) continue;
    Announce(g, t.CardNumber,
             dealer == core::PlayerSide ? "Your card's effect is triggered!" : "Your opponent's card's effect is triggered!",
             "Triggered Effect");
    core::GainLifePoints(g, dealer, damage);
  }

  PlacedDamageAnswers(g, dealer, receiver, damage);
  if (mode == dealer) HandDamageAnswers(g, dealer, receiver, damage);
}

}  // namespace morvask::duel
