// The monster effects, codes 412 to 450, of both sides.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/returns.h"
#include "core/zone_searches.h"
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

// ---- 412, 413, 435, 436: Union monsters ----

void UnionOfP1OrP2(Game& g, const MonsterEffectCall& c) {
  // Both parameters are passed on as the possible partners, which is what sets code 413 apart from
  // the Union codes that use UnionOfP1.
  const core::MonsterSlot& m = ActingMonster(g, c);
  UnionAbility(g, c, m.EffectParam1, m.EffectParam2);
}

// ---- 414 to 417: discard a card to remove one of the opponent's cards ----

bool AnyOpponentMagicTrap(Game& g, int16_t faceDown) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, OpponentSide, s);
    // An empty slot has card number 0 and is skipped before its face is compared. The caller
    // passes 0 to look for face-up cards and 1 for set ones.
    if (t.CardNumber > 0 && t.FaceDown == faceDown) return true;
  }
  return false;
}

// These conditions have to agree with what the completion of the same code accepts. If they were
// looser, the player could pay the discard and then find no target that is allowed.
bool RemovalHasTarget(Game& g, int16_t code) {
  switch (code) {
    case 414: return AnyOpponentMagicTrap(g, 0);
    case 415: return AnyOpponentMagicTrap(g, 1);
    case 416:
      for (int16_t s = 1; s <= core::ZoneSlots; ++s)
        if (Mon(g, OpponentSide, s).CardNumber > 0 && Mon(g, OpponentSide, s).FaceDown == 1) return true;
      return false;
    // Code 417 lands here: one monster or one magic or trap card is enough, whichever way it
    // faces.
    default: return core::CountMonsters(g, OpponentSide) + core::CountMagicTraps(g, OpponentSide) > 0;
  }
}

void DiscardToRemove(Game& g, const MonsterEffectCall& c) {
  // Both the target and the card to discard are checked before anything is paid or armed, so a
  // refusal leaves the hand and the targeting state as they were.
  if (!RemovalHasTarget(g, c.code) || PileCount(g, PlayerSide, Pile::Hand) == 0) {
    RefuseEffect(g, "There are no legal targets.");
    return;
  }
  // The discard dialog's check reads the waiting code.
  g.Targeting.PendingEffect = c.code;
  ShowDiscardDialogWithDone(g);
  TellEffect(g, "Choose a target.", "Effect");
  // This handler removes nothing itself. It leaves the code waiting, and the row with that code in
  // kCompletions acts once a target is chosen.
  ArmAbilityWait(g, c.code);
}

// ---- 444: lower the attack of one of the other side's monsters ----

void LowerAttackPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // With no face-up monster to choose, the effect ends before it is announced.
  if (FirstMonsterSlot(g, OpponentSide, IsFaceUpMonster) == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your Monster's effect is activated!", "Effect Activation");
  const int16_t slot = ChooseMonsterByPasses(g, OpponentSide, true,
                                             [](int16_t s) { return "Choose this Monster? (Slot " + Num(s) + ")"; });
  if (slot == 0) return;
  // The reduction goes into TurnAttackModifier and leaves BaseAttack alone. An EffectParam1 of 800
  // takes a modifier of 200 down to -600.
  AddClamped(Mon(g, OpponentSide, slot).TurnAttackModifier, -int64_t{m.EffectParam1});
}

void LowerAttackOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot m = ActingMonster(g, c);
  // The opponent takes the first face-up monster in slot order, without comparing strength: with
  // slot 1 empty, slot 2 face-down and slot 3 face-up, it picks slot 3.
  const int16_t slot = FirstMonsterSlot(g, PlayerSide, IsFaceUpMonster);
  if (slot == 0) return;
  AnnounceEffect(g, m.CardNumber, "Your opponent's Monster's effect is activated!", "Effect Activation");
  AnnounceEffect(g, Mon(g, PlayerSide, slot).CardNumber, "Your opponent chooses this Monster.", "Effect");
  AddClamped(Mon(g, PlayerSide, slot).TurnAttackModifier, -int64_t{m.EffectParam1});
}

// ---- 450: a monster back to its owner's hand when it leaves the field ----

void ReturnToHandPlayer(Game& g, const MonsterEffectCall& c) {
  if (core::CountMonsters(g, PlayerSide) + core::CountMonsters(g, OpponentSide) < 1) return;
  // Here c.acting is handed over as a card number, not used as a slot, because the monster has
  // already left the field and there is no slot to read.
  AnnounceEffect(g, c.acting, "Your Monster's effect is activated!", "Effect");
  // Entries 1 to 5 are the opponent's slots, 6 to 10 the player's own.
  auto sideOf = [](int16_t i) { return i <= core::ZoneSlots ? OpponentSide : PlayerSide; };
  // Both sides share one numbering, so a single loop can offer them. With five slots a side, entry
  // 7 is above 5 and becomes slot 2 on the player's side.
  auto slotOf = [](int16_t i) { return static_cast<int16_t>(i <= core::ZoneSlots ? i : i - core::ZoneSlots); };
  const int16_t chosen = OfferLoop(
      g, 2 * core::ZoneSlots, [&](int16_t i) { return MonsterOccupied(g, sideOf(i), slotOf(i)); },
      [&](int16_t i) {
        const core::MonsterSlot& m = Mon(g, sideOf(i), slotOf(i));
        // For a face-down monster of the opponent, -1 is passed in place of the card number, so
        // the question does not give away which card it is. The player's own monsters are shown as
        // they are.
        if (sideOf(i) == OpponentSide)
          return AskEffect(g, m.FaceDown != 0 ? int16_t{-1} : m.CardNumber,
                           "Choose this Monster of your opponents? (Slot " + Num(slotOf(i)) + ")");
        return AskEffect(g, m.CardNumber, "Choose this Monster of yours? (Slot " + Num(slotOf(i)) + ")");
      });
  if (chosen == 0) return;
  core::ReturnMonsterToHand(g, sideOf(chosen), slotOf(chosen));
}

void ReturnToHandOpponent(Game& g, const MonsterEffectCall& c) {
  if (core::CountMonsters(g, OpponentSide) + core::CountMonsters(g, PlayerSide) < 1) return;
  AnnounceEffect(g, c.acting, "Your opponent's Monster's effect is activated!", "Effect");
  // The player's monsters come first, face-down ones included. The opponent takes back one of its
  // own only when the player has none.
  const int16_t slot = FirstMonsterSlot(g, PlayerSide, AnyMonster);
  if (slot > 0) {
    AnnounceEffect(g, Mon(g, PlayerSide, slot).CardNumber,
                   "Your opponent chooses this Monster of yours. (Slot " + Num(slot) + ")", "Effect");
    core::ReturnMonsterToHand(g, PlayerSide, slot);
    return;
  }
  const int16_t own = FirstMonsterSlot(g, OpponentSide, AnyMonster);
  if (own == 0) return;
  const core::MonsterSlot& m = Mon(g, OpponentSide, own);
  // The question is shown, but the opponent's choice stands whatever the answer.
  AskEffect(g, m.FaceDown != 0 ? int16_t{-1} : m.CardNumber,
            "Your opponent chooses this Monster on his or her Field. (Slot " + Num(own) + ")");
  core::ReturnMonsterToHand(g, OpponentSide, own);
}

// The null entries belong to codes that have no handler for the opponent's side. Codes 414 to 417
// share one handler, which tells them apart by c.code.
const MonsterEffectRow kRows[] = {
    {412, UnionOfP1, nullptr},
    {413, UnionOfP1OrP2, nullptr},
    {414, DiscardToRemove, nullptr},
    {415, DiscardToRemove, nullptr},
    {416, DiscardToRemove, nullptr},
    {417, DiscardToRemove, nullptr},
    {418, DiscardRandomlyByP1, DiscardRandomlyByP1},
    {419, DrawByP1, DrawByP1},
    {435, UnionOfP1, nullptr},
    {436, UnionOfP1, nullptr},
    {444, LowerAttackPlayer, LowerAttackOpponent},
    {450, ReturnToHandPlayer, ReturnToHandOpponent},
};

}  // namespace

// This table covers only the first stage of an effect. Codes that wait for a target also need a
// row in the completion table below.
std::span<const MonsterEffectRow> MonsterEffects412To450() { return kRows; }

namespace {

// 414, 415: a face-up (414) or set (415) card is destroyed.
void DestroyMagicTrapByFace(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const bool faceDown = c.FaceDown == 1;
  // The test refuses the wrong face for both codes. For 414 the right side is true, so a set card
  // is refused; for 415 it is false, so a face-up card is refused.
  if (faceDown == (t.PendingEffect == 414)) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  RemoveMagicTrap(g, core::OpponentSide, slot);
  // The wait is cleared only after the card is removed. A refused target returns earlier and
  // leaves PendingEffect set, so the player can choose again.
  t.PendingEffect = 0;
}

// 416: a face-down monster is destroyed.
void DestroyFaceDownOpponent(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  // A face-up monster is refused without ending the wait, which keeps the discard already paid
  // from being lost to a wrong choice.
  if (!faceDown) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  DestroyMonster(g, core::OpponentSide, slot, 0);
  g.Targeting.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {412, AttachUnionMonster},
    {413, AttachUnionMonster},
    {414, nullptr, nullptr, DestroyMagicTrapByFace},
    {415, nullptr, nullptr, DestroyMagicTrapByFace},
    {416, nullptr, DestroyFaceDownOpponent},
    {417, nullptr, DestroyOpponentAndEnd, DestroyMagicTrap},
    {435, AttachUnionMonster},
    {436, AttachUnionMonster},
};

}  // namespace

// The place of a function in its row decides which kind of target it handles, and places left out
// are null. Code 417 fills two, so it can be finished with a monster or with a magic or trap card.
std::span<const CompletionRow> MonsterCompletions412To450() { return kCompletions; }

}  // namespace morvask::duel
