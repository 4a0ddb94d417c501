// The reverse effects, codes 33 to 252, of both sides.
//
// Each branch gets the turned monster's side S (c.side), the other side O
// (c.other), the turned card with its name and parameters read once, the
// slot of the attacker that turned it (0 when no attack did) and the slot
// it lies or lay in. Where the two sides follow one rule with mirrored
// wording the branch is one routine over the side.

#include "core/activation_locks.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::Num;
using core::OpponentSide;
using core::PlayerSide;

const char* const kReverseTitle = "Reverse Effect";

std::string EffectActivated(const ReverseEffectCall& c) {
  return Mirror(c.side, "Your " + c.name + "'s effect is activated!",
                "Your opponent's " + c.name + "'s effect is activated!");
}

std::string ReverseActivated(const ReverseEffectCall& c) {
  return Mirror(c.side, "Your " + c.name + "'s reverse effect is activated!",
                "Your opponent's " + c.name + "'s reverse effect is activated!");
}

bool FaceUpMonsterIn(Game& g, int16_t side, int16_t slot) {
  return MonsterOccupied(g, side, slot) && Mon(g, side, slot).FaceDown == 0;
}

// ---- 33: hold one of the other side's monsters ----

// The opponent's pick: the player's face-up monster of the highest Attack,
// then the higher Defense, then the lower slot.
int16_t MightiestFaceUpSlot(Game& g, int16_t side) {
  int16_t best = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!FaceUpMonsterIn(g, side, s)) continue;
    if (best == 0) {
      best = s;
      continue;
    }
    const core::MonsterSlot& m = Mon(g, side, s);
    const core::MonsterSlot& b = Mon(g, side, best);
    if (m.Attack > b.Attack || (m.Attack == b.Attack && m.Defense > b.Defense)) best = s;
  }
  return best;
}

void HoldMonster(Game& g, const ReverseEffectCall& c) {
  if (!core::HasFaceUpMonster(g, c.other)) return;
  AnnounceEffect(g, c.card, EffectActivated(c), kReverseTitle);
  // The hold is a mark on the turned monster: gone from its slot, it holds nothing.
  if (!SlotHoldsCard(g, c.side, c.flippedSlot, c.card)) return;
  int16_t held = c.causingSlot;
  if (held == 0 && c.side == PlayerSide) {
    // Every Yes of a pass holds that monster, a later Yes replacing an
    // earlier one; a pass without a Yes starts again.
    while (held == 0 && !core::DuelOver(g) && core::HasFaceUpMonster(g, c.other))
      for (int16_t s = 1; s <= core::ZoneSlots; ++s)
        if (FaceUpMonsterIn(g, c.other, s) && AskEffect(g, Mon(g, c.other, s).CardNumber, "Choose this monster?"))
          held = s;
  } else if (held == 0) {
    held = MightiestFaceUpSlot(g, c.other);
    if (held == 0) return;
    Mon(g, c.side, c.flippedSlot).EffectParam3 = held;
    TellEffect(g, "Your " + core::CardName(g, Mon(g, c.other, held).CardNumber) + " is chosen!", "Effect");
    return;
  }
  if (held != 0 && SlotHoldsCard(g, c.side, c.flippedSlot, c.card)) Mon(g, c.side, c.flippedSlot).EffectParam3 = held;
}

// ---- 40: damage for each magic and trap card of the other side ----

void DamagePerMagicTrap(Game& g, const ReverseEffectCall& c) {
  const int16_t cards = core::CountMagicTraps(g, c.other);
  if (cards < 1) return;
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your Monster's effect is activated!", "Your opponent's Monste's effect is activated!"),
                 kReverseTitle);
  PayLifeByEffect(g, c.other, int64_t{cards} * c.p1, 1, 1);
}

// ---- 75: the other side draws P1 cards; drawn cards of kind P2 are discarded ----

void OtherSideDrawsAndDiscards(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your " + c.name + "'s effect is activated!",
                        "Your opponent's " + c.name + "'s reverse effect is activated!"),
                 kReverseTitle);
  const int16_t o = c.other;
  for (int16_t k = 0; k < c.p1 && !core::DuelOver(g); ++k) {
    const int16_t top = PileCard(g, o, Pile::Deck, 1);
    const int16_t handBefore = PileCount(g, o, Pile::Hand);
    core::DrawCards(g, o, 1);
    if (core::DuelOver(g)) return;
    // Only a card that reached the hand is shown and tested: an empty deck,
    // a card discarded as it was drawn or a hand with no room bring none.
    const int16_t handNow = PileCount(g, o, Pile::Hand);
    if (top != 0 && handNow == handBefore + 1 && PileCard(g, o, Pile::Hand, handNow) == top) {
      const std::string& name = core::CardName(g, top);
      AnnounceEffect(g, top, Mirror(c.side, "Your opponent draws a " + name + "!", "You draw a " + name + "!"),
                     kReverseTitle);
      if (core::CardOf(g, top).Kind == c.p2) {
        AnnounceEffect(g, top, "It is discarded!", kReverseTitle);
        core::DiscardFromHand(g, o, handNow);
      }
    }
    TrapWindowByCode(g, c.side, 94, 0, 1);
  }
}

// ---- 78: a coin gives P1 life points to one side ----

void CoinForLife(Game& g, const ReverseEffectCall& c) {
  AnnounceMonsterEffect(g, c.side, c.card, kReverseTitle);
  const int16_t gainer = core::CoinToss(g, c.side) == 1 ? c.side : c.other;
  if (core::DuelOver(g)) return;
  GainLifeByEffect(g, gainer, c.p1);
  TellEffect(g, Mirror(gainer, "You gain " + Num(c.p1) + " Life Points!", "Your opponent gains " + Num(c.p1) + " Life Points!"),
             kReverseTitle);
}

// ---- 107: mark the monster for its standby growth ----

void MarkForGrowth(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your Monster's Reverse Effect is activated!",
                        "Your opponent's Monster's Reverse Effect is activated!"),
                 kReverseTitle);
  if (SlotHoldsCard(g, c.side, c.flippedSlot, c.card)) Mon(g, c.side, c.flippedSlot).TurnMark = 1;
}

// ---- 140: every own monster goes for half their attack as damage ----

void SacrificeAllForDamage(Game& g, const ReverseEffectCall& c) {
  if (g.Duel.PlayerPhase != 2) return;
  AnnounceEffect(g, c.card, ReverseActivated(c), kReverseTitle);
  // Five monsters of 7000 make 35000: the sum is kept wide and only its half stored.
  int64_t total = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!MonsterOccupied(g, PlayerSide, s)) continue;
    total += Mon(g, PlayerSide, s).Attack;
    DestroyMonster(g, PlayerSide, s, 0);
  }
  const int16_t damage = core::HalfToEven(total);
  TellEffect(g, "You do " + Num(damage) + " damage to your opponent!", "Damage");
  PayLifeByEffect(g, OpponentSide, damage, 1, 1);
}

// ---- 142: the other side's deck loses its top P1 cards ----

void MillOtherDeck(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, ReverseActivated(c), kReverseTitle);
  for (int16_t k = 0; k < c.p1 && PileCount(g, c.other, Pile::Deck) > 0 && !core::DuelOver(g); ++k) {
    const int16_t top = PileCard(g, c.other, Pile::Deck, 1);
    const std::string& name = core::CardName(g, top);
    AnnounceEffect(g, top,
                   Mirror(c.side, "A " + name + " is discarded from your opponent's deck!",
                          "A " + name + " is discarded from your deck!"),
                   Mirror(c.side, "Discard", "Effect"));
    core::SendToCemetery(g, c.other, top);
    TakeFromPile(g, c.other, Pile::Deck, 1);
  }
}

// ---- 143: both hands are discarded, then both sides draw P1 ----

void DiscardHandsAndDraw(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your " + c.name + "'s effect is activated!",
                        "Your opponent's " + c.name + "'s reverse effect is activated!"),
                 kReverseTitle);
  DiscardWholeHand(g, PlayerSide);
  DiscardWholeHand(g, OpponentSide);
  if (!core::DuelOver(g)) core::DrawCards(g, PlayerSide, c.p1);
  if (!core::DuelOver(g)) core::DrawCards(g, OpponentSide, c.p1);
}

// ---- 158: every monster is destroyed; both decks reveal P1 cards ----

void RevealIntoPlay(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, EffectActivated(c), kReverseTitle);
  g.Duel.ActingSide = c.side;
  int16_t everyone = 0;
  DestroyAllMonsters(g, everyone, c.card, 1);
  g.Duel.ActingSide = g.Duel.WhoseTurn;

  for (int16_t k = 0; k < c.p1 && PileCount(g, PlayerSide, Pile::Deck) > 0 && !core::DuelOver(g); ++k) {
    const int16_t top = PileCard(g, PlayerSide, Pile::Deck, 1);
    const cards::CardRecord& r = core::CardOf(g, top);
    AnnounceEffect(g, top,
                   Mirror(c.side, "A " + r.Name + " is revealed from your deck!", "A " + r.Name + " is drawn from your deck!"),
                   "Draw");
    // The card leaves the deck before it goes anywhere, so an answered summon
    // that sends it on does not find it in the deck as well.
    TakeFromPile(g, PlayerSide, Pile::Deck, 1);
    if (r.Kind == cards::KindMonster && r.Level <= c.p2) {
      if (core::ChooseSummonPosition(g, PlayerSide, 0) == 0)
        core::PutMonsterIntoPlay(g, PlayerSide, top, 0, 0, 1, 1, 3);
      else
        core::PutMonsterIntoPlay(g, PlayerSide, top, 1, 1, 1, 1, 3);
    } else {
      TellEffect(g, "It is put into your hand.", "Effect");
      core::AddCardToHand(g, PlayerSide, top);
    }
  }

  for (int16_t k = 0; k < c.p1 && PileCount(g, OpponentSide, Pile::Deck) > 0 && !core::DuelOver(g); ++k) {
    const int16_t top = PileCard(g, OpponentSide, Pile::Deck, 1);
    const cards::CardRecord& r = core::CardOf(g, top);
    AnnounceEffect(g, top, "A " + r.Name + " is revealed from your opponent's deck!", "Draw");
    TakeFromPile(g, OpponentSide, Pile::Deck, 1);
    if (r.Kind == cards::KindMonster && r.Level <= c.p2) {
      TellEffect(g, "It is put onto the Field.", "Effect");
      // A plain monster stronger in attack comes face-up to attack, any other face-down to defend.
      if (r.Attack > r.Defense && r.EffectCode == 0)
        core::PutMonsterIntoPlay(g, OpponentSide, top, 0, 0, 1, 1, 3);
      else
        core::PutMonsterIntoPlay(g, OpponentSide, top, 1, 1, 1, 1, 3);
    } else {
      TellEffect(g, "It is put into your opponent's hand.", "Effect");
      core::AddCardToHand(g, OpponentSide, top);
    }
  }
}

// ---- 159: every monster goes back to its owner's deck; as many come out ----

void RevealCount(Game& g, int16_t side, int16_t count) {
  while (count > 0 && PileCount(g, side, Pile::Deck) > 0 && !core::DuelOver(g)) {
    const int16_t top = PileCard(g, side, Pile::Deck, 1);
    const cards::CardRecord& r = core::CardOf(g, top);
    AnnounceEffect(g, top,
                   Mirror(side, "A " + r.Name + " is revealed from your deck!",
                          "A " + r.Name + " is revealed from your opponent's deck!"),
                   "Draw");
    TakeFromPile(g, side, Pile::Deck, 1);
    if (r.Kind == cards::KindMonster && r.Level <= 4) {
      if (side == PlayerSide) TellEffect(g, "It is put onto the Field!", "Reaction");
      core::PutMonsterIntoPlay(g, side, top, 1, 1, 1, 1, 3);
      --count;
    } else {
      TellEffect(g, "It is discarded!", "Discard");
      core::SendToCemetery(g, side, top);
      if (r.Kind == cards::KindMonster) --count;
    }
  }
}

void ReshuffleMonsters(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, EffectActivated(c), kReverseTitle);
  core::PerSide<int16_t> counts{};
  for (int16_t zone : {PlayerSide, OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      if (!MonsterOccupied(g, zone, s)) continue;
      const core::MonsterSlot& m = Mon(g, zone, s);
      // A card that may not be owned stays on the field and is not counted.
      if (core::IsNotCollectable(g, m.CardNumber)) continue;
      ++counts[m.Owner == 1 ? zone : core::OtherSide(zone)];
      core::ReturnMonsterToDeck(g, zone, s, 1);
    }
  SettleBoard(g, 1, 1);
  core::ShuffleDeck(g, core::BothSides);
  RevealCount(g, PlayerSide, counts[PlayerSide]);
  RevealCount(g, OpponentSide, counts[OpponentSide]);
}

// ---- 186: the other side's monsters of level P1 are destroyed ----

void DestroyLevel(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, EffectActivated(c), kReverseTitle);
  for (int16_t s = 1; s <= core::ZoneSlots && !core::DuelOver(g); ++s) {
    if (!MonsterOccupied(g, c.other, s)) continue;
    const core::MonsterSlot& m = Mon(g, c.other, s);
    if (core::CardOf(g, m.CardNumber).Level != c.p1) continue;
    const std::string& name = core::CardName(g, m.CardNumber);
    TellEffect(g, Mirror(c.side, "Your opponent's " + name + " is destroyed!", "Your " + name + " is destroyed!"), "Effect");
    core::SpecialSummonFromHandOrDeck(g, c.other, m.EffectCode, 0);
    DestroyMonsterAs(g, c.side, c.other, s);
  }
  core::SpecialSummonFromHandOrDeck(g, c.other, 0, -1);
}

// ---- 190: a copy of the card comes from the deck ----

void CopyFromDeck(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, EffectActivated(c), kReverseTitle);
  const int16_t index = c.card > 0 ? FirstIndexInPile(g, c.side, Pile::Deck, c.card) : int16_t{0};
  if (index != 0) {
    // Out of the deck first: an answered summon sends it on from there.
    TakeFromPile(g, c.side, Pile::Deck, index);
    core::PutMonsterIntoPlay(g, c.side, c.card, 1, 1, 1, 0, 3);
  }
  if (!core::DuelOver(g)) core::ShuffleDeck(g, c.side);
}

// ---- 198: look at a face-down monster of the other side ----

bool FaceDownMonsterIn(Game& g, int16_t side, int16_t slot) {
  return MonsterOccupied(g, side, slot) && Mon(g, side, slot).FaceDown == 1;
}

void LookAndDestroyEffectMonster(Game& g, const ReverseEffectCall& c) {
  const auto faceDown = [&](int16_t s) { return FaceDownMonsterIn(g, c.other, s); };
  if (FirstCandidate(core::ZoneSlots, faceDown) == 0 || core::CountMonsters(g, c.other) <= 0) return;
  AnnounceEffect(g, c.card, EffectActivated(c), kReverseTitle);
  int16_t slot = 0;
  if (c.side == PlayerSide) {
    slot = OfferLoop(g, core::ZoneSlots, faceDown, [&](int16_t s) {
      return AskPlain(g, "Look at your opponent's monster in slot " + Num(s) + " (from the left)?");
    });
    if (slot == 0) return;
    const int16_t card = Mon(g, c.other, slot).CardNumber;
    const bool effectMonster = core::CardOf(g, card).SubKind == 1;
    AnnounceEffect(g, card, effectMonster ? "It is destroyed!" : "Nothing happens.", "Result");
    if (effectMonster) DestroyMonsterAs(g, c.side, c.other, slot);
    return;
  }
  slot = FirstCandidate(core::ZoneSlots, faceDown);
  const int16_t card = Mon(g, c.other, slot).CardNumber;
  TellEffect(g, "Your " + core::CardName(g, card) + " is chosen!", "Effect");
  if (core::CardOf(g, card).SubKind == 1) {
    TellEffect(g, "It is destroyed!", "Result");
    DestroyMonsterAs(g, c.side, c.other, slot);
  } else {
    TellEffect(g, "Nothing happens.", "Result");
  }
}

// ---- 210: a card of kind P1 back from the cemetery to the hand ----

void CemeteryCardToHandPlayer(Game& g, const ReverseEffectCall& c) {
  const auto ofKind = [&](int16_t card) { return core::CardOf(g, card).Kind == c.p1; };
  if (FirstCandidate(PileCount(g, PlayerSide, Pile::Cemetery),
                     [&](int16_t i) { return ofKind(PileCard(g, PlayerSide, Pile::Cemetery, i)); }) == 0)
    return;
  if (!AskEffect(g, c.card, "Would you like to return a card from your Cemetery to your hand?")) return;
  const int16_t index = PickFromPile(g, Pile::Cemetery, ofKind, "Choose this card?");
  const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, index);
  if (card == 0) return;
  TakeFromPile(g, PlayerSide, Pile::Cemetery, index);
  core::AddCardToHand(g, PlayerSide, card);
}

void CemeteryCardToHandOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", "Effect");
  const auto ofKind = [&](int16_t i) { return core::CardOf(g, PileCard(g, OpponentSide, Pile::Cemetery, i)).Kind == c.p1; };
  const int16_t count = PileCount(g, OpponentSide, Pile::Cemetery);
  if (FirstCandidate(count, ofKind) == 0) {
    TellEffect(g, "Your opponent has no legal targets in his or her Cemetery.", "Effect");
    return;
  }
  int16_t index = 0;
  do index = RandomIndex(g, count);
  while (!ofKind(index));
  const int16_t card = PileCard(g, OpponentSide, Pile::Cemetery, index);
  AnnounceEffect(g, card, "Your opponent chooses this card.", "Effect");
  TakeFromPile(g, OpponentSide, Pile::Cemetery, index);
  core::AddCardToHand(g, OpponentSide, card);
}

// ---- 226: damage P1 to the other side and half of it to oneself ----

void DamageBothPlayer(Game& g, const ReverseEffectCall& c) {
  if (!AskEffect(g, c.card, "Would you like to activate your " + c.name + "'s effect?")) return;
  TellEffect(g, "Your monster does " + Num(c.p1) + " damage to your opponent!", "Effect");
  PayLifeByEffect(g, OpponentSide, c.p1, 1, 1);
  PayLifeByEffect(g, PlayerSide, core::HalfToEven(c.p1), 1, 1);
}

void DamageBothOpponent(Game& g, const ReverseEffectCall& c) {
  const int16_t half = core::HalfToEven(c.p1);
  if (g.Duel.LifePoints[OpponentSide] < 2 * int64_t{half}) return;
  AnnounceEffect(g, c.card, "Your opponent's monster does " + Num(c.p1) + " damage to you!", "Effect");
  PayLifeByEffect(g, PlayerSide, c.p1, 1, 1);
  PayLifeByEffect(g, OpponentSide, half, 1, 1);
}

// ---- 238: the other side's face-up monsters lose P1 attack for the turn ----

void WeakenForTurn(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your monster's effect is activated!", "Your opponent's monster's effect is activated!"),
                 kReverseTitle);
  // The bonus is set, not added: a second use in the same turn changes nothing.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (FaceUpMonsterIn(g, c.other, s)) Mon(g, c.other, s).TurnAttackModifier = core::StoreClamped(-int64_t{c.p1});
}

// ---- 239: every magic and trap card leaves the field ----

void ClearMagicTraps(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your monster's effect is activated!", "Your opponent's monster's effect is activated!"),
                 kReverseTitle);
  int16_t both = 3;
  DestroyAllMagicTraps(g, both, 0, c.side);
}

// ---- 242: damage P1 ----

void DamageP1(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your monster's effect is activated!", "Your opponent's monster's effect is activated!"),
                 kReverseTitle);
  PayLifeByEffect(g, c.other, c.p1, 1, 1);
}

// ---- 251: destroy P1 monsters of either side ----

bool AnyAffectable(Game& g) {
  for (int16_t side : {PlayerSide, OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s)
      if (MonsterOccupied(g, side, s) && MayAffectMonster(g, side, s, 1)) return true;
  return false;
}

bool MonstersRemain(Game& g) { return core::CountMonsters(g, PlayerSide) + core::CountMonsters(g, OpponentSide) >= 1; }

// A destruction that did not take the monster off the field (an effect-677
// monster only turns face-up): it would be offered or chosen again at once,
// so the effect ends, as a pass ends when nothing is left to choose.
bool StillOnField(Game& g, int16_t side, int16_t slot, int16_t card) { return Mon(g, side, slot).CardNumber == card; }

void DestroyEitherSidePlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your monster's effect is activated!", kReverseTitle);
  int16_t n = c.p1;
  if (!AnyAffectable(g)) return;
  // A cycle in which no monster could be offered (the rest refused, or the
  // counts made of blocked zones) ends the effect.
  bool offered = true;
  while (offered && n >= 1 && MonstersRemain(g) && !core::DuelOver(g)) {
    offered = false;
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!MonsterOccupied(g, OpponentSide, s) || !MayAffectMonster(g, OpponentSide, s, 1)) continue;
      offered = true;
      const int16_t card = Mon(g, OpponentSide, s).CardNumber;
      if (!AskEffect(g, card, "Destroy this monster?")) continue;
      DestroyMonsterAs(g, PlayerSide, OpponentSide, s);
      --n;
      if (StillOnField(g, OpponentSide, s, card)) return;
    }
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!MonsterOccupied(g, PlayerSide, s)) continue;
      offered = true;
      const int16_t card = Mon(g, PlayerSide, s).CardNumber;
      if (!AskEffect(g, card, "Destroy this monster?")) continue;
      DestroyMonster(g, PlayerSide, s, 0);
      --n;
      if (StillOnField(g, PlayerSide, s, card)) return;
    }
  }
}

// The opponent's own monster to lose: its weakest candidate, the first in
// slot order replaced by each later one of lower Attack.
int16_t WeakestSlot(Game& g, int16_t side, const std::function<bool(int16_t)>& qualifies) {
  int16_t taken = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!MonsterOccupied(g, side, s) || !qualifies(s)) continue;
    if (taken == 0 || Mon(g, side, s).Attack < Mon(g, side, taken).Attack) taken = s;
  }
  return taken;
}

// The opponent's pass over one side's monsters: while that side has monsters
// and destructions are left, the one `pick` takes (the player's strongest,
// its own weakest) is announced and destroyed. A pass over a side that has
// monsters but no candidate still spends one, silently. True when a
// destruction left the monster on the field, which ends the effect.
using SlotPick = int16_t (*)(Game&, int16_t, const std::function<bool(int16_t)>&);
bool OpponentDestroysFrom(Game& g, int16_t side, int16_t& n, SlotPick pick, const std::function<bool(int16_t)>& candidate) {
  while (core::CountMonsters(g, side) > 0 && n > 0 && !core::DuelOver(g)) {
    const int16_t slot = pick(g, side, candidate);
    --n;
    if (slot == 0) continue;
    const int16_t card = Mon(g, side, slot).CardNumber;
    AnnounceEffect(g, card,
                   Mirror(side, "Your " + core::CardName(g, card) + " is destroyed!",
                          "Your opponent's " + core::CardName(g, card) + " is destroyed!"),
                   "Effect");
    DestroyMonsterAs(g, OpponentSide, side, slot);
    if (StillOnField(g, side, slot, card)) return true;
  }
  return false;
}

void DestroyEitherSideOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's monster's effect is activated!", kReverseTitle);
  int16_t n = c.p1;
  if (!AnyAffectable(g)) return;
  const auto candidate = [&](int16_t side) {
    return [&g, side](int16_t s) { return Mon(g, side, s).FaceDown == 1 || MayAffectMonster(g, side, s, 1); };
  };
  while (n >= 1 && MonstersRemain(g) && !core::DuelOver(g)) {
    if (OpponentDestroysFrom(g, PlayerSide, n, StrongestMonsterSlot, candidate(PlayerSide))) return;
    if (OpponentDestroysFrom(g, OpponentSide, n, WeakestSlot, candidate(OpponentSide))) return;
  }
}

// ---- 252: up to P1 monsters go back to their owners' hands ----

int16_t ReturnCount(Game& g, int16_t p1) {
  const int16_t present = static_cast<int16_t>(core::CountMonsters(g, PlayerSide) + core::CountMonsters(g, OpponentSide));
  return p1 < present ? p1 : present;
}

void ReturnMonstersPlayer(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your Monster's effect is activated!", kReverseTitle);
  int16_t n = ReturnCount(g, c.p1);
  if (!AnyAffectable(g) || n <= 0) return;
  const auto offerable = [&](int16_t side, int16_t s) {
    if (!MonsterOccupied(g, side, s)) return false;
    return Mon(g, side, s).FaceDown == 1 || MayAffectMonster(g, side, s, 1);
  };
  const auto shown = [&](int16_t side, int16_t s) {
    const core::MonsterSlot& m = Mon(g, side, s);
    return m.FaceDown == 1 ? int16_t{-1} : m.CardNumber;
  };
  // Once the opponent has no monster left in its zone the effect ends, and
  // a cycle that could offer nothing ends it too.
  const auto returned = [&] {
    --n;
    if (FirstMonsterSlot(g, OpponentSide, AnyMonster) == 0) n = 0;
  };
  bool offered = true;
  while (offered && n > 0 && !core::DuelOver(g)) {
    offered = false;
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!offerable(OpponentSide, s)) continue;
      offered = true;
      if (!AskEffect(g, shown(OpponentSide, s), "Choose this monster? (Slot " + Num(s) + ")")) continue;
      core::ReturnMonsterToHand(g, OpponentSide, s);
      returned();
    }
    for (int16_t s = 1; s <= core::ZoneSlots && n > 0 && !core::DuelOver(g); ++s) {
      if (!offerable(PlayerSide, s)) continue;
      offered = true;
      if (!AskEffect(g, shown(PlayerSide, s), "Return this monster to its owner's hand?")) continue;
      core::ReturnMonsterToHand(g, PlayerSide, s);
      returned();
    }
  }
}

void ReturnMonstersOpponent(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, "Your opponent's Monster's effect is activated!", kReverseTitle);
  int16_t n = ReturnCount(g, c.p1);
  if (!AnyAffectable(g) || n <= 0) return;
  while (n > 0 && !core::DuelOver(g)) {
    const int16_t slot = StrongestMonsterSlot(g, PlayerSide, [](int16_t) { return true; });
    if (slot == 0) return;
    const int16_t card = Mon(g, PlayerSide, slot).CardNumber;
    AnnounceEffect(g, card, "Your " + core::CardName(g, card) + " is returned to its owner's hand!", "Effect");
    core::ReturnMonsterToHand(g, PlayerSide, slot);
    --n;
  }
}

const ReverseEffectRow kRows[] = {
    {33, HoldMonster, HoldMonster},
    {40, DamagePerMagicTrap, DamagePerMagicTrap},
    {75, OtherSideDrawsAndDiscards, OtherSideDrawsAndDiscards},
    {78, CoinForLife, CoinForLife},
    {100, ReverseDrawP1, ReverseDrawP1},
    {107, MarkForGrowth, MarkForGrowth},
    {140, SacrificeAllForDamage, nullptr},
    {142, MillOtherDeck, MillOtherDeck},
    {143, DiscardHandsAndDraw, DiscardHandsAndDraw},
    {158, RevealIntoPlay, RevealIntoPlay},
    {159, ReshuffleMonsters, ReshuffleMonsters},
    {186, DestroyLevel, DestroyLevel},
    {190, CopyFromDeck, CopyFromDeck},
    {198, LookAndDestroyEffectMonster, LookAndDestroyEffectMonster},
    {210, CemeteryCardToHandPlayer, CemeteryCardToHandOpponent},
    {226, DamageBothPlayer, DamageBothOpponent},
    {238, WeakenForTurn, WeakenForTurn},
    {239, ClearMagicTraps, ClearMagicTraps},
    {242, DamageP1, DamageP1},
    {251, DestroyEitherSidePlayer, DestroyEitherSideOpponent},
    {252, ReturnMonstersPlayer, ReturnMonstersOpponent},
};

}  // namespace

std::span<const ReverseEffectRow> ReverseEffects33To252() { return kRows; }

namespace {

// 33: the monster may not attack while the own monster is in play.
void HoldBackOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  m.LockedBySlot = t.EffectChoice;
  core::Say(g, "Your opponent's " + name + " cannot attack while your monster is in play!", "Effect");
  t.EffectChoice = 0;
  g.Targeting.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {33, nullptr, HoldBackOpponentMonster},
};

}  // namespace

std::span<const CompletionRow> ReverseCompletions33To252() { return kCompletions; }

}  // namespace morvask::duel
