/*
 * Decides by a monster's effect code whether playing it follows a rule of its own or goes on as an
 * ordinary summon. ApplySpecialSummonRule looks the code up in a sorted table and runs its rule,
 * which lets the ordinary path go on, refuses, summons at once, or leaves a choice open. Open
 * choices live in Targeting: PendingEffect names the second stage, while EffectChoice and
 * SelectionRemaining carry values whose meaning depends on that code. The table at the end links
 * such codes to the functions or cemetery picks that finish them. Prices are paid before the
 * monster enters play.
 */
#include "duel/actions/special_summon_conditions.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/action_helpers.h"
#include "duel/actions/listed_sacrifices.h"
#include "duel/actions/tribute_selection.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// What a rule leaves to SummonMonster: the ordinary path goes on, or the
// action is finished.
enum class Outcome { GoOn, Done };

// The monster being played and what its rule reads of it.
struct Summon {
  Game& g;
  int16_t card;
  int16_t set;  // 0 a summon, 1 a set
  // The record of `card`. Its parameters mean something different to each rule: the first is a
  // card number for code 128, a lead in monsters for 141 and a life point price for 927.
  const cards::CardRecord& c;
};

using RuleFunction = Outcome (*)(Summon& s);
struct Rule {
  int16_t code;
  RuleFunction apply;
};

constexpr const char* FiveMonstersText = "You already have five monsters on the Field.";

// A refusal counts as Done, so the ordinary summon does not go on after the message.
Outcome Refuse(Game& g, const std::string& text) {
  core::Say(g, text, "Can't");
  return Outcome::Done;
}

// The summon lock: the opponent may first answer with its effect-168 traps;
// a face-up effect-168 card on either side then stops the summon silently.
bool SummonLocked(Game& g) {
  // The window has to come before the search: a trap turned face-up in answer is then found by it
  // and stops this very summon.
  TrapWindowByCode(g, core::OpponentSide, 168, 0, 1);
  return core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) > 0;
}
// The lock test alone: with a face-up effect-168 card the special summon is
// not offered and the monster is summoned as any other.
bool SpecialSummonLocked(Game& g) { return core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) > 0; }

// How the summoned card leaves the hand: as the general removal (the
// selection back on the first card), or by closing the gap alone (the
// selection stays), or closing the gap and selecting the first card.
enum class HandExit { RemoveAndSelectFirst, CloseGap, CloseGapSelectFirst };

// A special summon of the hand card. The card leaves the hand before it
// enters play, so that it is never in two places while the reaction window
// and the summon triggers run.
void EnterFromHand(Game& g, int16_t card, int16_t position, int16_t kind, HandExit exit,
                   const core::EntryContext& entry = {}) {
  core::TargetingState& t = g.Targeting;
  // Looked up at the last moment, because sacrifices or other prices paid before may have moved
  // the hand.
  const int16_t index = core::FindHandEntry(g, card, t.SelectedHandIndex);
  if (index > 0) {
    if (exit == HandExit::RemoveAndSelectFirst) {
      core::RemoveFromHand(g, core::PlayerSide, index, 0);
    } else {
      // Here the selected index keeps its number, which after the gap closes may name the next
      // card.
      core::RemoveHandCard(g, core::PlayerSide, index);
      if (exit == HandExit::CloseGapSelectFirst) t.SelectedHandIndex = 1;
    }
  }
  // Most rules pass the set flag as the position, so a summon (0) enters in attack mode and a set
  // (1) in defense mode.
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, 1, 1, kind, entry);
}

// The dialog gets nothing but its kind, so the pending code, the cemetery side and the wanted
// value must be in Targeting before this call.
void ShowCemeteryChooser(Game& g) {
  g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
}

// Counts the player's own cemetery only, by exact match of the sub-type or the main type. The loop
// is bounded by the pile's count and by its capacity, so a count beyond the array is not followed.
int CountCemetery(const Game& g, bool bySubType, int16_t value) {
  const core::DuelState& d = g.Duel;
  int n = 0;
  for (int16_t i = 1; i <= d.CemeteryCount[core::PlayerSide] && i <= core::CemeteryCapacity; ++i) {
    const cards::CardRecord& c = core::CardOf(g, d.Cemetery[core::PlayerSide][i]);
    if ((bySubType ? c.SubType : c.MainType) == value) ++n;
  }
  return n;
}

// Either side's card will do. A wanted number of 0 matches nothing, since empty slots are passed
// over.
bool FaceUpMagicTrapCardOnField(Game& g, int16_t card) {
  for (int16_t side : {core::PlayerSide, core::OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
      if (t.CardNumber > 0 && t.CardNumber == card && t.FaceDown == 0) return true;
    }
  return false;
}

bool OpponentHasFaceUpMonster(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, core::OpponentSide, s);
    if (m.CardNumber > 0 && m.FaceDown == 0) return true;
  }
  return false;
}

// ---- The rules, in code order ----

Outcome NeverNormalSummoned(Summon& s) { return Refuse(s.g, "You cannot Normal Summon or Set that Monster."); }

// Level 6 is refused and level 7 goes on to the ordinary summon; setting the card is held to the
// same limit.
Outcome NeedsDuelistLevelSeven(Summon& s) {
  if (s.g.Campaign.DuelistLevel >= 7) return Outcome::GoOn;
  return Refuse(s.g, "You cannot play that monster from your hand.");
}

Outcome SetOnly(Summon& s) {
  if (s.set == 1) return Outcome::GoOn;
  return Refuse(s.g, "That card can only be Normal Summoned in face-down defense mode.");
}

// The set flag is not read, so a second copy can be neither summoned nor set.
Outcome OnlyOneFaceUp(Summon& s) {
  if (HasOwnMonster(s.g, s.card, true)) return Refuse(s.g, "You cannot play that Monster.");
  return Outcome::GoOn;
}

// Codes 128 and 380: the named card must lie in the player's magic/trap
// zone, face-up or set.
Outcome NeedsPlacedCard(Game& g, int16_t named) {
  if (HasMagicTrapCard(g, core::PlayerSide, named)) return Outcome::GoOn;
  return Refuse(g, "You don't have a " + core::CardName(g, named) + " on the Field.");
}
// Code 128 names the needed card in its record, while code 380 has it fixed at 397. Both rules
// hold for a summon and for a set.
Outcome NeedsOwnPlacedCard(Summon& s) { return NeedsPlacedCard(s.g, s.c.EffectParam1); }
Outcome NeedsPlacedCard397(Summon& s) { return NeedsPlacedCard(s.g, 397); }

// Setting is free; only a summon needs the partner. One face-up monster of the player whose name
// holds the text is enough, and case does not matter.
Outcome NeedsNamedMonsterToSummon(Summon& s) {
  if (s.set == 1) return Outcome::GoOn;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    const core::MonsterSlot& m = core::Mon(s.g, core::PlayerSide, slot);
    if (m.CardNumber > 0 && m.FaceDown == 0 && base::ContainsNoCase(core::CardName(s.g, m.CardNumber), s.c.EffectTextParam))
      return Outcome::GoOn;
  }
  return Refuse(s.g, "You don't have the required card on the Field.");
}

// Codes 25 and 113: three listed monsters are sacrificed (code 30 waits).
Outcome ArmListedSacrifices(Summon& s, const std::string& prompt) {
  core::TargetingState& t = s.g.Targeting;
  // Cleared first, so that numbers left from an earlier selection are not asked for as well.
  // Entries count from 1.
  t.RequiredSacrifices.fill(0);
  t.RequiredSacrifices[1] = s.c.EffectParam1;
  t.RequiredSacrifices[2] = s.c.EffectParam2;
  t.RequiredSacrifices[3] = s.c.EffectParam3;
  StartSelection(s.g, 3);
  // Both card codes wait under code 30, so a single completion row, CollectRequiredSacrifices,
  // finishes either of them.
  ArmWait(s.g, 30, prompt, "Effect");
  return Outcome::Done;
}
// Tests the summon lock before arming; code 113 below arms the same selection without that test.
Outcome ThreeListedSacrifices(Summon& s) {
  if (SummonLocked(s.g)) return Outcome::Done;
  return ArmListedSacrifices(s, "Choose the monsters to sacrifice.");
}
Outcome ThreeListedSacrificesUnlocked(Summon& s) { return ArmListedSacrifices(s, "Choose the Monsters to sacrifice."); }

// Code 331: two monsters, each a copy of one of its two listed cards.
Outcome TwoListedSacrifices(Summon& s) {
  if (SummonLocked(s.g)) return Outcome::Done;
  core::TargetingState& t = s.g.Targeting;
  t.RequiredSacrifices.fill(0);
  // Each number is listed twice while only two monsters are picked, so every pairing fits. With
  // listed cards 40 and 52 the list is 40, 40, 52, 52, which allows two of either or one of each.
  t.RequiredSacrifices[1] = s.c.EffectParam1;
  t.RequiredSacrifices[2] = s.c.EffectParam1;
  t.RequiredSacrifices[3] = s.c.EffectParam2;
  t.RequiredSacrifices[4] = s.c.EffectParam2;
  StartSelection(s.g, 2);
  ArmWait(s.g, 331, "Choose the monsters to sacrifice.", "Effect");
  return Outcome::Done;
}

Outcome NamedSacrificeAfterTurns(Summon& s) {
  core::TargetingState& t = s.g.Targeting;
  // NamedSacrificeSummon reads these at the click: EffectChoice is the card number to sacrifice,
  // and SelectionRemaining is here the least number of turns it must have been in play, not a
  // count of picks.
  t.EffectChoice = s.c.EffectParam1;
  t.SelectionRemaining = s.c.EffectParam2;
  ArmWait(s.g, 31, "Choose a " + core::CardName(s.g, s.c.EffectParam1) + " to sacrifice.", "Sacrifice");
  return Outcome::Done;
}

Outcome NamedSacrifice(Summon& s) {
  if (SummonLocked(s.g)) return Outcome::Done;
  const int16_t named = core::CardOf(s.g, core::SelectedHandCard(s.g)).EffectParam1;
  s.g.Targeting.EffectChoice = named;
  ArmWait(s.g, 32, "Choose a " + core::CardName(s.g, named) + " to sacrifice.", "Effect");
  return Outcome::Done;
}

Outcome ThreeSacrificesOfType(Summon& s) {
  // Tested before the lock window, so the opponent is not asked to answer a summon that cannot
  // happen anyway.
  if (s.g.Duel.NormalSummonDone[core::PlayerSide] != 0) return Refuse(s.g, "You already played a Monster this turn.");
  if (SummonLocked(s.g)) return Outcome::Done;
  StartSelection(s.g, 3);
  // The sub-type that CollectTributeOfChosenSubType compares with each clicked monster.
  s.g.Targeting.EffectChoice = s.c.EffectParam2;
  ArmWait(s.g, 547, "Choose the Monsters to sacrifice.", "Effect");
  return Outcome::Done;
}

// Codes 184 and 338 to 342: cemetery cards of a type are chosen in the
// cemetery dialog, whose choice completes the summon.
Outcome CemeteryCardsOfType(Summon& s, bool bySubType, int16_t pending) {
  Game& g = s.g;
  if (SpecialSummonLocked(g)) return Outcome::GoOn;
  const int n = CountCemetery(g, bySubType, s.c.EffectParam2);
  // An empty cemetery gets its own message before the count is compared. With three cards asked
  // for, two matching ones are refused and three go on.
  if (g.Duel.CemeteryCount[core::PlayerSide] == 0) return Refuse(g, "You don't have any Monsters in your Cemetery.");
  if (n < s.c.EffectParam1) return Refuse(g, "You don't have enough Monsters in your Cemetery.");
  // The monster enters without freeing a slot: a full zone refuses it
  // before any cemetery card is taken.
  if (OwnMonsterZoneFull(g)) return Refuse(g, FiveMonstersText);
  core::TargetingState& t = g.Targeting;
  // The caller's code is stored, not the card's: 338 to 342 all wait as 338 and share one
  // completion row. These fields must be complete before the dialog opens.
  t.PendingEffect = pending;
  t.SelectionRemaining = s.c.EffectParam1;
  t.CemeteryViewSide = 1;
  t.EffectChoice = s.c.EffectParam2;
  ShowCemeteryChooser(g);
  return Outcome::Done;
}
Outcome CemeteryCardsOfSubType(Summon& s) { return CemeteryCardsOfType(s, true, 184); }
Outcome CemeteryCardsOfMainType(Summon& s) { return CemeteryCardsOfType(s, false, 338); }

// Codes 482, 483 and 622: a Light and a Dark card from the cemetery.
Outcome LightAndDarkFromCemetery(Summon& s) {
  Game& g = s.g;
  if (SpecialSummonLocked(g)) return Outcome::GoOn;
  // Main types 5 and 6 must each be there at least once; five cards of one and none of the other
  // are refused.
  if (CountCemetery(g, false, 5) == 0 || CountCemetery(g, false, 6) == 0)
    return Refuse(g, "You don't have enough Monsters in your Cemetery.");
  if (OwnMonsterZoneFull(g)) return Refuse(g, FiveMonstersText);
  core::TargetingState& t = g.Targeting;
  t.PendingEffect = s.c.EffectCode;
  // Two cards in all, whatever the record says. The card's own code stays in PendingEffect, so
  // 482, 483 and 622 remain distinct here.
  t.SelectionRemaining = 2;
  t.CemeteryViewSide = 1;
  t.EffectChoice = 1;
  ShowCemeteryChooser(g);
  return Outcome::Done;
}

// Codes 713 to 716: one chooser window per card to take, then the summon.
Outcome CemeteryChoicesThenSummon(Summon& s) {
  Game& g = s.g;
  const int16_t needed = s.c.EffectParam1;
  // The whole price and the free slot are tested before the first window opens, so no card is
  // taken for a summon already known to fail.
  if (CountCemetery(g, true, s.c.EffectParam2) < needed)
    return Refuse(g, "You don't have the required cards in your Cemetery.");
  if (OwnMonsterZoneFull(g)) return Refuse(g, FiveMonstersText);
  core::TargetingState& t = g.Targeting;
  for (int16_t i = 0; i < needed && !core::DuelOver(g); ++i) {
    // The request is written anew on each pass, since the choice just made may have changed these
    // fields. A price of two cards opens the window twice.
    t.PendingEffect = s.c.EffectCode;
    t.CemeteryViewSide = 1;
    t.EffectChoice = s.c.EffectParam2;
    ShowCemeteryChooser(g);
  }
  if (core::DuelOver(g)) return Outcome::Done;
  EnterFromHand(g, s.card, s.set, 3, HandExit::CloseGap);
  return Outcome::Done;
}

Outcome OutnumberedSummon(Summon& s) {
  Game& g = s.g;
  const int own = core::CountMonsters(g, core::PlayerSide);
  // With a first parameter of 2 and one own monster, the opponent needs at least three. Declining
  // the offer, or having five own monsters, leads to the ordinary summon.
  if (core::CountMonsters(g, core::OpponentSide) >= own + s.c.EffectParam1 && own < 5 &&
      core::AskAbout(g, s.card, "Would you like to play this card as a Special Summon?", "Confirmation")) {
    EnterFromHand(g, s.card, s.set, 3, HandExit::CloseGap);
    return Outcome::Done;
  }
  return Outcome::GoOn;
}

Outcome LastCardInHand(Summon& s) {
  Game& g = s.g;
  const core::DuelState& d = g.Duel;
  // A hand of exactly one means this card is the last. The turn's normal summon must still be
  // unused, because this entry spends it.
  if (core::CountMonsters(g, core::PlayerSide) < 5 && d.HandCount[core::PlayerSide] == 1 &&
      d.NormalSummonDone[core::PlayerSide] == 0 &&
      core::AskAbout(g, s.card, "Would you like to Normal Summon this Monster by its effect?", "Confirmation")) {
    EnterFromHand(g, s.card, s.set, 1, HandExit::CloseGap);
    // Marked by hand, because this path ends the action before the ordinary summon could do so.
    g.Duel.NormalSummonDone[core::PlayerSide] = 1;
    return Outcome::Done;
  }
  return Outcome::GoOn;
}

Outcome LastCardWithSupport(Summon& s) {
  Game& g = s.g;
  const core::DuelState& d = g.Duel;
  if (d.HandCount[core::PlayerSide] != 1) return Outcome::GoOn;
  // With one card in the hand, entry 1 is the card being played. Its code and its support card are
  // tested on that entry.
  const int16_t it = d.Hand[core::PlayerSide][1];
  if (core::CardOf(g, it).EffectCode != 578 || !core::IsSupportCardFaceUp(g, core::PlayerSide, it)) return Outcome::GoOn;
  // Offered only with a free slot, as the other offered special summons.
  if (OwnMonsterZoneFull(g)) return Outcome::GoOn;
  if (!core::AskAbout(g, it, "Would you like to Special Summon this card?", "Confirmation")) return Outcome::GoOn;
  // The player chooses the position here, so the set flag the card was played with has no
  // influence.
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  core::RemoveHandCard(g, core::PlayerSide, 1);
  core::PutMonsterIntoPlay(g, core::PlayerSide, it, position, 0, 1, 1, 3);
  return Outcome::Done;
}

Outcome DiscardOneToSummon(Summon& s) {
  Game& g = s.g;
  core::DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  const int16_t count = d.HandCount[core::PlayerSide];
  // Another hand card must be there to discard, whatever the card asks,
  // or the discard offers would go round for ever.
  if (count < int32_t{s.c.EffectParam1} + 1 || count < 2 || OwnMonsterZoneFull(g)) return Outcome::GoOn;
  if (!core::AskYesNo(g, "Would you like to Special Summon this card?", "Confirmation")) return Outcome::GoOn;
  // The card's own place, skipped in the offers so that it cannot be discarded for its own summon.
  const int16_t own = core::FindHandEntry(g, s.card, t.SelectedHandIndex);
  int16_t discarded = 0;
  // Once the summon is accepted there is no way back: after every other card has been declined,
  // the offers start again at the first.
  while (discarded == 0) {
    for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && discarded == 0; ++i) {
      if (i == own) continue;
      if (core::AskAbout(g, d.Hand[core::PlayerSide][i], "Discard this card?", "Confirmation")) discarded = i;
    }
  }
  core::SendToCemetery(g, core::PlayerSide, d.Hand[core::PlayerSide][discarded]);
  // Both entries are emptied before the hand closes up. Closing after the first would shift the
  // second: with the discard at 2 and the summoned card at 4, the latter would move to 3. Closing
  // both together turns a hand of five into three.
  d.Hand[core::PlayerSide][discarded] = 0;
  if (own > 0) d.Hand[core::PlayerSide][own] = 0;
  core::CloseHandGaps(g, core::PlayerSide, own > 0 ? 2 : 1);
  core::PutMonsterIntoPlay(g, core::PlayerSide, s.card, s.set, 0, 1, 1, 3);
  return Outcome::Done;
}

Outcome PayLifePointsWithCard(Summon& s) {
  Game& g = s.g;
  // The life points must exceed the price: 1000 points do not allow a price of 1000. A missing
  // requirement is not refused but leaves the ordinary summon open.
  if (!FaceUpMagicTrapCardOnField(g, s.c.EffectParam1) || g.Duel.LifePoints[core::PlayerSide] <= s.c.EffectParam2 ||
      OwnMonsterZoneFull(g))
    return Outcome::GoOn;
  if (!core::AskYesNo(g, "Would you like to Special Summon this card?", "Confirmation")) return Outcome::GoOn;
  core::LoseLifePoints(g, core::PlayerSide, s.c.EffectParam2, 0, 0);
  // The payment may end the duel, and then nothing more may enter play.
  if (core::DuelOver(g)) return Outcome::Done;
  EnterFromHand(g, s.card, s.set, 3, HandExit::RemoveAndSelectFirst);
  return Outcome::Done;
}

Outcome PayLifePointsFacingMonster(Summon& s) {
  Game& g = s.g;
  // Here life points equal to the price are enough, unlike in PayLifePointsWithCard, and the duel
  // is tested again after paying. The opponent's face-down monsters do not count.
  if (core::CountMonsters(g, core::PlayerSide) < 5 && g.Duel.LifePoints[core::PlayerSide] >= s.c.EffectParam1 &&
      OpponentHasFaceUpMonster(g) &&
      core::AskAbout(g, s.card, "Would you like to play this card as a Special Summon?", "Confirmation")) {
    core::LoseLifePoints(g, core::PlayerSide, s.c.EffectParam1, 0, 0);
    if (core::DuelOver(g)) return Outcome::Done;
    EnterFromHand(g, s.card, s.set, 3, HandExit::CloseGap);
    return Outcome::Done;
  }
  return Outcome::GoOn;
}

// There is no ordinary way to play these cards: without the named monster or a free slot they are
// refused, otherwise they enter at once without a question.
Outcome SummonBesideNamedMonster(Summon& s) {
  if (!HasOwnMonster(s.g, s.c.EffectParam1, true)) return Refuse(s.g, "You can't summon that Monster.");
  if (OwnMonsterZoneFull(s.g)) return Refuse(s.g, FiveMonstersText);
  EnterFromHand(s.g, s.card, s.set, 3, HandExit::RemoveAndSelectFirst);
  return Outcome::Done;
}

Outcome SummonNamingMonster(Summon& s) {
  Game& g = s.g;
  core::TargetingState& t = g.Targeting;
  const int16_t named = s.c.EffectParam1;
  if (!HasOwnMonster(g, named, true)) return Refuse(g, "You cannot play that Monster.");
  if (OwnMonsterZoneFull(g)) return Refuse(g, FiveMonstersText);
  // Several copies may be face-up, so the player picks which one becomes the partner; face-down
  // copies are not offered.
  const int16_t chosen = ChooseOwnMonster(
      g,
      [&](int16_t slot) {
        const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
        return m.CardNumber == named && m.FaceDown == 0;
      },
      "Choose this card?");
  t.EffectChoice = chosen;
  // Both fields hold the pair during the entry only. They are cleared below, so that the next
  // click does not meet a leftover wait.
  t.PendingEffect = 526;
  // The new monster remembers its partner's slot.
  core::EntryContext entry;
  entry.setsSecondParam = true;
  // A slot number, not a card number, so two copies of the partner can be told apart.
  entry.secondParam = chosen;
  EnterFromHand(g, s.card, s.set, 1, HandExit::CloseGapSelectFirst, entry);
  t.EffectChoice = 0;
  t.PendingEffect = 0;
  SettleBoard(g, 0, 0);
  return Outcome::Done;
}

// Sacrifices one own monster with that card number, chosen by the player.
void SacrificeNamedMonster(Game& g, int16_t named, const std::string& question) {
  // Any copy with that number is offered, whether face-up or face-down. A result of 0 means none
  // was chosen, and nothing is sacrificed.
  const int16_t slot = ChooseOwnMonster(
      g, [&](int16_t s) { return core::Mon(g, core::PlayerSide, s).CardNumber == named; }, question);
  if (slot > 0) SacrificeMonster(g, core::PlayerSide, slot, 2);
}

Outcome FieldCardAndNamedMonster(Summon& s) {
  Game& g = s.g;
  // The field card may belong to either side, since the slot is shared and its owner is not looked
  // at.
  if (g.Duel.FieldCardSlot.CardNumber != s.c.EffectParam1 || !HasOwnMonster(g, s.c.EffectParam2, true))
    return Refuse(g, "You can't Special Summon that Monster.");
  // The sacrifice comes first and gives up a slot, which is why this rule and SacrificeNamed below
  // do not test for a full zone.
  SacrificeNamedMonster(g, s.c.EffectParam2, "Sacrifice this card?");
  EnterFromHand(g, s.card, s.set, 6, HandExit::RemoveAndSelectFirst);
  return Outcome::Done;
}

Outcome SacrificeNamed(Summon& s) {
  Game& g = s.g;
  if (!HasOwnMonster(g, s.c.EffectParam1, false)) return Refuse(g, "You can't summon that Monster.");
  SacrificeNamedMonster(g, s.c.EffectParam1, "Sacrifice this Monster?");
  EnterFromHand(g, s.card, s.set, 6, HandExit::RemoveAndSelectFirst);
  return Outcome::Done;
}

Outcome SacrificeSeveralOfType(Summon& s) {
  Game& g = s.g;
  const int16_t type = s.c.EffectParam1;
  const int16_t minimumLevel = s.c.EffectParam2;
  const int16_t needed = s.c.EffectParam3;
  // Reads the slot as it stands now, with its current level and sub-type. It is asked again on
  // every pass, so a monster already sacrificed drops out by itself. Face-down monsters qualify
  // too.
  auto candidate = [&](int16_t slot) {
    const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
    return m.CardNumber > 0 && m.SubType == type && m.Level >= minimumLevel;
  };
  int found = 0;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) found += candidate(slot);
  if (found < needed) return Refuse(g, "You can't summon that Monster.");
  // Only a price of zero needs this test: otherwise the sacrifices make the room.
  if (needed <= 0 && OwnMonsterZoneFull(g)) return Refuse(g, FiveMonstersText);
  int remaining = needed;
  // Passes repeat until the price is paid. With two needed and three candidates, declining all
  // three starts the offers again at slot 1.
  while (remaining > 0) {
    bool asked = false;
    for (int16_t slot = 1; slot <= core::ZoneSlots && remaining > 0; ++slot) {
      if (!candidate(slot)) continue;
      asked = true;
      if (core::AskAbout(g, core::Mon(g, core::PlayerSide, slot).CardNumber, "Sacrifice this card?", "Confirmation")) {
        SacrificeMonster(g, core::PlayerSide, slot, 2);
        --remaining;
      }
    }
    // A pass without any candidate ends the loop, for example when the leave effects of one
    // sacrifice have removed the others; otherwise it would run for ever.
    if (!asked) break;
  }
  EnterFromHand(g, s.card, s.set, 6, HandExit::RemoveAndSelectFirst);
  return Outcome::Done;
}

// Code 379: the monster takes opponent's monsters as its price and enters
// the opponent's zone.
Outcome TakeOpponentsMonsters(Summon& s) {
  Game& g = s.g;
  core::DuelState& d = g.Duel;
  // Code 379 and the normal summon exclude each other within a turn: it is refused after one, and
  // sets the same mark itself at the end.
  if (d.NormalSummonDone[core::PlayerSide] != 0)
    return Refuse(g, "You cannot Special Summon this Monster if you Normal Summoned a Monster this turn.");
  constexpr const char* NotEnough = "Your opponent does not have enough Monsters on the Field.";
  if (core::CountMonsters(g, core::OpponentSide) < s.c.EffectParam1) return Refuse(g, NotEnough);
  int remaining = s.c.EffectParam1;
  while (remaining > 0 && !core::DuelOver(g)) {
    // Zones blocked by the player's cards count as the opponent's monsters:
    // a pass that finds no monster at all ends the offers.
    bool found = false;
    for (int16_t slot = 1; slot <= core::ZoneSlots && remaining > 0; ++slot) {
      const core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
      if (m.CardNumber <= 0) continue;
      found = true;
      // A face-down monster is passed as -1 in place of its number, so that the question does not
      // give the card away. The slot number in the text tells the player which one is meant.
      if (core::AskAbout(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber,
                         "Sacrifice this card? (Slot " + core::Num(slot) + ")", "Confirmation")) {
        DestroyMonster(g, core::OpponentSide, slot, 0);
        --remaining;
      }
    }
    if (!found) break;
  }
  if (core::DuelOver(g)) return Outcome::Done;
  // The price not paid in full, or no room left in the opponent's zone: the
  // monsters taken stay destroyed, and the monster stays in the hand.
  if (remaining > 0 || core::FirstFreeMonsterSlot(g, core::OpponentSide) == 0) return Refuse(g, NotEnough);
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  // The card leaves the hand before it enters the opponent's zone, so it is in one place only
  // while its entry runs.
  core::TakeFromHand(g, s.card, g.Targeting.SelectedHandIndex);
  g.Targeting.SelectedHandIndex = 1;
  core::PutMonsterIntoPlay(g, core::OpponentSide, s.card, position, 0, 0, 1, 3);
  core::ShowCardPreview(g, core::HandCardAt(g, 1));
  d.NormalSummonDone[core::PlayerSide] = 1;
  return Outcome::Done;
}

// Every code with a rule of its own, in code order.
constexpr std::array<Rule, 54> Rules = {{
    {18, NeverNormalSummoned},
    {25, ThreeListedSacrifices},
    {31, NamedSacrificeAfterTurns},
    {32, NamedSacrifice},
    {53, NeedsDuelistLevelSeven},
    {56, NeverNormalSummoned},
    {113, ThreeListedSacrificesUnlocked},
    {128, NeedsOwnPlacedCard},
    {141, OutnumberedSummon},
    {184, CemeteryCardsOfSubType},
    {280, LastCardInHand},
    {331, TwoListedSacrifices},
    {338, CemeteryCardsOfMainType},
    {339, CemeteryCardsOfMainType},
    {340, CemeteryCardsOfMainType},
    {341, CemeteryCardsOfMainType},
    {342, CemeteryCardsOfMainType},
    {379, TakeOpponentsMonsters},
    {380, NeedsPlacedCard397},
    {463, NeverNormalSummoned},
    {474, NeverNormalSummoned},
    {482, LightAndDarkFromCemetery},
    {483, LightAndDarkFromCemetery},
    {496, NeverNormalSummoned},
    {499, NeverNormalSummoned},
    {501, NeverNormalSummoned},
    {526, SummonNamingMonster},
    {530, OnlyOneFaceUp},
    {547, ThreeSacrificesOfType},
    {578, LastCardWithSupport},
    {602, NeedsNamedMonsterToSummon},
    {622, LightAndDarkFromCemetery},
    {713, CemeteryChoicesThenSummon},
    {714, CemeteryChoicesThenSummon},
    {715, CemeteryChoicesThenSummon},
    {716, CemeteryChoicesThenSummon},
    {726, DiscardOneToSummon},
    {735, NeverNormalSummoned},
    {786, FieldCardAndNamedMonster},
    {801, FieldCardAndNamedMonster},
    {802, NeverNormalSummoned},
    {837, NeverNormalSummoned},
    {841, SetOnly},
    {844, NeverNormalSummoned},
    {865, PayLifePointsWithCard},
    {866, PayLifePointsWithCard},
    {867, NeverNormalSummoned},
    {871, SacrificeNamed},
    {872, SacrificeSeveralOfType},
    {882, SetOnly},
    {927, PayLifePointsFacingMonster},
    {929, SummonBesideNamedMonster},
    {930, SummonBesideNamedMonster},
    {931, SummonBesideNamedMonster},
}};

// The binary search needs ascending codes, and a row out of order could go unfound, so the build
// stops here instead. Equal codes would pass this test, and the search would reach only the first
// of them.
static_assert(std::is_sorted(Rules.begin(), Rules.end(), [](const Rule& a, const Rule& b) { return a.code < b.code; }));

}  // namespace

// True means the action is finished, whether the monster entered, was refused or now waits for a
// choice. False lets SummonMonster go on with the ordinary summon.
bool ApplySpecialSummonRule(Game& g, int16_t card, int16_t setFlag) {
  const cards::CardRecord& c = core::CardOf(g, card);
  Summon s{g, card, setFlag, c};
  // Finds the first row whose code is not smaller. Code 100 lands on the row for 113, so the match
  // has to be confirmed below.
  const auto it = std::lower_bound(Rules.begin(), Rules.end(), c.EffectCode,
                                   [](const Rule& r, int16_t code) { return r.code < code; });
  // A rule that lets the summon go on returns false right here, so monsters with a row of their
  // own skip the support-card test that follows.
  if (it != Rules.end() && it->code == c.EffectCode) return it->apply(s) == Outcome::Done;
  // Every other monster: one that needs a support card on the field may be
  // summoned (not set) only while that card lies face-up.
  if (setFlag == 0 && core::NeedsSupportCard(g, card) && !core::IsSupportCardFaceUp(g, core::PlayerSide, card))
    return Refuse(g, "You don't have the required card on the Field.") == Outcome::Done;
  return false;
}

namespace {

// 31 and 32: the named-sacrifice special summon.
void NamedSacrificeSummon(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const int16_t code = t.PendingEffect;
  // Code 32 meets the lock again at the click, because an effect-168 card may have come up since
  // the wait was armed. This return leaves PendingEffect as it is, while the refusals below end
  // the wait.
  if (code == 32) {
    TrapWindowByCode(g, core::OpponentSide, 168, 0, 1);
    if (core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) > 0) return;
  }
  // A wrong monster ends the wait altogether, so the card has to be played again from the hand.
  if (core::Mon(g, core::PlayerSide, slot).CardNumber != t.EffectChoice) {
    core::Say(g, "That target is invalid.", "Effect");
    t.PendingEffect = 0;
    t.EffectChoice = 0;
    return;
  }
  if (code == 31) {
    // Tested only now for code 31, since NamedSacrificeAfterTurns arms the wait without looking at
    // the normal summon.
    if (g.Duel.NormalSummonDone[core::PlayerSide] != 0) {
      core::Say(g, "You already played a monster this turn.", "Effect");
      t.PendingEffect = 0;
      return;
    }
    // SelectionRemaining is the least number of turns: with 2 asked for, a monster 1 turn in play
    // is refused and one with 2 is accepted.
    if (core::Mon(g, core::PlayerSide, slot).TurnsInPlay < t.SelectionRemaining) {
      core::Say(g, "That target has not been in play for at least" + core::Num(t.SelectionRemaining) + " turns.",
                "Effect");
      t.PendingEffect = 0;
      return;
    }
  }
  // The monster to summon is whatever is selected in the hand at the click. If that is no monster
  // card, the wait ends before anything is sacrificed. The number is copied because the
  // sacrifice's leave effects may move the hand.
  const int16_t waiting = core::SelectedHandCard(g);
  if (!core::IsMonsterCard(g, waiting)) {
    t.PendingEffect = 0;
    return;
  }
  // The sacrifice goes first so that its slot is free for the new monster, which makes the summon
  // possible with five monsters on the field.
  DestroyMonster(g, core::PlayerSide, slot, 0);
  core::TakeFromHand(g, waiting, t.SelectedHandIndex);
  // Position 0 brings the monster in attack mode; the player is not asked.
  core::PutMonsterIntoPlay(g, core::PlayerSide, waiting, 0, 0, 1, 0, 6);
  SettleBoard(g, 1, 1);
  t.PendingEffect = 0;
}

// 547: a tribute of the Sub-Type chosen before.
void CollectTributeOfChosenSubType(Game& g, int16_t& slot) {
  // A monster of another sub-type only gets the message. The wait and the picks made so far stay,
  // so the next click can name a better one.
  if (core::Mon(g, core::PlayerSide, slot).SubType != g.Targeting.EffectChoice)
    core::Say(g, "That Monster is invalid.", "Can't");
  else
    CollectSummonSacrifices(g, slot);
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {30, CollectRequiredSacrifices},
    {31, NamedSacrificeSummon},
    {32, NamedSacrificeSummon},
    {184, nullptr, nullptr, nullptr, &kPickedForSubTypeSummon},
    {331, CollectRequiredSacrifices},
    {338, nullptr, nullptr, nullptr, &kPickedForMainTypeSummon},
    {547, CollectTributeOfChosenSubType},
};

}  // namespace

// The rows are keyed by the code held in PendingEffect, which is not always the card's effect
// code: 30 serves cards 25 and 113, and 338 serves 338 to 342.
std::span<const CompletionRow> SummonConditionCompletions() { return kCompletions; }

}  // namespace morvask::duel
