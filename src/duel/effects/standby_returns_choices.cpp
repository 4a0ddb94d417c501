// Standby passes 31 to 43: cemetery cards that return to the hand or to
// play, the player's optional activations (destroy a face-down card, look
// at a hand card, move the top of the other deck), the other side's cards
// that deal damage or gain life through an attached card, the Sub-Type
// growth, the sacrifice upkeep, and the two die tables.

#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/activation_locks.h"
#include "core/entering_play.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/standby_passes.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel::standby {

using core::MagicTrap;
using core::Mon;

namespace {

// Takes the card at position i out of the side's cemetery for its hand;
// should the position have moved meanwhile, the card's last copy is taken.
void ReturnFromCemetery(Game& g, int16_t side, int16_t i, int16_t card) {
  // The position is checked again because the callers ask, announce or take payment between
  // reading the card and this call, and the pile may have changed by then.
  const int16_t index = PileCard(g, side, Pile::Cemetery, i) == card ? i : LastIndexInPile(g, side, Pile::Cemetery, card);
  // With no copy left in the cemetery nothing is added to the hand; otherwise a card that went
  // elsewhere in the meantime would exist twice.
  if (index == 0) return;
  TakeFromPile(g, side, Pile::Cemetery, index);
  core::AddCardToHand(g, side, card);
  SettleBoard(g, 0, 0);
}

}  // namespace

void ReturnToHand68(Run& r) {
  Game& g = r.g;
  const int16_t count = PileCount(g, r.S, Pile::Cemetery);
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t card = PileCard(g, r.S, Pile::Cemetery, i);
    // The test for an empty position comes first, so no record is looked up for a card number of 0
    // or less.
    if (card <= 0 || core::CardOf(g, card).EffectCode != 68) continue;
    if (r.Player()) {
      if (!AskPlain(g, "You have a " + core::CardName(g, card) + " in your " + "Cemetery.  Would you like to return it to your hand?"))
        continue;
    } else {
      AnnounceEffect(g, card, "Your opponents returns a " + core::CardName(g, card) + " from the Cemetery to hand!",
                     "Opponent's Standby Phase");
    }
    ReturnFromCemetery(g, r.S, i, card);
  }
}

void ReturnToHand661(Run& r) {
  Game& g = r.g;
  const int16_t count = PileCount(g, r.S, Pile::Cemetery);
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t card = PileCard(g, r.S, Pile::Cemetery, i);
    const cards::CardRecord& c = core::CardOf(g, card);
    if (card <= 0 || c.EffectCode != 661) continue;
    // The hand must hold exactly EffectParam1 cards, while the life points need only reach
    // EffectParam2. With 1 and 1000 in those fields, one card in hand and 1000 points are enough,
    // but two cards in hand are not. Both values are read anew for each position, so an earlier
    // return in this pass counts.
    if (g.Duel.HandCount[r.S] != c.EffectParam1 || g.Duel.LifePoints[r.S] < c.EffectParam2) continue;
    AnnounceEffect(g, card, Mirror(r.S, "This card is returned to your hand from your Cemetery.",
                                   "Your opponents returns this card to his or her hand from the Cemetery."),
                   "Effect");
    // Nobody is asked: once the conditions hold, the price is paid and the card goes back for
    // either side.
    PayLifeByEffect(g, r.S, c.EffectParam2, 0, 0);
    ReturnFromCemetery(g, r.S, i, card);
  }
}

void ReturnToHand669(Run& r) {
  Game& g = r.g;
  const int16_t count = PileCount(g, r.S, Pile::Cemetery);
  for (int16_t i = 1; i <= count;) {
    // Tested at each position, because the discards and payments of an earlier card may have ended
    // the duel.
    if (core::DuelOver(g)) return;
    const int16_t card = PileCard(g, r.S, Pile::Cemetery, i);
    const cards::CardRecord& c = core::CardOf(g, card);
    bool returned = false;
    if (card > 0 && c.EffectCode == 669) {
      const int16_t discards = c.EffectParam2;
      if (r.Player()) {
        // The hand is measured before the question, so the player is not offered a cost that the
        // hand cannot cover.
        if (g.Duel.HandCount[1] >= discards && AskEffect(g, card, "Would you like to activate this card's effect?")) {
          // ShowDiscardDialog is given only the game, so this shared field is what tells which
          // effect the discards belong to. It has to be set before the first dialog and is cleared
          // after the last; the computer's branch does the same.
          g.Targeting.PendingEffect = 669;
          for (int16_t k = 0; k < discards; ++k) ShowDiscardDialog(g);
          returned = true;
        }
      } else {
        bool deckHasType = false;
        for (int16_t k = 1; k <= PileCount(g, 2, Pile::Deck); ++k)
          if (core::CardOf(g, PileCard(g, 2, Pile::Deck, k)).SubType == c.EffectParam1) deckHasType = true;
        // The computer wants a use for the effect and a hand that can bear it: a deck card whose
        // SubType equals EffectParam1, and at least three cards more than the discards. For 1
        // discard it needs 4 in hand, as 3 is not greater than 1 + 2.
        if (deckHasType && int64_t{g.Duel.HandCount[2]} > int64_t{discards} + 2) {
          AnnounceEffect(g, card, "Your opponent activates this card's effect from the Cemetery.", "Effect");
          g.Targeting.PendingEffect = 669;
          OpponentDiscards(g, discards);
          returned = true;
        }
      }
      if (returned) {
        g.Targeting.PendingEffect = 0;
        ReturnFromCemetery(g, r.S, i, card);
      }
    }
    // After a return the same position holds the next card and is examined again.
    if (!returned) ++i;
  }
}

void SummonFromCemetery914(Run& r) {
  Game& g = r.g;
  const int16_t count = PileCount(g, r.S, Pile::Cemetery);
  for (int16_t i = 1; i <= count; ++i) {
    // Counted again at each position, since the summons of this pass fill the zone. Once five
    // monsters stand, the remaining positions run out without a question or a message.
    if (core::CountMonsters(g, r.S) >= 5) continue;
    const int16_t card = PileCard(g, r.S, Pile::Cemetery, i);
    if (card <= 0 || core::CardOf(g, card).EffectCode != 914) continue;
    if (r.Player()) {
      if (!AskEffect(g, card, "Special Summon this card to the Field?")) continue;
    } else {
      AnnounceEffect(g, card, "Your opponent Special Summons this card!", "Special Summon");
    }
    TakeFromPile(g, r.S, Pile::Cemetery, i);
    core::PutMonsterIntoPlay(g, r.S, card, 0, 0, 1, 1, 3);
  }
}

// 940: the player destroys one of the opponent's face-down cards; a full
// pass of No declines and nothing is destroyed.
void DestroyFaceDown940(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    // The sides are fixed: 1 acts and 2 is hit. The pass does not look at r.S, so running it in
    // the opponent's standby would still let the player act.
    const core::MonsterSlot& m = Mon(g, 1, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 940) continue;
    // One numbering covers both zones: 1 to 5 are monster slots and 6 to 10 are magic/trap slots
    // plus 5, so candidate 8 is magic/trap slot 3. The question and the destruction below must
    // undo the shift in the same way.
    const auto candidate = [&](int16_t i) {
      return i <= 5 ? (Mon(g, 2, i).CardNumber > 0 && Mon(g, 2, i).FaceDown == 1)
                    : (MagicTrap(g, 2, i - 5).CardNumber > 0 && MagicTrap(g, 2, i - 5).FaceDown == 1);
    };
    // The player is not offered the effect when there is no face-down card to destroy.
    if (FirstCandidate(10, candidate) == 0) continue;
    if (!AskEffect(g, m.CardNumber, "Would you like to activate this card's effect?")) continue;
    const int16_t chosen = OfferLoop(
        g, 10, candidate,
        [&](int16_t i) {
          // The slot is named and -1 is passed instead of the card number, because the real number
          // would tell the player which card lies face down.
          return i <= 5 ? AskEffect(g, -1, "Destroy this card? (Opponent's Monster Slot " + core::Num(i) + ")")
                        : AskEffect(g, -1, "Destroy this card? (Opponent's Magic/Trap Slot " + core::Num(i - 5) + ")");
        },
        OfferEnd::DeclineOnNoes);
    // A declined offer gives 0, which fits neither branch, so nothing is destroyed.
    if (chosen >= 1 && chosen <= 5)
      DestroyMonster(g, 2, chosen, 0);
    else if (chosen >= 6)
      RemoveMagicTrap(g, 2, static_cast<int16_t>(chosen - 5));
  }
}

// 64: the player pays to look at a random card of the opponent's hand. With
// an empty hand the payment is made and there is nothing to show.
void LookAtHand64(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, 1, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 64 || !core::CheckActivationLocks(g, 1, s)) continue;
    const int16_t price = t.EffectParam1;
    if (!AskPlain(g, "Would you like to pay " + core::Num(price) + " Life Points to look " +
                         "at a random card from your opponent's hand?"))
      continue;
    // Paid before the hand is looked at, so the price does not depend on what is found there.
    PayLifeByEffect(g, 1, price, 0, 0);
    const int16_t k = RandomIndex(g, PileCount(g, 2, Pile::Hand));
    // An index of 0 means the opponent's hand is empty, and the payment itself may have ended the
    // duel. In both cases the viewer stays closed.
    if (k == 0 || core::DuelOver(g)) continue;
    // The viewer is opened with no card of its own, so the card has to be in DisplayCard
    // beforehand. It is set back to 0 afterwards so that the opponent's hand card does not remain
    // there.
    g.Duel.DisplayCard = PileCard(g, 2, Pile::Hand, k);
    g.Targeting.DisplaySide = 0;
    g.Targeting.DisplaySlot = 0;
    g.Services.ShowDuelDialog(g, core::DuelDialog::CardViewer);
    g.Duel.DisplayCard = 0;
  }
}

void DamageFrom170(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, r.O, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 170 || !core::CheckActivationLocks(g, r.O, s)) continue;
    const int16_t amount = t.EffectParam1;
    const std::string& name = core::CardName(g, t.CardNumber);
    if (r.Player())
      AnnounceEffect(g, t.CardNumber, "Your opponent's " + name + " does " + core::Num(amount) + " to you!", "Damage");
    else
      TellEffect(g, "Your " + name + " does " + core::Num(amount) + " to your opponent!", "Damage");
    // The 1 in the fourth argument sets this damage apart from the payments in the passes around
    // it, which give 0 there.
    PayLifeByEffect(g, r.S, amount, 1, 0);
  }
}

// 164: the other side gains half the attack of the side's monster its card
// is attached to; the box shows the half as it is, the gain is rounded.
void LifeFrom164(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, r.O, s);
    if (t.CardNumber <= 0 || t.EffectCode != 164 || !core::CheckActivationLocks(g, r.O, s)) continue;
    // A card that is not on one of the side's monsters has nothing to read.
    const int16_t m = t.AttachedTo - 6;
    if (m < 1 || m > 5) continue;
    const int16_t attack = Mon(g, r.S, m).Attack;
    // Whole-number division drops the half, so it is put back as text for an odd attack: 1500
    // shows as 750 and 1501 as 750.5.
    const std::string half = core::Num(attack / 2) + (attack % 2 != 0 ? ".5" : "");
    TellEffect(g, r.Player() ? "Your opponent gains " + half + " Life Points!" : "You gain " + half + " Life Points!",
               "Life Gain");
    // The full attack is handed over because HalfToEven does the halving; giving it attack / 2
    // would halve twice and lose the odd point before rounding.
    GainLifeByEffect(g, r.O, core::HalfToEven(attack));
  }
}

// 388: the player pays to send the opponent's top deck card to the bottom.
void DeckTopToBottom388(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, 1, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 388) continue;
    if (!AskEffect(g, t.CardNumber, "Would you like to activate this card?")) continue;
    // The price is for the activation. An empty deck, or a No to the question about the top card,
    // does not give it back.
    PayLifeByEffect(g, 1, t.EffectParam1, 0, 0);
    const int16_t count = PileCount(g, 2, Pile::Deck);
    if (count == 0) continue;
    // A reference, so the shifting below changes the duel's own deck. Place 1 is the top.
    auto& deck = g.Duel.Deck[2];
    if (!AskEffect(g, deck[1], "Put this card at the bottom of your opponent's deck?")) continue;
    // The deck turns within its own places: a full deck of 40 loses no card.
    const int16_t top = deck[1];
    // The top card has to be saved first, because the first step overwrites place 1. A deck of A,
    // B, C becomes B, C, A. The loop ends one short of `count`, so it does not read beyond the
    // last card, and with a single card it does not run at all.
    for (int16_t i = 1; i < count; ++i) deck[i] = deck[i + 1];
    deck[count] = top;
  }
}

void SubTypeGrowth107(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    // The growth lasts while TurnsInPlay is not above EffectParam3: with 3 in that field, the
    // monster still acts at 3 and no longer at 4. TurnMark must be 1 as well.
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 107 || m.TurnMark != 1 || m.TurnsInPlay > m.EffectParam3) continue;
    for (int16_t t = 1; t <= 5; ++t)
      for (int16_t side : {int16_t{1}, int16_t{2}}) {
        core::MonsterSlot& o = Mon(g, side, t);
        if (o.CardNumber <= 0 || o.SubType != m.EffectParam1) continue;
        // The base values are changed, so the growth adds up: with an EffectParam2 of 100, a base
        // attack of 1200 becomes 1300 and then 1400 at the next pass. Monsters of the Sub-Type
        // grow on both sides, face-down ones too, as only the card number is tested.
        o.BaseAttack = core::StoreClamped(int64_t{o.BaseAttack} + m.EffectParam2);
        o.BaseDefense = core::StoreClamped(int64_t{o.BaseDefense} + m.EffectParam2);
      }
  }
  // The board is settled once, after the base values of all slots are final, and also when nothing
  // has grown.
  SettleBoard(g, 1, 0);
}

// 211: a monster must be sacrificed for it every standby step, else it is
// destroyed. The player who answers No to every monster is taken as having
// said No.
void SacrificeUpkeep211(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (m.CardNumber <= 0 || m.EffectCode != 211) continue;
    const int16_t card = m.CardNumber;
    const std::string& name = core::CardName(g, card);
    // Leaving out slot s keeps the monster from paying for itself.
    const auto otherMonster = [&](int16_t t) { return t != s && Mon(g, r.S, t).CardNumber > 0; };
    if (r.Player()) {
      // The window comes before the search, so a 168 card turned up in it already counts. A
      // face-up 168 card on the field rules out the sacrifice, and the monster is then destroyed
      // as if the player had refused.
      TrapWindowByCode(g, 2, 168, 0, 1);
      const bool stopped = core::FindFaceUpEffect(g, 3, 168, core::FieldMagicTraps) != 0;
      bool sacrificed = false;
      if (!stopped && core::CountMonsters(g, 1) > 1 && FirstCandidate(5, otherMonster) != 0 &&
          AskEffect(g, card, "Your " + name + " requires you to sacrifice a monster. " + "Would you like to?")) {
        const int16_t chosen = OfferLoop(
            g, 5, otherMonster,
            [&](int16_t t) { return AskEffect(g, Mon(g, 1, t).CardNumber, "Sacrifice this monster?"); },
            OfferEnd::DeclineOnNoes);
        if (chosen != 0) {
          SacrificeMonster(g, 1, chosen, 2);
          sacrificed = true;
        }
      }
      // A refusal, a 168 card and the lack of another monster all end here. The slot is tested
      // again because the monster may have left play during the window or the questions.
      if (!sacrificed && MonsterOccupied(g, 1, s)) {
        AnnounceEffect(g, card, "Your " + name + " is destroyed!", "Effect");
        DestroyMonster(g, 1, s, 0);
        r.upkeepPaid = true;
      }
      continue;
    }
    if (!core::DuelOver(g)) core::ShowCard(g, card);
    TrapWindowByCode(g, 1, 168, 0, 1);
    const bool stopped = core::FindFaceUpEffect(g, 3, 168, core::FieldMagicTraps) != 0;
    int16_t chosen = 0;
    // The computer gives up the other monster with the lowest Attack, and the strict comparison
    // keeps the first slot on a tie. With 1500, 800 and 800 in slots 1 to 3 and this card in slot
    // 4, the choice moves from 1 to 2 and stays there.
    if (!stopped && core::CountMonsters(g, 2) > 1)
      for (int16_t t = 1; t <= 5; ++t)
        if (otherMonster(t) && (chosen == 0 || Mon(g, 2, t).Attack < Mon(g, 2, chosen).Attack)) chosen = t;
    if (chosen != 0) {
      AnnounceEffect(g, card, "Your chooses to keep this card on the Field!", "Effect");
      AnnounceEffect(g, Mon(g, 2, chosen).CardNumber, "Your opponent sacrifices this Monster.", "Effect");
      DestroyMonster(g, 2, chosen, 0);
    } else if (MonsterOccupied(g, 2, s)) {
      AnnounceEffect(g, card, "Your opponent's " + name + " is destroyed!", "Effect");
      DestroyMonster(g, 2, s, 0);
    }
    core::ShowCard(g, 0);
  }
}

void DieTableOfLevels365(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    if (core::DuelOver(g)) return;
    const core::MagicTrapSlot& t = MagicTrap(g, r.S, s);
    // Each slot is handled in two steps: a face-down card may first be turned up, and then a
    // face-up card rolls the die.
    if (t.CardNumber > 0 && t.EffectCode == 365 && t.FaceDown == 1) {
      const int16_t card = t.CardNumber;
      bool activated = false;
      if (r.Player()) {
        activated = AskEffect(g, card, "Would you like to activate this card now?", "Confirmaion");
      } else {
        AnnounceEffect(g, card, "Your opponent activates this card!", "Card Activation");
        activated = true;
      }
      // A negated activation leaves the card face down in its slot.
      if (activated && ActivationStands(g, r.O, 3)) {
        // The slot is looked up again for writing, as the reference above is const.
        MagicTrap(g, r.S, s).FaceDown = 0;
        SettleBoard(g, 0, 1);
      }
    }
    // Reads the slot as it is after the first step. A card turned up just now rolls in the same
    // pass, while one that was declined or negated is still face down and is passed over.
    const core::MagicTrapSlot& now = MagicTrap(g, r.S, s);
    if (now.CardNumber <= 0 || now.EffectCode != 365 || now.FaceDown != 0 || core::DuelOver(g)) continue;
    AnnounceEffect(g, now.CardNumber, Mirror(r.S, "This card is activated!", "Your opponent's card is activated!"), "Activation");
    const int16_t roll = core::RollDie(g, r.S, 6);
    // Monsters of both sides are hit, whoever owns the card. In each slot side 2 comes before side
    // 1.
    for (int16_t slot = 1; slot <= 5; ++slot)
      for (int16_t side : {int16_t{2}, int16_t{1}}) {
        const core::MonsterSlot& m = Mon(g, side, slot);
        if (!core::IsFaceUpMonster(m)) continue;
        // Rolls of 1 to 5 hit exactly that Level, and 6 hits everything from Level 6 up. A 4
        // destroys only Level 4 monsters, while a 6 also takes a Level 8.
        const bool hit = (roll >= 1 && roll <= 5 && m.Level == roll) || (roll == 6 && m.Level >= 6);
        if (!hit) continue;
        AnnounceEffect(g, m.CardNumber, Mirror(side, "Your Monster is destroyed!", "Your opponent's Monster is destroyed!"),
                       "Effect");
        // The code has to be read while the monster is still in its slot, so this call comes
        // before the destruction. The slot is tested afterwards because the call may change the
        // zone.
        core::SpecialSummonFromHandOrDeck(g, side, Mon(g, side, slot).EffectCode, 0);
        if (MonsterOccupied(g, side, slot)) DestroyMonster(g, side, slot, 0);
      }
    core::SpecialSummonFromHandOrDeck(g, 1, 0, -1);
    core::SpecialSummonFromHandOrDeck(g, 2, 0, -1);
  }
}

void DieTableOfSixEffects(Run& r) {
  Game& g = r.g;
  // Indexed by the roll itself, which is why entry 0 exists. The order has to match the cases of
  // the switch below, or the message would announce a different effect from the one carried out.
  static const char* const Texts[] = {"",
                                      "(1) Discard 1 card from your hand.",
                                      "(2) Your opponent discards 1 card from his or her hand.",
                                      "(3) Draw 1 card.",
                                      "(4) Your opponent draws 1 card.",
                                      "(5) Destroy 1 Monster on your opponent's Field.",
                                      "(6) Destroy this card."};
  for (int16_t s = 1; s <= 5; ++s) {
    if (core::DuelOver(g)) return;
    const core::MagicTrapSlot& t = MagicTrap(g, r.S, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 646) continue;
    AnnounceEffect(g, t.CardNumber, Mirror(r.S, "Your card is activated!", "Your opponent's card is activated!"), "Effect");
    const int16_t roll = core::RollDie(g, r.S, 6);
    // Keeps the index into Texts within 1 to 6; a roll outside that range does nothing for this
    // card.
    if (roll < 1 || roll > 6) continue;
    TellEffect(g, Texts[roll], "Effect");
    if (core::DuelOver(g)) return;
    // The table is read from the card owner's point of view: r.S draws on 3 and r.O on 4. For the
    // discards, an opponent's card that rolls 2 compares false with false, so the player gets the
    // dialog; if it rolls 1, the opponent discards.
    switch (roll) {
      case 1:
      case 2:
        // The card owner discards on 1, the other side on 2.
        if ((roll == 1) == r.Player())
          ShowDiscardDialog(g);
        else
          OpponentDiscards(g, 1);
        break;
      case 3: core::DrawCards(g, r.S, 1); break;
      case 4: core::DrawCards(g, r.O, 1); break;
      case 5: {
        const auto occupied = [&](int16_t slot) { return Mon(g, r.O, slot).CardNumber > 0; };
        // Tested before either side chooses, so the computer's choice below always finds a
        // monster.
        if (FirstCandidate(5, occupied) == 0) {
          TellEffect(g, r.Player() ? "Your opponent has no Monsters on the Field." : "You have no Monsters on the Field.", "Can't");
          break;
        }
        int16_t chosen = 0;
        if (r.Player()) {
          // The other offers in this file pass DeclineOnNoes; this one names no ending, so the one
          // declared for OfferLoop decides what a full round of No means.
          chosen = OfferLoop(g, 5, occupied, [&](int16_t slot) {
            const core::MonsterSlot& m = Mon(g, 2, slot);
            // A face-down monster is offered by its slot alone, with -1 in place of the number
            // that would reveal it.
            return AskEffect(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber,
                             "Choose this Monster? (Opponent slot " + core::Num(slot) + ")", "Effect");
          });
        } else {
          // The computer does not compare monsters here but takes the occupied slot with the
          // lowest number.
          chosen = FirstCandidate(5, occupied);
          AnnounceEffect(g, Mon(g, 1, chosen).CardNumber, "Your opponent chooses this Monster.", "Effect");
        }
        if (chosen != 0) DestroyMonster(g, r.O, chosen, 0);
        break;
      }
      // Only this card leaves play; the loop goes on, so another 646 card in a later slot still
      // gets its own roll.
      case 6: RemoveMagicTrap(g, r.S, s); break;
      default: break;
    }
  }
}

}  // namespace morvask::duel::standby
