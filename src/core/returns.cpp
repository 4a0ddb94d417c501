/*
 * Takes cards off the field and delivers them to a hand, to a deck or out of the game. Each return
 * copies the slot, clears it and then hands the card over, so everything that follows from the
 * return reads the copy and not the emptied slot. A slot's owner is stored relative to the side
 * holding it, so a borrowed card goes back across the table. Removal from the game puts the card
 * in no pile; it is only reported to the watch installed for the current thread.
 */
#include "core/returns.h"

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "core/zones.h"

namespace morvask::core {

namespace {

// Each thread has its own watch. Both callbacks may be empty, and they are tested before each
// call.
thread_local CardWatch activeCardWatch;

bool InZone(int16_t side, int16_t slot) { return IsSide(side) && slot >= 1 && slot <= 5; }

// Owner 1 means the side that holds the card. A monster on side 2 with owner 1 goes to side 2;
// with any other value, -1 included, it goes to side 1.
int16_t OwnerSide(int16_t side, int16_t ownerWord) { return ownerWord == 1 ? side : OtherSide(side); }

// Effect 494: every face-up effect-494 card gains its side life points on a
// return to the hand, the player's cards first.
void AnswerReturnWithLifeGain(Game& g) {
  for (int16_t sd = 1; sd <= 2; ++sd)
    for (int16_t s = 1; s <= 5; ++s) {
      const MagicTrapSlot& t = MagicTrap(g, sd, s);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 494) continue;
      // The gain is read before the announcement and the life gain run, as either may change the
      // slot. Every face-up card answers separately, so two of them give two gains.
      const int16_t gain = t.EffectParam1;
      Announce(g, t.CardNumber,
               sd == PlayerSide ? "Your card's effect is activated!" : "Your opponent's card's effect is activated!",
               "Effect");
      GainLifePoints(g, sd, gain);
    }
}

// Effect 899: the copies of the returned monster's EffectParam1 card in its
// side's cemetery come back while there is room.
void ReviveCopies(Game& g, int16_t side, int16_t returnedCard, int16_t wanted) {
  DuelState& d = g.Duel;
  int n = 0;
  for (int i = 1; i <= d.CemeteryCount[side]; ++i)
    if (d.Cemetery[side][i] == wanted) ++n;
  // With no copy in the cemetery or no free monster slot the effect passes without an
  // announcement.
  if (n <= 0 || CountMonsters(g, side) >= 5) return;
  Announce(g, returnedCard,
           side == PlayerSide ? "Your card's effect is activated!" : "Your opponent's card's effect is activated!",
           "Can't");
  while (n > 0 && !DuelOver(g)) {
    bool found = false;
    const int16_t scanTo = d.CemeteryCount[side];
    // The bound is tested against both the count at the start of the scan and the current one, so
    // a pile that has shrunk is not read past its end.
    for (int i = 1; i <= scanTo && i <= d.CemeteryCount[side]; ++i) {
      if (CountMonsters(g, side) >= 5 || d.Cemetery[side][i] != wanted) continue;
      found = true;
      ShowCard(g, wanted);
      const int16_t position = ChooseSummonPosition(g, side, wanted);
      // The copy leaves the cemetery before it enters play, so that it is never in two places.
      RemoveFromCemetery(g, side, static_cast<int16_t>(i));
      // The copy enters face up and owned by the receiving side, and the keep value of 1 leaves
      // the normal summon unspent.
      PutMonsterIntoPlay(g, side, wanted, position, 0, 1, 1, 3);
      ShowCard(g, 0);
      --n;
      // The removal moved the entries and the entry may have run other effects, so the scan starts
      // again from 1. With 7, 9, 9 and 9 wanted, entry 2 is taken and the next scan finds the
      // other copy at entry 2 again.
      break;
    }
    // A scan that finds no copy (they left the cemetery meanwhile) ends the returns.
    if (!found || CountMonsters(g, side) >= 5) n = 0;
  }
}

// Effect 573: the own monster the returned card is attached to is removed from the game.
void RemoveAttachedMonster(Game& g, int16_t side, const MagicTrapSlot& returned) {
  // Values 1 to 5 point at a monster on the card's own side. Higher values are used for monsters
  // across the field, so they are left out here.
  if (returned.EffectCode != 573 || returned.AttachedTo < 1 || returned.AttachedTo > 5) return;
  const int16_t monster = Mon(g, side, returned.AttachedTo).CardNumber;
  if (monster <= 0) return;
  Announce(g, monster,
           side == PlayerSide ? "Your Monster is removed from the game!"
                              : "Your opponent's Monster is removed from the game!",
           "Effect");
  // The caller has already cleared the returned card's own slot, which is why the attachment is
  // read from the copy.
  ClearMonsterSlot(g, side, returned.AttachedTo);
  RemoveFromGame(g, side, monster);
}

}  // namespace

void ReturnMonsterToHand(Game& g, int16_t side, int16_t slot) {
  AnswerReturnWithLifeGain(g);
  if (!InZone(side, slot)) return;
  // A copy by value, not a reference: the owner, effect code and parameter are all needed after
  // the slot has been cleared.
  const MonsterSlot m = Mon(g, side, slot);
  if (m.CardNumber <= 0) return;
  // The slot is emptied and the equipment gone before the card reaches the
  // hand, so the monster is never on the field and in a hand at once, and a
  // monster that enters this slot from the hand keeps it.
  ClearMonsterSlot(g, side, slot);
  DestroyEquipment(g, side, slot);
  // A token, or a monster of effect 551, is removed from the game instead.
  if (!IsNotCollectable(g, m.CardNumber) && m.EffectCode != 551)
    AddCardToHand(g, OwnerSide(side, m.Owner), m.CardNumber);
  else
    RemoveFromGame(g, side, m.CardNumber);
  // The monster's own slot is already free at this point, so even a side that had five monsters
  // has room for a copy.
  if (m.EffectCode == 899) ReviveCopies(g, side, m.CardNumber, m.EffectParam1);
}

void ReturnMonsterToDeck(Game& g, int16_t side, int16_t slot, int16_t toTop) {
  if (!InZone(side, slot)) return;
  const MonsterSlot m = Mon(g, side, slot);
  if (m.CardNumber <= 0) return;
  ClearMonsterSlot(g, side, slot);
  if (!IsNotCollectable(g, m.CardNumber) && m.EffectCode != 551) {
    const int16_t owner = OwnerSide(side, m.Owner);
    // Only 1 means the top; any other value puts the card at the bottom. In both cases a full deck
    // passes it on to the owner's cemetery.
    if (toTop == 1)
      PutCardOnDeckTop(g, owner, m.CardNumber);
    else
      PutCardAtDeckBottom(g, owner, m.CardNumber);
  } else {
    RemoveFromGame(g, side, m.CardNumber);
  }
  // Equipment is found by the slot number, not by the monster, so it can still be found after the
  // slot was cleared.
  DestroyEquipment(g, side, slot);
}

void ReturnMagicTrapToHand(Game& g, int16_t side, int16_t slot) {
  if (slot == FieldSlot) {
    // There is one field card for both sides, so the side argument plays no part here.
    const FieldCard field = g.Duel.FieldCardSlot;
    if (field.CardNumber <= 0) return;
    ClearMagicTrapSlot(g, 0, FieldSlot);
    // The field card's owner is absolute, not relative to a side as in the other slots: 1 is the
    // player and any other value the opponent.
    AddCardToHand(g, field.Owner == 1 ? PlayerSide : OpponentSide, field.CardNumber);
    return;
  }
  if (!InZone(side, slot)) return;
  const MagicTrapSlot t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0) return;
  const bool faceUp = t.FaceDown == 0;
  ClearMagicTrapSlot(g, side, slot);
  AddCardToHand(g, OwnerSide(side, t.Owner), t.CardNumber);
  RemoveAttachedMonster(g, side, t);
  // Only a card that was face up has this effect. The state was noted before the slot was cleared.
  if (t.EffectCode == 874 && faceUp) {
    const cards::CardRecord& c = CardOf(g, t.CardNumber);
    // The test for a positive card keeps a parameter of 0 from matching empty monster slots.
    auto tied = [&](int16_t card) { return card > 0 && (card == c.EffectParam1 || card == c.EffectParam2); };
    bool any = false;
    // A first scan only looks for a tied monster, so the announcement appears once however many
    // there are, and not at all when there are none.
    for (int s = 1; s <= 5; ++s)
      if (tied(Mon(g, side, s).CardNumber)) any = true;
    if (any) {
      Announce(g, t.CardNumber,
               side == PlayerSide ? "Your card's effect is triggered!" : "Your opponent's card's effect is triggered!",
               "Triggered Effect");
      for (int16_t s = 1; s <= 5; ++s) {
        if (!tied(Mon(g, side, s).CardNumber)) continue;
        // The effect code is counted while the monster is still in its slot, because the removal
        // on the next line clears it.
        SpecialSummonFromHandOrDeck(g, side, Mon(g, side, s).EffectCode, 0);
        RemoveMonsterAndEquipment(g, side, s);
      }
      // The summons are offered once, after all tied monsters are counted and gone, so the offer
      // sees the full tally and the slots they freed.
      SpecialSummonFromHandOrDeck(g, side, 0, -1);
    }
  }
}

void ReturnMagicTrapToDeck(Game& g, int16_t side, int16_t slot) {
  if (slot == FieldSlot) {
    const FieldCard field = g.Duel.FieldCardSlot;
    if (field.CardNumber <= 0) return;
    ClearMagicTrapSlot(g, 0, FieldSlot);
    PutCardAtDeckBottom(g, field.Owner == 1 ? PlayerSide : OpponentSide, field.CardNumber);
    return;
  }
  if (!InZone(side, slot)) return;
  const MagicTrapSlot t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0) return;
  // The slot is cleared before the card reaches the deck, so it never lies in both places.
  ClearMagicTrapSlot(g, side, slot);
  PutCardAtDeckBottom(g, OwnerSide(side, t.Owner), t.CardNumber);
  RemoveAttachedMonster(g, side, t);
}

void ReturnMagicTrapToDeckTop(Game& g, int16_t side, int16_t slot) {
  if (!InZone(side, slot)) return;
  const MagicTrapSlot t = MagicTrap(g, side, slot);
  if (t.CardNumber <= 0) return;
  ClearMagicTrapSlot(g, side, slot);
  PutCardOnDeckTop(g, OwnerSide(side, t.Owner), t.CardNumber);
}

void RemoveFromGame(Game& g, int16_t side, int16_t card) {
  (void)g;
  // A card number of 0 is not reported, so callers may pass on what they read from an empty slot.
  if (card != 0 && activeCardWatch.removed) activeCardWatch.removed(side, card);
}

void MakeCard(Game& g, int16_t side, int16_t card) {
  (void)g;
  if (card != 0 && activeCardWatch.made) activeCardWatch.made(side, card);
}

// The watch in force is kept and put back by the destructor, so watches can be nested: an inner
// one takes over completely until it ends. They must end in the reverse order of their creation,
// on the same thread.
ScopedCardWatch::ScopedCardWatch(CardWatch watch) : previous_(std::move(activeCardWatch)) {
  activeCardWatch = std::move(watch);
}

ScopedCardWatch::~ScopedCardWatch() { activeCardWatch = std::move(previous_); }

void RemoveMonsterAndEquipment(Game& g, int16_t side, int16_t slot) {
  if (!InZone(side, slot)) return;
  // The number is read before the slot is cleared, since the report needs it afterwards.
  const int16_t card = Mon(g, side, slot).CardNumber;
  ClearMonsterSlot(g, side, slot);
  RemoveFromGame(g, side, card);
  DestroyEquipment(g, side, slot);
}

// Side 0 and slot 0 match no card, so nothing is spared.
void DestroyEquipment(Game& g, int16_t side, int16_t monsterSlot) { DestroyEquipmentBesides(g, side, monsterSlot, 0, 0); }

void DestroyEquipmentBesides(Game& g, int16_t side, int16_t monsterSlot, int16_t leavingSide, int16_t leavingSlot) {
  if (!InZone(side, monsterSlot)) return;
  const int16_t other = OtherSide(side);
  // The slot named by the caller is skipped, so a card that is already on its way out is not
  // removed a second time.
  auto leaving = [&](int16_t s, int16_t i) { return s == leavingSide && i == leavingSlot; };
  for (int16_t i = 1; i <= 5; ++i) {
    // Cards on the monster's own side store its slot number; cards on the other side store it plus
    // 6. For the monster in slot 3 these are 3 and 9.
    if (!leaving(side, i) && MagicTrap(g, side, i).CardNumber > 0 && MagicTrap(g, side, i).AttachedTo == monsterSlot)
      g.Services.RemoveMagicTrap(g, side, i);
    if (!leaving(other, i) && MagicTrap(g, other, i).CardNumber > 0 && MagicTrap(g, other, i).AttachedTo == monsterSlot + 6)
      g.Services.RemoveMagicTrap(g, other, i);
  }
  // The board is settled once, after the whole sweep and even when nothing was attached, unless a
  // removal ended the duel.
  if (!DuelOver(g)) g.Services.SettleBoard(g, 1, 1);
}

}  // namespace morvask::core
