// The waiting codes completed on an opponent's monster, one routine per code
// in code order; the codes' rows name them. Each tests the clicked monster,
// refuses it with the code still armed, or carries the effect out, spends the
// waiting card and ends the wait.

#include "duel/actions/opponent_monster_completions.h"

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zones.h"
#include "duel/actions/action_helpers.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::Mon;

// Opp and Own give a live reference into the zone, not a copy. Once a monster is destroyed or
// moved, the reference shows the changed slot, which is why the routines below copy the name, card
// number or attack before they act.
core::MonsterSlot& Opp(Game& g, int16_t slot) { return Mon(g, core::OpponentSide, slot); }
core::MonsterSlot& Own(Game& g, int16_t slot) { return Mon(g, core::PlayerSide, slot); }

// EffectParam1 of the waiting card: its card record from the hand, its slot record placed.
int16_t WaitingParam1(Game& g) {
  const core::TargetingState& t = g.Targeting;
  // A slot number outside the zone falls through to the card record, so the magic/trap zone is not
  // indexed with it. Call this before the waiting card is spent, while the pending fields still
  // lead to it.
  if (t.PendingFromHand != 1 && IsInZone(t.PendingMagicTrapSlot))
    return core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).EffectParam1;
  return core::CardOf(g, WaitingCard(g)).EffectParam1;
}

// Only shows the message. The wait survives a refusal because the caller returns at once and does
// not reach Clear.
void Refuse(Game& g, const std::string& text, const std::string& title = "Can't") { core::Say(g, text, title); }
// Zeroes the code alone. PendingFromHand, PendingMagicTrapSlot, PendingEffectSlot, EffectChoice
// and EffectChoiceValue keep their values, so a routine that must not leave them behind resets
// them itself.
void Clear(Game& g) { g.Targeting.PendingEffect = 0; }
void Destroy(Game& g, int16_t slot) { DestroyMonster(g, core::OpponentSide, slot, 0); }

// The player takes the opponent's monster in `slot` onto the own side, in
// its position and face (code 93), or face-up (codes 300 and 606, which
// leave the new slot in EffectChoice).
void TakeControl(Game& g, int16_t slot, int16_t code, bool keepFace) {
  core::TargetingState& t = g.Targeting;
  // Taken by value: the entry into play can change the board and the opponent's slot is cleared
  // further down, while the card, position and face must stay those the monster had when it was
  // taken.
  const core::MonsterSlot m = Opp(g, slot);
  t.PendingEffect = code;
  // Written before the monster enters play, so the targeting state already holds this monster's
  // turn count and code while the entry runs.
  t.EffectChoiceValue = m.TurnsInPlay;
  core::SaveMonsterSlot(g, core::OpponentSide, slot);
  // 93 and 300 keep the monster's record; 300 and 606 hand back its new slot
  // for their card.
  core::EntryContext entry;
  entry.changesControl = code == 93 || code == 300;
  if (code == 300 || code == 606) {
    // The entry writes the new slot straight into EffectChoice. The caller zeroes that field first
    // and reads it afterwards to learn whether the monster found a place.
    entry.takenSlot = &t.EffectChoice;
    entry.reportsNegatedSlot = true;
  }
  if (keepFace) core::PutMonsterIntoPlay(g, core::PlayerSide, m.CardNumber, m.Position, m.FaceDown, -1, 1, 0, entry);
  else core::PutMonsterIntoPlay(g, core::PlayerSide, m.CardNumber, m.Position, 0, 0, 1, -1, entry);
  // The old slot is emptied before its equipment is destroyed, so the card no longer stands on
  // both sides while those removals run.
  Opp(g, slot).CardNumber = 0;
  if (keepFace) {
    core::DestroyEquipment(g, core::OpponentSide, slot);
    core::ClearMonsterSlot(g, core::OpponentSide, slot);
  } else {
    core::ClearMonsterSlot(g, core::OpponentSide, slot);
    core::DestroyEquipment(g, core::OpponentSide, slot);
  }
}

// Codes 256, 562, 902 and 934: the card and the discards are paid before
// the answer, so an answer that stops the effect still costs them.
template <class Action>
void PaidTargetedEffect(Game& g, int16_t slot, bool revealGuard, Action action) {
  core::TargetingState& t = g.Targeting;
  // Paying comes first. A test that may refuse the target therefore has to stand in the caller,
  // before this function is entered, as PaidTakeControl does with a face-down monster.
  SpendWaitingCardAs(g, false);
  DiscardsDue(g);
  // The two calls answer in opposite senses: TargetedMonsterGoesAhead is true when the effect may
  // proceed, TargetedMonsterResponse is true when it is stopped, hence the negation.
  const bool ahead = revealGuard ? TargetedMonsterGoesAhead(g, slot) : !TargetedMonsterResponse(g, core::OpponentSide, slot);
  // The slot is read again because the answer may have emptied it. The action runs only on a
  // monster that is still there, but the cleanup below runs either way.
  if (ahead && Opp(g, slot).CardNumber > 0) action();
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
  SettleBoard(g, 1, 1);
  Clear(g);
}

}  // namespace

// Every copy of the card leaves both decks (codes 160 and 161).
void RemoveCopiesFromDecks(Game& g, int16_t card) {
  core::DuelState& d = g.Duel;
  // The number sought is kept in EffectChoice, and both the comparison and the removal below read
  // it from there. It must not change while the loop runs.
  g.Targeting.EffectChoice = card;
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    const bool player = side == core::PlayerSide;
    core::Say(g, player ? "Your deck is searched!" : "Your opponent's deck is searched!", "Effect");
    int i = 1;
    // Entries are numbered from 1. The capacity test keeps the index inside the array even if the
    // count were larger.
    while (i <= d.DeckCount[side] && i <= core::DeckCapacity) {
      if (d.Deck[side][static_cast<size_t>(i)] == g.Targeting.EffectChoice) {
        core::Say(g,
                  player ? "A copy of the card is removed from your deck!"
                         : "A copy of the card is removed from your opponent's deck!",
                  "Effect");
        // The index stays put after a removal, because compacting brings the next card into the
        // same place. With the deck 7, 7, 3 and card 7, index 1 matches twice, the deck shrinks to
        // 3, and only then does the index move on. Advancing each time would miss the second of
        // two neighbouring copies.
        d.Deck[side][static_cast<size_t>(i)] = 0;
        core::CompactDeck(g, side);
        // Lowered only after compacting, so CompactDeck still sees a count that includes the
        // zeroed entry.
        d.DeckCount[side] -= 1;
        core::RemoveFromGame(g, side, g.Targeting.EffectChoice);
      } else {
        ++i;
      }
    }
  }
}

void FinishAttachment(Game& g, int16_t target) {
  core::TargetingState& t = g.Targeting;
  // The hand card goes through the normal magic play and returns here, so the resets at the end of
  // the function belong to the placed card only.
  if (t.PendingFromHand == 1) {
    int16_t index = t.SelectedHandIndex;
    int16_t choice = 0;
    PlayMagicCard(g, index, target, choice);
    return;
  }
  // The placed card is finished only while its slot still holds it.
  if (IsInZone(t.PendingMagicTrapSlot) && core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).CardNumber > 0) {
    core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    c.AttachedTo = target;
    c.FaceDown = 0;
  }
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
}

void RunAbilityOnOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // Copied before the effect runs, since resolving it may change PendingEffect and the test below
  // needs the code that was armed at the click.
  const int16_t code = t.PendingEffect;
  ResolveMonsterEffect(g, core::PlayerSide, code, t.PendingEffectSlot, slot);
  // Code 11 keeps whatever wait the effect has left behind; only 678 is ended here.
  if (code == 678) Clear(g);
}

void HalveThenRestoreOpponentAttack(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  // EffectChoiceValue tells the clicks apart: 0 before the first, 1 before the second. An attack
  // of 1600 stores 800 in EffectChoice and lowers the first monster by 800; the second click adds
  // the same 800 to the monster clicked then.
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = HalfRounded(m.Attack);
    AddClamped(m.TurnAttackModifier, -int64_t{t.EffectChoice});
    core::Say(g, "Your opponent's monster's Attack is halved!", "Effect");
    t.EffectChoiceValue = 1;
    core::Say(g, "Choose the next target.", "Effect");
    // The card is spent on the first click, yet the code is not cleared: the wait goes on without
    // its card until the second target is chosen.
    SpendWaitingCardAs(g, true);
  } else {
    AddClamped(m.TurnAttackModifier, t.EffectChoice);
    core::Say(g, "Your opponent's monster's Attack is increased!", "Effect");
    Clear(g);
    // Back to 0, so the next use of this two-step effect begins with its first click again.
    t.EffectChoiceValue = 0;
  }
}

void SwitchOpponentToDefense(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  core::Say(g, name + " changes to Defense mode!", "Effect");
  // Position 1 is defence and 0 is attack. No answer from the targeted monster is asked for here,
  // unlike in the change to attack below.
  SetBattlePosition(g, core::OpponentSide, slot, 1, 0);
  SettleBoard(g, 1, 0);
  SpendWaitingCardAs(g, false);
  Clear(g);
}

void SwitchOpponentToAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  core::Say(g, name + " changes to attack mode!", "Effect");
  // An answer that stops the effect skips only the change of position. The card is spent and the
  // wait ends in both cases.
  if (TargetedMonsterGoesAhead(g, slot)) {
    Opp(g, slot).Position = 0;
    Opp(g, slot).FaceDown = 0;
    SettleBoard(g, 1, 0);
  }
  SpendWaitingCardAs(g, true);
  Clear(g);
}

void DestroyTrapMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  // The kind comes from the card record, since a trap lying in the monster zone is still a trap
  // there. A face-down one is refused with the same message.
  if (faceDown || core::CardOf(g, m.CardNumber).Kind != cards::KindTrap) {
    Refuse(g, "That target is invalid.");
    return;
  }
  ReactionWindow(g, core::OpponentSide, cards::KindMagic, 0);
  Destroy(g, slot);
  SettleBoard(g, 0, 1);
  SpendWaitingCardAs(g, true);
  Clear(g);
}

void HoldBackOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  // EffectChoice holds the own monster's slot from the earlier choice. It is stored on the
  // opponent's monster as the lock, and must be copied before the reset below.
  m.LockedBySlot = t.EffectChoice;
  core::Say(g, "Your opponent's " + name + " cannot attack while your monster is in play!", "Effect");
  t.EffectChoice = 0;
  Clear(g);
}

void PayToDestroyOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That target invalid.");
    return;
  }
  // The price waits in SelectionRemaining. It is copied now because the destruction and the
  // spending run before it is paid.
  const int16_t cost = t.SelectionRemaining;
  // Answering no leaves the monster, the card and the life points as they were, and the code stays
  // armed for another click.
  if (!core::AskYesNo(g, "You must pay " + core::Num(cost) + " Life Points to " + "destroy that monster.  Do you want to?",
                      "Confirmation"))
    return;
  Destroy(g, slot);
  SpendWaitingCardAs(g, true);
  core::LoseLifePoints(g, core::PlayerSide, cost, 0, 0);
  Clear(g);
}

void AbsorbOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  const int16_t absorber = t.EffectChoice;
  core::Say(g, "Your " + NameOf(g, IsInZone(absorber) ? Own(g, absorber).CardNumber : int16_t{0}) + " absorbs " +
                   "your opponent's " + name + "!",
            "Effect");
  const int16_t free = core::FirstFreeMagicTrapSlot(g, core::PlayerSide);
  if (free == 0) return;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, free);
  // The monster's card becomes an attachment in the player's magic/trap zone, tied to the
  // absorber's slot. The number has to be copied before the opponent's slot is cleared at the end.
  c.CardNumber = m.CardNumber;
  c.FaceDown = 0;
  c.AttachedTo = absorber;
  c.TurnsInPlay = 0;
  c.Owner = 0;
  SettleBoard(g, 1, 1);
  Clear(g);
  // The slot is cleared by hand instead of through Destroy, because the card lives on as the
  // attachment. Only the equipment it carried is destroyed.
  Opp(g, slot).CardNumber = 0;
  core::DestroyEquipment(g, core::OpponentSide, slot);
  core::ClearMonsterSlot(g, core::OpponentSide, slot);
}

void MutualDamageOnOpponent(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That target is illegal.");
    return;
  }
  // Read before the destruction empties the slot. Both players lose this same amount, so an attack
  // of 1800 costs each of them 1800.
  const int16_t amount = m.Attack;
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  core::LoseLifePoints(g, core::PlayerSide, amount, 1, 0);
  Destroy(g, slot);
  SpendWaitingCardAs(g, true);
  Clear(g);
}

void DestroyOpponentMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  // Copied now because the message is shown after the monster has left its slot.
  const std::string name = NameOf(g, m.CardNumber);
  Destroy(g, slot);
  Clear(g);
  core::Say(g, "Your opponent's " + name + " is destroyed!", "Effect");
}

void ReturnOpponentToHand(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  core::ReturnMonsterToHand(g, core::OpponentSide, slot);
  Clear(g);
  core::Say(g, "Your opponent's " + name + " is returned to " + "its owner's hand!", "Effect");
}

void TakeControlUntilTurnEnd(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  // Tested before the answer window, so a monster that cannot change sides costs the player
  // nothing and another can be clicked.
  if (!core::ControlMayChange(g, core::OpponentSide, slot)) {
    Refuse(g, "You can't gain control of that Monster.");
    return;
  }
  if (TargetedMonsterGoesAhead(g, slot)) {
    core::Say(g, "You gain control of your opponent's " + name + "!", "Effect");
    TakeControl(g, slot, 93, true);
  }
  SpendWaitingCardAs(g, true);
  Clear(g);
  SettleBoard(g, 1, 0);
}

void RevealAndRemoveCopies(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (!faceDown) {
    Refuse(g, "That target is not valid.");
    core::ShowCard(g, 0);
    return;
  }
  // A monster with effect code 514 gets its own response and the wait ends there; the reveal, the
  // deck search and the spending below are not reached.
  if (m.EffectCode == 514) {
    TargetedMonsterGoesAhead(g, slot);
    Clear(g);
    return;
  }
  // Two things must hold: no answer stopped the effect, and the monster is still in its slot after
  // the answer.
  if (!TargetedMonsterResponse(g, core::OpponentSide, slot) && Opp(g, slot).CardNumber > 0) {
    const int16_t card = Opp(g, slot).CardNumber;
    core::ShowCard(g, card);
    // The reverse effect decides only whether the decks are searched. The monster itself is
    // removed in both cases.
    if (core::IsReverseEffectMonster(g, card)) RemoveCopiesFromDecks(g, card);
    else core::Say(g, "There is no additional effect.", "Can't");
    core::RemoveMonsterAndEquipment(g, core::OpponentSide, slot);
  }
  core::ShowCard(g, 0);
  SpendWaitingCardAs(g, false);
  Clear(g);
}

void ExchangeTakeOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // Entry 1 holds the own monster's slot and entry 2 the opponent's. Until both are filled nothing
  // is destroyed and the code stays armed.
  t.SelectedSlots[2] = slot;
  if (t.SelectedSlots[1] == 0) core::Say(g, "Now choose one of your opponent's monsters.", "Choose");
  const int16_t own = t.SelectedSlots[1];
  if (IsInZone(own) && t.SelectedSlots[2] > 0) {
    // The destruction's effects may move the player's monster (back to
    // the hand, for one): it is read after them.
    Destroy(g, t.SelectedSlots[2]);
    GiveOwnMonsterToOpponent(g, own);
    SpendWaitingCardAs(g, true);
    Clear(g);
  }
}

void DestroyOpponentSpendingCard(Game& g, int16_t& slot) {
  Destroy(g, slot);
  SpendWaitingCardAs(g, false);
  Clear(g);
}

void PowerDownOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const int16_t code = t.PendingEffect;
  const std::string name = NameOf(g, m.CardNumber);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That monster is face down.", "Effect");
    return;
  }
  // Only code 258 looks at the Sub-Type, and it refuses the one its card names: with a parameter
  // of 4, a monster of Sub-Type 4 is refused and one of Sub-Type 5 accepted. Code 250 takes any
  // face-up monster.
  if (code == 258 && m.SubType == WaitingParam1(g)) {
    Refuse(g, "That target is invalid.", "Effect");
    return;
  }
  // Remembered before the attachment, which may reset the flag, because the message differs
  // between a hand card and a placed one.
  const bool fromHand = t.PendingFromHand == 1;
  // Attachment targets number the opponent's slots from 7 to 11, so slot 3 becomes 9 and cannot be
  // mistaken for an own slot 1 to 5.
  FinishAttachment(g, static_cast<int16_t>(slot + 6));
  const std::string text = fromHand ? "Your opponent's " + name + " monster is powered down!"
                                    : "Your opponent's " + name + " powers down!";
  SettleBoard(g, 1, 1);
  Clear(g);
  core::Say(g, text, "Effect");
}

void PaidDestroyOpponent(Game& g, int16_t& slot) {
  PaidTargetedEffect(g, slot, true, [&] { Destroy(g, slot); });
}

void PaidRemoveOpponent(Game& g, int16_t& slot) {
  PaidTargetedEffect(g, slot, true, [&] { core::RemoveMonsterAndEquipment(g, core::OpponentSide, slot); });
}

void PaidReturnOpponentToDeck(Game& g, int16_t& slot) {
  PaidTargetedEffect(g, slot, true, [&] { core::ReturnMonsterToDeck(g, core::OpponentSide, slot, 1); });
}

void PaidTakeControl(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  const bool faceDown = m.FaceDown == 1;
  // Refused before the shared routine is entered, because that routine pays the card and the
  // discards first.
  if (faceDown) {
    Refuse(g, "That target is invalid.");
    return;
  }
  PaidTargetedEffect(g, slot, false, [&] {
    core::Say(g, "You gain control of your opponent's " + name + "!", "Effect");
    TakeControl(g, slot, 934, true);
  });
}

void DestroyOpponentAttachments(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // Read before the card is spent, as spending may change the flag. The pending fields are then
  // reset below for a placed card only.
  const bool placed = t.PendingFromHand != 1;
  core::DestroyEquipment(g, core::OpponentSide, slot);
  SettleBoard(g, 1, 1);
  SpendWaitingCardAs(g, true);
  Clear(g);
  if (placed) {
    t.PendingFromHand = 0;
    t.PendingMagicTrapSlot = 0;
  }
}

void SwitchAttacksFromOpponent(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  // The first click records the slot and the side it fell on, and spends the card. The code stays
  // armed, and the routine returns before any attack changes.
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = slot;
    t.EffectChoiceValue = SwitchFirstOnOpponent;
    core::Say(g, "Choose the next target.", "Effect");
    SpendWaitingCardAs(g, true);
    return;
  }
  // The second monster must be on the other side from the first.
  if (t.EffectChoiceValue == SwitchFirstOnOpponent || !IsInZone(t.EffectChoice)) {
    Refuse(g, "That target is invalid.");
    return;
  }
  core::MonsterSlot& own = Own(g, t.EffectChoice);
  core::Say(g, "That statistics have been switched!", "Effect");
  // The difference is fixed before either modifier moves. With 1800 for the opponent and 1200 for
  // the player it is 600: the own monster gains 600 and the other loses 600, which swaps the two
  // values for the turn.
  const int64_t d = int64_t{m.Attack} - own.Attack;
  AddClamped(own.TurnAttackModifier, d);
  AddClamped(m.TurnAttackModifier, -d);
  Clear(g);
  t.EffectChoiceValue = 0;
}

void TakeControlWithCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const int16_t code = t.PendingEffect;
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That monster is face down.", "Effect");
    return;
  }
  if (!core::ControlMayChange(g, core::OpponentSide, slot)) {
    Refuse(g, "You can't gain control of that Monster.");
    return;
  }
  // Remembered because TakeControl empties this slot, and the card number is needed to check that
  // the monster really stands in its new place.
  const int16_t taken = m.CardNumber;
  // Zeroed so that a slot left over from an earlier choice is not taken for the monster's new one
  // when it finds no place.
  t.EffectChoice = 0;
  TakeControl(g, slot, code, false);
  // The card goes with the monster only when it found a slot on the
  // player's side; a monster that found none leaves the card spent.
  if (IsInZone(t.EffectChoice) && Own(g, t.EffectChoice).CardNumber == taken) FinishAttachment(g, t.EffectChoice);
  else SpendWaitingCardAs(g, false);
  SettleBoard(g, 1, 1);
  Clear(g);
}

void AttachToOpponentMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That monster is face down.", "Effect");
    return;
  }
  FinishAttachment(g, static_cast<int16_t>(slot + 6));
  SettleBoard(g, 0, 1);
  Clear(g);
}

void DestroyOpponentAndEnd(Game& g, int16_t& slot) {
  Destroy(g, slot);
  Clear(g);
}

void DestroyFaceDownOpponent(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (!faceDown) {
    Refuse(g, "That target is illegal.");
    return;
  }
  Destroy(g, slot);
  Clear(g);
}

void DestroyOpponentOfKind(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const int16_t code = t.PendingEffect;
  const int16_t kind = core::CardOf(g, m.CardNumber).Kind;
  // Code 467 accepts exactly a trap, while 507 accepts every kind from KindMagic upwards. This
  // relies on the monster kinds being numbered below KindMagic.
  if (code == 467 ? kind != cards::KindTrap : kind < cards::KindMagic) {
    Refuse(g, "That is not a legal target.");
    return;
  }
  Destroy(g, slot);
  Clear(g);
}

void RemoveOpponentFromGameForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const int16_t code = t.PendingEffect;
  const bool faceDown = m.FaceDown == 1;
  if (code == 622 && faceDown) {
    Refuse(g, "That target is not valid.");
    return;
  }
  core::RemoveMonsterAndEquipment(g, core::OpponentSide, slot);
  // The user may not be a monster in a valid slot, so the marks are set only then. They use up its
  // attack for the turn, and the slot number is forgotten only afterwards.
  if (IsInZone(t.PendingEffectSlot)) {
    Own(g, t.PendingEffectSlot).TurnMark = 1;
    Own(g, t.PendingEffectSlot).AttackLock = 1;
  }
  Clear(g);
  t.PendingEffectSlot = 0;
}

void FlipOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const int16_t code = t.PendingEffect;
  if (code == 519) {
    m.FaceDown = 1;
    SetBattlePosition(g, core::OpponentSide, slot, 1, 0);
  } else {
    // Turned face-up before the reverse effect is resolved, so the effect finds the monster
    // already revealed.
    m.FaceDown = 0;
    ResolveReverseEffect(g, core::OpponentSide, m.CardNumber, m.EffectCode, 0, slot);
  }
  SettleBoard(g, 1, 0);
  // These two take the hand card unless a magic/trap slot is named.
  const int16_t fromHand = t.PendingFromHand;
  // The flag is worked out from the slot for this one call: slot 0 gives 1, the hand card, and
  // slot 2 gives 0, the placed card. The old value is put back afterwards.
  t.PendingFromHand = t.PendingMagicTrapSlot < 1 ? 1 : 0;
  SpendWaitingCardAs(g, false);
  t.PendingFromHand = fromHand;
  Clear(g);
}

void DestroyOrReturnSpendingSlotCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const int16_t code = t.PendingEffect;
  if (code == 542) Destroy(g, slot);
  else core::ReturnMonsterToHand(g, core::OpponentSide, slot);
  // The slot is checked again because the removal just made may already have taken the placed card
  // away.
  if (IsInZone(t.PendingMagicTrapSlot) && core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).CardNumber > 0)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  Clear(g);
}

void DestroyOpponentGivingLife(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  // A face-down monster is refused like any other wrong target: the
  // player is told, and the card still waits for another click.
  if (faceDown) {
    Refuse(g, "That target is invalid.");
    return;
  }
  // Read before anything is spent, since for a placed card the value comes from its slot record,
  // which is emptied below.
  const int16_t amount = WaitingParam1(g);
  Destroy(g, slot);
  if (t.PendingFromHand == 1) {
    SpendWaitingCardAs(g, true);
  } else if (IsInZone(t.PendingMagicTrapSlot)) {
    core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    // Destroying the monster may already have removed the placed card; without this test an empty
    // slot would send card 0 to the cemetery.
    if (c.CardNumber > 0) {
      core::SendToCemetery(g, core::PlayerSide, c.CardNumber);
      c.CardNumber = 0;
    }
  }
  core::GainLifePoints(g, core::OpponentSide, amount);
  Clear(g);
}

void HalveOpponentBaseAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That target is illegal.");
    return;
  }
  // Half of the base attack, not of the current one: a monster with base 2000 raised to 2600 loses
  // 1000, not 1300.
  AddClamped(m.TurnAttackModifier, -int64_t{HalfRounded(m.BaseAttack)});
  SettleBoard(g, 1, 0);
  SpendWaitingCardAs(g, false);
  Clear(g);
}

void DestroyDefendingOpponent(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  // Position 0 is attack. The face is not tested, so a face-down defender is a legal target too.
  if (m.Position == 0) {
    Refuse(g, "That target is illegal.");
    return;
  }
  Destroy(g, slot);
  SpendWaitingCardAs(g, false);
  Clear(g);
}

void DestroyOpponentForItsAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  // Taken before the destruction, after which the slot no longer holds the attack that the
  // opponent has to lose.
  const int16_t amount = m.Attack;
  Destroy(g, slot);
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  SpendWaitingCardAs(g, false);
  Clear(g);
}

void DestroyOpponentForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  Destroy(g, slot);
  Clear(g);
  // The ability's user is forgotten together with the wait, so its slot is not carried over.
  t.PendingEffectSlot = 0;
}

void HalfAttackDamageSkippingBattle(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Opp(g, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    Refuse(g, "That target is illegal.");
    return;
  }
  // The monster only supplies the number and stays in play: an attack of 1800 costs the opponent
  // 900.
  core::LoseLifePoints(g, core::OpponentSide, HalfRounded(m.Attack), 1, 0);
  g.Duel.SkipBattleCount[core::PlayerSide] = 1;
  SpendWaitingCardAs(g, false);
  Clear(g);
}

}  // namespace morvask::duel
