// The monster effects, codes 240 to 404, of both sides.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/reactions/sacrifice.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::Num;
using core::OpponentSide;
using core::PlayerSide;

// ---- 240, 243: damage to the other side in battle ----

void BattleDamageByEffect(Game& g, const MonsterEffectCall& c) {
  // Shared by both sides: c.side picks the wording, and the damage goes to
  // core::OtherSide(c.side). The amount is copied out of the slot first, so the message and the
  // life point loss use the same number.
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t amount = m.EffectParam1;
  core::ShowCard(g, m.CardNumber);
  TellEffect(g,
             Mirror(c.side, "Your monster does " + Num(amount) + " damage to your opponent!",
                    "Your opponent's monster does " + Num(amount) + " damage to you!"),
             "Effect");
  core::LoseLifePoints(g, core::OtherSide(c.side), amount, 1, 1);
  core::ShowCard(g, 0);
}

// ---- 241: the other side's top deck cards to its cemetery, quietly ----

void MillQuietly(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t count = m.EffectParam1;
  const int16_t other = core::OtherSide(c.side);
  core::ShowCard(g, m.CardNumber);
  TellEffect(g,
             Mirror(c.side, "Your monster discards " + Num(count) + " card from your opponent's deck!",
                    "Your opponent's monster discards " + Num(count) + " card from your deck!"),
             "Effect");
  // The deck is counted again before each step, so a short deck ends the loop early: with a count
  // of 3 and 2 cards left, two cards move and nothing fails.
  for (int16_t i = 0; i < count && PileCount(g, other, Pile::Deck) > 0; ++i) {
    // Entry 1 is the top of the deck. The card number has to be read before TakeFromPile, because
    // removing entry 1 makes the following card the new entry 1, which the next round then reads.
    const int16_t top = PileCard(g, other, Pile::Deck, 1);
    core::AppendToCemetery(g, other, top);
    TakeFromPile(g, other, Pile::Deck, 1);
  }
  core::ShowCard(g, 0);
}

// ---- 339, 340: switch the position of one of the opponent's monsters ----

void SwitchOpponentPosition(Game& g, const MonsterEffectCall& c) {
  // The card number is kept by value because the switch and a reverse effect may change the board
  // before MarkAbilityUsed needs it.
  const int16_t card = ActingMonster(g, c).CardNumber;
  // Slots count from 1, which leaves 0 free to mean that no monster was chosen. The filter limits
  // the questions to face-up monsters of the opponent.
  const int16_t slot = OfferLoop(
      g, core::ZoneSlots, [&](int16_t s) { return IsFaceUpMonster(Mon(g, OpponentSide, s)); },
      [&](int16_t s) {
        return AskEffect(g, Mon(g, OpponentSide, s).CardNumber, "Will you choose this Monster of your opponent's?");
      });
  // Leaving here skips MarkAbilityUsed, so a player who declines the choices has not used up the
  // ability.
  if (slot == 0) return;
  // Position 0 becomes 1, and other values become 0. The second branch also has to deal with a
  // reverse effect.
  if (Mon(g, OpponentSide, slot).Position == 0) {
    SetBattlePosition(g, OpponentSide, slot, 1, 0);
  } else {
    SetBattlePosition(g, OpponentSide, slot, 0, 0);
    // The slot is fetched after the switch, so the test sees its state at that point. FaceDown is
    // cleared before ResolveReverseEffect runs, so the effect finds the monster already face-up.
    core::MonsterSlot& turned = Mon(g, OpponentSide, slot);
    if (turned.CardNumber > 0 && turned.FaceDown != 0) {
      turned.FaceDown = 0;
      ResolveReverseEffect(g, OpponentSide, turned.CardNumber, turned.EffectCode, 0, slot);
    }
  }
  MarkAbilityUsed(g, PlayerSide, c.acting, card);
  SettleBoard(g, 1, 0);
}

// ---- 358: damage after destroying a monster in battle ----

void DamageAfterWinPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t amount = m.EffectParam1;
  AnnounceTrigger(g, PlayerSide, m.CardNumber);
  core::LoseLifePoints(g, OpponentSide, amount, 1, 1);
}

// Differs from the player's version in how it is announced and in who loses the life points. The
// amount again comes from EffectParam1 and is read before the announcement.
void DamageAfterWinOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t amount = m.EffectParam1;
  AnnounceEffect(g, m.CardNumber, "Your opponent's monster's effect is activated!", "Effect Activation");
  core::LoseLifePoints(g, PlayerSide, amount, 1, 1);
}

// ---- 382: weaker for the attack on a defence-position monster, marked ----

void MarkForDefenderAttack(core::MonsterSlot& m) {
  // The parameter is widened to 64 bits before the minus sign, so even the lowest 16-bit value can
  // be negated without overflow. With EffectParam1 at 500 and the modifier at 0, the result is
  // -500.
  AddClamped(m.TurnAttackModifier, -int64_t{m.EffectParam1});
  // EffectParam2 serves as a flag on this monster, not as an amount: it records that the reduction
  // has been applied.
  m.EffectParam2 = 1;
}

void DefenderAttackPlayer(Game& g, const MonsterEffectCall& c) {
  // The player may refuse, and then neither the modifier nor the mark changes. The slot is looked
  // up again after the question instead of being held across it.
  if (AskEffect(g, ActingMonster(g, c).CardNumber, "Would you like to activate this card's effect?"))
    MarkForDefenderAttack(ActingMonster(g, c));
}

void DefenderAttackOpponent(Game& g, const MonsterEffectCall& c) {
  // The opponent's side is not asked: its effect is announced and applied whenever this handler
  // runs.
  AnnounceEffect(g, ActingMonster(g, c).CardNumber, "Your opponent's Monster's effect is activated!", "Effect");
  MarkForDefenderAttack(ActingMonster(g, c));
}

// ---- 391: pay life points for attack in this battle ----

void PayForBattleAttack(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  // EffectParam1 is the price and EffectParam2 the attack gained for it. With 1000 and 700, the
  // side pays 1000 life points and the monster gets 700 more in BattleAttackModifier.
  const int16_t cost = m.EffectParam1;
  AnnounceMonsterEffect(g, c.side, m.CardNumber, "Effect Activation");
  core::LoseLifePoints(g, c.side, cost, 1, 1);
  // The slot is fetched anew after the payment, and an empty one gets no bonus. Without the test,
  // the modifier could be left on a slot that holds no monster.
  core::MonsterSlot& after = ActingMonster(g, c);
  if (after.CardNumber > 0) AddClamped(after.BattleAttackModifier, after.EffectParam2);
  SettleBoard(g, 0, 0);
}

// ---- 398: discards from the other side's hand or deck ----

void DiscardsFromHand(Game& g, int16_t side, int16_t count, const std::string& text) {
  const int16_t other = core::OtherSide(side);
  // The number of discards is fixed at the start as the smaller of the count and the hand size, so
  // a count of 3 against a hand of 2 gives two discards. An empty hand gives none, and the end of
  // the duel stops the rest.
  for (int16_t n = std::min(count, PileCount(g, other, Pile::Hand)); n > 0 && !core::DuelOver(g); --n) {
    // The index is drawn from the current hand size, which shrinks with each discard; the starting
    // size could point past the last card.
    const int16_t r = RandomIndex(g, PileCount(g, other, Pile::Hand));
    // The card is shown before it is removed, while index r still refers to it.
    AnnounceEffect(g, PileCard(g, other, Pile::Hand, r), text, "Effect");
    core::RemoveFromHand(g, other, r, -1);
  }
}

void DiscardsFromDeck(Game& g, int16_t side, int16_t count, const std::string& text) {
  const int16_t other = core::OtherSide(side);
  for (int16_t n = std::min(count, PileCount(g, other, Pile::Deck)); n > 0 && !core::DuelOver(g); --n) {
    // Entry 1 is used in each round because the removal below brings the next deck card to the
    // top. The card must be announced first, or the text would go with the wrong card.
    AnnounceEffect(g, PileCard(g, other, Pile::Deck, 1), text, "Effect");
    core::RemoveFromDeck(g, other, 1, -1);
  }
}

void HandOrDeckPlayer(Game& g, const MonsterEffectCall& c) {
  // The slot is copied, not referenced, so both parameters and the card number stay the same
  // through the question and the discards.
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t h = PileCount(g, OpponentSide, Pile::Hand);
  const int16_t d = PileCount(g, OpponentSide, Pile::Deck);
  if (h == 0 && d == 0) return;
  // The question is put only when both piles hold cards. A hand of 3 and an empty deck gives the
  // first effect unasked; an empty hand and a deck of 5 gives the second.
  bool first = h > 0;
  if (h > 0 && d > 0)
    first = AskEffect(g, m.CardNumber,
                      "Would you like to activate this Monster's first effect?  (If no, the second effect will be "
                      "activated.)");
  if (first) DiscardsFromHand(g, PlayerSide, m.EffectParam1, "Your opponent discards this card from his or her hand.");
  else DiscardsFromDeck(g, PlayerSide, m.EffectParam2, "Your opponent discards this card from his or her deck.");
}

void HandOrDeckOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t h = PileCount(g, PlayerSide, Pile::Hand);
  const int16_t d = PileCount(g, PlayerSide, Pile::Deck);
  if (h == 0 && d == 0) return;
  // The opponent's side has no choice to make: it takes the hand effect while the player holds a
  // card and turns to the deck only when the hand is empty.
  if (h > 0) {
    AnnounceEffect(g, m.CardNumber, "Your opponent's Monsters's first effect is activated!", "Effect Activation");
    DiscardsFromHand(g, OpponentSide, m.EffectParam1, "Your discard this card from your hand.");
  } else {
    AnnounceEffect(g, m.CardNumber, "Your opponent's Monsters's second effect is activated!", "Effect Activation");
    DiscardsFromDeck(g, OpponentSide, m.EffectParam2, "Your discard this card from your deck.");
  }
}

// ---- 399: sacrificed for a named card from hand or deck ----

void SacrificeForNamed(Game& g, const MonsterEffectCall& c) {
  // The named card must be read before the sacrifice, which takes the acting monster and its
  // parameters off the slot.
  const int16_t named = ActingMonster(g, c).EffectParam1;
  SacrificeMonster(g, PlayerSide, c.acting, 2);
  // The hand is offered before the deck. The sacrifice has already happened, so it stands even
  // when no copy is chosen, and the board is settled in either case.
  const ChosenCopy chosen = ChooseCopyByPasses(g, named,
                                               {{Pile::Hand, "Special Summon this card from your hand?"},
                                                {Pile::Deck, "Special Summon this card from your deck?"}});
  if (chosen.index > 0) SummonChosenCopy(g, chosen.pile, chosen.index, named);
  SettleBoard(g, 1, 0);
}

// ---- 404: cards of a named kind out of the other side's deck ----

bool DeckHoldsKind(const Game& g, int16_t side, int16_t kind) {
  // FirstCandidate gives the 1-based index of the first match, or 0 when there is none, so
  // comparing with 0 turns the search into a yes or no.
  return FirstCandidate(PileCount(g, side, Pile::Deck), [&](int16_t i) {
           return core::CardOf(g, PileCard(g, side, Pile::Deck, i)).Kind == kind;
         }) != 0;
}

void NamedKindFromDeckPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (PileCount(g, OpponentSide, Pile::Deck) == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your Monster's effect is activated!", "Effect");
  int16_t kind = 0;
  // The three questions repeat until one is answered yes, so the player cannot skip the choice.
  // This relies on the kind constants being nonzero, since 0 means that nothing is chosen yet.
  while (kind == 0 && !core::DuelOver(g)) {
    if (AskPlain(g, "Do you choose Monster?")) kind = cards::KindMonster;
    else if (AskPlain(g, "Do you choose Magic?")) kind = cards::KindMagic;
    else if (AskPlain(g, "Do you choose Trap?")) kind = cards::KindTrap;
  }
  // The kind can still be 0 here only if the duel ended while the questions were being asked.
  if (kind == 0) return;
  if (!DeckHoldsKind(g, OpponentSide, kind)) {
    TellEffect(g, "Your opponent has no legal cards left in his or her deck.", "Can't");
    return;
  }
  // The draw ends with the last card of the kind.
  for (int16_t n = m.EffectParam1; n > 0 && DeckHoldsKind(g, OpponentSide, kind) && !core::DuelOver(g);) {
    // The draw covers the whole deck, and a card of another kind is passed over without lowering
    // n. The loop ends because DeckHoldsKind is checked before each draw: with 2 traps in the deck
    // and a count of 3, it stops after the second trap.
    const int16_t r = RandomIndex(g, PileCount(g, OpponentSide, Pile::Deck));
    const int16_t card = PileCard(g, OpponentSide, Pile::Deck, r);
    if (core::CardOf(g, card).Kind != kind) continue;
    AnnounceEffect(g, card, "Your opponent discards this card from his or her deck.", "Effect");
    core::RemoveFromDeck(g, OpponentSide, r, -1);
    --n;
  }
}

void NamedKindFromDeckOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (PileCount(g, PlayerSide, Pile::Deck) == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent's Monster's effect is activated!", "Effect");
  const int16_t r = RandomIndex(g, 6);
  // A draw from 1 to 6 weights the choice: 1 to 3 give Magic, 4 and 5 give Trap, and 6 gives
  // Monster.
  const int16_t kind = r <= 3 ? cards::KindMagic : r <= 5 ? cards::KindTrap : cards::KindMonster;
  TellEffect(g,
             std::string("Your opponent chooses ") +
                 (kind == cards::KindMonster ? "Monster." : kind == cards::KindMagic ? "Magic." : "Trap."),
             "Effect");
  if (!DeckHoldsKind(g, PlayerSide, kind)) {
    TellEffect(g, "You have no legal cards left in your deck.", "Can't");
    return;
  }
  int16_t n = m.EffectParam1;
  // The passes end with the last card of the kind.
  while (n > 0 && DeckHoldsKind(g, PlayerSide, kind) && !core::DuelOver(g)) {
    // One pass walks the deck from the top, and its size is read again at each step because
    // removals shorten it. Cards the player declined are offered again in the next pass while n is
    // above 0.
    for (int16_t i = 1; i <= PileCount(g, PlayerSide, Pile::Deck) && n > 0 && !core::DuelOver(g);) {
      const int16_t card = PileCard(g, PlayerSide, Pile::Deck, i);
      // The kind is tested first, so the player is not asked about cards that do not qualify.
      if (core::CardOf(g, card).Kind == kind && AskEffect(g, card, "Put this card into your Cemetery?", "Effect")) {
        // The next card closes up into this entry, so the pass stays on it.
        core::RemoveFromDeck(g, PlayerSide, i, -1);
        --n;
      } else {
        ++i;
      }
    }
  }
}

// Each row holds a code, the player's handler and the opponent's handler. A handler that works
// from c.side can fill both places; SwitchOpponentPosition and SacrificeForNamed name PlayerSide
// or OpponentSide directly, so their second place is null.
const MonsterEffectRow kRows[] = {
    {240, BattleDamageByEffect, BattleDamageByEffect},
    {241, MillQuietly, MillQuietly},
    {243, BattleDamageByEffect, BattleDamageByEffect},
    {263, DiscardRandomlyByP1, DiscardRandomlyByP1},
    {339, SwitchOpponentPosition, nullptr},
    {340, SwitchOpponentPosition, nullptr},
    {358, DamageAfterWinPlayer, DamageAfterWinOpponent},
    {382, DefenderAttackPlayer, DefenderAttackOpponent},
    {391, PayForBattleAttack, PayForBattleAttack},
    {398, HandOrDeckPlayer, HandOrDeckOpponent},
    {399, SacrificeForNamed, nullptr},
    {400, TurnOwnMonsterFaceDown, nullptr},
    {404, NamedKindFromDeckPlayer, NamedKindFromDeckOpponent},
};

}  // namespace

// The span refers to the static table and stays valid for the whole run. A new row is included
// without a change here.
std::span<const MonsterEffectRow> MonsterEffects240To404() { return kRows; }

}  // namespace morvask::duel
