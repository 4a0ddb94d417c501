// The opponent's plays between its control magic and its revive: a monster
// of a sub-type from the cemetery into the hand, the support trap turned
// face-up, the named monster called, the placed card that summons from the
// deck by name, the traps that become monsters, and the two roulettes.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/activation_locks.h"
#include "base/files.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Opponent = core::OpponentSide;

// An empty slot fails first, so the card table is asked for a kind only when a card lies there.
bool MayUseSlot(Game& g, int16_t slot) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
  return t.CardNumber > 0 && core::MayActivateMagicTrap(g, Opponent, core::CardOf(g, t.CardNumber).Kind, slot);
}

bool RoomForMonster(Game& g) { return core::CountMonsters(g, Opponent) < 5; }

// The placed card leaves play unless something took it away meanwhile.
void RemoveSlotCard(Game& g, int16_t slot, int16_t card) {
  // The player's answer to a play can empty the slot or leave another card in it; comparing the
  // number keeps that other card from being removed.
  if (core::MagicTrap(g, Opponent, slot).CardNumber == card) RemoveMagicTrap(g, Opponent, slot);
}

// ---- Effect 393: a monster of a sub-type from the cemetery ----

int16_t CemeteryOfSubType(Game& g, int16_t subType) {
  return FirstPileEntryWhere(g, Opponent, Pile::Cemetery,
                             [&](int16_t c) { return core::CardOf(g, c).SubType == subType; });
}

bool MayFetchSubType(Game& g, const OpponentPlay& p) {
  // Without a matching monster in the cemetery the card stays in the hand instead of being used up
  // for nothing.
  return !core::FaceUpMonsterCheck(g, Opponent, 393) && CemeteryOfSubType(g, p.rec.EffectParam1) != 0;
}

void FetchSubType(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Play");
  if (PlayerLetsPlayStand(g)) {
    // The search is repeated here rather than carried over from MayFetchSubType, since the
    // cemetery may have changed while the player answered.
    const int16_t at = CemeteryOfSubType(g, p.rec.EffectParam1);
    const int16_t card = PileCard(g, Opponent, Pile::Cemetery, at);
    if (card > 0) {
      core::Announce(g, card, "Your opponent chooses this card.", "Card Play");
      // The monster leaves the cemetery before it joins the hand, so it never lies in both piles.
      TakeFromPile(g, Opponent, Pile::Cemetery, at);
      core::AddCardToHand(g, Opponent, card);
    }
  }
  // Reached whether or not the play stood: a refused card is used up too.
  PlayedCardLeaves(g, p);
}

const HandPass kFetchSubType{393, true, 1, false, MayFetchSubType, FetchSubType};

// ---- Effect 479: the named monster called ----

bool MayCallMonster(Game& g, const OpponentPlay&) { return RoomForMonster(g); }

// EffectParam1 is the called monster's own card number. No pile is searched for it, so the call
// does not depend on what the opponent's deck or hand holds.
void CallMonster(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Play");
  if (PlayerLetsPlayStand(g) && p.rec.EffectParam1 > 0) {
    core::MakeCard(g, Opponent, p.rec.EffectParam1);
    BringOpponentMonsterIn(g, p.rec.EffectParam1, 0, 3);
  }
  PlayedCardLeaves(g, p);
}

const HandPass kCallMonster{479, true, 1, false, MayCallMonster, CallMonster};

// ---- Effect 70: the hand roulette ----

bool MayCycleHand(Game& g, const OpponentPlay& p) {
  // The life points must be strictly above the price: at a price of 1000, 1000 points refuse the
  // play and 1001 allow it, so the price alone cannot bring them to 0.
  return RoomForMonster(g) && g.Duel.LifePoints[Opponent] > p.rec.EffectParam1;
}

// True when the play stood (the walk then ends).
bool CycleHand(Game& g, const OpponentPlay& p) {
  core::ShowCard(g, p.card);
  core::Say(g, "Your opponent plays this card!", "Magic Card");
  // The played card leaves before the draw of lots, so it cannot be chosen by its own effect.
  PlayedCardLeaves(g, p);
  // A refused play costs the card but no life points, and the false answer lets OpponentCyclesHand
  // go on to the next hand card.
  if (!PlayerLetsPlayStand(g)) return false;
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  core::Say(g, "It cycles through your opponent's hand!", "Effect");
  core::ShowCard(g, 0);
  // With the played card gone the hand may be empty: nothing is chosen,
  // the cost stays paid.
  const int16_t r = RandomIndex(g, g.Duel.HandCount[Opponent]);
  if (r == 0) return true;
  const int16_t card = g.Duel.Hand[Opponent][r];
  const cards::CardRecord& c = core::CardOf(g, card);
  // A monster that can't be special summoned goes to the cemetery like any other card.
  if (c.Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, card)) {
    core::Say(g, "It chooses a " + c.Name + "!  It is put onto the Field!", "Effect");
    // The monster enters play only if the card really came out of the hand; entering regardless
    // could leave it in two places.
    if (TakeCardOutOfPile(g, Opponent, Pile::Hand, r, card)) BringOpponentMonsterIn(g, card, 0, 3);
  } else {
    core::Say(g, "It chooses a " + c.Name + "!  It is placed in your opponent's Cemetery!", "Effect");
    if (TakeCardOutOfPile(g, Opponent, Pile::Hand, r, card)) core::SendToCemetery(g, Opponent, card);
  }
  return true;
}

// ---- Effect 77: the deck roulette ----

// Played only when the deck holds a monster to call: the price is never paid
// for nothing.
bool MayCycleDeck(Game& g, const OpponentPlay& p) {
  auto monster = [&](int16_t c) { return core::CardOf(g, c).Kind == cards::KindMonster; };
  // Twice the price is asked although CycleDeck pays it once: at 1000, 2000 life points refuse and
  // 2001 allow, leaving more than half. The doubling is done in 32 bits so that a large price
  // cannot wrap.
  return RoomForMonster(g) && int32_t{g.Duel.LifePoints[Opponent]} > 2 * int32_t{p.rec.EffectParam1} &&
         FirstPileEntryWhere(g, Opponent, Pile::Deck, monster) != 0;
}

void CycleDeck(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  PlayedCardLeaves(g, p);
  // Shuffling before the search is what makes the pick random, because the search then takes the
  // first fitting monster. The deck is shuffled even when the player stops the play.
  core::ShuffleDeck(g, Opponent);
  if (!PlayerLetsPlayStand(g)) return;
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  const int16_t at = FirstPileEntryWhere(g, Opponent, Pile::Deck, [&](int16_t c) {
    return core::CardOf(g, c).Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, c);
  });
  if (at == 0) {
    core::Say(g, "Your opponent has no monsters left in the deck!", "Can't");
    return;
  }
  const int16_t card = g.Duel.Deck[Opponent][at];
  const cards::CardRecord& c = core::CardOf(g, card);
  // Attack above defence enters in attack position (0), anything else in defence position (1):
  // 1500/1200 gives 0, while an equal 1000/1000 gives 1.
  if (TakeCardOutOfPile(g, Opponent, Pile::Deck, at, card)) BringOpponentMonsterIn(g, card, c.Attack > c.Defense ? 0 : 1, 3);
}

const HandPass kCycleDeck{77, true, 1, false, MayCycleDeck, CycleDeck};

// ---- The placed cards ----

void TurnUpSupportTraps(Game& g) {
  // Turns up each face-down effect 874 card that may be used, provided the hand holds a card of
  // effect 865 or 866. The card stays in its slot and the player is not asked, unlike the other
  // placed cards here.
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    if (!MayUseSlot(g, slot)) continue;
    auto partner = [&](int16_t c) { return core::CardOf(g, c).EffectCode == 865 || core::CardOf(g, c).EffectCode == 866; };
    if (FirstPileEntryWhere(g, Opponent, Pile::Hand, partner) == 0) continue;
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
    if (t.EffectCode != 874 || t.FaceDown != 1) continue;
    t.FaceDown = 0;
    SettleBoard(g, 0, 1);
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Activation");
  }
}

void SummonFromDeckByName(Game& g) {
  if (core::CountMagicTraps(g, Opponent) <= 0 || !RoomForMonster(g)) return;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    // A copy, not a reference: the number and name text are still needed after the player's
    // answer, when the slot may already be empty.
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    // Room is tested again for each slot because a summon from an earlier slot may have filled the
    // fifth monster place.
    if (t.CardNumber <= 0 || t.FaceDown != 1 || !RoomForMonster(g) || !MayUseSlot(g, slot) || t.EffectCode != 946)
      continue;
    // A monster fits when its name contains the card's text, in upper or lower case, and it can be
    // special summoned. Of several, the last deck entry is taken.
    const int16_t at = LastPileEntryWhere(g, Opponent, Pile::Deck, [&](int16_t c) {
      return base::ContainsNoCase(core::CardOf(g, c).Name, t.EffectTextParam) && core::CanBeSpecialSummoned(g, c);
    });
    // With no fitting monster the card stays face-down and can be tried again in a later call.
    if (at == 0) continue;
    core::MagicTrap(g, Opponent, slot).FaceDown = 0;
    SettleBoard(g, 0, 1);
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Card Activation");
    if (PlayerLetsPlayStand(g, 3)) {
      const int16_t card = PileCard(g, Opponent, Pile::Deck, at);
      const int16_t position = core::ChooseSummonPosition(g, Opponent, card);
      if (TakeCardOutOfPile(g, Opponent, Pile::Deck, at, card)) BringOpponentMonsterIn(g, card, position, 3);
    }
    // Stopped or not, the activated card leaves its slot after the attempt.
    RemoveSlotCard(g, slot, t.CardNumber);
  }
}

// A trap monster not negated leaves its zone for the monster zone and
// reaches no cemetery; negated, it leaves play to the cemetery.
void TrapsBecomeMonsters(Game& g, std::initializer_list<int16_t> codes) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    // Copied because the slot is vacated before the monster enters, which still needs the card
    // number.
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 1 || !MayUseSlot(g, slot) || !RoomForMonster(g)) continue;
    bool listed = false;
    for (int16_t c : codes) listed = listed || t.EffectCode == c;
    if (!listed) continue;
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Trap Activation");
    if (!PlayerLetsPlayStand(g, 3)) {
      RemoveSlotCard(g, slot, t.CardNumber);
      continue;
    }
    // The play stood, but the answer may still have removed the card; without this test a card no
    // longer there would enter as a monster.
    if (core::MagicTrap(g, Opponent, slot).CardNumber != t.CardNumber) continue;
    core::VacateMagicTrapSlot(g, Opponent, slot);
    // Position 1 brings the trap in as a defending monster.
    BringOpponentMonsterIn(g, t.CardNumber, 1, 3);
    SettleBoard(g, 0, 1);
  }
}

}  // namespace

void OpponentFetchesFromCemetery(Game& g) { RunHandPass(g, kFetchSubType); }

void OpponentTurnsUpSupportTrap(Game& g) { TurnUpSupportTraps(g); }

void OpponentCallsNamedMonster(Game& g) { RunHandPass(g, kCallMonster); }

void OpponentSummonsFromDeckByName(Game& g) { SummonFromDeckByName(g); }

void OpponentTrapsBecomeMonsters(Game& g) {
  if (core::CountMagicTraps(g, Opponent) <= 0) return;
  // Two walks give effect 329 precedence over slot order: with one monster place left, a 329 card
  // in slot 5 takes it before a 481 card in slot 1.
  TrapsBecomeMonsters(g, {329});
  TrapsBecomeMonsters(g, {481, 728, 942});
}

void OpponentCyclesHand(Game& g) {
  if (!RoomForMonster(g)) return;
  // This walk is written out because it depends on CycleHand's answer, so the pass serves only to
  // test whether a card fits and carries no play function.
  const HandPass pass{70, true, 1, false, MayCycleHand, nullptr};
  // The smaller of the two limits keeps the walk inside the hand array even if the count were
  // above its capacity.
  const int16_t bound = std::min<int16_t>(g.Duel.HandCount[Opponent], core::HandCapacity);
  for (int16_t i = 1; i <= bound; ++i) {
    const OpponentPlay p = OpponentPlayAt(g, i);
    // The first play that stands ends the walk, so at most one hand roulette takes effect in a
    // call.
    if (HandCardFitsPass(g, pass, p) && CycleHand(g, p)) return;
  }
}

void OpponentCyclesDeck(Game& g) {
  if (RoomForMonster(g)) RunHandPass(g, kCycleDeck);
}

}  // namespace morvask::duel
