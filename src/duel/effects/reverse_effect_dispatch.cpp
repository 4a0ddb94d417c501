// The one entry of every reverse effect: the effect a monster carries out
// when it is turned face up, by its owner, by an attack on it or by another
// effect. The other side may first negate it with a hand card and answer
// it with its effect-346 traps; three effects (400, 518 and 884) act before
// the general stop, under which a face-up effect-346 card anywhere ends
// every other reverse effect. The rest is the code's row in the table.
// Reverse effects draw from the generator without reseeding it.

#include <algorithm>
#include <vector>

#include "core/activation_locks.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The reverse effects by code, in code order. The branches of each code
// range live in a file of their own and are listed here.
const std::vector<ReverseEffectRow>& Rows() {
  static const std::vector<ReverseEffectRow> rows = [] {
    std::vector<ReverseEffectRow> all;
    for (std::span<const ReverseEffectRow> range : {ReverseEffects33To252(), ReverseEffects278To919()})
      all.insert(all.end(), range.begin(), range.end());
    std::sort(all.begin(), all.end(), [](const ReverseEffectRow& a, const ReverseEffectRow& b) { return a.code < b.code; });
    return all;
  }();
  return rows;
}

std::string ActivatedText(const ReverseEffectCall& c) {
  return Mirror(c.side, "Your " + c.name + "'s effect is activated!",
                "Your opponent's " + c.name + "'s effect is activated!");
}

// 400, the player's only: a monster of the named Sub-Type returns from the
// player's cemetery to play.
void ReviveFromCemetery400(Game& g, const ReverseEffectCall& c) {
  if (c.side != core::PlayerSide) return;
  const auto isCandidate = [&](int16_t i) {
    const int16_t number = PileCard(g, 1, Pile::Cemetery, i);
    const cards::CardRecord& card = core::CardOf(g, number);
    return card.Kind == cards::KindMonster && card.SubType == c.p2 && core::CanBeSpecialSummoned(g, number);
  };
  const int16_t count = PileCount(g, 1, Pile::Cemetery);
  if (FirstCandidate(count, isCandidate) == 0) return;
  if (!AskEffect(g, c.card, "Would you like to activate this card's effect?", "Effect")) return;
  const int16_t chosen = OfferLoop(g, count, isCandidate, [&](int16_t i) {
    return AskEffect(g, PileCard(g, 1, Pile::Cemetery, i), "Special Summon this card?");
  });
  if (chosen == 0) return;
  const int16_t card = PileCard(g, 1, Pile::Cemetery, chosen);
  const int16_t position = core::ChooseSummonPosition(g, 1, 0);
  // The card leaves the cemetery before it enters play, so a summon that is
  // answered and sends it back is not taken out again.
  TakeFromPile(g, 1, Pile::Cemetery, chosen);
  core::PutMonsterIntoPlay(g, 1, card, position, 0, 1, 1, 3);
}

// 518: every other face-up monster of both sides is destroyed on behalf of
// the side that turned it; face-down monsters stay.
void DestroyFaceUpMonsters518(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card, ActivatedText(c), "Effect");
  for (int16_t slot = 1; slot <= 5; ++slot) {
    g.Duel.ActingSide = c.side;
    const core::MonsterSlot& own = core::Mon(g, c.side, slot);
    if (own.CardNumber > 0 && own.FaceDown == 0 && slot != c.flippedSlot) {
      core::SpecialSummonFromHandOrDeck(g, c.side, own.EffectCode, 0);
      DestroyMonster(g, c.side, slot, 0);
    }
    const core::MonsterSlot& theirs = core::Mon(g, c.other, slot);
    if (theirs.CardNumber > 0 && theirs.FaceDown == 0) {
      core::SpecialSummonFromHandOrDeck(g, c.other, theirs.EffectCode, 0);
      DestroyMonster(g, c.other, slot, 0);
    }
  }
  core::SpecialSummonFromHandOrDeck(g, 1, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, 2, 0, -1);
}

// 884: P1 monsters of the other side go back to their owners' hands, one
// chosen at a time; the effect ends early when no candidate is left.
void ReturnMonstersToHand884(Game& g, const ReverseEffectCall& c) {
  const auto isCandidate = [&](int16_t slot) {
    const core::MonsterSlot& m = core::Mon(g, c.other, slot);
    if (m.CardNumber <= 0) return false;
    return m.FaceDown == 1 || MayAffectMonster(g, c.other, slot, 1);
  };
  if (FirstCandidate(5, isCandidate) == 0) return;
  AnnounceEffect(g, c.card, ActivatedText(c), "Effect");
  for (int16_t n = 0; n < c.p1; ++n) {
    int16_t chosen = 0;
    if (c.side == core::PlayerSide) {
      chosen = OfferLoop(g, 5, isCandidate, [&](int16_t slot) {
        const core::MonsterSlot& m = core::Mon(g, c.other, slot);
        if (m.FaceDown == 1)
          return AskEffect(g, -1, "Choose this card? (Opponent's Monster Slot " + core::Num(slot) + ")");
        return AskEffect(g, m.CardNumber, "Choose this card?");
      });
    } else {
      chosen = FirstCandidate(5, isCandidate);
      if (chosen != 0) AnnounceEffect(g, core::Mon(g, c.other, chosen).CardNumber, "Your opponent chooses this card.", "Effect");
    }
    if (chosen == 0) return;
    core::ReturnMonsterToHand(g, c.other, chosen);
  }
}

}  // namespace

std::span<const ReverseEffectRow> ReverseEffectTable() { return Rows(); }

const ReverseEffectRow* FindReverseEffect(std::span<const ReverseEffectRow> table, int16_t code) {
  auto it = std::lower_bound(table.begin(), table.end(), code,
                             [](const ReverseEffectRow& row, int16_t c) { return row.code < c; });
  return it != table.end() && it->code == code ? &*it : nullptr;
}

void ResolveReverseEffect(Game& g, int16_t side, int16_t cardOrSlot, int16_t effectCode, int16_t causingSlot,
                          int16_t flippedSlot) {
  ResolveReverseEffectIn(g, Rows(), side, cardOrSlot, effectCode, causingSlot, flippedSlot);
}

void ResolveReverseEffectIn(Game& g, std::span<const ReverseEffectRow> table, int16_t side, int16_t cardOrSlot,
                            int16_t effectCode, int16_t causingSlot, int16_t flippedSlot) {
  if (!core::IsSide(side)) return;
  ReverseEffectCall c;
  c.side = side;
  c.other = core::OtherSide(side);
  c.code = effectCode;
  c.causingSlot = causingSlot;
  c.flippedSlot = flippedSlot;
  // The flipped card: a card number, or the card lying in that slot of the side.
  c.card = (cardOrSlot >= 1 && cardOrSlot <= 5) ? core::Mon(g, side, cardOrSlot).CardNumber : cardOrSlot;
  const cards::CardRecord& record = core::CardOf(g, c.card);
  c.name = record.Name;
  c.p1 = record.EffectParam1;
  c.p2 = record.EffectParam2;
  c.text = record.EffectTextParam;

  // The other side may throw away a hand card to negate it, outside the
  // player's battle phase.
  if (g.Duel.PlayerPhase != 4 && HandCardNegation(g, c.other, effectCode)) {
    g.Targeting.PendingEffect = 0;
    AnnounceEffect(g, c.card, "This card's effect is negated and it's destroyed.", "Effect");
    // After a battle the turned monster may already have left its slot.
    if (MonsterOccupied(g, side, flippedSlot)) DestroyMonster(g, side, flippedSlot, 0);
    return;
  }
  // The other side's set effect-346 traps answer; a used one stays face up
  // and so stops this very effect below.
  TrapWindowByCode(g, c.other, 346, 0, 1);

  switch (effectCode) {
    case 400: ReviveFromCemetery400(g, c); break;
    case 518: DestroyFaceUpMonsters518(g, c); break;
    case 884: ReturnMonstersToHand884(g, c); break;
    default: break;
  }

  if (core::FindFaceUpEffect(g, 3, 346, core::FieldBoth) != 0) return;
  if (side == core::OpponentSide) SettleBoard(g, 1, 0);

  if (const ReverseEffectRow* row = FindReverseEffect(table, effectCode)) {
    const ReverseEffectBranch branch = side == core::PlayerSide ? row->player : row->opponent;
    if (branch != nullptr) branch(g, c);
  }
}

}  // namespace morvask::duel
