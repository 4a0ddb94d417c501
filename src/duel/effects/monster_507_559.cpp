// The monster effects, codes 507 to 559, of both sides.

#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::Num;
using core::OpponentSide;
using core::PlayerSide;

// Slots count from 1, so the default `except` of 0 matches no slot and spares nothing. Occupancy
// is tested again just before each removal, so a monster that left because of an earlier one is
// skipped.
void DestroyEveryMonsterOf(Game& g, int16_t side, int16_t except = 0) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (s != except && MonsterOccupied(g, side, s)) DestroyMonster(g, side, s, 0);
}

// ---- 512: a die decides what is destroyed ----

// The monster of the other side that roll 3 to 5 destroys: the player
// chooses by passes, the opponent takes the player's first. 0 when none is
// left (the die does not look at the other side first).
int16_t OneToDestroy(Game& g, int16_t side) {
  // The slot returned always lies on the side opposite `side`, which is why the caller pairs it
  // with its own `other`.
  if (side == PlayerSide)
    return ChooseMonsterByPasses(g, OpponentSide, false,
                                 [](int16_t s) { return "Choose this Monster? (Slot " + Num(s) + ")"; });
  const int16_t slot = FirstMonsterSlot(g, PlayerSide, AnyMonster);
  if (slot > 0) AnnounceEffect(g, Mon(g, PlayerSide, slot).CardNumber, "Your opponent chooses this Monster.", "Effect");
  return slot;
}

void DieForDestruction(Game& g, const MonsterEffectCall& c) {
  // A roll of 1 or 2 clears the other side, 3 to 5 takes one monster there, and 6 clears the
  // acting side. For example, the opponent rolling 4 destroys the player's first monster, while
  // the player rolling 4 gets to choose one.
  const int16_t other = core::OtherSide(c.side);
  // The card number is copied before the roll because a 6 can take the acting monster itself, and
  // MarkAbilityUsed still needs the number at the end.
  const int16_t card = ActingMonster(g, c).CardNumber;
  AnnounceTrigger(g, c.side, card);
  const int16_t roll = core::RollDie(g, c.side, 6);
  const std::string theirs = Mirror(c.side, "All of your opponent's Monsters are destroyed!", "All of your Monsters are destroyed!");
  const std::string own = Mirror(c.side, "All of your Monsters are destroyed!", "All of your opponent's Monsters are destroyed!");
  if (roll <= 2) {
    TellEffect(g, theirs, "Effect");
    DestroyEveryMonsterOf(g, other);
  } else if (roll <= 5) {
    TellEffect(g, Mirror(c.side, "One of your opponent's Monsters is destroyed!", "One of your Monsters is destroyed!"),
               "Effect");
    const int16_t slot = OneToDestroy(g, c.side);
    // Slot 0 means the other side had no monster to give up; the roll then destroys nothing, but
    // the ability still counts as used.
    if (slot > 0) DestroyMonster(g, other, slot, 0);
  } else {
    TellEffect(g, own, "Effect");
    DestroyEveryMonsterOf(g, c.side);
  }
  SettleBoard(g, 1, 1);
  MarkAbilityUsed(g, c.side, c.acting, card);
}

// ---- 513: spend magic counters to destroy every other monster ----

void CountersForSweep(Game& g, const MonsterEffectCall& c) {
  core::MonsterSlot& m = ActingMonster(g, c);
  // EffectParam2 is the price. Holding exactly that many counters is enough: 3 counters against a
  // price of 3 leave 0.
  if (m.MagicCounters < m.EffectParam2) {
    RefuseEffect(g, "You don't have enough Magic Counters on that card.");
    return;
  }
  // The check above keeps this difference from going below zero. The price is paid before the
  // sweep starts.
  m.MagicCounters = static_cast<int16_t>(m.MagicCounters - m.EffectParam2);
  // Only the player's side needs an exception, for the acting slot. The second call passes none,
  // so the opponent's whole row goes.
  DestroyEveryMonsterOf(g, PlayerSide, c.acting);
  DestroyEveryMonsterOf(g, OpponentSide);
}

// ---- 528: switch the position of one of the other side's monsters ----

void SwitchPosition(Game& g, int16_t side, int16_t slot) {
  // Position 0 becomes 1 and any other value becomes 0.
  SetBattlePosition(g, side, slot, Mon(g, side, slot).Position == 0 ? 1 : 0, 0);
  SettleBoard(g, 1, 0);
}

void SwitchOnAttackPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  // The effect needs the card named by EffectParam1 in the field slot and at least one face-up
  // opposing monster; otherwise it ends without a message, before the player is asked anything.
  if (g.Duel.FieldCardSlot.CardNumber != m.EffectParam1 || FirstMonsterSlot(g, OpponentSide, IsFaceUpMonster) == 0) return;
  if (!AskEffect(g, m.CardNumber, "Would you like to activate this card's effect?")) return;
  const int16_t slot = OfferLoop(
      g, core::ZoneSlots, [&](int16_t s) { return IsFaceUpMonster(Mon(g, OpponentSide, s)); },
      [&](int16_t s) { return AskEffect(g, Mon(g, OpponentSide, s).CardNumber, "Choose this card?"); },
      OfferEnd::DeclineOnNoes);
  // Slot 0 means that no monster was chosen, so no position changes.
  if (slot > 0) SwitchPosition(g, OpponentSide, slot);
}

void SwitchOnAttackOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  if (g.Duel.FieldCardSlot.CardNumber != m.EffectParam1 || FirstMonsterSlot(g, PlayerSide, IsFaceUpMonster) == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect");
  // The opponent gets no free choice here: it takes the first face-up monster that the test below
  // accepts.
  const int16_t slot = FirstCandidate(core::ZoneSlots, [&](int16_t s) {
    const core::MonsterSlot& t = Mon(g, PlayerSide, s);
    if (!IsFaceUpMonster(t)) return false;
    // Picks a monster whose larger value goes with its present position. With attack 1800 and
    // defense 1200 it qualifies in position 0 but not in position 1; equal values do not qualify
    // in either.
    return t.Position == 0 ? t.Attack > t.Defense : t.Defense > t.Attack;
  });
  if (slot == 0) return;
  AnnounceEffect(g, Mon(g, PlayerSide, slot).CardNumber, "Your opponent chooses this Monster.", "Confirmation");
  SwitchPosition(g, PlayerSide, slot);
}

// ---- 559: sacrifice itself to special-summon a named card ----

void SacrificeForNamedCopy(Game& g, const MonsterEffectCall& c) {
  // The number is read before the sacrifice, because the acting slot may no longer hold this
  // monster afterwards.
  const int16_t named = ActingMonster(g, c).EffectParam3;
  SacrificeMonster(g, PlayerSide, c.acting, 0);
  // The array behind this list lives as long as the local itself, so both calls below can use it.
  // The hand is listed before the deck.
  const std::initializer_list<CopySource> sources = {{Pile::Hand, "Special Summon this Monster from your hand?"},
                                                     {Pile::Deck, "Special Summon this Monster from your deck?"}};
  if (named <= 0 || !AnyCopyIn(g, PlayerSide, named, sources)) {
    RefuseEffect(g, "You don't have a legal cards in your hand or deck.");
    return;
  }
  // The monster enters unable to attack this turn.
  g.Targeting.PendingEffect = 559;
  // The waiting code 559 is set before this choice and stays set through the summon. The early
  // return above happens before it is set, so that path has nothing to clear.
  const ChosenCopy chosen = ChooseCopyByPasses(g, named, sources);
  core::EntryContext locked;
  locked.attackLocked = true;
  if (chosen.index > 0) SummonChosenCopy(g, chosen.pile, chosen.index, named, locked);
  g.Targeting.PendingEffect = 0;
}

// Each row holds a code, the player's branch and the opponent's branch. A null branch means the
// code has no effect here for that side, so the functions in such rows may name PlayerSide
// directly.
const MonsterEffectRow kRows[] = {
    {507, SpendMagicCounterToRemove, OpponentSpendsCounterToRemove},
    // The opponent's monsters of code 511 come as 511 or as 263: the same discards.
    {511, DiscardRandomlyByP1, DiscardRandomlyByP1},
    {512, DieForDestruction, DieForDestruction},
    {513, CountersForSweep, nullptr},
    {524, TurnOwnMonsterFaceDown, nullptr},
    {528, SwitchOnAttackPlayer, SwitchOnAttackOpponent},
    {536, DiscardRandomlyByP1, DiscardRandomlyByP1},
    {554, DiscardRandomlyByP2, DiscardRandomlyByP2},
    {555, UnionOfP1, nullptr},
    {557, UnionOfP1, nullptr},
    {559, SacrificeForNamedCopy, nullptr},
};

}  // namespace

// The span points at a constant array that lasts for the whole program, so callers may keep it.
std::span<const MonsterEffectRow> MonsterEffects507To559() { return kRows; }

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {507, nullptr, DestroyOpponentOfKind, DestroyMagicTrap, nullptr, RemoveOwnCardForCounter, RemoveOwnCardForCounter},
    {555, AttachUnionMonster},
    {557, AttachUnionMonster},
};

}  // namespace

std::span<const CompletionRow> MonsterCompletions507To559() { return kCompletions; }

}  // namespace morvask::duel
