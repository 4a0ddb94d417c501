// The monster effects, codes 11 to 235, of both sides.

#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/effects/revive_and_search.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::Num;
using core::PlayerSide;
using core::OpponentSide;

// ---- 11: three coins against one of the other side's monsters ----

int16_t HeadsInThree(Game& g, int16_t side) {
  int16_t heads = 0;
  // A toss counts 1 for heads and 0 for tails, so the sum is the number of heads. A duel that ends
  // between tosses cuts the run short, and the heads so far are returned.
  for (int i = 0; i < 3 && !core::DuelOver(g); ++i) heads = static_cast<int16_t>(heads + core::CoinToss(g, side));
  return heads;
}

void CoinsAgainstMonsterPlayer(Game& g, const MonsterEffectCall& c) {
  // The card number is copied before anything is destroyed, so the mark at the end still names the
  // monster that acted.
  const int16_t card = ActingMonster(g, c).CardNumber;
  AnnounceEffect(g, card, "Your Monster uses its effect!", "Effect");
  // Two or three heads hit, one or none misses. The target slot is checked again after the tosses,
  // so an empty slot is never passed on for destruction.
  if (HeadsInThree(g, PlayerSide) >= 2 && MonsterOccupied(g, OpponentSide, c.partner))
    DestroyMonster(g, OpponentSide, c.partner, 0);
  // A miss uses the ability up as well. Clearing the pending effect ends the wait for a target
  // that started this call.
  MarkAbilityUsed(g, PlayerSide, c.acting, card);
  g.Targeting.PendingEffect = 0;
  SettleBoard(g, 0, 0);
}

// The computer's version has no pending choice to clear, because its target already comes in as
// the partner slot.
void CoinsAgainstMonsterOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t card = m.CardNumber;
  AnnounceEffect(g, card, "Your opponent's Monster uses its effect!", m.AbilityName);
  // With no monster in the target slot the effect stops after its announcement: no coin is tossed
  // and the ability is not marked as used.
  if (!MonsterOccupied(g, PlayerSide, c.partner)) return;
  const int16_t target = Mon(g, PlayerSide, c.partner).CardNumber;
  const std::string text = "It targets your " + core::CardName(g, target) + "!";
  AnnounceEffect(g, target, text, "Effect");
  if (HeadsInThree(g, OpponentSide) >= 2 && MonsterOccupied(g, PlayerSide, c.partner))
    DestroyMonster(g, PlayerSide, c.partner, 0);
  TellEffect(g, text, "Effect");
  MarkAbilityUsed(g, OpponentSide, c.acting, card);
  SettleBoard(g, 0, 0);
}

// ---- 44: a coin decides whose monsters are destroyed ----

int16_t HalfOfBaseAttacks(Game& g, int16_t side) {
  // The sum counts every occupied slot, face up or face down, and uses the base attack, so
  // modifiers for the turn do not matter. Monsters of 1800 and 1200 give 3000, and the result is
  // 1500. The wide type keeps five large values from overflowing before the halving.
  int64_t sum = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (Mon(g, side, s).CardNumber > 0) sum += Mon(g, side, s).BaseAttack;
  return core::HalfToEven(sum);
}

// The selector is not a side number: the callers here pass 2 for the opponent's monsters and 3 for
// the player's.
void DestroyMonstersOf(Game& g, int16_t selector) { DestroyAllMonsters(g, selector, 0, 0); }

// The code-207 card offered from one pile after heads. True when the
// player answered Yes (the effect ends there, summoned or not).
bool OfferSummonAfterHeads(Game& g, Pile pile) {
  const int16_t count = PileCount(g, PlayerSide, pile);
  int16_t index = 0;
  // The search runs from the end of the pile and stops at the first match, so with matches at 2
  // and 4 the card at 4 is offered. Index 0 means that none was found.
  for (int16_t i = count; i >= 1 && index == 0; --i)
    if (core::CardOf(g, PileCard(g, PlayerSide, pile, i)).EffectCode == 207) index = i;
  if (index == 0) return false;
  const int16_t card = PileCard(g, PlayerSide, pile, index);
  const std::string from = pile == Pile::Deck ? " from your deck?" : " from your hand?";
  // A No returns false, which lets the caller go on to the next pile.
  if (!AskEffect(g, card, "Would you like to play a " + core::CardName(g, card) + from)) return false;
  // The card shown is the card summoned; its first parameter names the sacrifice.
  const int16_t required = core::CardOf(g, card).EffectParam1;
  // Only a monster with exactly the required card number can be given up. A requirement of 0
  // matches no slot, so empty slots are never offered.
  const int16_t victim = OfferLoop(
      g, core::ZoneSlots, [&](int16_t s) { return required > 0 && Mon(g, PlayerSide, s).CardNumber == required; },
      [&](int16_t s) { return AskEffect(g, Mon(g, PlayerSide, s).CardNumber, "Sacrifice this card?"); });
  // The player has already said Yes, so a missing or refused sacrifice still ends the whole offer
  // and the other pile is not tried.
  if (victim == 0) return true;
  DestroyMonster(g, PlayerSide, victim, 0);
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, 0);
  // The card leaves its pile before it enters play, so it is never in two places.
  if (!TakeCopyOut(g, PlayerSide, pile, index, card)) return true;
  core::PutMonsterIntoPlay(g, PlayerSide, card, position, 0, 1, 1, 6);
  if (pile == Pile::Deck) core::ShuffleDeck(g, PlayerSide);
  int16_t side = PlayerSide;
  int16_t kind = cards::KindMagic;
  SearchDeckToHand(g, side, kind);
  return true;
}

// Heads and tails both mark the ability as used and then settle the board, but only heads goes on
// to the summon offer, and only while the duel is still running.
void CoinForAllPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t card = m.CardNumber;
  TellEffect(g, core::CardName(g, card) + " uses its ability! " + "A coin is flipped!", m.AbilityName);
  if (core::CoinToss(g, PlayerSide) == 1) {
    TellEffect(g, "All of your opponent's Monsters are destroyed!", "Effect");
    DestroyMonstersOf(g, 2);
    MarkAbilityUsed(g, PlayerSide, c.acting, card);
    SettleBoard(g, 1, 0);
    if (core::DuelOver(g)) return;
    // The deck is offered first. The hand follows only when the deck held no such card or the
    // player declined it.
    if (!OfferSummonAfterHeads(g, Pile::Deck)) OfferSummonAfterHeads(g, Pile::Hand);
    return;
  }
  // The loss has to be worked out before the monsters are destroyed, since the sum counts only
  // occupied slots.
  const int16_t half = HalfOfBaseAttacks(g, PlayerSide);
  TellEffect(g, "It is tails!  You lose " + Num(half) + " Life Points, and all of your monsters are " + "destroyed!",
             "Effect");
  core::LoseLifePoints(g, PlayerSide, half, 1, 1);
  DestroyMonstersOf(g, 3);
  MarkAbilityUsed(g, PlayerSide, c.acting, card);
  SettleBoard(g, 1, 0);
}

// The selectors are swapped against the player's version: heads destroys the player's monsters,
// tails the opponent's own. No summon offer follows, and this routine does not settle the board
// itself.
void CoinForAllOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t card = m.CardNumber;
  AnnounceEffect(g, card, core::CardName(g, card) + " uses its ability! " + "A coin is flipped!", m.AbilityName);
  if (core::CoinToss(g, OpponentSide) == 1) {
    TellEffect(g, "It is heads!  All of your monsters are destroyed!", "Effect");
    DestroyMonstersOf(g, 3);
  } else {
    // As on the player's side, the amount is taken while the monsters are still in their slots.
    const int16_t half = HalfOfBaseAttacks(g, OpponentSide);
    TellEffect(g, "It is tails!  Your opponent loses " + Num(half) + " Life Points and all of your opponents monsters " +
                      "are destroyed!",
               "Effect");
    core::LoseLifePoints(g, OpponentSide, half, 1, 1);
    DestroyMonstersOf(g, 2);
  }
  MarkAbilityUsed(g, OpponentSide, c.acting, card);
}

// ---- 55: the attached card changes the monster into another ----

void ChangeInto(Game& g, const MonsterEffectCall& c) {
  // This is a copy, not a reference: the slot is destroyed below, and the number of the new
  // monster is still read from it afterwards.
  const core::MonsterSlot m = ActingMonster(g, c);
  bool attached = false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, PlayerSide, s);
    // A card attached to the player's own monster stores that monster's slot, 1 to 5. One attached
    // to the other side's monster stores the slot plus 6, so it cannot match here.
    if (t.CardNumber > 0 && t.AttachedTo == c.acting) attached = true;
  }
  if (!attached) {
    TellEffect(g, "You do not have a " + core::CardName(g, m.EffectParam1) + " attached to this monster.", "Effect");
    return;
  }
  // The deck is searched before anything changes, so a missing card leaves the monster and its
  // attachments as they were.
  const int16_t index = LastIndexInPile(g, PlayerSide, Pile::Deck, m.EffectParam2);
  if (index == 0 || m.EffectParam2 <= 0) {
    TellEffect(g, "You do not have a " + core::CardName(g, m.EffectParam2) + " in your deck.", "Effect");
    return;
  }
  TellEffect(g, core::CardName(g, m.CardNumber) + " changes into " + core::CardName(g, m.EffectParam2) + "!", "Effect");
  // The new card leaves the deck first, so it is never in two places. The old monster is destroyed
  // before the new one enters, so that a full zone can have room for it.
  TakeFromPile(g, PlayerSide, Pile::Deck, index);
  DestroyMonster(g, PlayerSide, c.acting, 0);
  core::PutMonsterIntoPlay(g, PlayerSide, m.EffectParam2, 0, 0, 1, 1, 6);
  SettleBoard(g, 0, 0);
  // The selection and the preview are set together, so both stand on the first card of the hand.
  g.Targeting.SelectedHandIndex = 1;
  core::ShowCardPreview(g, g.Duel.Hand[PlayerSide][1]);
}

// ---- 146: doubled for the turn, destroyed at its end ----

void DoubleUntilTurnEnd(Game& g, const MonsterEffectCall& c) {
  core::MonsterSlot& m = ActingMonster(g, c);
  if (m.CardNumber <= 0) return;
  // Adding the base value to the modifier is what doubles it: a monster with base attack 1200
  // gains 1200 for the turn. The base itself stays unchanged.
  AddClamped(m.TurnAttackModifier, m.BaseAttack);
  AddClamped(m.TurnDefenseModifier, m.BaseDefense);
  m.EffectParam1 = 1;
  SettleBoard(g, 0, 0);
  // The slot is looked up again after the settling, and the two marks are set last.
  core::MonsterSlot& after = ActingMonster(g, c);
  after.TurnMark = 1;
  // The end of the turn tests for exactly -1 here and then destroys the monster.
  after.DestroyAtTurnEnd = -1;
}

// ---- 173: a monster from the deck when it leaves the field ----

bool Code173Candidate(const Game& g, int16_t side, int16_t index, int16_t maxAttack, int16_t maxDefense) {
  const cards::CardRecord& r = core::CardOf(g, PileCard(g, side, Pile::Deck, index));
  if (r.Kind != cards::KindMonster) return false;
  // Only one limit applies. With limits 1500 and 0, a monster of attack 1500 fits whatever its
  // defense; with 0 and 1500, only the defense is compared. Both limits include the value itself.
  return maxAttack > 0 ? r.Attack <= maxAttack : r.Defense <= maxDefense;
}

void SearchMonsterPlayer(Game& g, const MonsterEffectCall& c) {
  // For this code the acting value is a card number, not a slot, so the limits come from the card
  // record and no zone slot is read.
  const int16_t card = c.acting;
  const cards::CardRecord& r = core::CardOf(g, card);
  const int16_t maxAttack = r.EffectParam1;
  const int16_t maxDefense = r.EffectParam2;
  AnnounceEffect(g, card, "Your " + r.Name + "'s effect is activated!", "Reverse Effect");
  bool anyCandidate = false;
  bool taken = false;
  // Declining every candidate starts the offers again from the first one. The loop ends when a
  // card is taken, when a pass meets no candidate, or when the duel is over.
  while (!taken && !core::DuelOver(g)) {
    bool met = false;
    const int16_t count = PileCount(g, PlayerSide, Pile::Deck);
    for (int16_t i = 1; i <= count && !taken; ++i) {
      if (!Code173Candidate(g, PlayerSide, i, maxAttack, maxDefense)) continue;
      met = anyCandidate = true;
      const int16_t found = PileCard(g, PlayerSide, Pile::Deck, i);
      if (!AskEffect(g, found, "Will you choose this card?")) continue;
      // The card leaves the deck before it joins the hand. The index is not used after this,
      // because the taken flag ends both loops.
      TakeFromPile(g, PlayerSide, Pile::Deck, i);
      core::AddCardToHand(g, PlayerSide, found);
      taken = true;
    }
    if (!met) break;
  }
  // The deck is shuffled whether or not a card was taken.
  core::ShuffleDeck(g, PlayerSide);
  if (!anyCandidate) TellEffect(g, "No legal Monsters were found in your deck.", "Can't");
}

void SearchMonsterOpponent(Game& g, const MonsterEffectCall& c) {
  const int16_t card = c.acting;
  const cards::CardRecord& r = core::CardOf(g, card);
  AnnounceEffect(g, card, "Your opponent's " + r.Name + "'s effect is activated!", "Reverse Effect");
  // The computer does not compare candidates: it takes the first one that fits, under the same
  // limits as the player.
  const int16_t index = FirstCandidate(PileCount(g, OpponentSide, Pile::Deck), [&](int16_t i) {
    return Code173Candidate(g, OpponentSide, i, r.EffectParam1, r.EffectParam2);
  });
  if (index == 0) {
    core::ShuffleDeck(g, OpponentSide);
    TellEffect(g, "No legal Monsters were in your opponent's deck.", "Can't");
    return;
  }
  const int16_t found = PileCard(g, OpponentSide, Pile::Deck, index);
  AnnounceEffect(g, found, "Your opponent chooses this card.", "Effect");
  TakeFromPile(g, OpponentSide, Pile::Deck, index);
  core::AddCardToHand(g, OpponentSide, found);
  core::ShuffleDeck(g, OpponentSide);
}

// ---- 216: pay to bring the monster back at the next standby step ----

void ArmBattleRevival(Game& g, int16_t side, int16_t card, int16_t cost) {
  core::LoseLifePoints(g, side, cost, 0, 0);
  core::RevivalRecord& record = g.Duel.BattleRevival[side];
  // The pending value is a count, so two payments before the revival bring it to 2.
  AddClamped(record.Pending, 1);
  record.Card = card;
}

void PayForRevivalPlayer(Game& g, const MonsterEffectCall& c) {
  const int16_t cost = core::CardOf(g, c.acting).EffectParam1;
  // The player needs more life points than the cost: with a cost of 500, 500 points are refused
  // and 501 are enough. The effect is then not even offered.
  if (g.Duel.LifePoints[PlayerSide] <= cost) return;
  if (AskEffect(g, c.acting, "Would you like to activate this card's effect?"))
    ArmBattleRevival(g, PlayerSide, c.acting, cost);
}

void PayForRevivalOpponent(Game& g, const MonsterEffectCall& c) {
  const int16_t cost = core::CardOf(g, c.acting).EffectParam1;
  // The computer is more careful and pays only with more than twice the cost: for 500 it declines
  // at 1000 life points and pays at 1001.
  if (int64_t{cost} * 2 >= g.Duel.LifePoints[OpponentSide]) return;
  AnnounceEffect(g, c.acting, "Your opponent activates this Monster's effect.", "Effect");
  ArmBattleRevival(g, OpponentSide, c.acting, cost);
}

// ---- 219: one of two named monsters back from the cemetery ----

bool NamedPair(int16_t card, int16_t a, int16_t b) { return card > 0 && (card == a || card == b); }

void ReviveNamedPlayer(Game& g, const MonsterEffectCall& c) {
  // The acting value is a card number here too, and the two names come from that card's record.
  const cards::CardRecord& r = core::CardOf(g, c.acting);
  const int16_t a = r.EffectParam1;
  const int16_t b = r.EffectParam2;
  auto named = [&](int16_t i) { return NamedPair(PileCard(g, PlayerSide, Pile::Cemetery, i), a, b); };
  if (core::CountMonsters(g, PlayerSide) >= 5) return;
  // The cemetery is checked before the question, so the player is never asked about an effect that
  // has nothing to bring back.
  if (FirstCandidate(PileCount(g, PlayerSide, Pile::Cemetery), named) == 0) return;
  if (!AskEffect(g, c.acting, "Would you like to activate this card's effect?")) return;
  const int16_t index = OfferLoop(g, PileCount(g, PlayerSide, Pile::Cemetery), named, [&](int16_t i) {
    return AskEffect(g, PileCard(g, PlayerSide, Pile::Cemetery, i), "Special Summon this Monster?");
  });
  if (index == 0) return;
  const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, index);
  SummonChosenCopy(g, Pile::Cemetery, index, card);
}

void ReviveNamedOpponent(Game& g, const MonsterEffectCall& c) {
  const cards::CardRecord& r = core::CardOf(g, c.acting);
  auto named = [&](int16_t i) {
    return NamedPair(PileCard(g, OpponentSide, Pile::Cemetery, i), r.EffectParam1, r.EffectParam2);
  };
  if (core::CountMonsters(g, OpponentSide) >= 5) return;
  // The first of the two named cards found in the cemetery is taken, with no preference between
  // them.
  const int16_t index = FirstCandidate(PileCount(g, OpponentSide, Pile::Cemetery), named);
  if (index == 0) return;
  AnnounceEffect(g, c.acting, "Your opponent's card's effect is activated!", "Effect");
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, index);
  AnnounceEffect(g, card, "Your opponent Special Summons this Monster.", "Effect");
  const int16_t position = core::ChooseSummonPosition(g, OpponentSide, card);
  // The summon goes ahead only once the copy is out of the cemetery, so the card cannot be in both
  // places.
  if (!TakeCopyOut(g, OpponentSide, Pile::Cemetery, index, card)) return;
  core::PutMonsterIntoPlay(g, OpponentSide, card, position, 0, 1, 1, 3);
}

// ---- 220, 221, 235: abilities a face-up effect-168 card stops ----

// Offers the opponent's effect-168 traps; true when a face-up effect-168
// card lies in either side's magic/trap zone afterwards.
bool AbilityStoppedByTrap(Game& g) {
  // The window comes first, so that a trap turned face up in it is already seen by the search
  // below. A duel that has ended also returns true, and the callers stop in both cases.
  TrapWindowByCode(g, OpponentSide, 168, 0, 1);
  return core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) != 0 || core::DuelOver(g);
}

void ChooseSacrifice(Game& g, const MonsterEffectCall& c) {
  if (AbilityStoppedByTrap(g)) return;
  TellEffect(g, "Choose a monster to sacrifice.", "Effect");
  // This is only the first stage. The code is left waiting for the player's choice, and the
  // completion rows at the end finish it, reading the user's slot stored here.
  ArmAbilityWait(g, c.code);
  g.Battle.AbilityUserSlot = c.acting;
}

// ---- 223: a coin doubles or halves the attack ----

void CoinForAttack(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t card = m.CardNumber;
  TellEffect(g, core::CardName(g, card) + " uses its ability! " + "A coin is flipped!", m.AbilityName);
  const bool heads = core::CoinToss(g, PlayerSide) == 1;
  // The callers name the acting slot again as the monster that changes.
  const int16_t target = IsInZone(c.partner) ? c.partner : c.acting;
  core::MonsterSlot& t = Mon(g, PlayerSide, target);
  if (t.CardNumber > 0) {
    // Both changes are measured from the current attack, not the base. At 2000, heads adds 2000
    // for 4000, and tails takes off 1000 for 1000.
    if (heads) AddClamped(t.TurnAttackModifier, t.Attack);
    else AddClamped(t.TurnAttackModifier, -int64_t{core::HalfToEven(t.Attack)});
  }
  SettleBoard(g, 0, 0);
  MarkAbilityUsed(g, PlayerSide, c.acting, card);
}

// ---- 224: a coin at the attack; tails halves the own life points ----

void CoinOnAttackPlayer(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  TellEffect(g, "Your " + core::CardName(g, m.CardNumber) + " effect is activated! " + "A coin is flipped!", m.AbilityName);
  // Only tails costs anything: 3000 life points become 1500. The value is written directly, and
  // not at all once the duel is over.
  if (core::CoinToss(g, PlayerSide) == 0 && !core::DuelOver(g))
    g.Duel.LifePoints[PlayerSide] = core::HalfToEven(g.Duel.LifePoints[PlayerSide]);
}

void CoinOnAttackOpponent(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  const int16_t card = m.CardNumber;
  core::ShowCard(g, card);
  TellEffect(g, "Your opponent's " + core::CardName(g, card) + " effect is activated! " + "A coin is flipped!",
             m.AbilityName);
  if (core::CoinToss(g, OpponentSide) == 0 && !core::DuelOver(g)) {
    TellEffect(g, "Your opponent's Life Points are reduced by half!", "Effect");
    g.Duel.LifePoints[OpponentSide] = core::HalfToEven(g.Duel.LifePoints[OpponentSide]);
  }
  // The shown card is reset after heads as well as tails, to match the call that showed it above.
  core::ShowCard(g, 0);
}

// ---- 225: the other side draws after battle damage ----

void OtherSideDraws(Game& g, const MonsterEffectCall& c) {
  const core::MonsterSlot& m = ActingMonster(g, c);
  // The count is read before the announcements. One routine serves both sides, since the drawing
  // side is taken as the opposite of the acting one.
  const int16_t count = m.EffectParam1;
  AnnounceMonsterEffect(g, c.side, m.CardNumber, "Effect");
  TellEffect(g, Mirror(c.side, "Your opponent draws " + Num(count) + " card(s)!", "You draw " + Num(count) + " card(s)!"),
             "Effect");
  if (!core::DuelOver(g)) core::DrawCards(g, core::OtherSide(c.side), count);
}

// ---- 235: pay and change into a random monster of two kinds ----

void ChangeIntoRandom(Game& g, const MonsterEffectCall& c) {
  if (AbilityStoppedByTrap(g)) return;
  // A copy is needed because the test below reads its two kinds from it, and that test still runs
  // after the monster has been removed from its slot.
  const core::MonsterSlot m = ActingMonster(g, c);
  if (m.CardNumber <= 0) return;
  auto fits = [&](int card) {
    const int16_t kind = core::CardOf(g, card).SubKind;
    return kind == m.EffectParam2 || kind == m.EffectParam3;
  };
  // Without such a card in the table the draw could never end: nothing is paid.
  bool any = false;
  for (int card = 1; card <= cards::CardCount && !any; ++card) any = fits(card);
  if (!any) return;
  core::LoseLifePoints(g, PlayerSide, m.EffectParam1, 0, 0);
  core::RemoveMonsterAndEquipment(g, PlayerSide, c.acting);
  int16_t card = 0;
  // Card numbers are drawn again until one has either kind. The check above has made sure that at
  // least one such card exists.
  do card = RandomIndex(g, cards::CardCount);
  while (!fits(card));
  core::MakeCard(g, PlayerSide, card);
  core::PutMonsterIntoPlay(g, PlayerSide, card, 0, 0, 1, 0, 3);
}

// Each row holds a code, the player's routine and the opponent's; a null entry means that the
// opponent has none. The acting value is a card number for 173, 216 and 219, and a slot for the
// other routines written out above.
const MonsterEffectRow kRows[] = {
    {11, CoinsAgainstMonsterPlayer, CoinsAgainstMonsterOpponent},
    {44, CoinForAllPlayer, CoinForAllOpponent},
    {55, ChangeInto, nullptr},
    {102, DrawByP1, DrawByP1},
    {146, DoubleUntilTurnEnd, nullptr},
    {173, SearchMonsterPlayer, SearchMonsterOpponent},
    {216, PayForRevivalPlayer, PayForRevivalOpponent},
    {219, ReviveNamedPlayer, ReviveNamedOpponent},
    {220, ChooseSacrifice, nullptr},
    {221, ChooseSacrifice, nullptr},
    {223, CoinForAttack, nullptr},
    {224, CoinOnAttackPlayer, CoinOnAttackOpponent},
    {225, OtherSideDraws, OtherSideDraws},
    {235, ChangeIntoRandom, nullptr},
};

}  // namespace

std::span<const MonsterEffectRow> MonsterEffects11To235() { return kRows; }

namespace {

// 220: the sacrifice that raises the user's statistics.
void SacrificeToStrengthenUser(Game& g, int16_t& slot) {
  const int16_t user = g.Battle.AbilityUserSlot;
  // The name is read before the sacrifice is destroyed, because the user may have been chosen as
  // its own sacrifice.
  const std::string userName = IsInZone(user) ? core::CardName(g, core::Mon(g, core::PlayerSide, user).CardNumber) : std::string();
  DestroyMonster(g, core::PlayerSide, slot, 0);
  core::Say(g, "Your " + userName + "'s statistics increase!", "Effect");
  // A user that sacrificed itself has no slot left to gain the statistics.
  if (IsInZone(user) && core::Mon(g, core::PlayerSide, user).CardNumber > 0) {
    core::MonsterSlot& u = core::Mon(g, core::PlayerSide, user);
    // The gains go into the turn modifiers and leave the base values alone: the first parameter
    // raises the attack, the second the defense.
    AddClamped(u.TurnAttackModifier, u.EffectParam1);
    AddClamped(u.TurnDefenseModifier, u.EffectParam2);
  }
  // The wait ends even when the user is gone and gains nothing.
  g.Targeting.PendingEffect = 0;
}

// 221: the sacrifice that deals half its attack as damage.
void SacrificeForHalfAttackDamage(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const int16_t user = g.Battle.AbilityUserSlot;
  // The damage is fixed before the monster is destroyed, while its slot still holds the attack:
  // 1700 deals 850.
  const int16_t amount = core::HalfToEven(m.Attack);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  core::Say(g, "Your monster does " + core::Num(amount) + " to your opponent!", "Effect");
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 1);
  // The user is marked only if it is still in its slot, so a user that sacrificed itself leaves no
  // mark on an empty one. The zone check comes first, to keep a bad slot number out of the lookup.
  if (IsInZone(user) && core::Mon(g, core::PlayerSide, user).CardNumber > 0) core::Mon(g, core::PlayerSide, user).TurnMark = 1;
  g.Targeting.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {11, nullptr, RunAbilityOnOpponentMonster},
    {220, SacrificeToStrengthenUser},
    {221, SacrificeForHalfAttackDamage},
};

}  // namespace

std::span<const CompletionRow> MonsterCompletions11To235() { return kCompletions; }

}  // namespace morvask::duel
