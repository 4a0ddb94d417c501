// The waiting effects completed on one of the player's own monsters, one
// routine per code in code order; the codes' rows name them.

#include "duel/actions/own_monster_effects.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/actions/opponent_monster_completions.h"
#include "duel/actions/targeting.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::Mon;

// The result is a live reference into the player's zone, not a copy, so any value needed after the
// monster leaves its slot must be read before the removal call.
core::MonsterSlot& Own(Game& g, int16_t slot) { return Mon(g, core::PlayerSide, slot); }

// The waiting card's parameters: its card record in the hand, its slot record placed.
void WaitingParams(Game& g, int16_t& p1, int16_t& p2) {
  const core::TargetingState& t = g.Targeting;
  // The slot record is read only when the card is not waiting in the hand and the named slot lies
  // in the zone. Every other case falls through to the card record, so p1 and p2 are set on each
  // path.
  if (t.PendingFromHand != 1 && IsInZone(t.PendingMagicTrapSlot)) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    p1 = c.EffectParam1;
    p2 = c.EffectParam2;
    return;
  }
  const cards::CardRecord& c = core::CardOf(g, WaitingCard(g));
  p1 = c.EffectParam1;
  p2 = c.EffectParam2;
}

// Spending the waiting card: with the hand selection set back to the first
// card (A) or kept (B); C takes a hand card through the hand routine.
void SpendA(Game& g) { SpendWaitingCardAs(g, true); }
void SpendB(Game& g) { SpendWaitingCardAs(g, false); }
void SpendC(Game& g) {
  core::TargetingState& t = g.Targeting;
  // A hand card is removed here at the selected index, and only while a waiting card is still
  // reported. The return keeps it from being spent a second time below.
  if (t.PendingFromHand == 1) {
    if (WaitingCard(g) > 0) core::RemoveFromHand(g, core::PlayerSide, t.SelectedHandIndex, -1);
    return;
  }
  SpendWaitingCardAs(g, false);
}
// Codes 519, 520 and 720 take the hand card unless a magic/trap slot is named.
void SpendBBySlot(Game& g) {
  core::TargetingState& t = g.Targeting;
  const int16_t fromHand = t.PendingFromHand;
  // The flag is derived from the slot for the length of the SpendB call: slot 0 gives 1 (hand),
  // slot 3 gives 0 (placed). The earlier value is put back afterwards.
  t.PendingFromHand = t.PendingMagicTrapSlot < 1 ? 1 : 0;
  SpendB(g);
  t.PendingFromHand = fromHand;
}

void Destroy(Game& g, int16_t slot) { DestroyMonster(g, core::PlayerSide, slot, 0); }
// Ends the wait by zeroing the code alone; routines that also use EffectChoice, EffectChoiceValue
// or PendingEffectSlot reset those themselves.
void Clear(Game& g) { g.Targeting.PendingEffect = 0; }
// On true the player has been told and the caller returns at once with PendingEffect still set, so
// another monster can be clicked.
bool FaceDownRefused(Game& g, int16_t slot, const char* text) {
  if (Own(g, slot).FaceDown != 1) return false;
  core::Say(g, text, "Can't");
  return true;
}

}  // namespace

// EffectChoiceValue tells the clicks apart and EffectChoice carries the amount between them. With
// an attack of 1800, the first click stores 900 and takes it off; the second adds 900 to whichever
// own monster is clicked then.
void HalveThenRestoreOwnAttack(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = HalfRounded(m.Attack);
    AddClamped(m.TurnAttackModifier, -int64_t{t.EffectChoice});
    core::Say(g, "Your monster's Attack is halved!", "Effect");
    t.EffectChoiceValue = 1;
    core::Say(g, "Choose the next target.", "Effect");
    SpendA(g);
  } else {
    AddClamped(m.TurnAttackModifier, t.EffectChoice);
    Clear(g);
    t.EffectChoiceValue = 0;
  }
}

void BoostOwnByWaitingParams(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  int16_t p1 = 0;
  int16_t p2 = 0;
  // The parameters are read while the card is still waiting; SpendA must come after.
  WaitingParams(g, p1, p2);
  AddClamped(m.TurnAttackModifier, p1);
  AddClamped(m.TurnDefenseModifier, p2);
  SpendA(g);
  SettleBoard(g, 0, 0);
  Clear(g);
}

void DestroyOwnForHalfDamage(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  // Taken before Destroy, because m refers to the slot being emptied. An attack of 2100 gives 1050
  // damage.
  const int16_t amount = HalfRounded(m.Attack);
  Destroy(g, slot);
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 1);
  SpendA(g);
  core::Say(g, "Your monster does " + core::Num(amount) + " damage to your opponent!", "Effect");
  Clear(g);
}

void MutualDamageOnOwn(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  if (FaceDownRefused(g, slot, "That target is illegal.")) return;
  const int16_t amount = m.Attack;
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  core::LoseLifePoints(g, core::PlayerSide, amount, 1, 0);
  Destroy(g, slot);
  SpendA(g);
  Clear(g);
}

void DestroyOwnMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  // The name is copied first, since the message is shown only after the monster has left its slot.
  const std::string name = NameOf(g, m.CardNumber);
  Destroy(g, slot);
  core::Say(g, "Your " + name + " is destroyed!", "Effect");
  Clear(g);
}

void ReturnOwnToHand(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  const std::string name = NameOf(g, m.CardNumber);
  core::ReturnMonsterToHand(g, core::PlayerSide, slot);
  core::Say(g, "Your " + name + " is returned to " + "its owner's hand!", "Effect");
  Clear(g);
}

void SacrificeToStrengthenUser(Game& g, int16_t& slot) {
  const int16_t user = g.Battle.AbilityUserSlot;
  // The clicked monster may be the user itself, so the name is fetched before Destroy. A user slot
  // outside the zone is not used as an index.
  const std::string userName = IsInZone(user) ? NameOf(g, Own(g, user).CardNumber) : std::string();
  Destroy(g, slot);
  core::Say(g, "Your " + userName + "'s statistics increase!", "Effect");
  // A user that sacrificed itself has no slot left to gain the statistics.
  if (IsInZone(user) && Own(g, user).CardNumber > 0) {
    core::MonsterSlot& u = Own(g, user);
    // The gain comes from the user's own parameters, not from the sacrificed monster: 500 and 300
    // give 500 attack and 300 defence.
    AddClamped(u.TurnAttackModifier, u.EffectParam1);
    AddClamped(u.TurnDefenseModifier, u.EffectParam2);
  }
  Clear(g);
}

void SacrificeForHalfAttackDamage(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  const int16_t user = g.Battle.AbilityUserSlot;
  const int16_t amount = HalfRounded(m.Attack);
  Destroy(g, slot);
  core::Say(g, "Your monster does " + core::Num(amount) + " to your opponent!", "Effect");
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 1);
  if (IsInZone(user) && Own(g, user).CardNumber > 0) Own(g, user).TurnMark = 1;
  Clear(g);
}

void DestroyOwnAttachments(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  // Read once up front, so the branch below does not depend on what the following calls do to the
  // flag. A hand card is spent after the board settles, a placed one before.
  const bool fromHand = t.PendingFromHand == 1;
  core::DestroyEquipment(g, core::PlayerSide, slot);
  if (fromHand) {
    SettleBoard(g, 1, 1);
    Clear(g);
    SpendA(g);
  } else {
    SpendA(g);
    SettleBoard(g, 1, 1);
    Clear(g);
    t.PendingFromHand = 0;
    t.PendingMagicTrapSlot = 0;
  }
  core::Say(g, "All attachments on that monster are destroyed!", "Effect");
}

void SwitchAttacksFromOwn(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  // Zero means no monster is chosen yet. The first click keeps its slot and side, spends the card
  // and leaves PendingEffect set for the second.
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = slot;
    t.EffectChoiceValue = SwitchFirstOnOwn;
    core::Say(g, "Choose the next target.", "Effect");
    SpendA(g);
    return;
  }
  // The second monster must be on the other side from the first.
  if (t.EffectChoiceValue == SwitchFirstOnOwn || !IsInZone(t.EffectChoice)) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  core::Say(g, "The statistics have been switched!", "Effect");
  core::MonsterSlot& o = Mon(g, core::OpponentSide, t.EffectChoice);
  // Own 1200 against 2000 gives d = 800: the own monster gains 800 and the other loses 800, which
  // swaps the totals. The difference is taken in 64 bits so it cannot overflow.
  const int64_t d = int64_t{o.Attack} - m.Attack;
  AddClamped(m.TurnAttackModifier, d);
  AddClamped(o.TurnAttackModifier, -d);
  Clear(g);
  t.EffectChoiceValue = 0;
}

void AbsorbSacrificedStats(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  if (slot == t.PendingEffectSlot) {
    core::Say(g, "You can't sacrifice the user of the effect.", "Can't");
    return;
  }
  const int16_t user = t.PendingEffectSlot;
  if (IsInZone(user) && Own(g, user).CardNumber > 0) {
    // Base values are raised, not the turn modifiers, and before Destroy, while m still holds the
    // sacrifice: 1000 plus 1400 gives 2400.
    AddClamped(Own(g, user).BaseAttack, m.BaseAttack);
    AddClamped(Own(g, user).BaseDefense, m.BaseDefense);
  }
  Destroy(g, slot);
  Clear(g);
  t.PendingEffectSlot = 0;
}

void DestroyOwnWhileArmed(Game& g, int16_t& slot) {
  // Stays armed: every further click destroys another monster.
  Destroy(g, slot);
}

void RemoveOwnFromGameForUser(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  const int16_t code = t.PendingEffect;
  // Only code 622 refuses a face-down monster; other codes that use this routine accept one.
  if (code == 622 && m.FaceDown == 1) {
    core::Say(g, "That target is not valid.", "Can't");
    return;
  }
  core::RemoveMonsterAndEquipment(g, core::PlayerSide, slot);
  const int16_t user = t.PendingEffectSlot;
  // Checked after the removal, so a user that was itself removed is not marked or locked.
  if (IsInZone(user) && Own(g, user).CardNumber > 0) {
    Own(g, user).TurnMark = 1;
    Own(g, user).AttackLock = 1;
  }
  Clear(g);
  t.PendingEffectSlot = 0;
}

void FlipOwnFaceDown(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  m.FaceDown = 1;
  SetBattlePosition(g, core::PlayerSide, slot, 1, 0);
  SettleBoard(g, 1, 0);
  SpendBBySlot(g);
  Clear(g);
}

void FlipOwnFaceUp(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  // The flag changes first, so the reverse effect resolves with the monster already face-up.
  m.FaceDown = 0;
  ResolveReverseEffect(g, core::PlayerSide, m.CardNumber, m.EffectCode, 0, slot);
  SettleBoard(g, 1, 0);
  SpendBBySlot(g);
  Clear(g);
}

void DestroyOwnAndEnd(Game& g, int16_t& slot) {
  Destroy(g, slot);
  Clear(g);
}

void HalveOwnBaseAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  if (FaceDownRefused(g, slot, "That target is illegal.")) return;
  // Half is taken from the base attack but charged to the turn modifier: a base of 1600 costs 800
  // even if the current attack is 2000.
  AddClamped(m.TurnAttackModifier, -int64_t{HalfRounded(m.BaseAttack)});
  SpendB(g);
  SettleBoard(g, 1, 0);
  Clear(g);
}

void RaiseOwnBaseAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = Own(g, slot);
  int16_t p1 = 0;
  int16_t p2 = 0;
  if (FaceDownRefused(g, slot, "That Monster is face-down.")) return;
  WaitingParams(g, p1, p2);
  // Only the second parameter counts here, and it goes into the base attack rather than a turn
  // modifier.
  AddClamped(m.BaseAttack, p2);
  SpendBBySlot(g);
  Clear(g);
}

void AddDefenseToAttackUntilTurnEnd(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  int16_t p1 = 0;
  int16_t p2 = 0;
  if (FaceDownRefused(g, slot, "That target is illegal.")) return;
  WaitingParams(g, p1, p2);
  // The two parameters are the accepted Sub-Types, and matching either is enough. A mismatch drops
  // the wait without spending the card, while the face-down refusal above keeps it.
  if (m.SubType != p1 && m.SubType != p2) {
    core::Say(g, "That target is not valid.", "Can't");
    Clear(g);
    return;
  }
  m.DestroyAtTurnEnd = -1;
  AddClamped(m.TurnAttackModifier, m.Defense);
  SettleBoard(g, 1, 1);
  if (t.PendingFromHand == 1) {
    SpendB(g);
    Clear(g);
  } else {
    Clear(g);
    SpendB(g);
  }
}

void ReturnOwnToHandWhileArmed(Game& g, int16_t& slot) {
  // Stays armed until the wait is dropped.
  core::ReturnMonsterToHand(g, core::PlayerSide, slot);
  SpendC(g);
}

void BurnByBaseAttackAndLockCopies(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Own(g, slot);
  // EffectChoice holds a card number here, not a slot. A different card or an already locked
  // monster is ignored without a message, and the wait goes on.
  if (m.CardNumber != t.EffectChoice || m.AttackLock != 0) return;
  const int16_t card = m.CardNumber;
  core::LoseLifePoints(g, core::OpponentSide, m.BaseAttack, 1, 0);
  // The clicked monster is covered by this loop too, so one payment locks every face-up copy on
  // the player's side.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& o = Own(g, s);
    if (IsFaceUpMonster(o) && o.CardNumber == card) o.AttackLock = 1;
  }
  Clear(g);
  t.EffectChoice = 0;
  SpendC(g);
}

}  // namespace morvask::duel
