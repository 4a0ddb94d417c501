/*
 * Supplies shared steps from which the monster effect branches are built, such as discards, draws,
 * searches, summons out of a pile, removals and union equipping. Player effects that wait for a
 * target run in two stages. The first checks the conditions and stores the effect code in
 * g.Targeting, and where needed the user's slot; a later handler receives the chosen slot, does
 * the work and sets PendingEffect back to 0. Some handlers refuse a target by returning with the
 * wait still set, so another can be chosen. The opponent's counter effect instead picks its target
 * and finishes in one call.
 */
#include "duel/effects/monster_effect_helpers.h"

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

// Returns the live slot, so writes reach the board and a later change of the slot shows through
// the reference. An acting value outside the range is clamped, for example -3 to 0, instead of
// indexing past the zone.
core::MonsterSlot& ActingMonster(Game& g, const MonsterEffectCall& call) {
  const int16_t slot = std::clamp<int16_t>(call.acting, 0, core::ZoneSlots);
  return core::Mon(g, call.side, slot);
}

// The card number guards against a slot that was emptied or refilled while the effect ran: the
// mark goes only where the expected card still stands.
void MarkAbilityUsed(Game& g, int16_t side, int16_t slot, int16_t card, int16_t mark) {
  if (!MonsterOccupied(g, side, slot)) return;
  core::MonsterSlot& m = core::Mon(g, side, slot);
  if (m.CardNumber == card) m.TurnMark = mark;
}

void AnnounceTrigger(Game& g, int16_t side, int16_t card) {
  AnnounceMonsterEffect(g, side, card, "Triggered Effect");
}

// Leaves PendingEffectSlot alone. An effect whose second stage needs its user stores that slot
// itself, as UnionAbility does right after this call.
void ArmAbilityWait(Game& g, int16_t code) {
  core::TargetingState& t = g.Targeting;
  t.PendingEffect = code;
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
}

void UnionAbility(Game& g, const MonsterEffectCall& call, int16_t named1, int16_t named2) {
  if (core::CountMagicTraps(g, core::PlayerSide) >= core::ZoneSlots) {
    RefuseEffect(g, "Your Magic/Trap Zone is full.");
    return;
  }
  bool target = false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && (m.CardNumber == named1 || (named2 > 0 && m.CardNumber == named2)))
      target = true;
  }
  if (!target) {
    RefuseEffect(g, "You don't have a legal target on the Field.");
    return;
  }
  std::string text = "Choose 1 of your [" + core::CardName(g, named1) + "]";
  if (named2 > 0) text += " or [" + core::CardName(g, named2) + "]";
  TellEffect(g, text + " on the Field.", "Choose");
  ArmAbilityWait(g, call.code);
  g.Targeting.PendingEffectSlot = call.acting;
}

void UnionOfP1(Game& g, const MonsterEffectCall& call) { UnionAbility(g, call, ActingMonster(g, call).EffectParam1); }

// The position is set on the player's side while the slot is found through call.side, so this may
// be called only for the player.
void TurnOwnMonsterFaceDown(Game& g, const MonsterEffectCall& call) {
  core::MonsterSlot& m = ActingMonster(g, call);
  if (m.CardNumber <= 0) return;
  m.FaceDown = 1;
  SetBattlePosition(g, core::PlayerSide, call.acting, 1, 0);
  ActingMonster(g, call).TurnMark = 1;
  SettleBoard(g, 1, 0);
}

// The given side is the one whose effect runs; the other side's hand loses the cards. The count is
// cut to the hand size, so 3 against a hand of 2 discards 2, and an empty hand ends it before the
// announcement.
void RandomHandDiscards(Game& g, int16_t side, int16_t actingCard, int16_t count) {
  const int16_t other = core::OtherSide(side);
  if (PileCount(g, other, Pile::Hand) <= 0 || core::DuelOver(g)) return;
  int16_t n = std::min(count, PileCount(g, other, Pile::Hand));
  AnnounceTrigger(g, side, actingCard);
  for (; n > 0 && !core::DuelOver(g); --n) {
    const int16_t r = RandomIndex(g, PileCount(g, other, Pile::Hand));
    if (r == 0) return;
    const int16_t card = PileCard(g, other, Pile::Hand, r);
    AnnounceEffect(g, card, Mirror(side, "Your opponent discards this card.", "You discard this card."), "Effect");
    core::RemoveFromHand(g, other, r, -1);
  }
}

void DiscardRandomlyByP1(Game& g, const MonsterEffectCall& call) {
  const core::MonsterSlot& m = ActingMonster(g, call);
  RandomHandDiscards(g, call.side, m.CardNumber, m.EffectParam1);
}

void DiscardRandomlyByP2(Game& g, const MonsterEffectCall& call) {
  const core::MonsterSlot& m = ActingMonster(g, call);
  RandomHandDiscards(g, call.side, m.CardNumber, m.EffectParam2);
}

void DrawByP1(Game& g, const MonsterEffectCall& call) {
  const core::MonsterSlot& m = ActingMonster(g, call);
  TriggerDraw(g, call.side, m.CardNumber, m.EffectParam1);
}

void TriggerDraw(Game& g, int16_t side, int16_t actingCard, int16_t count) {
  AnnounceTrigger(g, side, actingCard);
  DrawWithAnswer(g, side, count);
}

void SpendMagicCounterToRemove(Game& g, const MonsterEffectCall& call) {
  core::MonsterSlot& m = ActingMonster(g, call);
  if (m.MagicCounters < 1) {
    RefuseEffect(g, "You don't have enough Magic Counters on that card.");
    return;
  }
  TellEffect(g, "Choose a target.", "Choose");
  // The counter is paid when the wait starts, before a target is chosen, so the handler that
  // finishes the effect must not take another.
  --ActingMonster(g, call).MagicCounters;
  ArmAbilityWait(g, call.code);
}

void RemoveOwnCardForCounter(Game& g, int16_t& slot) {
  RemoveMagicTrap(g, core::PlayerSide, slot);
  g.Targeting.PendingEffect = 0;
}

void DestroyMagicTrap(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  t.PendingEffect = 0;
}

void RemoveOwnFromGameForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const int16_t code = t.PendingEffect;
  if (code == 622 && m.FaceDown == 1) {
    core::Say(g, "That target is not valid.", "Can't");
    return;
  }
  core::RemoveMonsterAndEquipment(g, core::PlayerSide, slot);
  const int16_t user = t.PendingEffectSlot;
  // The removed monster may be the user itself, whose slot is then empty, so the marks need a slot
  // that is still occupied.
  if (IsInZone(user) && core::Mon(g, core::PlayerSide, user).CardNumber > 0) {
    core::Mon(g, core::PlayerSide, user).TurnMark = 1;
    core::Mon(g, core::PlayerSide, user).AttackLock = 1;
  }
  g.Targeting.PendingEffect = 0;
  t.PendingEffectSlot = 0;
}

// Takes the occupied Magic/Trap slot with the lowest number: with 1 and 2 empty and 3 filled, it
// is 3. Without one it returns before anything is announced or a counter is spent.
void OpponentSpendsCounterToRemove(Game& g, const MonsterEffectCall& call) {
  int16_t slot = 0;
  for (int16_t s = 1; s <= core::ZoneSlots && slot == 0; ++s)
    if (core::MagicTrap(g, core::PlayerSide, s).CardNumber > 0) slot = s;
  if (slot == 0) return;
  AnnounceTrigger(g, call.side, ActingMonster(g, call).CardNumber);
  AnnounceEffect(g, core::MagicTrap(g, core::PlayerSide, slot).CardNumber, "Your opponent destroys this card.", "Effect");
  RemoveMagicTrap(g, core::PlayerSide, slot);
  core::MonsterSlot& m = ActingMonster(g, call);
  if (m.MagicCounters > 0) --m.MagicCounters;
}

int16_t ChooseMonsterByPasses(Game& g, int16_t side, bool faceUpOnly, const std::function<std::string(int16_t)>& text) {
  return OfferLoop(
      g, core::ZoneSlots,
      [&](int16_t s) {
        const core::MonsterSlot& m = core::Mon(g, side, s);
        return m.CardNumber > 0 && (!faceUpOnly || m.FaceDown == 0);
      },
      [&](int16_t s) {
        const core::MonsterSlot& m = core::Mon(g, side, s);
        // An opponent's face-down monster is passed as -1 in place of its card number, so the
        // question does not give away which card it is.
        const int16_t shown = side == core::OpponentSide && m.FaceDown != 0 ? int16_t{-1} : m.CardNumber;
        return AskEffect(g, shown, text(s));
      });
}

bool AnyCopyIn(const Game& g, int16_t side, int16_t card, std::initializer_list<CopySource> sources) {
  for (const CopySource& s : sources)
    if (FirstIndexInPile(g, side, s.pile, card) > 0) return true;
  return false;
}

// Asks about the piles in the order given and starts over after a No to each, so the choice cannot
// be declined. It ends with a Yes, or with an empty result when the duel is over or no copy is
// left; the check after each round keeps it from looping without a question.
ChosenCopy ChooseCopyByPasses(Game& g, int16_t card, std::initializer_list<CopySource> sources) {
  if (card <= 0 || !AnyCopyIn(g, core::PlayerSide, card, sources)) return {};
  while (!core::DuelOver(g)) {
    for (const CopySource& s : sources) {
      const int16_t index = FirstIndexInPile(g, core::PlayerSide, s.pile, card);
      if (index == 0) continue;
      if (AskEffect(g, card, s.question)) return {s.pile, index};
      if (core::DuelOver(g)) return {};
    }
    if (!AnyCopyIn(g, core::PlayerSide, card, sources)) return {};
  }
  return {};
}

// The index may be older than the pile's present state, so it counts only if the card is still
// there; otherwise the last copy is taken. If card 40 was expected at entry 3 but is now only at
// 2, entry 2 goes. False means nothing was removed, and the caller must then not put the card into
// play.
bool TakeCopyOut(Game& g, int16_t side, Pile pile, int16_t index, int16_t card) {
  if (PileCard(g, side, pile, index) != card) index = LastIndexInPile(g, side, pile, card);
  if (index == 0) return false;
  TakeFromPile(g, side, pile, index);
  return true;
}

void SummonChosenCopy(Game& g, Pile pile, int16_t index, int16_t card, const core::EntryContext& entry) {
  if (TakeCopyOut(g, core::PlayerSide, pile, index, card)) SpecialSummonForPlayer(g, card, entry);
}

}  // namespace morvask::duel

// ---- Steps of the monster effects of codes 568 to 928 ----

namespace morvask::duel {

// Opens one dialog per card, with DiscardsRemaining set back to 1 each time. A dialog that returns
// false ends the series, so it can stop before the full number of passes.
void DiscardDialogTimes(Game& g, int16_t times) {
  for (int16_t n = 0; n < times && !core::DuelOver(g); ++n) {
    g.Duel.DiscardsRemaining = 1;
    if (!g.Services.ShowDuelDialog(g, core::DuelDialog::DiscardWithDone)) return;
  }
}

void OpponentDiscardsOneByOne(Game& g, int16_t times) {
  for (int16_t n = 0; n < times && !core::DuelOver(g); ++n) OpponentDiscards(g, 1);
}

void DestroyReportingPair(Game& g, int16_t side, int16_t slot) {
  if (!MonsterOccupied(g, side, slot)) return;
  // EffectCode has to be read and passed on before the monster is destroyed, while the slot still
  // holds it.
  core::SpecialSummonFromHandOrDeck(g, side, core::Mon(g, side, slot).EffectCode, 0);
  DestroyMonster(g, side, slot, 0);
}

void ClosePairedSummon(Game& g, int16_t side) { core::SpecialSummonFromHandOrDeck(g, side, 0, -1); }

void ClosePairedSummons(Game& g) {
  ClosePairedSummon(g, core::PlayerSide);
  ClosePairedSummon(g, core::OpponentSide);
}

bool FieldCardOfSide(Game& g, int16_t side, int16_t card, bool byAlias) {
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  if (f.CardNumber <= 0 || card <= 0) return false;
  if ((f.Owner == 1) != (side == core::PlayerSide)) return false;
  return f.CardNumber == card || (byAlias && core::CardOf(g, f.CardNumber).NameAlias == card);
}

int16_t FirstPileEntry(const Game& g, int16_t side, Pile pile, const std::function<bool(int16_t card)>& qualifies) {
  return FirstCandidate(PileCount(g, side, pile), [&](int16_t i) { return qualifies(PileCard(g, side, pile, i)); });
}

void SummonOutOfPile(Game& g, int16_t side, Pile pile, int16_t index, int16_t card, int16_t position,
                     int16_t keepNormalSummon, int16_t summonKind) {
  if (core::DuelOver(g) || !TakeCopyOut(g, side, pile, index, card)) return;
  core::PutMonsterIntoPlay(g, side, card, position, 0, 1, keepNormalSummon, summonKind);
}

void SearchDeckEntryToHand(Game& g, int16_t side, int16_t index) {
  const int16_t card = PileCard(g, side, Pile::Deck, index);
  if (card == 0) return;
  // The card leaves the deck before it reaches the hand, so it is never in both.
  TakeFromPile(g, side, Pile::Deck, index);
  core::AddCardToHand(g, side, card);
  core::ShuffleDeck(g, side);
}

// Hands the effect to its own branch, with the user's slot as the first value and the chosen slot
// as the second. The code is saved beforehand because the branch may change PendingEffect. For
// codes other than 678, ending the wait is left to the branch.
void RunAbilityOnOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const int16_t code = t.PendingEffect;
  ResolveMonsterEffect(g, core::PlayerSide, code, t.PendingEffectSlot, slot);
  if (code == 678) g.Targeting.PendingEffect = 0;
}

void DestroyOpponentAndEnd(Game& g, int16_t& slot) {
  DestroyMonster(g, core::OpponentSide, slot, 0);
  g.Targeting.PendingEffect = 0;
}

void DestroyOpponentOfKind(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const int16_t code = t.PendingEffect;
  const int16_t kind = core::CardOf(g, m.CardNumber).Kind;
  // Code 467 takes only traps. The other codes take each kind numbered KindMagic or higher, so
  // this rests on the numeric order of the kind constants.
  if (code == 467 ? kind != cards::KindTrap : kind < cards::KindMagic) {
    core::Say(g, "That is not a legal target.", "Can't");
    return;
  }
  DestroyMonster(g, core::OpponentSide, slot, 0);
  g.Targeting.PendingEffect = 0;
}

void RemoveOpponentFromGameForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const int16_t code = t.PendingEffect;
  const bool faceDown = m.FaceDown == 1;
  if (code == 622 && faceDown) {
    core::Say(g, "That target is not valid.", "Can't");
    return;
  }
  core::RemoveMonsterAndEquipment(g, core::OpponentSide, slot);
  if (IsInZone(t.PendingEffectSlot)) {
    core::Mon(g, core::PlayerSide, t.PendingEffectSlot).TurnMark = 1;
    core::Mon(g, core::PlayerSide, t.PendingEffectSlot).AttackLock = 1;
  }
  g.Targeting.PendingEffect = 0;
  t.PendingEffectSlot = 0;
}

// Second stage of UnionAbility. A monster that already carries a union or has the wrong card
// number leaves the wait set, so another can be chosen; a missing user ends it.
void AttachUnionMonster(Game& g, int16_t& slot) {
  const int16_t code = g.Targeting.PendingEffect;
  core::TargetingState& t = g.Targeting;
  if (core::HasUnionEquipped(g, core::PlayerSide, slot)) {
    core::Say(g, "That Monster already has a Union Monster Equipped on it.", "Can't");
    return;
  }
  const int16_t user = t.PendingEffectSlot;
  if (!IsInZone(user) || core::Mon(g, core::PlayerSide, user).CardNumber <= 0) {
    t.PendingEffect = 0;
    return;
  }
  const core::MonsterSlot& u = core::Mon(g, core::PlayerSide, user);
  const int16_t clicked = core::Mon(g, core::PlayerSide, slot).CardNumber;
  const bool fits = clicked == u.EffectParam1 || (code == 413 && clicked == u.EffectParam2);
  if (!fits) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  // Copied before the clear because u refers to the very slot being emptied.
  const int16_t card = u.CardNumber;
  core::ClearMonsterSlot(g, core::PlayerSide, user);
  core::PutMagicTrapIntoSlot(g, core::PlayerSide, card, slot, 1, core::IsUnionCode(code));
  t.PendingEffect = 0;
}

}  // namespace morvask::duel
