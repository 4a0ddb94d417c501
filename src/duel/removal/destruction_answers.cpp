// The cards of the destroyed monster's side that answer its destruction:
// placed revival cards, the hand and placed cards that summon a named
// monster, the placed deck summon, the hand card that brings the monster
// back, and the field card that searches the deck.
#include <algorithm>
#include <string>

#include "core/activation_locks.h"
#include "base/files.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/destruction_groups.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Announce;
using core::CardOf;
using core::Say;

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

std::string PlacedQuestion(Game& g, int16_t card) {
  return "You have a " + CardOf(g, card).Name + " placed.  Would you like to activate it?";
}

// The whole hand of the side goes to its cemetery.
void DiscardWholeHand(Game& g, int16_t side) {
  core::DuelState& d = g.Duel;
  // Entry 1 is taken again and again, so the loop ends only because RemoveHandCard closes the gap
  // and lowers the count.
  while (d.HandCount[side] > 0) {
    const int16_t card = d.Hand[side][1];
    core::RemoveHandCard(g, side, 1);
    core::SendToCemetery(g, side, card);
  }
}

// Walks the hand entries present when the walk starts, each once, also when
// cards leave the hand meanwhile: `step` returns true when the entry it was
// given left the hand.
template <class Step>
void WalkHandOnce(Game& g, int16_t side, Step step) {
  const int16_t start = core::PileCount(g, side, core::Pile::Hand);
  int16_t index = 1;
  // The starting count limits the steps, so cards drawn meanwhile don't lengthen the walk, and the
  // second test stops it when the hand has shrunk. When entry 1 of A, B, C leaves, B moves into
  // its place, so the index stays at 1 and B is looked at next.
  for (int16_t seen = 0; seen < start && index <= core::PileCount(g, side, core::Pile::Hand); ++seen) {
    if (!step(index)) ++index;
  }
}

// A named card summoned from the hand or the deck after a 498 card was used.
void SummonNamedCard(Game& g, int16_t target) {
  if (InHandOrDeck(g, Player, target))
    OfferSummonFromHandOrDeck(g, target);
  else
    Say(g, "You don't have any legal targets in your hand or deck.", "Can't");
}

// The 426 card's revived monster gains the card's first parameter on its
// base attack.
core::EntryContext AttackBonusOf(int16_t slot) {
  core::EntryContext entry;
  entry.takesAttackBonus = true;
  // The bonus is tied to the slot, not to the card, so the 426 card has to stay there until the
  // monster is back.
  entry.attackBonusSlot = slot;
  return entry;
}

// The revival of a placed 318 or 426 card; true when the monster came back.
bool PlayerRevivalCard(Game& g, const Destruction& d, int16_t slot) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, Player, slot);
  const int16_t card = t.CardNumber;
  const int16_t code = t.EffectCode;
  bool revived = false;
  if (code == 318) {
    if (!core::AskAbout(g, card, PlacedQuestion(g, card), "Confirmation")) return false;
    ReactionWindow(g, Opponent, 3, 0);
    if (g.Duel.NegatedFlag == 0) revived = ReviveDestroyedCard(g, d, d.snapshot.Position, 0, 0);
    RemoveMagicTrap(g, Player, slot);
  } else if (code == 426) {
    if (!core::AskAbout(g, card, PlacedQuestion(g, card), "Confirmation")) return false;
    // The hand is the price and is paid before the opponent may react, so a negated card has still
    // cost it.
    DiscardWholeHand(g, Player);
    ReactionWindow(g, Opponent, 3, 0);
    if (!core::FaceUpMonsterCheck(g, Player, 426) && g.Duel.NegatedFlag == 0) {
      // These two values mark the 426 card as the one at work while the position is chosen and the
      // monster enters. They go back to 0 afterwards so that later choices are not taken for part
      // of this effect.
      g.Targeting.PendingEffect = 426;
      g.Targeting.PendingMagicTrapSlot = slot;
      const int16_t position = core::ChooseSummonPosition(g, Player, 0);
      revived = ReviveDestroyedCard(g, d, position, 0, 0, AttackBonusOf(slot));
      g.Targeting.PendingEffect = 0;
      g.Targeting.PendingMagicTrapSlot = 0;
    }
    // The removal comes after the revival, because the entry context points at this slot.
    RemoveMagicTrap(g, Player, slot);
  }
  return revived;
}

void PlayerAnswers(Game& g, const Destruction& d) {
  core::DuelState& duel = g.Duel;
  const int16_t destroyed = d.snapshot.CardNumber;

  // Placed revival cards, by battle only; the first that brings the monster
  // back stops the others. A card is offered only while the monster lies in
  // a cemetery to come back from.
  if (d.ByBattle()) {
    bool revived = false;
    for (int16_t slot = 1; slot <= core::ZoneSlots && !revived; ++slot) {
      const int16_t code = core::MagicTrap(g, Player, slot).EffectCode;
      if (core::MagicTrap(g, Player, slot).CardNumber <= 0 || (code != 318 && code != 426)) continue;
      // A monster that can't be special summoned is not offered to come back.
      if (!DestroyedCardInCemetery(g, d) || !core::CanBeSpecialSummoned(g, destroyed)) break;
      revived = PlayerRevivalCard(g, d, slot);
    }
  }

  // Hand cards of effect 498 during the player's turn.
  if (duel.WhoseTurn == Player) {
    WalkHandOnce(g, Player, [&](int16_t index) {
      const int16_t card = duel.Hand[Player][index];
      const cards::CardRecord& c = CardOf(g, card);
      // The zone is counted for each hand card, since a summon by an earlier one may have filled
      // it. The highest destroyed level must reach the parameter: with 5, a level 4 loss offers
      // nothing and a level 5 loss does.
      if (core::CountMonsters(g, Player) >= 5 || c.EffectCode != 498 ||
          duel.HighestDestroyedLevel[Player] < c.EffectParam1)
        return false;
      if (!core::AskAbout(g, card, "Would you like to activate this card from your hand?", "Confirmation")) return false;
      const int16_t target = c.EffectParam2;
      // The card is spent before the opponent reacts, so a negation doesn't give it back. The step
      // returns true in that case as well, because the entry has left the hand.
      core::RemoveHandCard(g, Player, index);
      core::SendToCemetery(g, Player, card);
      ReactionWindow(g, Opponent, 3, 0);
      if (duel.NegatedFlag == 0) SummonNamedCard(g, target);
      return true;
    });
  }

  // Placed 736: life points paid for a monster of a given level from the deck.
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, Player, slot);
    // The life points must be higher than the cost, so paying never takes the last one: at a cost
    // of 800, 800 points are not enough and 801 leave 1.
    if (t.CardNumber <= 0 || t.EffectCode != 736 || duel.LifePoints[Player] <= t.EffectParam1) continue;
    const int16_t card = t.CardNumber;
    const int16_t cost = t.EffectParam1;
    const int16_t level = t.EffectParam2;
    if (!core::AskAbout(g, card, PlacedQuestion(g, card), "Confirmation")) continue;
    // The cost falls due before the reaction window and is not returned when the effect is negated
    // or the deck holds nothing fitting.
    core::LoseLifePoints(g, Player, cost, 0, 0);
    ReactionWindow(g, Opponent, 3, 0);
    if (duel.NegatedFlag == 0) {
      auto fits = [&](int16_t c) {
        return CardOf(g, c).Kind == cards::KindMonster && CardOf(g, c).Level == level && core::CanBeSpecialSummoned(g, c);
      };
      // The deck is searched first so that the picker opens only when there is something to
      // choose.
      const bool any = FirstThat(core::PileCount(g, Player, core::Pile::Deck), [&](int16_t i) { return fits(duel.Deck[Player][i]); }) != 0;
      if (!any) {
        Say(g, "You have no legal cards in your deck.", "Can't");
      } else {
        // The picker is steered through these shared fields. The code 736 matches the completion
        // row at the end of this file, EffectChoiceValue carries the level its filter compares,
        // and EffectChoice brings back the deck entry. It is cleared first, so that a picker
        // closed without a choice reads as 0.
        g.Targeting.PendingEffect = 736;
        g.Targeting.EffectChoice = 0;
        g.Targeting.EffectChoiceValue = level;
        g.Services.ShowDuelDialog(g, core::DuelDialog::DeckPicker);
        const int16_t index = g.Targeting.EffectChoice;
        g.Targeting.EffectChoice = 0;
        // A picker closed without a choice summons nothing.
        if (index >= 1 && index <= core::PileCount(g, Player, core::Pile::Deck) && fits(duel.Deck[Player][index])) {
          // The card number is read before RemoveFromDeck, after which the same index may mean
          // another card.
          const int16_t chosen = duel.Deck[Player][index];
          const int16_t position = core::ChooseSummonPosition(g, Player, 0);
          core::RemoveFromDeck(g, Player, index, 0);
          core::PutMonsterIntoPlay(g, Player, chosen, position, 0, 1, 0, 0);
        }
      }
    }
    RemoveMagicTrap(g, Player, slot);
  }

  // Hand cards of effect 600 that name the destroyed card.
  WalkHandOnce(g, Player, [&](int16_t index) {
    const int16_t card = duel.Hand[Player][index];
    const cards::CardRecord& c = CardOf(g, card);
    // The hand card must name exactly the destroyed card, and that card must belong to this side.
    if (c.EffectCode != 600 || c.EffectParam3 != destroyed || !d.snapshot.OwnedByThisSide) return false;
    // This is tested for each hand card, since an earlier answer may already have taken the
    // monster out of the cemetery.
    if (!DestroyedCardInCemetery(g, d)) return false;
    if (!core::AskAbout(g, card, "Would you like to activate this card's effect?", "Confirmation")) return false;
    const int16_t position = core::ChooseSummonPosition(g, Player, 0);
    // The hand card leaves the hand before the revival and reaches the cemetery after it, so it
    // lies in neither while the monster returns.
    core::RemoveHandCard(g, Player, index);
    ReviveDestroyedCard(g, d, position, 1, 3);
    core::SendToCemetery(g, Player, card);
    return true;
  });

  // The field card of effect 611, by an effect only, whoever owns it.
  const core::FieldCard& field = duel.FieldCardSlot;
  if (!d.ByBattle() && field.CardNumber > 0 && field.EffectCode == 611) {
    // The text is copied because field refers to the live slot, which may change while the player
    // is being asked.
    const std::string text = field.EffectTextParam;
    if (core::AskAbout(g, field.CardNumber, "Would you like to activate this card's effect?", "Confirmation")) {
      if (!base::ContainsNoCase(d.snapshot.Name, text)) {
        Say(g, "You don't have any legal Monsters in your deck.", "Can't");
      } else if (d.snapshot.OwnedByThisSide) {
        auto fits = [&](int16_t c) {
          const cards::CardRecord& r = CardOf(g, c);
          // The level must be lower than the printed one of the destroyed monster: after a level 4
          // loss, level 3 and below fit and another level 4 does not.
          return r.Kind == cards::KindMonster && base::ContainsNoCase(r.Name, text) && r.Level < d.snapshot.PrintedLevel;
        };
        const int16_t index = OfferFromDeck(g, Player, fits, "Choose this card?");
        if (index == 0) {
          Say(g, "You don't have any legal Monsters in your deck.", "Can't");
        } else {
          const int16_t chosen = duel.Deck[Player][index];
          core::RemoveFromDeck(g, Player, index, 0);
          core::AddCardToHand(g, Player, chosen);
        }
      }
      // Once the effect is accepted the deck is shuffled in every case: after a card was taken,
      // when nothing fitted, and when the destroyed monster belongs to the other side.
      core::ShuffleDeck(g, Player);
    }
  }

  // Placed 498 cards.
  if (core::CountMagicTraps(g, Player) >= 1) {
    for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, Player, slot);
      if (core::CountMonsters(g, Player) >= 5 || t.CardNumber <= 0 || t.EffectCode != 498 ||
          duel.HighestDestroyedLevel[Player] < t.EffectParam1)
        continue;
      // The target is copied first because the card leaves its slot before the opponent reacts,
      // and t would then no longer describe it.
      const int16_t target = t.EffectParam2;
      if (!core::AskAbout(g, t.CardNumber, "Would you like to activate this card?", "Confirmation")) continue;
      RemoveMagicTrap(g, Player, slot);
      ReactionWindow(g, Opponent, 3, 0);
      if (duel.NegatedFlag == 0) SummonNamedCard(g, target);
    }
  }
}

// Goes through the same kinds of answer without asking, so whatever meets the conditions is used.
// There is no step for 498, and the 600 hand cards come last, after the field card.
void OpponentAnswers(Game& g, const Destruction& d) {
  core::DuelState& duel = g.Duel;
  const int16_t destroyed = d.snapshot.CardNumber;

  if (d.ByBattle()) {
    bool revived = false;
    for (int16_t slot = 1; slot <= core::ZoneSlots && !revived; ++slot) {
      core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
      if (t.CardNumber <= 0 || (t.EffectCode != 318 && t.EffectCode != 426)) continue;
      if (!DestroyedCardInCemetery(g, d) || !core::CanBeSpecialSummoned(g, destroyed)) break;
      // A 426 card costs the opponent the whole hand, so it is kept for monsters with a printed
      // attack of 1600 or more. This moves on to the next slot instead of stopping, because a 318
      // card further along may still bring the monster back.
      if (t.EffectCode == 426 && CardOf(g, destroyed).Attack < 1600) continue;
      const int16_t card = t.CardNumber;
      const int16_t code = t.EffectCode;
      // The card is turned up and the board settled before the announcement, so the player reacts
      // to a face-up card. Its number and code are copied first, since t follows the live slot.
      t.FaceDown = 0;
      SettleBoard(g, 0, 1);
      Announce(g, card, "Your opponent activates a " + CardOf(g, card).Name + "!", "Trap Activation");
      if (code == 426) DiscardWholeHand(g, Opponent);
      ReactionWindow(g, Player, 3, 0);
      if (code == 318) {
        if (duel.NegatedFlag == 0) revived = ReviveDestroyedCard(g, d, d.snapshot.Position, 0, 0);
      } else if (!core::FaceUpMonsterCheck(g, Player, 426) && duel.NegatedFlag == 0) {
        g.Targeting.PendingMagicTrapSlot = slot;
        g.Targeting.PendingEffect = 426;
        // The monster returns in attack position, as 1 stands for defence. The card is removed
        // only afterwards, because the bonus is read by its slot.
        revived = ReviveDestroyedCard(g, d, 0, 0, 0, AttackBonusOf(slot));
        g.Targeting.PendingEffect = 0;
        g.Targeting.PendingMagicTrapSlot = 0;
      }
      RemoveMagicTrap(g, Opponent, slot);
    }
  }

  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.EffectCode != 736 || t.EffectParam1 >= duel.LifePoints[Opponent]) continue;
    const int16_t card = t.CardNumber;
    const int16_t cost = t.EffectParam1;
    const int16_t level = t.EffectParam2;
    t.FaceDown = 0;
    SettleBoard(g, 0, 1);
    Announce(g, card, "Your opponent activates this card!", "Card Activation");
    core::LoseLifePoints(g, Opponent, cost, 0, 0);
    ReactionWindow(g, Player, 3, 0);
    if (duel.NegatedFlag == 0) {
      int16_t best = 0;
      for (int16_t i = 1; i <= core::PileCount(g, Opponent, core::Pile::Deck); ++i) {
        const int16_t c = duel.Deck[Opponent][i];
        const cards::CardRecord& r = CardOf(g, c);
        if (r.Kind != cards::KindMonster || r.Level != level || !core::CanBeSpecialSummoned(g, c)) continue;
        // The highest attack wins, and a tie keeps the earlier entry: with 1200, 1900 and 1900 in
        // entries 3, 8 and 20, entry 8 is chosen.
        if (best == 0 || r.Attack > CardOf(g, duel.Deck[Opponent][best]).Attack) best = i;
      }
      // A best attack of 0 counts as finding nothing. The life points are already paid by then.
      if (best == 0 || CardOf(g, duel.Deck[Opponent][best]).Attack < 1) {
        Say(g, "Your opponent has no legal cards in his or her deck.", "Can't");
      } else {
        const int16_t chosen = duel.Deck[Opponent][best];
        const cards::CardRecord& r = CardOf(g, chosen);
        Announce(g, chosen, "Your opponent chooses this card.", "Effect");
        core::RemoveFromDeck(g, Opponent, best, 0);
        // The position follows the larger value: 1200 attack and 2000 defence enter in defence
        // position, equal values in attack position.
        core::PutMonsterIntoPlay(g, Opponent, chosen, r.Attack < r.Defense ? 1 : 0, 0, 1, 0, 0);
      }
      core::ShuffleDeck(g, Opponent);
    }
    RemoveMagicTrap(g, Opponent, slot);
  }

  const core::FieldCard& field = duel.FieldCardSlot;
  if (!d.ByBattle() && field.CardNumber > 0 && field.EffectCode == 611) {
    const std::string text = field.EffectTextParam;
    Announce(g, field.CardNumber, "Your opponent activates this card's effect.", "Effect");
    // Here too the name of the destroyed monster decides whether the deck is searched at all, and
    // the shuffle below follows either way.
    if (!base::ContainsNoCase(d.snapshot.Name, text)) {
      Say(g, "Your opponent has no legal targets in his or her deck.", "Can't'");
    } else if (d.snapshot.OwnedByThisSide) {
      auto fits = [&](int16_t c) {
        const cards::CardRecord& r = CardOf(g, c);
        return r.Kind == cards::KindMonster && base::ContainsNoCase(r.Name, text) && r.Level < d.snapshot.PrintedLevel;
      };
      const int16_t index = OpponentPicksFromDeck(g, Opponent, fits);
      if (index == 0) {
        Say(g, "Your opponent has no legal targets in his or her deck.", "Can't'");
      } else {
        const int16_t chosen = duel.Deck[Opponent][index];
        core::RemoveFromDeck(g, Opponent, index, 0);
        core::AddCardToHand(g, Opponent, chosen);
      }
    }
    core::ShuffleDeck(g, Opponent);
  }

  WalkHandOnce(g, Opponent, [&](int16_t index) {
    const int16_t card = duel.Hand[Opponent][index];
    const cards::CardRecord& c = CardOf(g, card);
    if (c.EffectCode != 600 || c.EffectParam3 != destroyed || !d.snapshot.OwnedByThisSide) return false;
    // An earlier 318 or 426 card, or another hand card in this walk, may have brought the monster
    // back already, so the cemetery is checked again for each card.
    if (!DestroyedCardInCemetery(g, d)) return false;
    Announce(g, card, "your opponent activates this card's effect!", "Multi-Trigger Effect");
    core::RemoveHandCard(g, Opponent, index);
    ReviveDestroyedCard(g, d, 0, 1, 3);
    core::SendToCemetery(g, Opponent, card);
    return true;
  });
}

}  // namespace

void RunDestructionAnswers(Game& g, const Destruction& d) {
  if (d.side == Player)
    PlayerAnswers(g, d);
  else if (d.side == Opponent)
    OpponentAnswers(g, d);
}

namespace {

// 736: a monster of the card's level from the deck; the chosen entry is
// handed back in EffectChoice for the summon.
bool DeckMonsterOfChosenLevel(const Game& g, int16_t card) {
  const cards::CardRecord& c = CardOf(g, card);
  return c.Kind == cards::KindMonster && c.Level == g.Targeting.EffectChoiceValue && core::CanBeSpecialSummoned(g, card);
}

// Only records the choice. PlayerAnswers, which opened the picker, takes the card from the deck
// and summons it once the dialog returns. Clearing PendingEffect marks the choice as finished.
void NoteChosenDeckEntry(Game& g, int16_t index, int16_t) {
  g.Targeting.EffectChoice = index;
  ClosePilePicker(g, PickedPile::Deck);
  g.Services.ShowHandText(g);
  g.Targeting.PendingEffect = 0;
}

const PilePick kDeckMonsterOfLevel{PickedPile::Deck, DeckMonsterOfChosenLevel, NoteChosenDeckEntry,
                                   "You can't choose that card."};

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {736, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kDeckMonsterOfLevel},
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const CompletionRow> DestructionAnswerCompletions() { return kCompletions; }

}  // namespace morvask::duel
