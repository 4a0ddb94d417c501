/*
 * Brings cards onto the board: it finds a free slot, fills it from the card, applies the special
 * terms of the entry and settles the board. PutMonsterIntoPlay does this for monsters of either
 * side, and lets the other side react before it writes to the slot. SpecialSummonFromHandOrDeck
 * counts two effect codes in DuelScratch, turns them into pairs and offers summons that go through
 * ChooseSummonPosition and PutMonsterIntoPlay. A card has to leave its pile before it is handed
 * over.
 */
#include "core/entering_play.h"

#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"

namespace morvask::core {

namespace {

// Values outside 1 to 5, such as 0 or the field card's 7, fail this test, and the step tied to
// that slot is skipped.
bool IsZoneSlot(int16_t slot) { return slot >= 1 && slot <= ZoneSlots; }

}  // namespace

void PutMonsterIntoPlay(Game& g, int16_t side, int16_t card, int16_t position, int16_t faceDown, int16_t owner,
                        int16_t keep, int16_t summonKind, const EntryContext& entry) {
  if (!IsSide(side)) return;
  DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  const int16_t other = OtherSide(side);
  // The owner is relative to the side being entered: with side 2 and owner 2, the card belongs to
  // side 1 and goes to that cemetery if the entry fails.
  const int16_t ownerSide = owner == 1 ? side : other;

  const int16_t slot = FirstFreeMonsterSlot(g, side);
  if (slot == 0) {
    // No free slot: nothing is written and the card goes to its owner's cemetery.
    SendToCemetery(g, ownerSide, card);
    return;
  }

  // Codes 128 and 380 give the side its normal summon back; any other card uses it up unless keep
  // is set. This is written before the reaction window, so a negated summon still counts.
  const int16_t printedCode = CardOf(g, card).EffectCode;
  if (printedCode == 128 || printedCode == 380)
    d.NormalSummonDone[side] = 0;
  else if (keep == 0)
    d.NormalSummonDone[side] = 1;

  g.Services.ReactionWindow(g, other, 1, summonKind);
  if (d.NegatedFlag != 0) {
    SendToCemetery(g, ownerSide, card);
    // The two other failed entries leave takenSlot unwritten, so a caller that reads it must give
    // it a starting value.
    if (side == PlayerSide && entry.takenSlot != nullptr && entry.reportsNegatedSlot) *entry.takenSlot = slot;
    return;
  }
  // The reaction window may have filled the slot meanwhile.
  if (Mon(g, side, slot).CardNumber != 0) {
    SendToCemetery(g, ownerSide, card);
    return;
  }

  MonsterSlot& m = Mon(g, side, slot);
  m.CardNumber = card;
  int16_t source = card;
  if (entry.copiedCard != 0) {
    // A copy entry: the slot takes the values of the chosen card, and the
    // copying card no longer waits.
    source = entry.copiedCard;
    m.CopiedCard = entry.copiedCard;
    t.PendingEffect = 0;
  } else {
    m.CopiedCard = 0;
  }
  // For a copy entry this is the chosen card's record, so the fusion values below come from that
  // card too.
  const cards::CardRecord& c = CardOf(g, source);
  FillMonsterFromCard(g, m, source);
  m.LevelCounter = 0;
  m.CopiedLevel = 0;

  // The sacrifice totals replace the printed values just filled in. Code 596 doubles the attack
  // total and keeps the printed defence: a total of 1500 gives 3000.
  if (m.EffectCode == 369) {
    m.BaseAttack = t.SacrificeAttackTotal;
    m.BaseDefense = t.SacrificeDefenseTotal;
  } else if (m.EffectCode == 596) {
    m.BaseAttack = StoreClamped(int64_t{2} * t.SacrificeAttackTotal);
  }

  // A given second parameter takes precedence over a model slot. The model is a monster of the
  // other side; its level also goes into CopiedLevel, because a refresh would otherwise start
  // again from the printed level.
  if (entry.setsSecondParam) {
    m.EffectParam2 = entry.secondParam;
  } else if (IsZoneSlot(entry.modelSlot)) {
    const MonsterSlot& model = Mon(g, other, entry.modelSlot);
    m.Level = model.Level;
    m.CopiedLevel = model.Level;
    m.MainType = model.MainType;
    m.SubType = model.SubType;
    m.BaseAttack = model.BaseAttack;
    m.BaseDefense = model.BaseDefense;
    m.LevelCounter = 0;
    m.EffectParam1 = entry.modelSlot;
  }

  if (side == PlayerSide) {
    m.FusionResult1 = c.FusionResult1;
    m.FusionResult2 = c.FusionResult2;
    m.FusionPartner1 = c.FusionPartner1;
    m.FusionPartner2 = c.FusionPartner2;
  }
  m.MagicCounters = 0;
  m.MagicCounterLimit = 0;
  m.DirectAttackThisTurn = 0;
  m.SummonKind = summonKind;

  if (entry.cannotAttack || m.EffectCode == 731) m.CannotAttack = 1;

  // This runs after the entry's second parameter is stored, so for codes 467 and 507 a given value
  // of 3 becomes a limit of 3 counters.
  switch (m.EffectCode) {
    case 467:
    case 507: m.MagicCounterLimit = m.EffectParam2; break;
    case 506:
    case 569: m.MagicCounterLimit = m.EffectParam1; break;
    case 513:
    case 568: m.MagicCounterLimit = 999; break;
    default: break;
  }

  // A monster changing sides is restored from the words saved from its old
  // slot, only when they are that card's: the saved words of another card
  // would overwrite it.
  const bool changesControl = entry.changesControl && d.ScratchMonsterSlot.CardNumber == card;
  if (changesControl) {
    // A monster changing sides keeps its values, counters and marks.
    RestoreMonsterSlot(g, side, slot);
    m.EnteredThisTurn = 0;
    // The control card follows the monster to its new slot.
    if (side == OpponentSide && IsZoneSlot(entry.controlCardSlot) &&
        MagicTrap(g, OpponentSide, entry.controlCardSlot).CardNumber > 0)
      MagicTrap(g, OpponentSide, entry.controlCardSlot).AttachedTo = slot;
  } else if (entry.takesAttackBonus) {
    // The bonus goes into the base attack, from which each refresh rebuilds the effective one:
    // 1200 with a bonus of 500 is kept as 1700.
    if (IsZoneSlot(entry.attackBonusSlot))
      m.BaseAttack = StoreClamped(int64_t{m.BaseAttack} + MagicTrap(g, side, entry.attackBonusSlot).EffectParam1);
  } else {
    m.EnteredThisTurn = 1;
  }

  // Position, face and marks are written after the restore above, so the arguments of this call
  // win over the saved values.
  m.Position = position;
  if (side == PlayerSide) {
    if (m.EffectCode == 128 || m.EffectCode == 380)
      m.FaceDown = 0;
    else if (m.EffectCode == 942)
      m.Position = 1;
    else
      m.FaceDown = faceDown;
    if (m.EffectCode == 330) {
      m.FaceDown = 1;
      g.Services.SetBattlePosition(g, side, slot, 1, 0);
    }
  } else {
    if (m.EffectCode == 942) m.Position = 1;
    m.FaceDown = faceDown;
    if (m.EffectCode == 128 || m.EffectCode == 380) m.FaceDown = 0;
  }

  MonsterSlot& entered = Mon(g, side, slot);
  entered.ActedThisTurn = 0;
  entered.Owner = owner;
  entered.AttackLock = entry.attackLocked ? 1 : 0;
  for (int j = 1; j <= 5; ++j) entered.AttackedSlot[j] = 0;
  entered.TurnMark = entry.unionMark ? 1 : 0;
  // A monster that only changed sides keeps the turns it has already spent in play.
  if (!changesControl) entered.TurnsInPlay = 0;

  // The steps after the settling look the slot up again, so they act on what it holds by then.
  g.Services.SettleBoard(g, 1, 0);

  if (side == PlayerSide) {
    g.Services.BeginOpponentMonsterChoice(g, slot, Mon(g, side, slot).EffectCode);
    if (entry.takenSlot != nullptr) *entry.takenSlot = slot;
    if (IsZoneSlot(entry.attachedCardSlot)) {
      MagicTrapSlot& attached = MagicTrap(g, PlayerSide, entry.attachedCardSlot);
      if (entry.revealsAttachedCard) attached.FaceDown = 0;
      attached.AttachedTo = slot;
    }
  } else if (Mon(g, side, slot).Position == 0) {
    g.Services.LockStrongestMonster(g, slot, Mon(g, side, slot).EffectCode);
  }

  // Passes the card now in the slot, not the card argument, as the services called above may have
  // changed the board.
  g.Services.ResolveSummonTriggers(g, side, slot, Mon(g, side, slot).CardNumber, summonKind);
}

// Returns false with nothing written when the zone has no room, so the caller still has to deal
// with the card.
bool PutMagicTrapIntoSlot(Game& g, int16_t side, int16_t card, int16_t attachedTo, int16_t owner, bool unionGuard) {
  (void)side;  // always the player's zone
  const int16_t slot = FirstFreeMagicTrapSlot(g, PlayerSide);
  if (CountMagicTraps(g, PlayerSide) >= 5) {
    ShowPlayLimitMessage(g, 3);
    return false;
  }
  if (slot == 0 || MagicTrap(g, PlayerSide, slot).CardNumber != 0) return false;
  MagicTrapSlot& t = MagicTrap(g, PlayerSide, slot);
  FillMagicTrapFromCard(g, t, card);
  t.FaceDown = 0;
  t.TurnsInPlay = 0;
  t.Owner = owner;
  t.AttachedTo = attachedTo;
  t.Guard = unionGuard ? 1 : 0;
  t.Placed = 1;
  g.Services.SettleBoard(g, 0, 1);
  return true;
}

// Returns 0 for attack and 1 for defence. The player is asked and the card is not looked at, which
// is why a caller may pass 0 for it.
int16_t ChooseSummonPosition(Game& g, int16_t side, int16_t card) {
  if (side == PlayerSide)
    return AskYesNo(g, "Play this Monster in attack mode? (If no, it will be played in defense mode)", "Confirmation")
               ? 0
               : 1;
  if (side == OpponentSide) {
    int16_t position = g.Services.CardBeatsPlayerMonster(g, card) ? 0 : 1;
    // Code 672 overrides the comparison: against three player monsters it defends, against two it
    // attacks.
    if (CardOf(g, card).EffectCode == 672) position = CountMonsters(g, PlayerSide) > 2 ? 1 : 0;
    return position;
  }
  return 0;
}

namespace {

// One pass of the paired special summon over the player's hand or deck.
void OfferPairedSummons(Game& g, bool fromHand, int& remaining) {
  DuelState& d = g.Duel;
  // The starting count bounds the loop while the current count is read again on each step. With
  // three cards and the first one summoned, b returns to 1, the count drops to 2, and the pass
  // ends when b reaches 3.
  const int16_t start = fromHand ? d.HandCount[1] : d.DeckCount[1];
  for (int b = 1; b <= start; ++b) {
    if (DuelOver(g)) return;
    const int16_t count = fromHand ? d.HandCount[1] : d.DeckCount[1];
    if (b > count) break;
    if (CountMonsters(g, PlayerSide) >= 5 || remaining <= 0) continue;
    const int16_t card = fromHand ? d.Hand[1][b] : d.Deck[1][b];
    const cards::CardRecord& c = CardOf(g, card);
    // Life points must exceed the cost, so that paying leaves at least 1: a cost of 1000 is
    // refused at 1000 and allowed at 1001.
    if (c.EffectCode != 864 || d.LifePoints[1] <= c.EffectParam3) continue;
    const char* question = fromHand ? "Would you like to Special Summon this card from your hand?"
                                    : "Would you like to Special Summon this card from your deck?";
    if (!AskAbout(g, card, question, "Confirmation")) continue;
    LoseLifePoints(g, PlayerSide, c.EffectParam3, 0, 0);
    const int16_t position = ChooseSummonPosition(g, PlayerSide, 0);
    // The card leaves its pile before it enters play, so that it is never in two places.
    if (fromHand)
      RemoveFromHand(g, PlayerSide, static_cast<int16_t>(b), 0);
    else
      RemoveFromDeck(g, PlayerSide, static_cast<int16_t>(b), 0);
    // The monster enters face-up and owned by the player; keep is 1, so the normal summon of the
    // turn is not used up.
    PutMonsterIntoPlay(g, PlayerSide, card, position, 0, 1, 1, 3);
    --b;  // the entry that slid into this place is looked at next
    // A summon that is negated uses up its share as well, since the card and the life points are
    // already gone.
    --remaining;
  }
}

}  // namespace

// Works in two stages: a mode other than -1 just counts a card of code 865 or 866, and a later
// call with -1 spends the counts. Counts of 2 and 1 make one pair, and the odd one is dropped at
// the end.
void SpecialSummonFromHandOrDeck(Game& g, int16_t side, int16_t effectCode, int16_t mode) {
  if (side != PlayerSide) return;
  auto& scratch = g.Duel.DuelScratch;
  if (mode != -1) {
    if (effectCode == 865) scratch[3] = StoreClamped(int64_t{scratch[3]} + 1);
    if (effectCode == 866) scratch[5] = StoreClamped(int64_t{scratch[5]} + 1);
    return;
  }
  int pairs = 0;
  while (scratch[3] > 0 && scratch[5] > 0) {
    --scratch[3];
    --scratch[5];
    ++pairs;
  }
  if (pairs > 0) {
    int remaining = pairs;
    for (int p = 0; p < pairs; ++p) OfferPairedSummons(g, true, remaining);
    // Fixed before the deck passes begin, because remaining falls with each summon. The hand is
    // offered first, and the deck gets what is left over.
    const int deckPasses = remaining;
    for (int p = 0; p < deckPasses; ++p) OfferPairedSummons(g, false, remaining);
  }
  scratch[3] = 0;
  scratch[5] = 0;
}

}  // namespace morvask::core
