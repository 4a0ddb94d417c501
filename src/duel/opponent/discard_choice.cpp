// The opponent's discards of its own choice: the hand limit of its end
// phase, its discard costs, and the discards the player's effects impose.

#include <algorithm>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Opponent = core::OpponentSide;

// One discard at hand position i, announced; the random discard skips the debug list.
void DiscardAt(Game& g, int16_t i, int16_t& count, bool listHand) {
  const int16_t card = core::PileCard(g, Opponent, core::Pile::Hand, i);
  if (card <= 0) return;
  core::Announce(g, card, "Your opponent discards this card.", "Discard");
  if (listHand) ShowDebugHandList(g);
  core::SendToCemetery(g, Opponent, card);
  core::RemoveHandCard(g, Opponent, i);
  --count;
}

// One scan over the hand, bound read at its start, discarding each card that
// `wanted` accepts until the count is spent.
template <class Wanted>
void ScanAndDiscard(Game& g, int16_t& count, Wanted wanted) {
  const int16_t bound = core::PileCount(g, Opponent, core::Pile::Hand);
  for (int16_t i = 1; i <= bound; ++i) {
    if (count <= 0) return;
    const int16_t card = core::PileCard(g, Opponent, core::Pile::Hand, i);
    if (card > 0 && wanted(core::CardOf(g, card))) DiscardAt(g, i, count, true);
  }
}

// Cards held twice: the first of two equal cards goes; the walk over the
// later positions goes on with the card that moved up into its place.
void DiscardDoubles(Game& g, int16_t& count) {
  const int16_t bound = core::PileCount(g, Opponent, core::Pile::Hand);
  for (int16_t i = 1; i <= bound; ++i) {
    const int16_t inner = core::PileCount(g, Opponent, core::Pile::Hand);
    for (int16_t j = i; j <= inner; ++j) {
      if (count <= 0) return;
      if (j == i) continue;
      const int16_t card = core::PileCard(g, Opponent, core::Pile::Hand, i);
      if (card > 0 && card == core::PileCard(g, Opponent, core::Pile::Hand, j)) DiscardAt(g, i, count, true);
    }
  }
}

}  // namespace

void ChooseDiscards(Game& g, int16_t& count) {
  while (count > 0) {
    // An empty hand has nothing left to give: the rest of the count lapses.
    if (core::PileCount(g, Opponent, core::Pile::Hand) <= 0) {
      count = 0;
      return;
    }
    ScanAndDiscard(g, count, [](const cards::CardRecord& c) { return c.EffectCode == 68; });
    if (count <= 0) return;
    DiscardDoubles(g, count);
    if (count <= 0) return;
    ScanAndDiscard(g, count, [](const cards::CardRecord& c) { return c.Kind == cards::KindMagic && c.EffectCode == 2; });
    if (count <= 0) return;
    ScanAndDiscard(g, count, [](const cards::CardRecord& c) { return c.Kind == cards::KindMagic && c.EffectCode == 1; });
    if (count <= 0) return;
    ScanAndDiscard(g, count, [](const cards::CardRecord& c) { return c.Kind == cards::KindMonster; });
    if (count <= 0 || core::PileCount(g, Opponent, core::Pile::Hand) <= 0) continue;
    DiscardAt(g, static_cast<int16_t>(g.random.RandomFrom1(core::PileCount(g, Opponent, core::Pile::Hand))), count, false);
  }
}

}  // namespace morvask::duel
