// The reverse effects, codes 278 to 919, of both sides.
//
// As in the lower range, each branch gets the turned monster's side S
// (c.side) and the other side O (c.other), the turned card's name and
// parameters read once, and the slots involved; one routine over the side
// where both follow one rule with mirrored wording.

#include <cctype>

#include "core/activation_locks.h"
#include "base/files.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;
using core::Num;
using core::OpponentSide;
using core::PlayerSide;

const char* const kReverseTitle = "Reverse Effect";

// "Your Monster's ..." / "Your opponent's Monster's ..." and the like: the
// same words after the owner, as the entries spell them.
std::string Whose(const ReverseEffectCall& c, const std::string& rest, const std::string& opponentRest) {
  return Mirror(c.side, "Your " + rest, "Your opponent's " + opponentRest);
}

void AnnounceReverse(Game& g, const ReverseEffectCall& c, const std::string& rest, const std::string& opponentRest,
                     const std::string& title = kReverseTitle) {
  AnnounceEffect(g, c.card, Whose(c, rest, opponentRest), title);
}

bool DeckHasRoom(const Game& g, int16_t side) { return PileCount(g, side, Pile::Deck) < core::DeckCapacity; }

// A card onto the bottom of the side's deck. A full deck takes nothing:
// false, and the caller leaves the card where it is.
bool PutAtDeckBottom(Game& g, int16_t side, int16_t card) {
  if (!DeckHasRoom(g, side)) return false;
  core::DuelState& d = g.Duel;
  const int16_t count = PileCount(g, side, Pile::Deck);
  d.Deck[side][count + 1] = card;
  d.DeckCount[side] = static_cast<int16_t>(count + 1);
  return true;
}

// ---- 278: destroy one magic or trap card of kind P1 ----

bool MagicTrapCandidate(Game& g, int16_t side, int16_t slot, int16_t kind) {
  const core::MagicTrapSlot& t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0) return false;
  return t.FaceDown == 1 || core::CardOf(g, t.CardNumber).Kind == kind;
}

// The chosen card leaves only when it is of kind P1; any other stays as it was.
void RemoveWhenOfKind(Game& g, int16_t side, int16_t slot, int16_t kind) {
  if (core::CardOf(g, MagicTrap(g, side, slot).CardNumber).Kind == kind) RemoveMagicTrap(g, side, slot);
}

void DestroyMagicTrapOfKindPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your Monster's effect is activated!", kReverseTitle);
  // Entries 1 to 5 are the opponent's slots, 6 to 10 the player's.
  const auto at = [](int16_t entry) {
    return entry <= core::ZoneSlots ? std::pair<int16_t, int16_t>{OpponentSide, entry}
                                    : std::pair<int16_t, int16_t>{PlayerSide, static_cast<int16_t>(entry - 5)};
  };
  const int16_t chosen = OfferLoop(
      g, 2 * core::ZoneSlots,
      [&](int16_t e) {
        const auto [side, slot] = at(e);
        return MagicTrapCandidate(g, side, slot, c.p1);
      },
      [&](int16_t e) {
        const auto [side, slot] = at(e);
        const core::MagicTrapSlot& t = MagicTrap(g, side, slot);
        if (side == OpponentSide)
          return AskEffect(g, t.FaceDown == 1 ? int16_t{-1} : t.CardNumber,
                           "Choose this card? (Opponent's Slot " + Num(slot) + ")");
        return AskEffect(g, t.CardNumber, "Choose this card? (Your Slot " + Num(slot) + ")");
      });
  if (chosen == 0) return;
  const auto [side, slot] = at(chosen);
  if (side == OpponentSide && MagicTrap(g, side, slot).FaceDown == 1)
    AnnounceEffect(g, MagicTrap(g, side, slot).CardNumber, "This is your opponent's card.", "Effect");
  RemoveWhenOfKind(g, side, slot, c.p1);
}

void DestroyMagicTrapOfKindOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", kReverseTitle);
  for (int16_t side : {PlayerSide, OpponentSide}) {
    const int16_t slot = FirstCandidate(core::ZoneSlots, [&](int16_t s) { return MagicTrapCandidate(g, side, s, c.p1); });
    if (slot == 0) continue;
    AnnounceEffect(g, MagicTrap(g, side, slot).CardNumber,
                   Mirror(side, "Your opponent chooses this card of yours.", "Your opponent chooses this card of his or hers."),
                   "Effect");
    RemoveWhenOfKind(g, side, slot, c.p1);
    return;
  }
}

// ---- 282: the top P1 cards of the own deck leave the game; damage P2 ----

void DamageTold(Game& g, const ReverseEffectCall& c) {
  TellEffect(g,
             Mirror(c.side, "Your monster does " + Num(c.p2) + " damage to your opponent!",
                    "Your opponent's monster does " + Num(c.p2) + " damage to you!"),
             kReverseTitle);
  PayLifeByEffect(g, c.other, c.p2, 1, 1);
}

void BanishDeckTopForDamage(Game& g, const ReverseEffectCall& c) {
  AnnounceReverse(g, c, "Monster's effect is activated!", "monster's effect is activated!");
  for (int16_t k = 0; k < c.p1 && PileCount(g, c.side, Pile::Deck) > 0; ++k)
    RemoveFromGameOutOfPile(g, c.side, Pile::Deck, 1);
  DamageTold(g, c);
}

// ---- 283: P1 random cards of the own hand are discarded; damage P2 ----

void DiscardRandomlyForDamage(Game& g, const ReverseEffectCall& c) {
  if (PileCount(g, c.side, Pile::Hand) < c.p1) return;
  AnnounceReverse(g, c, "monster's effect is activated!", "monster's effect is activated!");
  for (int16_t k = 0; k < c.p1 && PileCount(g, c.side, Pile::Hand) > 0; ++k)
    core::DiscardFromHand(g, c.side, RandomIndex(g, PileCount(g, c.side, Pile::Hand)));
  DamageTold(g, c);
}

// ---- 304: gain P1 life points ----

void GainP1(Game& g, const ReverseEffectCall& c) {
  AnnounceReverse(g, c, "monster's effect is activated!", "monster's effect is activated!");
  GainLifeByEffect(g, c.side, c.p1);
}

// ---- 305: destroy face-down magic and trap cards (the player's only) ----

bool FaceDownMagicTrap(Game& g, int16_t side, int16_t slot) {
  const core::MagicTrapSlot& t = MagicTrap(g, side, slot);
  return t.CardNumber > 0 && t.FaceDown == 1;
}

int16_t CountFaceDownMagicTraps(Game& g) {
  int16_t n = 0;
  for (int16_t side : {PlayerSide, OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      if (FaceDownMagicTrap(g, side, s)) ++n;
  return n;
}

void DestroyFaceDownMagicTraps(Game& g, const ReverseEffectCall& c) {
  const int16_t count = CountFaceDownMagicTraps(g);
  int16_t n = count < c.p1 ? count : c.p1;
  // Each pass is made only while a face-down card is left: a removal may take others with it.
  while (n > 0 && CountFaceDownMagicTraps(g) > 0 && !core::DuelOver(g)) {
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!FaceDownMagicTrap(g, OpponentSide, s)) continue;
      if (!AskPlain(g, "Destroy opponent's slot " + Num(s) + ") card?")) continue;
      AnnounceEffect(g, MagicTrap(g, OpponentSide, s).CardNumber, "This card has been destroyed.", "Effect");
      RemoveMagicTrap(g, OpponentSide, s);
      --n;
    }
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!FaceDownMagicTrap(g, PlayerSide, s)) continue;
      if (!AskEffect(g, MagicTrap(g, PlayerSide, s).CardNumber, "Destroy this card (Your slot " + Num(s) + ")?"))
        continue;
      RemoveMagicTrap(g, PlayerSide, s);
      --n;
    }
  }
}

// ---- 350: the monster's standing attack and defence grow by P1 ----

void GrowByP1(Game& g, const ReverseEffectCall& c) {
  if (!SlotHoldsCard(g, c.side, c.flippedSlot, c.card)) return;
  AnnounceReverse(g, c, "monster's effect is activated!", "monster's effect is activated!");
  core::MonsterSlot& m = Mon(g, c.side, c.flippedSlot);
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} + c.p1);
  m.BaseDefense = core::StoreClamped(int64_t{m.BaseDefense} + c.p1);
}

// ---- 352: both sides discard P1 cards ----

// A dialog that finds no card it may take ends the discards: every later
// one would find none either (a waiting code can narrow what it takes).
void DiscardThroughDialog(Game& g, int16_t times) {
  for (int16_t k = 0; k < times && PileCount(g, PlayerSide, Pile::Hand) > 0 && !core::DuelOver(g); ++k)
    if (!ShowDiscardDialogWithDone(g)) break;
}

void BothDiscardPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your monster's effect is activated!", kReverseTitle);
  OpponentDiscards(g, c.p1);
  DiscardThroughDialog(g, c.p1);
}

void BothDiscardOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", kReverseTitle);
  DiscardThroughDialog(g, c.p1);
  OpponentDiscards(g, c.p1);
}

// ---- 353: take over a face-up monster of Sub-Type P1 for the turn (the player's only) ----

void TakeOverForTurn(Game& g, const ReverseEffectCall& c) {
  const auto candidate = [&](int16_t s) {
    const core::MonsterSlot& m = Mon(g, OpponentSide, s);
    return m.CardNumber > 0 && m.FaceDown == 0 && m.SubType == c.p1;
  };
  if (core::CountMonsters(g, PlayerSide) > 4 || FirstCandidate(core::ZoneSlots, candidate) == 0) return;
  if (!AskEffect(g, c.card, "Would you like to activate your monster's effect?")) return;
  const int16_t slot = OfferLoop(g, core::ZoneSlots, candidate, [&](int16_t s) {
    return AskEffect(g, Mon(g, OpponentSide, s).CardNumber, "Choose this monster?");
  });
  if (slot == 0) return;
  const int16_t position =
      AskPlain(g, "Would you like to put the monster in attack mode? (If no, it will be placed in defense mode.)") ? 0
                                                                                                                  : 1;
  if (core::DuelOver(g)) return;
  const int16_t card = Mon(g, OpponentSide, slot).CardNumber;
  core::SaveMonsterSlot(g, OpponentSide, slot);
  core::PutMonsterIntoPlay(g, PlayerSide, card, position, 0, -1, 1, 0);
  Mon(g, OpponentSide, slot).CardNumber = 0;
  core::ClearMonsterSlot(g, OpponentSide, slot);
  core::DestroyEquipment(g, OpponentSide, slot);
}

// ---- 401: both sides take P1 damage ----

void DamageBothSides(Game& g, const ReverseEffectCall& c) {
  AnnounceReverse(g, c, "Monster's effect is activated!", "Monster's effect is activated!");
  PayLifeByEffect(g, c.side, c.p1, 1, 0);
  PayLifeByEffect(g, c.other, c.p1, 1, 0);
}

// ---- 440: everything goes back into the decks; both sides draw P1 ----

// The pile's first entry, each time, to the bottom of the side's own deck,
// while the deck has room; what does not fit stays where it is.
void PileIntoDeck(Game& g, int16_t side, Pile pile) {
  while (PileCount(g, side, pile) > 0 && PutAtDeckBottom(g, side, PileCard(g, side, pile, 1)))
    TakeFromPile(g, side, pile, 1);
}

void EverythingIntoDecks(Game& g, const ReverseEffectCall& c) {
  AnnounceReverse(g, c, "Monster's effect is activated!", "Monster's effect is activated!");
  // The returned field cards follow the full-deck rule of the returns.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    for (int16_t side : {c.side, c.other}) {
      if (MonsterOccupied(g, side, s)) core::ReturnMonsterToDeck(g, side, s, 1);
      if (MagicTrap(g, side, s).CardNumber > 0) core::ReturnMagicTrapToDeck(g, side, s);
    }
  PileIntoDeck(g, c.side, Pile::Hand);
  PileIntoDeck(g, c.other, Pile::Hand);
  PileIntoDeck(g, c.side, Pile::Cemetery);
  PileIntoDeck(g, c.other, Pile::Cemetery);
  core::ShuffleDeck(g, core::BothSides);
  if (!core::DuelOver(g)) core::DrawCards(g, c.side, c.p1);
  if (!core::DuelOver(g)) core::DrawCards(g, c.other, c.p1);
}

// ---- 441: each side rolls a die; the lower roll takes damage ----

void DiceForDamage(Game& g, const ReverseEffectCall& c) {
  AnnounceReverse(g, c, "Monster's effect is activated!", "Monster's effect is activated!");
  // The turned monster's side rolls first; equal rolls are rolled again.
  int16_t mine = 0;
  int16_t theirs = 0;
  do {
    if (core::DuelOver(g)) return;
    if (c.side == PlayerSide) {
      mine = core::RollDie(g, PlayerSide, 6);
      theirs = core::RollDie(g, OpponentSide, 6);
    } else {
      theirs = core::RollDie(g, OpponentSide, 6);
      mine = core::RollDie(g, PlayerSide, 6);
    }
  } while (mine == theirs);
  TellEffect(g, "Your roll is a " + Num(mine) + ", and your opponent's roll is a " + Num(theirs) + ".", "Effect");
  const int16_t high = mine > theirs ? mine : theirs;
  const int16_t damage = high == 6 ? c.p2 : core::StoreClamped(int64_t{c.p1} * high);
  const int16_t loser = mine > theirs ? OpponentSide : PlayerSide;
  TellEffect(g, Num(damage) + Mirror(loser, " damage is done to you!", " damage is done to your opponent!"), "Damage");
  PayLifeByEffect(g, loser, damage, 1, 0);
}

// ---- 452: one card of the own cemetery goes back into the deck ----

void CemeteryCardToDeckPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your Monster's effect is activated!", kReverseTitle);
  if (PileCount(g, PlayerSide, Pile::Cemetery) == 0) {
    RefuseEffect(g, "You have no legal targets in your Cemetery.");
    return;
  }
  if (core::DuelOver(g)) return;
  // The cemetery picker completes it: the card shown goes to the deck's bottom.
  g.Targeting.PendingEffect = 452;
  g.Targeting.CemeteryViewSide = PlayerSide;
  g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
}

void CemeteryCardToDeckOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", kReverseTitle);
  const int16_t count = PileCount(g, OpponentSide, Pile::Cemetery);
  if (count == 0) {
    TellEffect(g, "Your opponent has no legal targets in his or her Cemetery.", "Can't");
    return;
  }
  const int16_t index = RandomIndex(g, count);
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, index);
  AnnounceEffect(g, card, "Your opponent chooses this card.", "Effect");
  // A deck of 40 takes no 41st card: the card stays in the cemetery.
  if (!PutAtDeckBottom(g, OpponentSide, card)) return;
  TakeFromPile(g, OpponentSide, Pile::Cemetery, index);
  core::ShuffleDeck(g, OpponentSide);
}

// ---- 529: a card named with T and of attack P1 or less comes from the deck ----

bool NamedDeckCandidate(const Game& g, int16_t card, const ReverseEffectCall& c) {
  const cards::CardRecord& r = core::CardOf(g, card);
  return card > 0 && base::ContainsNoCase(r.Name, c.text) && r.Attack <= c.p1 && core::CanBeSpecialSummoned(g, card);
}

void NamedFromDeckPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your Monster's effect is activated!", kReverseTitle);
  const auto legal = [&](int16_t card) { return NamedDeckCandidate(g, card, c); };
  const int16_t index = PickFromPile(g, Pile::Deck, legal, "Choose this card?");
  if (index == 0) {
    RefuseEffect(g, "You have no legal targets in your deck.");
    return;
  }
  const int16_t card = PileCard(g, PlayerSide, Pile::Deck, index);
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, card);
  if (core::DuelOver(g)) return;
  TakeFromPile(g, PlayerSide, Pile::Deck, index);
  core::PutMonsterIntoPlay(g, PlayerSide, card, position, 0, 1, 1, 3);
}

void NamedFromDeckOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", kReverseTitle);
  const int16_t index = FirstCandidate(PileCount(g, OpponentSide, Pile::Deck), [&](int16_t i) {
    return NamedDeckCandidate(g, PileCard(g, OpponentSide, Pile::Deck, i), c);
  });
  if (index == 0) {
    TellEffect(g, "Your opponent havs no legal targets in his or her deck.", "Can't");
    return;
  }
  const int16_t card = PileCard(g, OpponentSide, Pile::Deck, index);
  AnnounceEffect(g, card, "Your opponent chooses this card.", "Effect");
  TakeFromPile(g, OpponentSide, Pile::Deck, index);
  core::PutMonsterIntoPlay(g, OpponentSide, card, 0, 0, 1, 1, 3);
}

// ---- 535: up to P1 monsters of the other side go back to their owners' hands ----

int16_t AtMostMonsters(Game& g, int16_t p1, int16_t side) {
  const int16_t count = core::CountMonsters(g, side);
  return p1 < count ? p1 : count;
}

void ReturnOtherMonstersPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your Monster's effect is activated!", kReverseTitle);
  int16_t n = AtMostMonsters(g, c.p1, OpponentSide);
  // Zones blocked by effect 852 count but hold nothing to return: the passes
  // go on only while the opponent has a monster.
  while (n > 0 && FirstMonsterSlot(g, OpponentSide, AnyMonster) != 0 && !core::DuelOver(g)) {
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!MonsterOccupied(g, OpponentSide, s)) continue;
      const core::MonsterSlot& m = Mon(g, OpponentSide, s);
      if (!AskEffect(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber, "Choose this monster? (Slot " + Num(s) + ")"))
        continue;
      core::ReturnMonsterToHand(g, OpponentSide, s);
      --n;
      if (core::CountMonsters(g, OpponentSide) == 0) n = 0;
    }
  }
}

void ReturnOtherMonstersOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", kReverseTitle);
  int16_t n = AtMostMonsters(g, c.p1, PlayerSide);
  while (n > 0 && core::CountMonsters(g, PlayerSide) > 0 && !core::DuelOver(g)) {
    const int16_t slot = StrongestMonsterSlot(g, PlayerSide, [](int16_t) { return true; });
    if (slot == 0) return;
    const core::MonsterSlot m = Mon(g, PlayerSide, slot);
    AnnounceEffect(g, m.CardNumber, "Your " + core::CardName(g, m.CardNumber) + " is returned to its owner's hand!", "Effect");
    // The slot is emptied before the card reaches a hand, so it is never in both.
    core::ClearMonsterSlot(g, PlayerSide, slot);
    core::DestroyEquipment(g, PlayerSide, slot);
    core::AddCardToHand(g, m.Owner == 1 ? PlayerSide : OpponentSide, m.CardNumber);
    --n;
  }
}

// ---- 567: P1 monsters of the other side are destroyed ----

void DestroyOtherMonstersPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your monster's effect is activated!", kReverseTitle);
  int16_t n = c.p1;
  if (core::CountMonsters(g, OpponentSide) < n) return;
  while (n > 0 && core::CountMonsters(g, OpponentSide) > 0 && FirstMonsterSlot(g, OpponentSide, AnyMonster) != 0 && !core::DuelOver(g))
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!MonsterOccupied(g, OpponentSide, s)) continue;
      if (!AskEffect(g, Mon(g, OpponentSide, s).CardNumber, "Destroy this monster?")) continue;
      DestroyMonsterAs(g, PlayerSide, OpponentSide, s);
      --n;
    }
}

void DestroyOtherMonstersOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's monster's effect is activated!", kReverseTitle);
  int16_t n = c.p1;
  if (core::CountMonsters(g, PlayerSide) < n) return;
  while (n > 0 && core::CountMonsters(g, PlayerSide) > 0 && !core::DuelOver(g)) {
    const int16_t slot = StrongestMonsterSlot(g, PlayerSide, [](int16_t) { return true; });
    if (slot == 0) return;
    const int16_t card = Mon(g, PlayerSide, slot).CardNumber;
    AnnounceEffect(g, card, "Your " + core::CardName(g, card) + " is destroyed!", "Effect");
    DestroyMonsterAs(g, OpponentSide, PlayerSide, slot);
    --n;
  }
}

// ---- 918: P1 random cards of the other side's hand go into its deck ----

void HandCardsIntoDeck(Game& g, const ReverseEffectCall& c) {
  const int16_t o = c.other;
  if (PileCount(g, o, Pile::Hand) == 0) return;
  AnnounceReverse(g, c, "Monster's effect is activated!", "Monster's effect is activated!", "Effect");
  for (int16_t k = 0; k < c.p1 && PileCount(g, o, Pile::Hand) > 0; ++k) {
    const int16_t i = RandomIndex(g, PileCount(g, o, Pile::Hand));
    // A deck of 40 takes no 41st card: the card stays in the hand.
    if (!PutAtDeckBottom(g, o, PileCard(g, o, Pile::Hand, i))) break;
    core::RemoveFromHand(g, o, i, 0);
  }
  core::ShuffleDeck(g, o);
}

// ---- 919: the monster destroys itself; each side normal-summons from its deck ----

bool LevelCandidate(const Game& g, int16_t card, const ReverseEffectCall& c) {
  const int16_t level = core::CardOf(g, card).Level;
  return card > 0 && (level == c.p1 || level == c.p2);
}

void PlayerNormalSummonsFromDeck(Game& g, const ReverseEffectCall& c, bool tested) {
  const auto legal = [&](int16_t i) {
    const int16_t card = PileCard(g, PlayerSide, Pile::Deck, i);
    return LevelCandidate(g, card, c) && (!tested || core::IsNormalSummonable(g, PlayerSide, card));
  };
  if (core::CountMonsters(g, PlayerSide) >= 5) return;
  // One pass: a pass without a Yes summons nothing.
  const int16_t index = OfferLoop(
      g, PileCount(g, PlayerSide, Pile::Deck), legal,
      [&](int16_t i) { return AskEffect(g, PileCard(g, PlayerSide, Pile::Deck, i), "Normal Summon this card?"); },
      OfferEnd::DeclineOnNoes);
  if (index == 0) return;
  const int16_t card = PileCard(g, PlayerSide, Pile::Deck, index);
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
  if (core::DuelOver(g)) return;
  core::RemoveFromDeck(g, PlayerSide, index, 0);
  core::PutMonsterIntoPlay(g, PlayerSide, card, position, 0, 1, 1, 1);
  g.Duel.NormalSummonDone[PlayerSide] = 1;
}

void OpponentNormalSummonsFromDeck(Game& g, const ReverseEffectCall& c, bool tested) {
  if (core::CountMonsters(g, OpponentSide) >= 5 || core::DuelOver(g)) return;
  const int16_t index = FirstCandidate(PileCount(g, OpponentSide, Pile::Deck), [&](int16_t i) {
    const int16_t card = PileCard(g, OpponentSide, Pile::Deck, i);
    return LevelCandidate(g, card, c) && (!tested || core::IsNormalSummonable(g, OpponentSide, card));
  });
  if (index == 0) return;
  const int16_t card = PileCard(g, OpponentSide, Pile::Deck, index);
  AnnounceEffect(g, card, "Your opponent Normal Summons this card.", "Effect");
  const int16_t position = core::ChooseSummonPosition(g, OpponentSide, card);
  core::RemoveFromDeck(g, OpponentSide, index, 0);
  core::PutMonsterIntoPlay(g, OpponentSide, card, position, 0, 1, 1, 1);
  g.Duel.NormalSummonDone[OpponentSide] = 1;
}

void DestroySelfAndSummon(Game& g, const ReverseEffectCall& c) {
  AnnounceReverse(g, c, "Monster's effect is activated!", "Monster's effect is activated!");
  // Gone from its slot (destroyed in the battle that turned it), the monster
  // takes nothing else with it; the summons are made all the same.
  if (SlotHoldsCard(g, c.side, c.flippedSlot, c.card)) DestroyMonster(g, c.side, c.flippedSlot, 0);
  if (c.side == PlayerSide) {
    PlayerNormalSummonsFromDeck(g, c, true);
    OpponentNormalSummonsFromDeck(g, c, true);
  } else {
    OpponentNormalSummonsFromDeck(g, c, false);
    PlayerNormalSummonsFromDeck(g, c, false);
  }
}

const ReverseEffectRow kRows[] = {
    {278, DestroyMagicTrapOfKindPlayer, DestroyMagicTrapOfKindOpponent},
    {282, BanishDeckTopForDamage, BanishDeckTopForDamage},
    {283, DiscardRandomlyForDamage, DiscardRandomlyForDamage},
    {304, GainP1, GainP1},
    {305, DestroyFaceDownMagicTraps, nullptr},
    {350, GrowByP1, GrowByP1},
    {352, BothDiscardPlayer, BothDiscardOpponent},
    {353, TakeOverForTurn, nullptr},
    {401, DamageBothSides, DamageBothSides},
    {440, EverythingIntoDecks, EverythingIntoDecks},
    {441, DiceForDamage, DiceForDamage},
    {452, CemeteryCardToDeckPlayer, CemeteryCardToDeckOpponent},
    {529, NamedFromDeckPlayer, NamedFromDeckOpponent},
    {535, ReturnOtherMonstersPlayer, ReturnOtherMonstersOpponent},
    {567, DestroyOtherMonstersPlayer, DestroyOtherMonstersOpponent},
    {838, ReverseDrawP1, nullptr},
    {918, HandCardsIntoDeck, HandCardsIntoDeck},
    {919, DestroySelfAndSummon, DestroySelfAndSummon},
};

}  // namespace

std::span<const ReverseEffectRow> ReverseEffects278To919() { return kRows; }

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {452, nullptr, nullptr, nullptr, &kOwnCardToDeck},
};

}  // namespace

std::span<const CompletionRow> ReverseCompletions278To919() { return kCompletions; }

}  // namespace morvask::duel
