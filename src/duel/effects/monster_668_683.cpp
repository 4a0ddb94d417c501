// The monster effects, codes 668 to 683, of both sides.

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

// ---- 668: on leaving the field, a monster of a Sub-Type out of the own cemetery ----

void ReviveSubType(Game& g, const MonsterEffectCall& c) {
  // Here c.acting is a card number, not a zone slot: the monster has already left the field, so
  // its Sub-Type comes from the card record instead of ActingMonster.
  const int16_t subType = core::CardOf(g, c.acting).EffectParam1;
  // A full zone ends the effect silently, before anything is announced or asked.
  if (core::CountMonsters(g, c.side) >= core::ZoneSlots) return;
  auto legal = [&](int16_t card) {
    const cards::CardRecord& r = core::CardOf(g, card);
    return r.Kind == cards::KindMonster && r.SubType == subType && core::CanBeSpecialSummoned(g, card);
  };
  // The cemetery is searched before the announcement, so no message appears when nothing in it
  // qualifies. FirstPileEntry gives a position counted from 1, and 0 when no card passes the test.
  if (FirstPileEntry(g, c.side, Pile::Cemetery, legal) == 0) return;
  AnnounceMonsterEffect(g, c.side, c.acting, "Effect");
  if (c.side == PlayerSide) {
    const int16_t entry = PickFromPile(g, Pile::Cemetery, legal, "Choose this card?");
    const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, entry);
    // The choice can end without a card, and the duel can end while it is open. Both cases must
    // stop here, before a summon is tried with an entry that names nothing.
    if (card == 0 || core::DuelOver(g)) return;
    const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
    SummonOutOfPile(g, PlayerSide, Pile::Cemetery, entry, card, position, 1, 3);
    return;
  }
  // The computer makes no comparison: it takes the first legal card in pile order and summons it
  // with the fixed position value 0, where the player is asked for one.
  const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Cemetery, legal);
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, entry);
  AnnounceEffect(g, card, "Your opponent chooses this card?", "Effect");
  SummonOutOfPile(g, OpponentSide, Pile::Cemetery, entry, card, 0, 1, 3);
}

// ---- 669: from the hand, search the deck for a monster of a Sub-Type ----

void SearchSubTypePlayer(Game& g, const MonsterEffectCall& c) {
  // As in 668, c.acting is a card number, because the card works from the hand and has no slot.
  // UseHandCardEffect passes it in that form.
  const int16_t subType = core::CardOf(g, c.acting).EffectParam1;
  auto legal = [&](int16_t card) { return card > 0 && core::CardOf(g, card).SubType == subType; };
  if (FirstPileEntry(g, PlayerSide, Pile::Deck, legal) == 0) {
    RefuseEffect(g, "You don't have any legal cards in your deck.");
    return;
  }
  const int16_t entry = PickFromPile(g, Pile::Deck, legal, "Choose this card?");
  // An entry of 0 means that nothing was picked, and the deck then stays as it was.
  if (entry > 0) SearchDeckEntryToHand(g, PlayerSide, entry);
}

// The computer takes the strongest level band first: 7 and more, 5 and 6,
// 4, then 1 to 3. A card below level 1 is never taken.
void SearchSubTypeOpponent(Game& g, const MonsterEffectCall& c) {
  const int16_t subType = core::CardOf(g, c.acting).EffectParam1;
  auto ofSubType = [&](int16_t card) { return card > 0 && core::CardOf(g, card).SubType == subType; };
  // This test looks at the Sub-Type alone, without the level. When the only matches are below
  // level 1 it passes, and the band loop below then ends without taking a card or showing a
  // message.
  if (FirstPileEntry(g, OpponentSide, Pile::Deck, ofSubType) == 0) {
    TellEffect(g, "There are no legal cards in your opponent's deck.", "Can't");
    return;
  }
  struct Band {
    int16_t low, high;
  };
  // The bands don't overlap, and 32767 is the largest int16_t, so the first one has no upper limit
  // in practice. Inside a band deck order decides: with matching levels 4, 5 and 6 in that order,
  // the first band finds nothing and the second takes the 5, not the 6.
  for (const Band band : {Band{7, 32767}, Band{5, 6}, Band{4, 4}, Band{1, 3}}) {
    const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Deck, [&](int16_t card) {
      const int16_t level = core::CardOf(g, card).Level;
      return ofSubType(card) && level >= band.low && level <= band.high;
    });
    if (entry == 0) continue;
    // The card is shown before the search moves it, while entry still points at it in the deck.
    AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Deck, entry), "Your opponent chooses this card.", "Selection");
    SearchDeckEntryToHand(g, OpponentSide, entry);
    return;
  }
}

}  // namespace

// Returns false only when the card doesn't have effect 669, so the caller can go on with other
// uses of it. True means the click was dealt with, even if the phase was wrong or the player
// answered No; in those two cases the card stays in the hand.
bool UseHandCardEffect(Game& g, int16_t card) {
  if (core::CardOf(g, card).EffectCode != 669) return false;
  // Used by discarding the card, in the main phases only.
  if (g.Duel.PlayerPhase != 3 && g.Duel.PlayerPhase != 5) return true;
  if (!core::AskYesNo(g, "Would you like to activate this card's effect?", "Effect")) return true;
  // The fourth argument is the card number, which reaches SearchSubTypePlayer as c.acting. Passing
  // a slot or a hand position here would make it read the wrong card record.
  ResolveMonsterEffect(g, PlayerSide, 669, card, 0);
  // The card is discarded whether or not the effect found anything.
  core::DiscardSelectedHandCard(g);
  return true;
}

namespace {

// ---- 670: after battle damage the other side trades its hand for as many draws ----

void TradeOtherHand(Game& g, const MonsterEffectCall& c) {
  const int16_t other = core::OtherSide(c.side);
  AnnounceMonsterEffect(g, c.side, ActingMonster(g, c).CardNumber, "Effect");
  // The count must be taken before the discard empties the hand. With 4 cards in hand, 4 are
  // discarded and 4 drawn; counted afterwards, the number would be 0.
  const int16_t count = PileCount(g, other, Pile::Hand);
  DiscardWholeHand(g, other);
  if (!core::DuelOver(g)) core::DrawCards(g, other, count);
}

// ---- 672: pay life points to draw ----

void PayToDrawPlayer(Game& g, const MonsterEffectCall& c) {
  // m is a copy of the slot, so the price, the draw count and the card number stay readable even
  // if paying or drawing changes the board.
  const core::MonsterSlot m = ActingMonster(g, c);
  // Life points equal to the price are enough: with a price of 800, a player at 800 pays and goes
  // to 0, while one at 799 is refused. That is why the draw below first asks whether the duel is
  // over.
  if (g.Duel.LifePoints[PlayerSide] < m.EffectParam1) {
    RefuseEffect(g, "You don't have enough Life Points.");
    return;
  }
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  if (!core::DuelOver(g)) core::DrawCards(g, PlayerSide, m.EffectParam2);
  MarkAbilityUsed(g, PlayerSide, c.acting, m.CardNumber);
}

// The computer is more careful than the player: it must hold at least twice the price. For a price
// of 1000 it pays at 2000, keeping 1000, but not at 1999. A set TurnMark ends the branch first,
// without a message.
void PayToDrawOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (m.TurnMark != 0) return;
  if (g.Duel.LifePoints[OpponentSide] < 2 * int64_t{m.EffectParam1}) {
    TellEffect(g, "You don't have enough Life Points.", "Can't");
    return;
  }
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  core::LoseLifePoints(g, OpponentSide, m.EffectParam1, 0, 0);
  if (!core::DuelOver(g)) core::DrawCards(g, OpponentSide, m.EffectParam2);
  MarkAbilityUsed(g, OpponentSide, c.acting, m.CardNumber);
}

// ---- 678: two coins destroy the targeted monster ----

void TwoCoinsAtTarget(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t other = core::OtherSide(c.side);
  // c.partner is the target's slot on the other side of the field, chosen before this effect runs.
  // One function serves both sides, and c.side decides whose monster that slot belongs to.
  const int16_t target = c.partner;
  if (c.side == PlayerSide) {
    AnnounceEffect(g, m.CardNumber, "Your Monster uses its effect!", "Effect");
  } else {
    AnnounceEffect(g, m.CardNumber, "Your opponent's Monster uses its effect!", m.AbilityName);
    // The target is named only if its slot is still occupied, since the card number is read from
    // that slot.
    if (MonsterOccupied(g, PlayerSide, target)) {
      const int16_t card = Mon(g, PlayerSide, target).CardNumber;
      AnnounceEffect(g, card, "It targets your " + core::CardName(g, card) + "!", "Effect");
    }
  }
  if (core::DuelOver(g)) return;
  const int16_t first = core::CoinToss(g, c.side);
  // If the first toss ends the duel, the second isn't made and counts as 0, so the pair can't pass
  // the test for two 1s below.
  const int16_t second = core::DuelOver(g) ? int16_t{0} : core::CoinToss(g, c.side);
  if (first == 1 && second == 1) {
    // Only the pair 1 and 1 destroys; 1 and 0 does not. The slot is tested again because the
    // target may have left while the messages and tosses ran.
    if (MonsterOccupied(g, other, target)) DestroyMonster(g, other, target, 0);
  } else {
    MarkAbilityUsed(g, c.side, c.acting, m.CardNumber);
  }
  // The computer's caller set the waiting code and clears it itself.
  if (c.side == PlayerSide) g.Targeting.PendingEffect = 0;
  SettleBoard(g, 0, 0);
}

// ---- 680: pay life points to search the deck for a trap card ----

bool IsTrapCard(const Game& g, int16_t card) { return card > 0 && core::CardOf(g, card).Kind == cards::KindTrap; }

// The price is paid before the deck is searched, so it stays paid when no trap card is found or
// none is picked. The ability is marked as used only at the end, after a card has really been
// fetched.
void TrapSearchPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (g.Duel.LifePoints[PlayerSide] < m.EffectParam1) {
    RefuseEffect(g, "You don't have enough Life Points.");
    return;
  }
  // Life points exactly equal to the price pass the test above, so this payment can take all of
  // them. The duel-over test after it keeps the deck search from opening then.
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  if (core::DuelOver(g)) return;
  auto legal = [&](int16_t card) { return IsTrapCard(g, card); };
  if (FirstPileEntry(g, PlayerSide, Pile::Deck, legal) == 0) {
    RefuseEffect(g, "You have no legal cards in your deck.");
    return;
  }
  const int16_t entry = PickFromPile(g, Pile::Deck, legal, "Choose this card?");
  if (entry == 0) return;
  SearchDeckEntryToHand(g, PlayerSide, entry);
  MarkAbilityUsed(g, PlayerSide, c.acting, m.CardNumber);
}

// The computer starts only with 5 or more cards in its deck and enough life points to pay.
// EffectParam4 of the slot serves as a flag here: it is set to 1 after a search that found no trap
// card, and any value but 0 stops later attempts.
void TrapSearchOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  if (PileCount(g, OpponentSide, Pile::Deck) < 5 || m.EffectParam4 != 0 || g.Duel.LifePoints[OpponentSide] < m.EffectParam1)
    return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  core::LoseLifePoints(g, OpponentSide, m.EffectParam1, 0, 0);
  if (core::DuelOver(g)) return;
  // If this search finds nothing, the flag is written through ActingMonster, since m is only a
  // copy and a change to it would be lost.
  if (FirstPileEntry(g, OpponentSide, Pile::Deck, [&](int16_t card) { return IsTrapCard(g, card); }) == 0) {
    TellEffect(g, "Your has no legal targets in his or her deck.", "Can't");
    // It never uses this monster's ability again while the monster is in play.
    if (MonsterOccupied(g, OpponentSide, c.acting)) ActingMonster(g, c).EffectParam4 = 1;
    return;
  }
  int16_t entry = 0;
  // Effect codes are tried in order of preference, each over the whole deck. With a trap of code
  // 162 on top and one of code 81 far below, the 81 is taken, because its turn comes first.
  for (int16_t code : {39, 81, 162}) {
    entry = FirstPileEntry(g, OpponentSide, Pile::Deck,
                           [&](int16_t card) { return IsTrapCard(g, card) && core::CardOf(g, card).EffectCode == code; });
    if (entry == 0) continue;
    AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Deck, entry), "Your opponent chooses this card.", "Effect");
    break;
  }
  // Otherwise random deck positions until one holds a trap card; one does.
  while (entry == 0) {
    const int16_t r = RandomIndex(g, PileCount(g, OpponentSide, Pile::Deck));
    // RandomIndex gives 0 when there is no position to draw. Leaving here keeps the loop from
    // running on with nothing to find.
    if (r == 0) return;
    if (IsTrapCard(g, PileCard(g, OpponentSide, Pile::Deck, r))) entry = r;
  }
  SearchDeckEntryToHand(g, OpponentSide, entry);
  MarkAbilityUsed(g, OpponentSide, c.acting, m.CardNumber);
}

// ---- 683: an equipment card out of the own cemetery for damage ----

bool IsEquipmentMagic(const Game& g, int16_t card) { return card > 0 && core::CardOf(g, card).SubKind == 5; }

void EquipmentForDamagePlayer(Game& g, const MonsterEffectCall& c) {
  // The damage is read before the chooser opens, because the slot may no longer hold this monster
  // when it closes.
  const int16_t damage = ActingMonster(g, c).EffectParam1;
  if (FirstPileEntry(g, PlayerSide, Pile::Cemetery, [&](int16_t card) { return IsEquipmentMagic(g, card); }) == 0) {
    RefuseEffect(g, "You have no legal cards in your Cemetery.");
    return;
  }
  core::TargetingState& t = g.Targeting;
  // The waiting code must be set before the window opens: the completion row for 683 at the end of
  // the file ties the choice made there to own equipment cards.
  t.PendingEffect = 683;
  t.CemeteryViewSide = PlayerSide;
  g.Duel.CemeteryViewMode = 0;
  ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
  // Damage passes 1 as the fourth argument, while the life-point prices in this file pass 0 there.
  // Keep the two apart when adding an effect.
  if (!core::DuelOver(g)) core::LoseLifePoints(g, OpponentSide, damage, 1, 0);
}

// The computer needs no window and sets no waiting code: it takes the first equipment card in pile
// order, and does nothing when there is none.
void EquipmentForDamageOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t entry = FirstPileEntry(g, OpponentSide, Pile::Cemetery, [&](int16_t card) { return IsEquipmentMagic(g, card); });
  if (entry == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
  // Shown before the removal, as entry would no longer point at this card afterwards.
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Cemetery, entry), "Your opponent removes this card from his or her Cemetery.",
                 "Effect");
  RemoveFromGameOutOfPile(g, OpponentSide, Pile::Cemetery, entry);
  if (!core::DuelOver(g)) core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 1, 0);
}

// Each row holds a code, the player's function and the computer's function. Where one function
// stands twice, it tells the sides apart by c.side.
const MonsterEffectRow kRows[] = {
    {668, ReviveSubType, ReviveSubType},
    {669, SearchSubTypePlayer, SearchSubTypeOpponent},
    {670, TradeOtherHand, TradeOtherHand},
    {672, PayToDrawPlayer, PayToDrawOpponent},
    {678, TwoCoinsAtTarget, TwoCoinsAtTarget},
    {680, TrapSearchPlayer, TrapSearchOpponent},
    {683, EquipmentForDamagePlayer, EquipmentForDamageOpponent},
};

}  // namespace

// The span points into a static table, so it stays valid for the whole run of the program.
std::span<const MonsterEffectRow> MonsterEffects668To683() { return kRows; }

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {678, nullptr, RunAbilityOnOpponentMonster},
    {683, nullptr, nullptr, nullptr, &kOwnEquipmentCardOut},
};

}  // namespace

// Only 678 and 683 have rows here, as their targets are picked outside the functions above, by a
// click on the field or in the cemetery window.
std::span<const CompletionRow> MonsterCompletions668To683() { return kCompletions; }

}  // namespace morvask::duel
