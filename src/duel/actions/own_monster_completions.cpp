/*
 * Carries out the second half of effects that waited for the player to click one of their own
 * monsters. g.Targeting links the halves: PendingEffect holds the waiting code, while
 * EffectChoice, SelectionRemaining and the slot fields carry what the first half left, with a
 * meaning that depends on the code. A handler typically checks the clicked monster, copies what it
 * needs, destroys or sacrifices it, spends the waiting card and sets PendingEffect to 0. Values
 * must be read before the step that empties a slot or shifts a pile.
 */
#include "duel/actions/own_monster_completions.h"

#include <string>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/action_helpers.h"
#include "duel/actions/fusion.h"
#include "duel/actions/listed_sacrifices.h"
#include "duel/actions/ritual.h"
#include "duel/actions/tribute_selection.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

core::MonsterSlot& Own(Game& g, int16_t slot) { return core::Mon(g, core::PlayerSide, slot); }

// The waiting card's record: the hand card or the card in the slot.
const cards::CardRecord& WaitingRecord(Game& g) { return core::CardOf(g, WaitingCard(g)); }

// The waiting card spent from the hand to the cemetery with the selection
// left where it is, or out of its slot.
void SpendKeepingSelection(Game& g) {
  core::TargetingState& t = g.Targeting;
  // PendingFromHand decides where the waiting card lies. With no hand card selected, or a slot
  // number outside 1 to 5, nothing is spent.
  if (t.PendingFromHand == 1) {
    const int16_t card = SelectedHandCard(g);
    if (card == 0) return;
    core::DiscardFromHand(g, core::PlayerSide, t.SelectedHandIndex);
    return;
  }
  if (t.PendingMagicTrapSlot >= 1 && t.PendingMagicTrapSlot <= core::ZoneSlots)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
}

// A card taken from the player's hand, deck or cemetery for a summon.
enum class OfferPile { Hand, Deck, Cemetery };
// The index counts from 1 and holds only until its pile changes, so an offer is used at once and
// not kept.
struct Offer {
  OfferPile pile;
  int16_t index;
};

// Takes the offered card out of its pile (before it enters play, so that it
// is never in two places).
void TakeOffered(Game& g, const Offer& o, int16_t card) {
  core::DuelState& d = g.Duel;
  switch (o.pile) {
    case OfferPile::Hand: TakeFromHand(g, card, o.index); break;
    case OfferPile::Deck:
      // The card is removed only if it still lies at the offered index; otherwise the deck is left
      // alone. The cemetery case keeps the same rule.
      if (d.Deck[core::PlayerSide][o.index] == card) core::RemoveFromDeck(g, core::PlayerSide, o.index, 0);
      break;
    case OfferPile::Cemetery:
      if (d.Cemetery[core::PlayerSide][o.index] == card) core::RemoveFromCemetery(g, core::PlayerSide, o.index);
      break;
  }
}

// The position is chosen while the card is still in its pile; then the card is taken out and put
// into play.
void EnterOffered(Game& g, const Offer& o, int16_t card) {
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  TakeOffered(g, o, card);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, 1, 1, 3);
}

}  // namespace

// ---- The named-sacrifice special summon (31 and 32) ----
void NamedSacrificeSummon(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // The code is copied because PendingEffect is set to 0 on several of the ways out.
  const int16_t code = t.PendingEffect;
  if (code == 32) {
    TrapWindowByCode(g, core::OpponentSide, 168, 0, 1);
    if (core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) > 0) return;
  }
  // For these codes EffectChoice holds the card number of the monster that must be given up, not a
  // slot.
  if (Own(g, slot).CardNumber != t.EffectChoice) {
    core::Say(g, "That target is invalid.", "Effect");
    t.PendingEffect = 0;
    t.EffectChoice = 0;
    return;
  }
  if (code == 31) {
    // Code 31 is bound by the one normal summon a turn and by the waiting time below; code 32
    // skips both tests.
    if (g.Duel.NormalSummonDone[core::PlayerSide] != 0) {
      core::Say(g, "You already played a monster this turn.", "Effect");
      t.PendingEffect = 0;
      return;
    }
    // SelectionRemaining is the least number of turns in play here, not a count of choices. With 2
    // stored, a monster at 1 is refused and one at 2 is accepted.
    if (Own(g, slot).TurnsInPlay < t.SelectionRemaining) {
      core::Say(g, "That target has not been in play for at least" + core::Num(t.SelectionRemaining) + " turns.",
                "Effect");
      t.PendingEffect = 0;
      return;
    }
  }
  const int16_t waiting = SelectedHandCard(g);
  // The hand card is tested before the sacrifice, so no monster is lost for a card that cannot be
  // summoned.
  if (!core::IsMonsterCard(g, waiting)) {
    t.PendingEffect = 0;
    return;
  }
  // Destroying the monster first frees its zone, which the summoned card may need when all five
  // are filled.
  DestroyMonster(g, core::PlayerSide, slot, 0);
  TakeFromHand(g, waiting, t.SelectedHandIndex);
  core::PutMonsterIntoPlay(g, core::PlayerSide, waiting, 0, 0, 1, 0, 6);
  SettleBoard(g, 1, 1);
  t.PendingEffect = 0;
}

// ---- Pay to destroy (45) ----
void PayToDestroyOwnMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  if (Own(g, slot).FaceDown == 1) {
    core::Say(g, "That target is invalid.", "Can't");
    t.PendingEffect = 0;
    return;
  }
  // For this code SelectionRemaining carries the price in life points. Answering No to the
  // question leaves the code armed and nothing paid.
  const int16_t price = t.SelectionRemaining;
  if (!core::AskYesNo(g, "You must pay " + core::Num(price) + " Life Points to " + "destroy that monster.  Do you want to?",
                      "Confirmation"))
    return;
  DestroyMonster(g, core::PlayerSide, slot, 0);
  SpendWaitingCard(g, SlotSpending::ToCemetery);
  core::LoseLifePoints(g, core::PlayerSide, price, 0, 0);
  t.PendingEffect = 0;
}

// ---- Back to the deck and draw anew (97) ----
void ShuffleBackAndDraw(Game& g, int16_t& slot) {
  core::DuelState& d = g.Duel;
  // The played card is spent first, so that it goes to the cemetery and is not swept into the deck
  // with the rest of the hand.
  SpendWaitingCard(g, SlotSpending::ToCemetery);
  // Only the cards that find room in the deck are drawn again: a deck of 40
  // takes no more, and what it cannot take goes to the cemetery.
  int16_t drawn = 0;
  const core::MonsterSlot& m = Own(g, slot);
  const int16_t card = m.CardNumber;
  if (m.Owner == 1) {
    // The change in the deck count shows whether the card found room. With 38 cards in the deck,
    // the monster and three hand cards to return, the count goes to 39 and 40, the last two find
    // no room, and 2 cards are drawn.
    const int16_t before = d.DeckCount[core::PlayerSide];
    core::PutCardAtDeckBottom(g, core::PlayerSide, card);
    drawn += d.DeckCount[core::PlayerSide] - before;
  } else {
    // A monster that belongs to the opponent goes to their deck and adds nothing to the player's
    // draw.
    core::PutCardAtDeckBottom(g, core::OpponentSide, card);
    core::ShuffleDeck(g, core::OpponentSide);
  }
  core::ClearMonsterSlot(g, core::PlayerSide, slot);
  core::DestroyEquipment(g, core::PlayerSide, slot);
  while (d.HandCount[core::PlayerSide] > 0) {
    // The first card is taken each time, because the remaining cards move up after a removal. It
    // leaves the hand before it enters the deck.
    const int16_t handCard = d.Hand[core::PlayerSide][1];
    core::RemoveHandCard(g, core::PlayerSide, 1);
    const int16_t before = d.DeckCount[core::PlayerSide];
    core::PutCardAtDeckBottom(g, core::PlayerSide, handCard);
    drawn += d.DeckCount[core::PlayerSide] - before;
  }
  // The old selection pointed into a hand that is now gone, so it returns to the first card.
  g.Targeting.SelectedHandIndex = 1;
  // The returned cards lie at the bottom of the deck; without this shuffle before the draw they
  // would stay there.
  core::ShuffleDeck(g, core::PlayerSide);
  core::DrawCards(g, core::PlayerSide, drawn);
  g.Targeting.PendingEffect = 0;
}

// ---- Exchange (193) ----
void ExchangeMonsters(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // Entry 1 is the player's slot and entry 2 the opponent's. While entry 2 is 0 the code stays
  // armed, and another click on an own monster replaces the first choice.
  t.SelectedSlots[1] = slot;
  if (t.SelectedSlots[2] == 0) {
    core::Say(g, "Now choose one of your opponent's monsters.", "Choose");
    return;
  }
  // The opponent's monster goes first, which frees a zone on that side for the monster given in
  // exchange.
  DestroyMonster(g, core::OpponentSide, t.SelectedSlots[2], 0);
  GiveOwnMonsterToOpponent(g, t.SelectedSlots[1]);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
}

// ---- Destroy a named monster, then special summon any monster (209) ----
void DestroyNamedThenSummonAny(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  // The required card number comes from the waiting card's record, so it is read before that card
  // is removed. A wrong monster leaves the code armed.
  const int16_t named = WaitingRecord(g).EffectParam1;
  if (Own(g, slot).CardNumber != named) {
    core::Say(g, "That Monster is invalid.", "Can't");
    return;
  }
  DestroyMonster(g, core::PlayerSide, slot, 0);
  if (t.PendingMagicTrapSlot >= 1 && t.PendingMagicTrapSlot <= core::ZoneSlots)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  // The search covers hand and deck before anything is offered. The loop below repeats its offers
  // until one is accepted, so it must not start without at least one monster to offer.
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
          EnterOffered(g, {OfferPile::Hand, i}, card);
          // The summon has shifted the pile, so its indexes are stale; this flag stops both inner
          // loops and the outer one.
          done = true;
        }
      }
      for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && !done; ++j) {
        const int16_t card = d.Deck[core::PlayerSide][j];
        if (!core::IsMonsterCard(g, card)) continue;
        if (core::AskAbout(g, card, "Special Summon this Monster from your deck?", "Confirmation")) {
          EnterOffered(g, {OfferPile::Deck, j}, card);
          done = true;
        }
      }
    }
  }
  t.PendingEffect = 0;
  t.PendingMagicTrapSlot = 0;
}

namespace {

// The first copy of a card in one of the player's piles, 0 none.
int16_t FirstCopy(const std::array<int16_t, core::HandCapacity + 1>& list, int16_t count, int16_t card) {
  // Hand and deck arrays have the same type, so one search serves both. Entries start at 1, which
  // leaves 0 free to mean none. The cemetery has its own capacity and needs the separate search
  // below.
  for (int16_t i = 1; i <= count && i <= core::HandCapacity; ++i)
    if (list[i] == card) return i;
  return 0;
}
int16_t FirstCemeteryCopy(const Game& g, int16_t card) {
  const core::DuelState& d = g.Duel;
  for (int16_t i = 1; i <= d.CemeteryCount[core::PlayerSide] && i <= core::CemeteryCapacity; ++i)
    if (d.Cemetery[core::PlayerSide][i] == card) return i;
  return 0;
}

}  // namespace

// ---- Destroy a named monster, then summon a named card (475) ----
void DestroyNamedThenSummonNamed(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  const cards::CardRecord& waiting = WaitingRecord(g);
  const int16_t named = waiting.EffectParam1;
  const int16_t brought = waiting.EffectParam2;
  if (Own(g, slot).CardNumber != named) return;
  // A slot number below 1 means the card was played from the hand. Its number is noted now,
  // because the summon may take another card out of the hand and move this one.
  const bool fromHand = t.PendingMagicTrapSlot < 1;
  const int16_t spent = WaitingCard(g);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  auto inHand = [&] { return FirstCopy(d.Hand[core::PlayerSide], d.HandCount[core::PlayerSide], brought); };
  auto inDeck = [&] { return FirstCopy(d.Deck[core::PlayerSide], d.DeckCount[core::PlayerSide], brought); };
  // The same three piles are searched here as in the loop below, which repeats until the player
  // accepts a copy. At least one must exist before it starts.
  if (brought <= 0 || (inHand() == 0 && inDeck() == 0 && FirstCemeteryCopy(g, brought) == 0)) {
    core::Say(g, "You don't have any legal targets available.", "Can't");
  } else {
    for (bool done = false; !done;) {
      if (int16_t i = inHand(); i > 0 && !done &&
                                core::AskAbout(g, brought, "Special Summon this Monster from your hand?", "Confirmation")) {
        EnterOffered(g, {OfferPile::Hand, i}, brought);
        done = true;
      }
      if (int16_t j = inDeck(); j > 0 && !done &&
                                core::AskAbout(g, brought, "Special Summon this Monster from your deck?", "Confirmation")) {
        EnterOffered(g, {OfferPile::Deck, j}, brought);
        done = true;
      }
      if (int16_t k = FirstCemeteryCopy(g, brought);
          k > 0 && !done && core::AskAbout(g, brought, "Special Summon this Monster from your Cemetery?", "Confirmation")) {
        EnterOffered(g, {OfferPile::Cemetery, k}, brought);
        // This draw trigger belongs to a summon from the cemetery; the hand and deck branches do
        // not set it off.
        TriggerDrawCards(g, core::PlayerSide, 215);
        done = true;
      }
    }
  }
  // The card is spent once; the wait ends with it, so that a further click
  // cannot spend another hand card in its name.
  if (fromHand) {
    // The played card is looked up by its number, with the old index passed along. If the summoned
    // card lay before it in the hand, the selected index may now point at another card.
    const int16_t at = FindHandEntry(g, spent, t.SelectedHandIndex);
    if (at > 0) core::DiscardFromHand(g, core::PlayerSide, at);
  } else if (t.PendingMagicTrapSlot <= core::ZoneSlots) {
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  }
  t.PendingEffect = 0;
}

// ---- Sacrifice a monster that names its partner, then summon the partner (855) ----
void SacrificeForPartner(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  // The partner is named by the clicked monster, not by the played card, and must be read before
  // the sacrifice empties the slot.
  const int16_t partner = Own(g, slot).EffectParam4;
  // The card named the monster by a part of its name when it was played.
  if (partner == 0 || !ContainsNoCase(NameOf(g, Own(g, slot).CardNumber), t.RequiredNameText)) {
    core::Say(g, "That card is invalid.", "Can't");
    return;
  }
  SpendWaitingCard(g);
  SacrificeMonster(g, core::PlayerSide, slot, 2);
  auto inHand = [&] { return FirstCopy(d.Hand[core::PlayerSide], d.HandCount[core::PlayerSide], partner) > 0; };
  auto inDeck = [&] { return FirstCopy(d.Deck[core::PlayerSide], d.DeckCount[core::PlayerSide], partner) > 0; };
  // The played card and the sacrificed monster are already gone at this point, so a missing
  // partner ends the wait.
  if (!inHand() && !inDeck()) {
    core::Say(g, "You don't have a legal card in your hand or deck.", "Can't");
    t.PendingEffect = 0;
    return;
  }
  // The opponent may answer before the partner is offered. A set NegatedFlag skips the summon, and
  // the wait ends all the same.
  ReactionWindow(g, core::OpponentSide, 2, 0);
  if (d.NegatedFlag == 0) {
    for (bool done = false; !done;) {
      for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && !done; ++i)
        if (d.Hand[core::PlayerSide][i] == partner &&
            core::AskAbout(g, partner, "Special Summon this card from your hand?", "Confirmation")) {
          EnterOffered(g, {OfferPile::Hand, i}, partner);
          done = true;
        }
      for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && !done; ++j)
        if (d.Deck[core::PlayerSide][j] == partner &&
            core::AskAbout(g, partner, "Special Summon this card from your deck?", "Confirmation")) {
          EnterOffered(g, {OfferPile::Deck, j}, partner);
          done = true;
        }
    }
  }
  t.PendingEffect = 0;
}

// ---- Destroy, then summon by type and level from the deck (276) ----
void DestroyThenSummonFromDeck(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  // The limit is one above the level on the destroyed monster's card: a level 4 monster allows
  // cards up to level 5. It is worked out before the slot is emptied, and EffectChoice holds the
  // required subtype.
  t.EffectChoiceValue = core::StoreClamped(int32_t{core::CardOf(g, Own(g, slot).CardNumber).Level} + 1);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  auto fits = [&](int16_t j) {
    const cards::CardRecord& c = core::CardOf(g, d.Deck[core::PlayerSide][j]);
    return c.SubType == t.EffectChoice && c.Level <= t.EffectChoiceValue;
  };
  bool any = false;
  for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide]; ++j) any = any || fits(j);
  if (!any) {
    core::Say(g, "You have none in your deck.", "Can't");
    return;
  }
  int16_t chosen = 0;
  bool cancelled = false;
  // The fitting cards are offered in deck order, and the round starts again while the player
  // answers No to all of them. Cancel keeps a further round from starting.
  while (chosen == 0 && !cancelled) {
    for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && chosen == 0; ++j) {
      if (!fits(j)) continue;
      core::ShowCard(g, d.Deck[core::PlayerSide][j]);
      const int answer = g.ui.MsgBox("Would you like to play this monster to the field?", forms::YesNoCancel, "Confirmation");
      core::ShowCard(g, 0);
      if (answer == forms::AnswerYes) chosen = j;
      if (answer == forms::AnswerCancel) cancelled = true;
    }
  }
  if (chosen == 0) return;
  // The number is read before the removal, since the same index may name another card afterwards.
  const int16_t card = d.Deck[core::PlayerSide][chosen];
  core::RemoveFromDeck(g, core::PlayerSide, chosen, 0);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, 0, 0, 1, 0, 3);
  // The played card is spent once, from where it lies, and the wait ends.
  SpendKeepingSelection(g);
  t.PendingEffect = 0;
}

// ---- Strike the weaker opponents (317) ----
void StrikeWeakerOpponents(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const cards::CardRecord& waiting = WaitingRecord(g);
  const core::MonsterSlot& m = Own(g, slot);
  // Either match is enough: the named card or the named subtype. The click is refused when both
  // fail, and the code stays armed.
  if (m.CardNumber != waiting.EffectParam1 && m.SubType != waiting.EffectParam2) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  // The attack is copied before the card is spent, so every comparison below uses the same value.
  const int16_t attack = m.Attack;
  SpendWaitingCard(g);
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    const core::MonsterSlot& target = core::Mon(g, core::OpponentSide, j);
    // The defense must be strictly lower: against an attack of 1600, a defense of 1500 is
    // destroyed and one of 1600 survives.
    if (target.CardNumber > 0 && target.Defense < attack) DestroyMonster(g, core::OpponentSide, j, 0);
  }
  // The card is spent: the wait ends with it.
  t.PendingEffect = 0;
}

// The level comes from the card's record, not from the monster's slot, and is handed on as this
// sacrifice's contribution to the ritual.
void CollectRitualSacrificeOfLevel(Game& g, int16_t& slot) {
  int16_t level = core::CardOf(g, Own(g, slot).CardNumber).Level;
  CollectRitualSacrifices(g, slot, level);
}

// A monster with effect code 42 is refused and the wait is left as it was; any other goes on to
// the common tribute selection.
void CollectTributeUnlessShielded(Game& g, int16_t& slot) {
  if (Own(g, slot).EffectCode == 42)
    core::Say(g, "That monster cannot be sacrificed.", "Can't");
  else
    CollectSummonSacrifices(g, slot);
}

// EffectChoice holds the subtype the tribute must have. It is compared with the subtype in the
// slot, the one the monster has in play.
void CollectTributeOfChosenSubType(Game& g, int16_t& slot) {
  if (Own(g, slot).SubType != g.Targeting.EffectChoice)
    core::Say(g, "That Monster is invalid.", "Can't");
  else
    CollectSummonSacrifices(g, slot);
}

void SacrificeToDestroyAllOnClick(Game& g, int16_t& slot) {
  int16_t player = core::PlayerSide;
  SacrificeToDestroyAll(g, player, slot);
}

// The armed code is handed on, so that one handler can serve several damage codes.
void SacrificeForDamageOnClick(Game& g, int16_t& slot) {
  int16_t player = core::PlayerSide;
  int16_t code = g.Targeting.PendingEffect;
  SacrificeForDamage(g, player, code, slot);
}

}  // namespace morvask::duel
