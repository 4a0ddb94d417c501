// The monster effects, codes 568 to 584, of both sides.

#include "core/announcements.h"
#include "core/card_names.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::Num;
using core::OpponentSide;
using core::PlayerSide;

// The card a side's question shows for a card of the other side: its back
// while it lies face-down.
int16_t ShownOpposing(int16_t card, int16_t faceDown) { return faceDown != 0 ? int16_t{-1} : card; }

// ---- 568: spend magic counters, then the click destroys a monster ----

void CountersToDestroy(Game& g, const MonsterEffectCall& c) {
  core::MonsterSlot& m = ActingMonster(g, c);
  if (m.MagicCounters < m.EffectParam2) {
    RefuseEffect(g, "You don't have enough Magic Counters on that card.");
    return;
  }
  TellEffect(g, "Choose a target.", "Choose");
  core::MonsterSlot& after = ActingMonster(g, c);
  after.MagicCounters = core::StoreClamped(int64_t{after.MagicCounters} - after.EffectParam2);
  ArmAbilityWait(g, 568);
}

// ---- 569: spend magic counters to draw ----

void CountersToDrawPlayer(Game& g, const MonsterEffectCall& c) {
  core::MonsterSlot& m = ActingMonster(g, c);
  if (m.MagicCounters < m.EffectParam1) {
    RefuseEffect(g, "You don't have enough Magic Counters on that card.");
    return;
  }
  m.MagicCounters = core::StoreClamped(int64_t{m.MagicCounters} - m.EffectParam1);
  core::DrawCards(g, PlayerSide, 1);
}

// The computer's rule for using it lies with its caller.
void CountersToDrawOpponent(Game& g, const MonsterEffectCall& c) {
  AnnounceTrigger(g, c.side, ActingMonster(g, c).CardNumber);
  core::DrawCards(g, OpponentSide, 1);
  core::MonsterSlot& m = ActingMonster(g, c);
  m.MagicCounters = core::StoreClamped(int64_t{m.MagicCounters} - m.EffectParam1);
}

// ---- 570: discard to destroy every face-up monster of one Sub-Type ----

bool SubTypeOnField(Game& g, int16_t subType) {
  for (int16_t side : {PlayerSide, OpponentSide})
    if (FirstMonsterSlot(g, side, [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && m.SubType == subType; }) > 0)
      return true;
  return false;
}

// The type chooser offers Sub-Types 1 to 20.
bool ChoosableSubTypeOnField(Game& g) {
  for (int16_t subType = 1; subType <= 20; ++subType)
    if (SubTypeOnField(g, subType)) return true;
  return false;
}

void SweepSubType(Game& g, int16_t side, int16_t subType) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = Mon(g, side, s);
    if (IsFaceUpMonster(m) && m.SubType == subType) DestroyReportingPair(g, side, s);
  }
}

void SubTypeSweepPlayer(Game& g, const MonsterEffectCall& c) {
  const int16_t cost = ActingMonster(g, c).EffectParam1;
  if (PileCount(g, PlayerSide, Pile::Hand) < cost) {
    RefuseEffect(g, "You don't have enough cards in your hand.");
    return;
  }
  DiscardDialogTimes(g, cost);
  core::TargetingState& t = g.Targeting;
  for (;;) {
    // With no face-up monster on the field showing a Sub-Type the chooser
    // offers (a field card may have given them all none), no choice could
    // ever stand: the effect ends.
    if (core::DuelOver(g) || !ChoosableSubTypeOnField(g)) return;
    t.EffectChoice = 2;
    ShowModalWindow(g, core::DuelDialog::TypeChooser);
    if (SubTypeOnField(g, t.EffectChoice)) break;
    TellEffect(g, "That Sub-Type is not on the Field.", "Can't");
  }
  const int16_t chosen = t.EffectChoice;
  SweepSubType(g, PlayerSide, chosen);
  SweepSubType(g, OpponentSide, chosen);
  ClosePairedSummons(g);
}

int16_t FirstFaceUpSubType(Game& g, int16_t side) {
  const int16_t slot = core::FirstFaceUpMonsterSlot(g, side);
  return slot > 0 ? Mon(g, side, slot).SubType : int16_t{0};
}

void SubTypeSweepOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t theirs = FirstFaceUpSubType(g, PlayerSide);
  if (PileCount(g, OpponentSide, Pile::Hand) < m.EffectParam1 || theirs == FirstFaceUpSubType(g, OpponentSide)) return;
  g.Targeting.EffectChoice = theirs;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  OpponentDiscards(g, m.EffectParam1);
  TellEffect(g, "Your opponent chooses " + core::AttributeOrTypeName(2, theirs) + ".", "Effect");
  SweepSubType(g, OpponentSide, theirs);
  SweepSubType(g, PlayerSide, theirs);
  ClosePairedSummons(g);
}

// ---- 571: destroy a magic/trap card, or mill the other side's deck ----

// Which of two effects runs: 1 the first, 2 the second, 0 neither. The
// player is asked when both could; the computer then takes the second.
int16_t ChooseOfTwo(Game& g, int16_t side, int16_t card, bool first, bool second) {
  if (first && !second) return 1;
  if (second && !first) return 2;
  if (!first) return 0;
  if (side != PlayerSide) return 2;
  return AskEffect(g, card,
                   "Would you like to activate this Monster's first effect?  (If no, the second effect will be activated.)")
             ? 1
             : 2;
}

void MillTopCards(Game& g, int16_t side, int16_t count) {
  const int16_t other = core::OtherSide(side);
  for (int16_t n = std::min(count, PileCount(g, other, Pile::Deck)); n > 0 && !core::DuelOver(g); --n) {
    AnnounceEffect(g, PileCard(g, other, Pile::Deck, 1),
                   Mirror(side, "Your opponent discards this card from his or her deck.", "You discard this card from your deck."),
                   "Effect");
    core::RemoveFromDeck(g, other, 1, -1);
  }
}

void DestroyOrMill(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t other = core::OtherSide(c.side);
  const bool deck = PileCount(g, other, Pile::Deck) > 0;
  const int16_t choice = ChooseOfTwo(g, c.side, m.CardNumber, core::CountMagicTraps(g, other) > 0, deck);
  if (choice == 2) {
    MillTopCards(g, c.side, m.EffectParam2);
    return;
  }
  if (choice != 1) return;
  // Entries 1 to 5 are the other side's slots, 6 to 10 the acting side's own.
  auto sideOf = [&](int16_t i) { return i <= core::ZoneSlots ? other : c.side; };
  auto slotOf = [](int16_t i) { return static_cast<int16_t>(i <= core::ZoneSlots ? i : i - core::ZoneSlots); };
  auto held = [&](int16_t i) { return core::MagicTrap(g, sideOf(i), slotOf(i)).CardNumber > 0; };
  int16_t chosen = 0;
  if (c.side == PlayerSide) {
    chosen = OfferLoop(g, 2 * core::ZoneSlots, held, [&](int16_t i) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, sideOf(i), slotOf(i));
      if (sideOf(i) == OpponentSide)
        return AskEffect(g, ShownOpposing(t.CardNumber, t.FaceDown), "Destroy this card? (Opponent's Slot " + Num(slotOf(i)) + ")");
      return AskEffect(g, t.CardNumber, "Destroy this card? (Your Slot " + Num(slotOf(i)) + ")");
    });
  } else {
    chosen = FirstCandidate(2 * core::ZoneSlots, held);
    if (chosen > 0)
      AnnounceEffect(g, core::MagicTrap(g, sideOf(chosen), slotOf(chosen)).CardNumber,
                     sideOf(chosen) == PlayerSide ? "Your opponent chooses this card of yours." : "Your opponent chooses this card.",
                     "Effect");
  }
  if (chosen > 0 && held(chosen)) RemoveMagicTrap(g, sideOf(chosen), slotOf(chosen));
}

// ---- 577: an attached equipment card to the cemetery destroys a monster ----

void EquipmentForDestruction(Game& g, const MonsterEffectCall& c) {
  auto isCandidate = [&](int16_t s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, PlayerSide, s);
    return t.CardNumber > 0 && t.FaceDown == 0 && t.AttachedTo == c.acting && core::CardOf(g, t.CardNumber).SubKind == 5;
  };
  // Zones the player's effect-852 monsters block count as monsters but hold
  // none to destroy: the opponent needs a monster in a slot.
  if (FirstCandidate(core::ZoneSlots, isCandidate) == 0 || core::CountMonsters(g, OpponentSide) < 1 ||
      FirstMonsterSlot(g, OpponentSide, AnyMonster) == 0) {
    RefuseEffect(g, "You can't activate that effect.");
    return;
  }
  const int16_t equip = OfferLoop(g, core::ZoneSlots, isCandidate, [&](int16_t s) {
    return AskEffect(g, core::MagicTrap(g, PlayerSide, s).CardNumber, "Choose this card?");
  });
  if (equip == 0) return;
  core::SendToCemetery(g, PlayerSide, core::MagicTrap(g, PlayerSide, equip).CardNumber);
  core::ClearMagicTrapSlot(g, PlayerSide, equip);
  // Each pass looks again: a monster that has left meanwhile is not offered,
  // and with none left the effect ends.
  const int16_t target = ChooseMonsterByPasses(
      g, OpponentSide, false, [](int16_t s) { return "Choose this card? (Opponent's Slot " + Num(s) + ")"; });
  if (target > 0) DestroyMonster(g, OpponentSide, target, 0);
}

// ---- 579: grows with each monster it destroys in battle ----

// The same growth as code 505's, for both sides.
void GrowLike505(Game& g, const MonsterEffectCall& c) {
  const MonsterEffectRow* row = FindMonsterEffect(MonsterEffectTable(), 505);
  if (row == nullptr) return;
  const MonsterEffectBranch branch = c.side == PlayerSide ? row->player : row->opponent;
  if (branch != nullptr) branch(g, c);
}

// ---- 582: the attacker's side takes the attacker's attack ----

void StrikeBackAtAttacker(Game& g, const MonsterEffectCall& c) {
  const int16_t other = core::OtherSide(c.side);
  AnnounceMonsterEffect(g, c.side, ActingMonster(g, c).CardNumber, "Effect");
  const int16_t slot = std::clamp<int16_t>(c.partner, 0, core::ZoneSlots);
  const int16_t amount = slot > 0 ? Mon(g, other, slot).Attack : int16_t{0};
  if (!core::DuelOver(g)) core::LoseLifePoints(g, other, amount, 1, 0);
}

// ---- 584: a card back to its owner's hand, or the other side's top card to the bottom ----

// The entries of one pass: for each slot of a side its monster, then its
// magic/trap card; the other side's five slots first (entries 1 to 10),
// then the acting side's own (11 to 20).
struct FieldEntry {
  int16_t side;
  int16_t slot;
  bool monster;
};

FieldEntry EntryOf(int16_t acting, int16_t i) {
  const int16_t k = static_cast<int16_t>(i - 1);
  const int16_t side = k < 2 * core::ZoneSlots ? core::OtherSide(acting) : acting;
  return {side, static_cast<int16_t>((k % (2 * core::ZoneSlots)) / 2 + 1), k % 2 == 0};
}

bool EntryHeld(Game& g, const FieldEntry& e) {
  return e.monster ? MonsterOccupied(g, e.side, e.slot) : core::MagicTrap(g, e.side, e.slot).CardNumber > 0;
}

void EntryCard(Game& g, const FieldEntry& e, int16_t& card, int16_t& faceDown) {
  if (e.monster) {
    card = Mon(g, e.side, e.slot).CardNumber;
    faceDown = Mon(g, e.side, e.slot).FaceDown;
  } else {
    card = core::MagicTrap(g, e.side, e.slot).CardNumber;
    faceDown = core::MagicTrap(g, e.side, e.slot).FaceDown;
  }
}

void MoveDeckTopToBottom(Game& g, int16_t side) {
  const int16_t card = PileCard(g, side, Pile::Deck, 1);
  if (card == 0) return;
  TakeFromPile(g, side, Pile::Deck, 1);
  core::PutCardAtDeckBottom(g, side, card);
}

void ReturnOrBury(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  const int16_t other = core::OtherSide(c.side);
  const bool deck = PileCount(g, other, Pile::Deck) > 0;
  const int64_t cards = int64_t{core::CountMagicTraps(g, other)} + core::CountMonsters(g, other);
  const int16_t choice = ChooseOfTwo(g, c.side, m.CardNumber, cards > 0, deck);
  if (choice == 2) {
    if (c.side == PlayerSide) {
      if (!AskEffect(g, PileCard(g, other, Pile::Deck, 1), "Put this card at the bottom of your opponent's deck?")) return;
    } else {
      TellEffect(g, "Your opponent puts the top card of your deck at the bottom.", "Effect");
    }
    MoveDeckTopToBottom(g, other);
    return;
  }
  if (choice != 1) return;
  const int16_t entries = 4 * core::ZoneSlots;
  auto held = [&](int16_t i) { return EntryHeld(g, EntryOf(c.side, i)); };
  int16_t chosen = 0;
  if (c.side == PlayerSide) {
    chosen = OfferLoop(g, entries, held, [&](int16_t i) {
      const FieldEntry e = EntryOf(c.side, i);
      int16_t card = 0, faceDown = 0;
      EntryCard(g, e, card, faceDown);
      if (e.side == OpponentSide)
        return AskEffect(g, ShownOpposing(card, faceDown), "Choose this card? (Opponent's Slot " + Num(e.slot) + ")");
      return AskEffect(g, card, "Choose this card? (Your Slot " + Num(e.slot) + ")");
    });
  } else {
    chosen = FirstCandidate(entries, held);
    if (chosen > 0) {
      const FieldEntry e = EntryOf(c.side, chosen);
      int16_t card = 0, faceDown = 0;
      EntryCard(g, e, card, faceDown);
      AnnounceEffect(g, card, e.side == PlayerSide ? "Your opponent chooses this card of yours." : "Your opponent chooses this card.",
                     "Effect");
    }
  }
  if (chosen == 0 || !held(chosen)) return;
  const FieldEntry e = EntryOf(c.side, chosen);
  if (e.monster) core::ReturnMonsterToHand(g, e.side, e.slot);
  else core::ReturnMagicTrapToHand(g, e.side, e.slot);
}

const MonsterEffectRow kRows[] = {
    {568, CountersToDestroy, nullptr},
    {569, CountersToDrawPlayer, CountersToDrawOpponent},
    {570, SubTypeSweepPlayer, SubTypeSweepOpponent},
    {571, DestroyOrMill, DestroyOrMill},
    {572, UnionOfP1, nullptr},
    {577, EquipmentForDestruction, nullptr},
    {579, GrowLike505, GrowLike505},
    {582, StrikeBackAtAttacker, StrikeBackAtAttacker},
    {584, ReturnOrBury, ReturnOrBury},
};

}  // namespace

std::span<const MonsterEffectRow> MonsterEffects568To584() { return kRows; }

namespace {

// 568: the monster is destroyed.
void DestroyOwnAndEnd(Game& g, int16_t& slot) {
  DestroyMonster(g, core::PlayerSide, slot, 0);
  g.Targeting.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {568, DestroyOwnAndEnd, DestroyOpponentAndEnd},
    {572, AttachUnionMonster},
};

}  // namespace

std::span<const CompletionRow> MonsterCompletions568To584() { return kCompletions; }

}  // namespace morvask::duel
