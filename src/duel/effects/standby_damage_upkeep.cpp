// Standby passes 15 to 30: the monsters and cards that deal damage at the
// beginning of a turn, the countdown monster, the maintenance costs of
// monsters and magic/trap cards, and the passes that put monsters into play.
// Damage passes deal battle-kind damage that reflecting cards may answer;
// maintenance payments are effect damage.

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/effects/continuous_stats_work.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/standby_passes.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel::standby {

using core::MagicTrap;
using core::Mon;

namespace {

// The 1 in the fourth argument marks the damage as battle-kind; the upkeep payments below pass 0
// in that place.
void Damage(Run& r, int16_t side, int16_t amount) { PayLifeByEffect(r.g, side, amount, 1, 0); }

}  // namespace

// The two codes keep their amount in different fields: 273 in EffectParam1, 379 in EffectParam2.
// Each matching monster strikes its own side separately, so two of them mean two announcements and
// two losses.
void SelfDamage(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (!core::IsFaceUpMonster(m) || (m.EffectCode != 273 && m.EffectCode != 379)) continue;
    const int16_t amount = m.EffectCode == 273 ? m.EffectParam1 : m.EffectParam2;
    const std::string& name = core::CardName(r.g, m.CardNumber);
    AnnounceEffect(r.g, m.CardNumber,
                   r.Player() ? "Your " + name + " does " + core::Num(amount) + " damage to you!"
                              : "Your opponent's " + name + " does " + core::Num(amount) + " damage to your opponent!",
                   "Effect");
    Damage(r, r.S, amount);
  }
}

namespace {

// The side's card does `amount` damage to the other side, announced as a
// trap reaction: "Your X does N damage to your opponent!" for the player's
// card, "Your opponent's X does N damage to you!" for the opponent's.
void DamageToOther(Run& r, int16_t card, int16_t amount) {
  const std::string& name = core::CardName(r.g, card);
  AnnounceEffect(r.g, card,
                 r.Player() ? "Your " + name + " does " + core::Num(amount) + " damage to your opponent!"
                            : "Your opponent's " + name + " does " + core::Num(amount) + " damage to you!",
                 "Trap Reaction");
  Damage(r, r.O, amount);
}

}  // namespace

void TrapDamage427(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(r.g, r.S, s);
    // The lock check stands last, so it is made only for a face-up card that has the right code.
    // The monster passes have no such check.
    if (!core::IsFaceUpCard(t) || t.EffectCode != 427 || !core::CheckActivationLocks(r.g, r.S, s)) continue;
    DamageToOther(r, t.CardNumber, t.EffectParam1);
  }
}

// Both codes keep the amount in EffectParam1, so unlike SelfDamage no field has to be chosen. The
// damage goes to the other side through DamageToOther.
void MonsterDamage(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (!core::IsFaceUpMonster(m) || (m.EffectCode != 374 && m.EffectCode != 623)) continue;
    DamageToOther(r, m.CardNumber, m.EffectParam1);
  }
}

// The cards are looked for in the other side's zone and hurt that same side. In the player's
// standby, an opponent's card with this code costs the opponent life points.
void SelfDamage606(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(r.g, r.O, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 606) continue;
    const int16_t amount = t.EffectParam1;
    AnnounceEffect(r.g, t.CardNumber,
                   r.Player() ? "Your opponent's card does " + core::Num(amount) + " damage to your opponent!"
                              : "Your card does " + core::Num(amount) + " damage to you!",
                   "Effect");
    Damage(r, r.O, amount);
  }
}

// Searches the same zone as SelfDamage606, but the damage falls on the side whose standby runs,
// and the amount is in EffectParam2. The lock check is made for r.O because the card lies there.
void DamageFrom246(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(r.g, r.O, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 246 || !core::CheckActivationLocks(r.g, r.O, s)) continue;
    const int16_t amount = t.EffectParam2;
    const std::string& name = core::CardName(r.g, t.CardNumber);
    AnnounceEffect(r.g, t.CardNumber,
                   r.Player() ? "Your opponent's " + name + " does " + core::Num(amount) + " damage to you!"
                              : "Your " + name + " does " + core::Num(amount) + " damage to your opponent!",
                   "Trap Reaction");
    Damage(r, r.S, amount);
  }
}

// The other side's effect-270 card on one of the side's monsters explodes:
// the monster is destroyed on the card's side's behalf and its attack is
// dealt to its side.
void ExplodeAttached270(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, r.O, s);
    if (t.CardNumber <= 0 || t.EffectCode != 270) continue;
    // For a card of r.O, places 7 to 11 are the monster slots of r.S, so a value of 9 means slot
    // 3. An unattached card with 0 comes out as -6 and is passed over by the range test.
    const int16_t m = t.AttachedTo - 6;
    if (m < 1 || m > 5) continue;
    const std::string& name = core::CardName(g, t.CardNumber);
    AnnounceEffect(g, t.CardNumber, r.Player() ? "Your opponent's " + name + " explodes!" : "Your " + name + " explodes!",
                   "Effect");
    // Copied before the destruction, because the slot need not hold the monster's values
    // afterwards; the damage at the end is dealt from this copy.
    const int16_t amount = Mon(g, r.S, m).Attack;
    // The destruction must count as the act of the card's side, so ActingSide is changed for that
    // one call. It is then set to the side whose turn it is, not to the value it had before.
    g.Duel.ActingSide = r.O;
    // Nothing earlier in the loop has tested the slot for a monster, hence the check before
    // destroying.
    if (MonsterOccupied(g, r.S, m)) DestroyMonster(g, r.S, m, 0);
    g.Duel.ActingSide = g.Duel.WhoseTurn;
    RemoveMagicTrap(g, r.O, s);
    Damage(r, r.S, amount);
  }
}

void CountDownToDestroy378(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 378) continue;
    AnnounceEffect(g, m.CardNumber,
                   Mirror(r.S, "Your Monster's countdown continues.", "Your opponent's Monster's countdown continues."),
                   "Effect");
    // The first reference is const, so the countdown is written through a second, writable one to
    // the same slot.
    core::MonsterSlot& now = Mon(g, r.S, s);
    // The counter is kept in the monster's own EffectParam1, so it lasts from one standby to the
    // next. A monster at 3 goes to 2, then 1, then 0, and strikes on that third pass only, because
    // the next line asks for exactly 0.
    now.EffectParam1 = core::StoreClamped(int64_t{now.EffectParam1} - 1);
    if (now.EffectParam1 != 0) continue;
    // EffectParam2 names a slot in the other side's zone, not a particular monster. Whatever
    // stands there when the countdown ends is destroyed, and an empty slot ends it without a
    // victim.
    const int16_t target = now.EffectParam2;
    AnnounceMonsterEffect(g, r.S, now.CardNumber, "Effect");
    if (MonsterOccupied(g, r.O, target)) DestroyMonster(g, r.O, target, 0);
  }
}

// Handles codes 597 to 603, where nobody is asked: life points decide, by the same rule for both
// sides. With a cost of 500, a side that has exactly 500 pays and one with 499 loses the monster.
void AutomaticUpkeep(Run& r) {
  Game& g = r.g;
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m)) continue;
    // A field card with code 611 frees monsters whose name contains its text, upper or lower case
    // alike. Since `field` is a reference to the one field slot, a field card that changes during
    // the loop counts for the slots still to come.
    const bool exempt = field.EffectCode == 611 && base::ContainsNoCase(core::CardName(g, m.CardNumber), field.EffectTextParam);
    if (exempt || m.EffectCode < 597 || m.EffectCode > 603) continue;
    // Card and cost are copied out of the slot, so the messages and the payment work with the
    // values found before anything happens to the monster.
    const int16_t card = m.CardNumber;
    const int16_t cost = m.EffectParam1;
    if (!core::DuelOver(g)) core::ShowCard(g, card);
    if (g.Duel.LifePoints[r.S] >= cost) {
      TellEffect(g, Mirror(r.S, "You automatically pay the maintenance cost for this card.",
                           "Your opponent automatically pays the maintenance cost for this card."),
                 "Triggered Effect");
      PayLifeByEffect(g, r.S, cost, 0, 0);
      if (r.Player()) r.upkeepPaid = true;
    } else {
      TellEffect(g, Mirror(r.S, "This card is destroyed.", "This card of your opponent's is destroyed."), "Triggered Effect");
      DestroyMonster(g, r.S, s, 0);
    }
    core::ShowCard(g, 0);
  }
}

void MagicTrapUpkeep(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, r.S, s);
    if (!core::IsFaceUpCard(t)) continue;
    int16_t cost = 0;
    // The code decides which field holds the cost: 200 uses EffectParam3, 698 uses EffectParam2
    // and the other four use EffectParam1. The `continue` under default belongs to the loop, not
    // the switch, so a card with another code goes no further and has no upkeep.
    switch (t.EffectCode) {
      case 149:
      case 162:
      case 167:
      case 234: cost = t.EffectParam1; break;
      case 200: cost = t.EffectParam3; break;
      case 698: cost = t.EffectParam2; break;
      default: continue;
    }
    const int16_t card = t.CardNumber;
    if (r.Player()) {
      // Asked whatever the player's life points; a payment larger than them ends the duel.
      if (AskEffect(g, card, "You must pay " + core::Num(cost) + " Life Points to keep this card on the Field.  Do you want to?")) {
        PayLifeByEffect(g, 1, cost, 0, 0);
        r.upkeepPaid = true;
      } else if (!core::DuelOver(g)) {
        // Reached on a No while the duel is still running; once the duel is over, the card stays
        // where it is.
        RemoveMagicTrap(g, 1, s);
      }
      continue;
    }
    // The computer pays only when at least as much is left as it gives away: for a cost of 1000 it
    // needs 2000 life points, and with 1999 it lets the card go. The player's choice is not bound
    // by this.
    const bool pays = int64_t{g.Duel.LifePoints[2]} >= 2 * int64_t{cost};
    // Code 200 has its own wording and speaks in both cases. The other codes give a message only
    // when the cost is paid; otherwise this pass removes the card without one.
    if (t.EffectCode == 200) {
      if (!core::DuelOver(g)) {
        core::ShowCard(g, card);
        core::ShowCard(g, 0);
      }
      if (pays) {
        TellEffect(g, "Your opponent pays the Life Points to keep this card on the Field!", "Payment");
        PayLifeByEffect(g, 2, cost, 0, 0);
      } else {
        TellEffect(g, "Your opponent doesn't pay the Life Points to keep this card on the Field!", "Payment");
        RemoveMagicTrap(g, 2, s);
      }
    } else if (pays) {
      TellEffect(g, "Your opponent pays " + core::Num(cost) + " Life Points to keep " + core::CardName(g, card) + " in play!",
                 "Life Payment");
      PayLifeByEffect(g, 2, cost, 0, 0);
    } else {
      RemoveMagicTrap(g, 2, s);
    }
  }
}

// Stands between the two passes above: the player is asked, as in MagicTrapUpkeep, but a refusal
// destroys a monster. The computer again needs twice the cost, so 800 is paid at 1600 life points
// and refused at 1599.
void MonsterUpkeep480(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 480) continue;
    const int16_t cost = m.EffectParam1;
    if (r.Player()) {
      // This payment does not open the repeat pass.
      if (AskEffect(g, m.CardNumber, "You must pay " + core::Num(cost) + " Life Points to keep this card on the Field.  Do you want to?"))
        PayLifeByEffect(g, 1, cost, 0, 0);
      else if (!core::DuelOver(g))
        DestroyMonster(g, 1, s, 0);
    } else if (int64_t{g.Duel.LifePoints[2]} >= 2 * int64_t{cost}) {
      TellEffect(g, "Your opponent pays " + core::Num(cost) + " Life Points to keep " + core::CardName(g, m.CardNumber) + " in play!",
                 "Life Payment");
      PayLifeByEffect(g, 2, cost, 0, 0);
    } else {
      DestroyMonster(g, 2, s, 0);
    }
  }
}

void PutIntoPlay85(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, r.S, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 85) continue;
    if (r.Player() && !core::CheckActivationLocks(g, 1, s)) continue;
    // Counted afresh for each card, as an earlier card in this loop may have filled the zone. With
    // four monsters and two such cards, the second is passed over once the first one's monster is
    // in play.
    if (core::CountMonsters(g, r.S) >= 5) continue;
    const int16_t card = t.CardNumber;
    const int16_t summoned = t.EffectParam1;
    // The summoned monster comes from no pile: nothing is taken out anywhere, the card is made for
    // the side and then enters play. The number comes from the effect card's EffectParam1.
    core::MakeCard(g, r.S, summoned);
    core::PutMonsterIntoPlay(g, r.S, summoned, 0, 0, 1, 1, 3);
    if (r.Player())
      TellEffect(g, "Your " + core::CardName(g, card) + " puts a " + core::CardName(g, summoned) + " into play!", "Effect");
    else
      AnnounceEffect(g, summoned, "Your opponent's " + core::CardName(g, card) + " puts a " + core::CardName(g, summoned) + " into play!",
                     "Effect");
  }
}

// Codes 838 and 842: the monster is sacrificed to special summon the card it
// names from its side's hand or deck. The player who answers No to every
// copy has declined: the sacrifice stands and nothing is summoned.
void SacrificeAndSummon(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m) || (m.EffectCode != 838 && m.EffectCode != 842)) continue;
    const int16_t target = m.EffectParam4;
    const int16_t card = m.CardNumber;
    const int16_t handCount = PileCount(g, r.S, Pile::Hand);
    const int16_t deckCount = PileCount(g, r.S, Pile::Deck);
    // Both searches are done while the monster is still in play, and an index of 0 means that the
    // pile holds no copy of the named card.
    const int16_t inHand = FirstIndexInPile(g, r.S, Pile::Hand, target);
    const int16_t inDeck = FirstIndexInPile(g, r.S, Pile::Deck, target);
    if (r.Player()) {
      if (!AskEffect(g, card, "Would you like to activate this card's effect?")) continue;
      SacrificeMonster(g, 1, s, 2);
      if (target <= 0 || (inHand == 0 && inDeck == 0)) {
        TellEffect(g, "You have no legal Monsters in your hand or deck.", "Can't");
        continue;
      }
      // The counts are the ones from before the sacrifice.
      OfferSummonFromHandOrDeck(g, target, handCount, deckCount, OfferEnd::DeclineOnNoes);
      continue;
    }
    // The computer looks for a copy first and keeps its monster when there is none. For the player
    // the sacrifice comes before that test.
    if (target <= 0 || (inHand == 0 && inDeck == 0)) continue;
    AnnounceEffect(g, card, "Your opponent activates this card's effect!", "Effect");
    OpponentSacrificesForCopy(g, s, target, "Your opponent Special Summons this card from his or her hand.",
                              "Your opponent Special Summons this card from his or her deck.", 3);
  }
}

void RandomRevival202(Run& r) {
  Game& g = r.g;
  // A zone that is already full ends the pass before anything is searched or drawn.
  if (core::CountMonsters(g, r.S) == 5) return;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 202) continue;
    // Only a monster card of the named Sub-Type comes back: a magic or trap
    // card that shares the Sub-Type number is no monster to summon.
    const int16_t subType = m.EffectParam1;
    // The pre-check, the random draw and the fallback all use this one test, so they cannot
    // disagree about which cards may come back. A change to the rule belongs here.
    const auto accepted = [&](int16_t i) {
      const cards::CardRecord& c = core::CardOf(g, PileCard(g, r.S, Pile::Cemetery, i));
      return c.Kind == cards::KindMonster && c.SubType == subType;
    };
    const int16_t count = PileCount(g, r.S, Pile::Cemetery);
    bool anyCandidate = false;
    for (int16_t i = 1; i <= count; ++i)
      if (accepted(i)) anyCandidate = true;
    // With no match, the draw below would run through all its tries and still leave `pick` at 0,
    // which is no position in the pile.
    if (!anyCandidate) continue;
    // Random positions until one is accepted; such a monster is there, so the
    // draw ends (the bound only guards against a generator that never finds it).
    int16_t pick = 0;
    // Drawing over the whole pile and throwing away misses gives the matching positions equal
    // chances if the generator is even. In a cemetery of 10 with matches at 2 and 7, draws of 5
    // and 9 are dropped and the first 2 or 7 is kept.
    for (int tries = 0; tries < 100000 && pick == 0; ++tries) {
      const int16_t k = RandomIndex(g, count);
      if (accepted(k)) pick = k;
    }
    // A match is known to exist, so this fallback always finds a position and `pick` is never 0
    // below.
    if (pick == 0) pick = FirstCandidate(count, accepted);
    const int16_t card = PileCard(g, r.S, Pile::Cemetery, pick);
    if (!core::DuelOver(g)) core::ShowCard(g, card);
    int16_t position = 0;
    // The player chooses the position. For the computer it follows from the card: 0 when Attack is
    // at least Defense, otherwise 1, so a monster with 1200 in both gets 0.
    if (r.Player())
      position = core::ChooseSummonPosition(g, 1, 0);
    else
      position = core::CardOf(g, card).Attack >= core::CardOf(g, card).Defense ? 0 : 1;
    // The card number was read before this step, since the position no longer stands for the card
    // once it has left the pile.
    TakeFromPile(g, r.S, Pile::Cemetery, pick);
    core::PutMonsterIntoPlay(g, r.S, card, position, 0, 1, 1, 3);
    TriggerDrawCards(g, r.S, 215);
    core::ShowCard(g, 0);
  }
}

// Slots are read as the loop reaches them, so a monster that this pass puts into a later slot is
// examined too. The zone count is part of the test and is taken again for each slot, which ends
// the summoning once five monsters stand.
void SummonEachStandby667(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (!core::IsFaceUpMonster(m) || core::CountMonsters(r.g, r.S) >= 5 || m.EffectCode != 667) continue;
    const int16_t summoned = m.EffectParam1;
    AnnounceMonsterEffect(r.g, r.S, m.CardNumber, "Effect");
    core::MakeCard(r.g, r.S, summoned);
    core::PutMonsterIntoPlay(r.g, r.S, summoned, 1, 0, 1, 1, 3);
  }
}

void TurnInto673(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 673) continue;
    AnnounceMonsterEffect(g, r.S, m.CardNumber, "Effect");
    // Read before the sacrifice, because the slot need not hold this monster's values afterwards.
    const int16_t target = Mon(g, r.S, s).EffectParam1;
    // The monster gives up its place before the new one enters, so the pass has no test for a full
    // zone, unlike SummonEachStandby667.
    SacrificeMonster(g, r.S, s, 2);
    const int16_t position = r.Player() ? core::ChooseSummonPosition(g, 1, 0) : int16_t{0};
    core::MakeCard(g, r.S, target);
    core::PutMonsterIntoPlay(g, r.S, target, position, 0, 1, 1, 3);
  }
}

}  // namespace morvask::duel::standby
