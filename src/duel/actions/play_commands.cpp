/*
 * Turns the selected hand card into a summon, a set, a face-up placing, a new field card, an armed
 * wait or an effect. The card's kind decides first, then its effect code, and its sub-kind only
 * where the code has no rule. A code that needs a target changes nothing on the field yet: it
 * fills Targeting and leaves the card in the hand, and a later click finishes it through the
 * completion table at the end. After a card has gone down, the hand selection returns to the first
 * card, because the old index may then name another one.
 */
#include "duel/actions/play_commands.h"

#include "base/files.h"
#include "core/announcements.h"
#include "core/card_names.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/actions/normal_summon.h"
#include "duel/actions/targeting.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/played_effects.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Phases 3 and 5 count as main phases. PlaceCardCommand insists on them, while PlayCardCommand
// also lets sub-kind 4 through in the others.
bool InMainPhase(const Game& g) { return g.Duel.PlayerPhase == 3 || g.Duel.PlayerPhase == 5; }

// Also runs alone, after placing a card and after a play refused for its phase; the card preview
// is then left as it stands.
void ClosingRefreshSecondHalf(Game& g) {
  SettleBoard(g, 1, 1);
  UpdatePlayButtons(g);
  ShowHandText(g);
}

// The preview reads the current selection, so it must follow the rules that set the index back to
// 1. The board is settled twice, first with both flags 0 and then, in the second half, with both
// flags 1.
void ClosingRefresh(Game& g) {
  core::ShowCardPreview(g, core::SelectedHandCard(g));
  SettleBoard(g, 0, 0);
  UpdatePlayButtons(g);
  ShowHandText(g);
  ClosingRefreshSecondHalf(g);
}

// The selected hand card placed face-up as a lasting card.
void PlaceFaceUp(Game& g) {
  int16_t index = g.Targeting.SelectedHandIndex;
  int16_t faceUp = 0;
  PlaceMagicTrapCard(g, index, faceUp);
  g.Targeting.SelectedHandIndex = 1;
}

// A played card that the opponent may answer before it goes down face-up;
// a negated one is discarded. True when it was placed.
bool PlaceUnlessNegated(Game& g) {
  // The window opens while the card is still in the hand, so a negated card is discarded from
  // there by its index and never takes a slot.
  ReactionWindow(g, core::OpponentSide, 2, 0);
  if (g.Duel.NegatedFlag != 0) {
    core::DiscardFromHand(g, core::PlayerSide, g.Targeting.SelectedHandIndex);
    g.Targeting.SelectedHandIndex = 1;
    return false;
  }
  PlaceFaceUp(g);
  return true;
}

// Effect 28: every face-down monster of the opponent turns face-up, then
// their reverse effects run in slot order.
void RevealOpponentMonsters(Game& g) {
  if (!PlaceUnlessNegated(g)) return;
  // Marks the monsters turned by this card, so that those already face-up do not run their reverse
  // effects again. Slots count from 1 and entry 0 stays unused.
  bool turned[core::ZoneSlots + 1] = {};
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, core::OpponentSide, s);
    if (m.CardNumber > 0 && m.FaceDown == 1) {
      m.FaceDown = 0;
      turned[s] = true;
    }
  }
  // The board settles with all of them face-up before the first reverse effect runs. Turning and
  // resolving in one loop would let an early effect meet monsters still face-down.
  SettleBoard(g, 0, 1);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!turned[s]) continue;
    // The slot is read again here, because the settling and the earlier reverse effects may have
    // changed what stands in it.
    const core::MonsterSlot& m = core::Mon(g, core::OpponentSide, s);
    ResolveReverseEffect(g, core::OpponentSide, m.CardNumber, m.EffectCode, 0, s);
  }
  SettleBoard(g, 0, 1);
}

// Only arms the wait. PendingFromHand tells the second stage that the card is still in the hand
// and not in a magic/trap slot.
void ArmAttachment(Game& g, int16_t code) {
  core::Say(g, "Choose a target for the attachment.", "Effect");
  g.Targeting.PendingEffect = code;
  g.Targeting.PendingFromHand = 1;
}

// Play by the card's effect code; false when the code has no rule here.
bool PlayByEffectCode(Game& g, const cards::CardRecord& c) {
  core::TargetingState& t = g.Targeting;
  switch (c.EffectCode) {
    case 28: RevealOpponentMonsters(g); return true;
    case 88:
    case 89:
    case 96:
    case 249:
    case 250:
    case 258:
    case 585:
    case 586:
    case 587:
    case 588:
    case 589:
    case 590: ArmAttachment(g, c.EffectCode); return true;
    case 625:
      core::Say(g, "Choose a Monster with [" + c.EffectTextParam + "] in its name on the Field.", "Effect");
      t.PendingFromHand = 1;
      t.PendingEffect = 625;
      // The text is kept in Targeting because the name test happens only at the later click, in
      // AttachToNameHoldingText.
      t.RequiredNameText = c.EffectTextParam;
      return true;
    case 127:
      if (core::AskYesNo(g,
                         "You must pay " + core::Num(c.EffectParam1) + " Life Points to put this card into play. " +
                             "Would you like to?",
                         "Confirmation")) {
        // The price is paid before the card goes down, and a duel that ends by it leaves the card
        // unplaced. A declined payment still returns true: the code has been dealt with, and false
        // would send the card on to PlayEffect.
        core::LoseLifePoints(g, core::PlayerSide, c.EffectParam1, 0, 0);
        if (core::DuelOver(g)) return true;
        PlaceFaceUp(g);
      }
      return true;
    case 260:
      // Unlike code 812 below, this one goes down without giving the opponent a window to negate
      // it.
      PlaceFaceUp(g);
      SettleBoard(g, 0, 1);
      return true;
    case 328: core::Say(g, "You can't play that card.", "Can't"); return true;
    case 812:
      if (PlaceUnlessNegated(g)) SettleBoard(g, 0, 1);
      return true;
    default: return false;
  }
}

// The effect-117 field card: the player walks the monster types until one is taken.
int16_t AskFieldMonsterType(Game& g) {
  // There is no way to cancel: a refused type 20 leads back to type 1, and the questions go on
  // until one is accepted.
  int16_t n = 1;
  for (;;) {
    core::LookUpAttributeOrTypeName(g, 2, n);
    if (core::AskYesNo(g, "Do you choose " + g.ResultText + "?", "Choose")) return n;
    n = n == 20 ? 1 : static_cast<int16_t>(n + 1);
  }
}

}  // namespace

void InstallFieldCard(Game& g) {
  core::DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  const int16_t card = core::SelectedHandCard(g);
  if (card == 0) return;
  core::FieldCard& f = d.FieldCardSlot;
  if (f.CardNumber > 0) {
    // The slot holds one card for both sides, so the cemetery is chosen by Owner: 1 is the player,
    // any other value the opponent.
    core::SendToCemetery(g, f.Owner == 1 ? core::PlayerSide : core::OpponentSide, f.CardNumber);
    f.CardNumber = 0;
  }
  core::FillFieldCardFromCard(g, f, card, 1);
  // The answer replaces the parameter in the slot, not in the card record, so it has to come after
  // the fill, which writes the slot from the card.
  if (f.EffectCode == 117) f.EffectParam1 = AskFieldMonsterType(g);
  core::RemoveFromHand(g, core::PlayerSide, core::FindHandEntry(g, card, t.SelectedHandIndex), 0);
  SettleBoard(g, 0, 1);
  t.SelectedHandIndex = 1;
  core::ShowCardPreview(g, core::HandCardAt(g, 1));
}

void PlaceCardCommand(Game& g) {
  core::TargetingState& t = g.Targeting;
  if (!InMainPhase(g)) {
    core::ShowPlayLimitMessage(g, 4);
  } else {
    // With nothing selected the number is 0 and every branch below fails its test, so only the
    // closing refresh runs.
    int16_t card = core::SelectedHandCard(g);
    const cards::CardRecord& c = core::CardOf(g, card);
    // Placing ends an open wait just as playing does; otherwise a later click could finish the old
    // card.
    if (card > 0 && IsWaiting(g)) DropWait(g);
    if (card > 0 && c.Kind == cards::KindMonster) {
      int16_t set = 1;
      SummonMonster(g, card, set);
    } else if (card > 0 && (c.Kind == cards::KindMagic || c.Kind == cards::KindTrap)) {
      if (c.EffectCode == 328) {
        core::Say(g, "You can't place that card.", "Can't");
      } else {
        int16_t index = t.SelectedHandIndex;
        int16_t faceDown = 1;
        PlaceMagicTrapCard(g, index, faceDown);
        t.SelectedHandIndex = 1;
        core::ShowCardPreview(g, core::HandCardAt(g, 1));
      }
    }
  }
  ClosingRefreshSecondHalf(g);
}

void PlayCardCommand(Game& g) {
  core::TargetingState& t = g.Targeting;
  int16_t card = core::SelectedHandCard(g);
  const cards::CardRecord& c = core::CardOf(g, card);
  if (!InMainPhase(g) && c.SubKind != 4) {
    // Only an instant magic card may be played outside the main phases.
    core::ShowPlayLimitMessage(g, 4);
    ClosingRefreshSecondHalf(g);
    return;
  }
  // A card played while another waits drops that wait: the new card is
  // played as if nothing waited.
  if (card > 0 && IsWaiting(g)) DropWait(g);
  if (card > 0 && c.Kind == cards::KindMonster) {
    int16_t set = 0;
    // Monsters branch off before the effect-434 lock and the free-slot test, so neither stops a
    // summon.
    SummonMonster(g, card, set);
  } else if (core::FindFaceUpEffect(g, core::BothSides, 434, core::FieldBoth) > 0) {
    core::Say(g, "Magic cards can't be played.", "Can't");
  } else if (core::CountMagicTraps(g, core::PlayerSide) >= 5) {
    // Every magic card needs a free slot, also one that would never occupy it.
    core::Say(g,
              std::string("Your Magic/Trap slots are full.  You must have at least ") +
                  "one slot open to play a Magic card from your hand " + "(even if it won't be put into play).",
              "Can't");
  } else if (card > 0 && c.Kind == cards::KindMagic && !PlayByEffectCode(g, c)) {
    // Reached only when PlayByEffectCode, called inside the condition above, found no rule. Its
    // true result skips this block even if the player declined or the card was negated.
    if (c.SubKind == 6) {
      PlaceFaceUp(g);
      SettleBoard(g, 0, 1);
    } else if (c.SubKind == 11) {
      InstallFieldCard(g);
    } else {
      // Set before the effect runs, because a second stage such as PowerDownOpponentMonster reads
      // it to tell a hand card from a placed one.
      t.PendingFromHand = 1;
      PlayEffect(g, core::PlayerSide, card, t.SelectedHandIndex, 0);
    }
  }
  if (core::DuelOver(g)) return;
  ClosingRefresh(g);
}

namespace {

// 250, 258: the card is attached to the face-up monster.
void PowerDownOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  // The code, the name and the hand flag are copied before FinishAttachment, since the attachment
  // and the settling may change the state they come from.
  const int16_t code = t.PendingEffect;
  const std::string name = core::CardName(g, m.CardNumber);
  const bool faceDown = m.FaceDown == 1;
  // Both refusals return before PendingEffect is cleared, so the wait stands and another monster
  // can be chosen.
  if (faceDown) {
    core::Say(g, "That monster is face down.", "Effect");
    return;
  }
  // Code 258 excludes the sub-type named by the waiting card's first parameter; code 250 takes any
  // face-up monster.
  if (code == 258 && m.SubType == WaitingCardParam1(g)) {
    core::Say(g, "That target is invalid.", "Effect");
    return;
  }
  const bool fromHand = t.PendingFromHand == 1;
  // Opponent slots are passed on with 6 added, so slot 3 becomes 9 and cannot be confused with the
  // player's own slot 3.
  FinishAttachment(g, static_cast<int16_t>(slot + 6));
  const std::string text = fromHand ? "Your opponent's " + name + " monster is powered down!"
                                    : "Your opponent's " + name + " powers down!";
  SettleBoard(g, 1, 1);
  g.Targeting.PendingEffect = 0;
  core::Say(g, text, "Effect");
}

// 625: a monster whose name holds the text the card asks for.
void AttachToNameHoldingText(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  // The comparison ignores case and accepts the text anywhere in the name. A failed test is handed
  // on to AttachAfterTest as an invalid target.
  const bool ok = base::ContainsNoCase(core::CardName(g, m.CardNumber), g.Targeting.RequiredNameText);
  AttachAfterTest(g, slot, {ok, AttachRefusal::Invalid});
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {88, AttachToAnyMonster},
    {89, AttachToAnyMonster},
    {96, AttachToAnyMonster},
    {249, AttachToAnyMonster},
    {250, nullptr, PowerDownOpponentMonster},
    {258, nullptr, PowerDownOpponentMonster},
    {585, AttachToAnyMonster},
    {586, AttachToAnyMonster},
    {587, AttachToAnyMonster},
    {588, AttachToAnyMonster},
    {589, AttachToAnyMonster},
    {590, AttachToAnyMonster},
    {625, AttachToNameHoldingText},
};

}  // namespace

// The span points at a table that lives as long as the program, so callers may keep it.
std::span<const CompletionRow> PlayByCodeCompletions() { return kCompletions; }

}  // namespace morvask::duel
