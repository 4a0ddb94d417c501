// What an attack costs, and paying it: life points from the attacker's own
// effect and the toll cards of both zones, cards from the top of the
// attacking side's deck, and the opponent's sacrifices.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;
using core::Mon;

// The life points the attack costs: the attacker's own part, then the
// face-up toll cards (effect 177) slot by slot, the attacking side's first.
int64_t LifePointCost(Game& g, int16_t side, int16_t slot) {
  const int16_t other = core::OtherSide(side);
  const core::MonsterSlot& m = Mon(g, side, slot);
  int64_t cost = 0;
  if (m.EffectCode == 52) cost += m.EffectParam1;
  if (m.EffectCode == 128) cost += m.EffectParam2;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    for (int16_t s : {side, other}) {
      const core::MagicTrapSlot& t = MagicTrap(g, s, i);
      if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 177) cost += t.EffectParam1;
    }
  }
  return cost;
}

// The cards the attacking side must discard from its deck: the other side's
// face-up effect-105 cards.
int64_t DeckDiscards(Game& g, int16_t side) {
  const int16_t other = core::OtherSide(side);
  int64_t n = 0;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& t = MagicTrap(g, other, i);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 105) n += t.EffectParam1;
  }
  return n;
}

void DiscardFromDeckTop(Game& g, int16_t side, int64_t count) {
  core::DuelState& d = g.Duel;
  const std::string text =
      side == core::PlayerSide ? "This card is discarded from your deck!" : "This card is discarded from your opponent's deck!";
  for (int64_t n = 0; n < count && d.DeckCount[side] > 0; ++n) {
    const int16_t top = d.Deck[side][1];
    core::Announce(g, top, text, "Cost");
    core::SendToCemetery(g, side, top);
    d.Deck[side][1] = 0;
    core::CompactDeck(g, side);
    d.DeckCount[side] -= 1;
  }
}

// The opponent's sacrifices for its attackers of codes 59, 120 and 708.
int16_t SacrificesOwed(const core::MonsterSlot& m) {
  switch (m.EffectCode) {
    case 59: return 1;
    case 120: return m.EffectParam1;
    case 708: return m.EffectParam2;
    default: return 0;
  }
}

}  // namespace

// The opponent's check refuses an attack it cannot afford, as the player's
// does. Its sacrifices are the weaker monsters beside the attacker in slot
// order, as many as owed; the cost counts as met when enough of them exist,
// and exactly those listed in SelectedSlots are paid.
bool PayAttackCost(Game& g, int16_t side, int16_t slot, bool pay) {
  if (!core::IsSide(side) || !IsInZone(slot)) return false;
  core::DuelState& d = g.Duel;
  const core::MonsterSlot& m = Mon(g, side, slot);
  const int64_t cost = LifePointCost(g, side, slot);
  const int64_t discards = DeckDiscards(g, side);
  bool result = true;
  if (cost > 0 && cost > d.LifePoints[side]) result = false;
  if (discards > d.DeckCount[side]) result = false;

  int chosen = 0;
  if (side == core::OpponentSide) {
    g.Targeting.SelectedSlots.fill(0);
    const int16_t owed = SacrificesOwed(m);
    if (owed > 0) {
      if (owed >= core::CountMonsters(g, side)) {
        result = false;
      } else {
        for (int16_t j = 1; j <= core::ZoneSlots && chosen < owed; ++j) {
          const core::MonsterSlot& s = Mon(g, side, j);
          if (j == slot || s.CardNumber <= 0 || s.Attack > m.Attack) continue;
          g.Targeting.SelectedSlots[static_cast<size_t>(++chosen)] = j;
        }
        if (chosen < owed) result = false;
      }
    }
  }
  if (!pay || !result) return result;

  if (cost > 0) core::LoseLifePoints(g, side, core::StoreClamped(cost), 0, 0);
  if (discards > 0) DiscardFromDeckTop(g, side, discards);
  for (int j = 1; j <= chosen; ++j) {
    const int16_t victim = g.Targeting.SelectedSlots[static_cast<size_t>(j)];
    if (victim <= 0 || Mon(g, side, victim).CardNumber <= 0) continue;
    core::ShowCard(g, Mon(g, side, victim).CardNumber);
    core::Say(g, "Your opponent sacrifices this Monster.", "Sacrifice");
    DestroyMonster(g, side, victim, 0);
    core::ShowCard(g, 0);
  }
  return result;
}

}  // namespace morvask::duel
