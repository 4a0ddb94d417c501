/*
 * Works out what a loss or gain of life points comes to and writes the new total. A loss travels
 * as one Loss record through the losing side's answers, which may add life first, halve the
 * amount, cancel it or turn it on the other side; LoseLifePoints subtracts it only after they are
 * done. The two public functions call each other: a gain makes effect-213 monsters deal losses,
 * and a loss can let its side gain. Since questions, reaction windows and nested losses can end
 * the duel, DuelOver is tested again between the steps.
 */
#include "core/life_points.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/duel_end.h"
#include "core/piles.h"
#include "core/zone_searches.h"

namespace morvask::core {

namespace {

// The sum arrives in 64 bits, so two 16-bit values cannot wrap before the bounds apply: 31990 + 50
// gives 32040 and is stored as 32000.
int16_t ClampLife(int64_t total) { return static_cast<int16_t>(std::clamp<int64_t>(total, LifePointsFloor, LifePointsCeiling)); }

// Half, rounded to the nearest whole number, a half to the even neighbour.
int16_t RecordCode(Game& g, const MagicTrapSlot& t) { return CardOf(g, t.CardNumber).EffectCode; }
int16_t RecordKind(Game& g, int16_t card) { return CardOf(g, card).Kind; }

// One loss being worked out: the amount may be halved or zeroed by the answers.
struct Loss {
  int16_t side;
  int64_t amount;
  // Set by AnswerReflect; the amount then stays as it is and only the side that pays it changes.
  bool reflected = false;
};

std::string GainText(int16_t side, int64_t value) {
  return side == PlayerSide ? "You gain " + Num(value) + " Life Points!"
                            : "Your opponent gains " + Num(value) + " Life Points!";
}

// Effect 67: the side gains the card's EffectParam1 once for every monster on the field.
void GainPerMonster67(Game& g, Loss& loss, int16_t slot) {
  // The card is recognised by its record's effect code, not by the code kept in the slot. A
  // refusal by the player leaves the card where it is, still usable for a later loss.
  const int16_t side = loss.side;
  MagicTrapSlot& t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0 || RecordCode(g, t) != 67 || !MayActivateMagicTrap(g, side, RecordKind(g, t.CardNumber), slot))
    return;
  const int16_t card = t.CardNumber;
  // Card and value are copied before any announcement or reaction window runs, because those can
  // change the slot that t refers to.
  const int16_t value = t.EffectParam1;
  if (side == PlayerSide) {
    if (!AskAbout(g, card, "You have a " + CardOf(g, card).Name + " placed.  Would you like to activate it now?",
                  "Confirmation"))
      return;
  } else {
    t.FaceDown = 0;
    Announce(g, card, "Your opponent activates this card!", "Trap Activation");
    g.Services.ReactionWindow(g, PlayerSide, 3, 0);
    // A negated card is used up all the same: it leaves its slot and no life is gained.
    if (g.Duel.NegatedFlag != 0) {
      g.Services.RemoveMagicTrap(g, side, slot);
      return;
    }
  }
  // The monsters of both sides are counted once, before the first gain, so monsters that leave
  // during the gains do not shorten the loop.
  const int monsters = CountMonsters(g, 1) + CountMonsters(g, 2);
  for (int k = 0; k < monsters && !DuelOver(g); ++k) {
    // Each monster brings a gain of its own, so the side's effect-213 monsters strike after every
    // one. With 3 monsters and a value of 300 there are three gains of 300, not one of 900.
    GainLifePoints(g, side, value);
    Say(g, GainText(side, value), "Life Gain");
  }
  g.Services.RemoveMagicTrap(g, side, slot);
}

// Effect 66: the side gains EffectParam1 plus EffectParam2 for each copy of the card in its cemetery.
void GainPerCemeteryCopy66(Game& g, Loss& loss, int16_t slot) {
  const int16_t side = loss.side;
  MagicTrapSlot& t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0 || RecordCode(g, t) != 66) return;
  if (side == OpponentSide && !MayActivateMagicTrap(g, side, 3, slot)) return;
  const int16_t card = t.CardNumber;
  if (side == PlayerSide) {
    if (!AskYesNo(g, "You have a " + CardOf(g, card).Name + " placed.  Would you like to use it?", "Confirmation"))
      return;
  } else {
    t.FaceDown = 0;
    ShowCard(g, card);
    Say(g, "Your opponent activates this card!", "Trap Activation");
  }
  const MagicTrapSlot& used = MagicTrap(g, side, slot);
  // The copies are counted while the used card is still in its slot, so it does not count itself;
  // it is removed only after the gain.
  int64_t copies = 0;
  for (int i = 1; i <= g.Duel.CemeteryCount[side]; ++i)
    if (g.Duel.Cemetery[side][i] == card) ++copies;
  // One single gain, unlike effect 67. With parameters 500 and 300 and two copies in the cemetery
  // it is 500 + 300 * 2 = 1100. The sum is made in 64 bits and then narrowed.
  const int16_t gain = StoreClamped(int64_t{used.EffectParam1} + int64_t{used.EffectParam2} * copies);
  GainLifePoints(g, side, gain);
  Say(g, GainText(side, gain), "Life Gain");
  if (side == OpponentSide) ShowCard(g, 0);
  g.Services.RemoveMagicTrap(g, side, slot);
}

// Effect 704: the loss is halved.
void HalveLoss704(Game& g, Loss& loss, int16_t slot) {
  const int16_t side = loss.side;
  const MagicTrapSlot& t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0 || RecordCode(g, t) != 704 || !MayActivateMagicTrap(g, side, RecordKind(g, t.CardNumber), slot))
    return;
  const int16_t card = t.CardNumber;
  if (side == PlayerSide) {
    if (!AskAbout(g, card, "You have a " + CardOf(g, card).Name + " placed.  Would you like to activate it now?",
                  "Confirmation"))
      return;
  } else {
    Announce(g, card, "Your opponent activates this card!", "Card Activation");
  }
  // Ties go to the even number: 701 becomes 350 and 703 becomes 352. The caller tries every slot
  // in turn, so two such cards turn 1000 into 500 and then 250.
  loss.amount = base::HalveToEven(loss.amount);
  g.Services.RemoveMagicTrap(g, side, slot);
}

// Effect 701: a loss that would bring the total to 0 or less leaves 1 instead.
// Only the first such card is offered for a loss.
void AnswerSurvive(Game& g, Loss& loss) {
  const int16_t side = loss.side;
  // The caller comes here only when the loss would leave 0 or less but not less than the floor.
  // The card must still be face down, and a card barred from activation is passed over without
  // ending the search.
  for (int16_t slot = 1; slot <= 5; ++slot) {
    MagicTrapSlot& t = MagicTrap(g, side, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 1 || t.EffectCode != 701 ||
        !MayActivateMagicTrap(g, side, RecordKind(g, t.CardNumber), slot))
      continue;
    const int16_t card = t.CardNumber;
    if (side == PlayerSide) {
      if (!AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) return;
    } else {
      t.FaceDown = 0;
      g.Services.SettleBoard(g, 0, 1);
      Announce(g, card, "Your opponent activates this card!", "Card Activation");
    }
    // The total is written here directly, and the amount is zeroed so that the caller's later
    // subtraction leaves the 1 untouched.
    g.Duel.LifePoints[side] = 1;
    loss.amount = 0;
    g.Services.RemoveMagicTrap(g, side, slot);
    return;
  }
}

// Effect 643: the loss is taken from the other side instead.
void AnswerReflect(Game& g, Loss& loss) {
  const int16_t side = loss.side;
  const int16_t other = OtherSide(side);
  // A card that is refused or negated does not end the search, so the next one is still offered.
  // The first that succeeds sets the flag and stops both loops.
  for (int16_t slot = 1; slot <= 5 && !loss.reflected; ++slot) {
    const MagicTrapSlot& t = MagicTrap(g, side, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 1 || t.EffectCode != 643) continue;
    const int16_t card = t.CardNumber;
    const int16_t kind = RecordKind(g, card);
    if (!MayActivateMagicTrap(g, side, kind, slot)) continue;
    if (side == PlayerSide) {
      if (!AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) continue;
    } else {
      Announce(g, card, "Your opponent activates this card!", "Confirmation");
    }
    // The other side may respond before the reflection counts. The card leaves its slot whether or
    // not it was negated.
    g.Services.ReactionWindow(g, other, kind, 0);
    if (g.Duel.NegatedFlag == 0) loss.reflected = true;
    g.Services.RemoveMagicTrap(g, side, slot);
  }
  // Cards in the hand can answer only during the losing side's own turn; placed cards can answer
  // in either turn.
  if (g.Duel.WhoseTurn != side) return;
  for (int16_t position = 1; position <= 5 && !loss.reflected; ++position) {
    // The hand count is read afresh on each pass, since a discard or a response may have made the
    // hand smaller.
    if (position > g.Duel.HandCount[side]) break;
    const int16_t card = g.Duel.Hand[side][position];
    const int16_t kind = RecordKind(g, card);
    if (CardOf(g, card).EffectCode != 643 || !MayActivateMagicTrap(g, side, kind, 0)) continue;
    if (side == PlayerSide) {
      if (!AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) continue;
    } else {
      Announce(g, card, "Your opponent activates this card from his or her hand!", "Card Activation");
    }
    g.Services.ReactionWindow(g, other, kind, 0);
    if (g.Duel.NegatedFlag == 0) loss.reflected = true;
    // The card itself leaves the hand; it is found again in case the answer moved the hand.
    const int16_t at = g.Duel.Hand[side][position] == card ? position : FindCardInZone(g, side, card, ZoneHand);
    if (at > 0) DiscardFromHand(g, side, at);
    --position;  // the card that slid into this place is looked at next
  }
}

}  // namespace

// The answers come in two stages: gains and halving first, then survival and reflection, which are
// judged by the amount and the total the first stage left.
void LoseLifePoints(Game& g, int16_t side, int16_t amount, int16_t damageKind, int16_t noReflect) {
  if (!IsSide(side) || DuelOver(g)) return;
  DuelState& d = g.Duel;
  Loss loss{side, amount};

  // An effect-62 card found face up skips the gain and halving answers below.
  const bool answersBarred = FindFaceUpEffect(g, BothSides, 62, FieldBoth) != 0;
  if (!answersBarred) {
    if (damageKind == 0) {
      for (int16_t slot = 1; slot <= 5 && !DuelOver(g); ++slot) GainPerMonster67(g, loss, slot);
    } else if (damageKind == 1) {
      // Gains reach the stored total at once, before the loss is compared with it. At 500 life, a
      // loss of 800 with a gain of 400 on the way leaves 100, and no survive card is asked for.
      for (int16_t slot = 1; slot <= 5 && !DuelOver(g); ++slot) {
        GainPerCemeteryCopy66(g, loss, slot);
        GainPerMonster67(g, loss, slot);
        HalveLoss704(g, loss, slot);
      }
    }
  }
  if (DuelOver(g)) return;

  // At -31500 a loss of 1000 would give -32500, below the floor of -32000, so the floor is stored.
  if (int64_t{d.LifePoints[side]} - loss.amount < LifePointsFloor) {
    // A loss past the floor sets the floor; no survive card and no reflection is offered.
    d.LifePoints[side] = LifePointsFloor;
  } else {
    // Survival is offered only when needed: 800 life against 1000 gives -200 and qualifies, while
    // 800 against 700 does not.
    if (damageKind == 1 && int64_t{d.LifePoints[side]} - loss.amount <= 0) AnswerSurvive(g, loss);
    if (damageKind == 1 && noReflect == 0 && !DuelOver(g)) AnswerReflect(g, loss);
    if (DuelOver(g)) return;
    const int16_t loser = loss.reflected ? OtherSide(side) : side;
    // The loser's total is read again here, because the answers may have changed either side's
    // life in the meantime.
    d.LifePoints[loser] = ClampLife(int64_t{d.LifePoints[loser]} - loss.amount);
  }

  g.Services.ShowLifePoints(g);
  // The end test needs the new total, so it follows the write. The effect-246 offers come after
  // it, so a finished duel makes none.
  CheckDuelEnd(g);
  if (DuelOver(g)) return;
  g.Services.TrapWindowByCode(g, 1, 246, 0, 0);
  if (DuelOver(g)) return;
  g.Services.TrapWindowByCode(g, 2, 246, 0, 0);
}

void GainLifePoints(Game& g, int16_t side, int16_t amount) {
  if (!IsSide(side) || DuelOver(g)) return;
  DuelState& d = g.Duel;
  // The total is stored before any monster strikes, so losses that come back in answer work on the
  // raised value.
  d.LifePoints[side] = ClampLife(int64_t{d.LifePoints[side]} + amount);
  g.Services.ShowLifePoints(g);
  for (int16_t slot = 1; slot <= 5 && !DuelOver(g); ++slot) {
    const MonsterSlot& m = Mon(g, side, slot);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != 213) continue;
    // Card and damage are copied out because the loss below can run other effects that empty or
    // refill this slot.
    const int16_t card = m.CardNumber;
    const int16_t damage = m.EffectParam1;
    ShowCard(g, card);
    Say(g,
        side == PlayerSide ? "Your Monster does " + Num(damage) + " to your opponent!"
                           : "Your opponent's Monster does " + Num(damage) + " to you!",
        "Damage");
    // Kind 1 opens the other side's damage answers, and the final 1 rules out reflection. A gain
    // in answer can set off that side's own effect-213 monsters, so these calls may nest several
    // deep.
    LoseLifePoints(g, OtherSide(side), damage, 1, 1);
    ShowCard(g, 0);
  }
}

}  // namespace morvask::core
