/*
 * Stores each pile as a list counted from entry 1, with a separate count that says how many
 * entries are live. Removals zero an entry, shift the later cards down and then lower the count;
 * additions raise the count and fill an entry. Entry 1 is the top of the deck and the oldest card
 * of the cemetery. A card that finds the deck full goes to the cemetery, and shuffling rewrites
 * only the live part of the deck.
 */
#include "core/piles.h"

#include <algorithm>
#include <array>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"

namespace morvask::core {

namespace {

// One compaction pass over entries 1 to count.
template <size_t N>
void CompactionPass(std::array<int16_t, N>& list, int16_t count) {
  // Each step also reads entry i + 1, so the range is capped at the last index of the array even
  // if the count is too large.
  const int n = std::min<int>(count, static_cast<int>(N) - 1);
  for (int i = 1; i <= n - 1; ++i) {
    // A pass carries a single gap to the end: 7, 0, 9, 4 becomes 7, 9, 4, 0. Neighbouring gaps
    // need more passes, as 7, 0, 0, 9 becomes 7, 0, 9, 0.
    if (list[i] == 0) {
      list[i] = list[i + 1];
      list[i + 1] = 0;
    }
  }
}

bool ValidIndex(int16_t index, int16_t count) { return index >= 1 && index <= count; }

}  // namespace

int16_t PileCount(const Game& g, int16_t side, Pile pile) {
  if (!IsSide(side)) return 0;
  const DuelState& d = g.Duel;
  switch (pile) {
    case Pile::Hand: return std::clamp<int16_t>(d.HandCount[side], 0, HandCapacity);
    case Pile::Deck: return std::clamp<int16_t>(d.DeckCount[side], 0, DeckCapacity);
    case Pile::Cemetery: return std::clamp<int16_t>(d.CemeteryCount[side], 0, CemeteryCapacity);
  }
  return 0;
}

int16_t PileCard(const Game& g, int16_t side, Pile pile, int16_t index) {
  // PileCount gives 0 for an invalid side, so this test also rejects a bad side before the arrays
  // are indexed.
  if (index < 1 || index > PileCount(g, side, pile)) return 0;
  const DuelState& d = g.Duel;
  switch (pile) {
    case Pile::Hand: return d.Hand[side][index];
    case Pile::Deck: return d.Deck[side][index];
    case Pile::Cemetery: return d.Cemetery[side][index];
  }
  return 0;
}

void CompactHand(Game& g, int16_t side) {
  if (!IsSide(side)) return;
  const int16_t passes = g.Duel.HandCount[side];
  // Several hand entries may have been zeroed together, so the pass is repeated as many times as
  // there are entries, enough for any number of gaps.
  for (int p = 0; p < passes; ++p) CompactionPass(g.Duel.Hand[side], g.Duel.HandCount[side]);
}

void CompactDeck(Game& g, int16_t side) {
  if (IsSide(side)) CompactionPass(g.Duel.Deck[side], g.Duel.DeckCount[side]);
}

void CompactCemetery(Game& g, int16_t side) {
  if (IsSide(side)) CompactionPass(g.Duel.Cemetery[side], g.Duel.CemeteryCount[side]);
}

void RemoveHandCard(Game& g, int16_t side, int16_t index) {
  if (!IsSide(side) || !ValidIndex(index, g.Duel.HandCount[side])) return;
  g.Duel.Hand[side][index] = 0;
  CloseHandGaps(g, side, 1);
}

void CloseHandGaps(Game& g, int16_t side, int16_t emptied) {
  if (!IsSide(side) || emptied <= 0) return;
  CompactHand(g, side);
  // The count drops only after compaction. Lowered first, the hand 5, 0, 8 would be scanned as two
  // entries and the 8 would be left outside the count.
  g.Duel.HandCount[side] = static_cast<int16_t>(g.Duel.HandCount[side] - emptied);
}

void RemoveFromHand(Game& g, int16_t side, int16_t index, int16_t toCemetery) {
  if (!IsSide(side) || !ValidIndex(index, g.Duel.HandCount[side])) return;
  // The card number is read from the entry, so it must be sent on before the entry is zeroed.
  if (toCemetery == -1) SendToCemetery(g, side, g.Duel.Hand[side][index]);
  RemoveHandCard(g, side, index);
  if (side == PlayerSide) {
    g.Targeting.SelectedHandIndex = 1;
    ShowCardPreview(g, g.Duel.Hand[1][1]);
  }
}

// The player's selection and preview stay as they are; callers that need them reset do it
// themselves.
void DiscardFromHand(Game& g, int16_t side, int16_t index) {
  if (!IsSide(side) || !ValidIndex(index, g.Duel.HandCount[side])) return;
  SendToCemetery(g, side, g.Duel.Hand[side][index]);
  RemoveHandCard(g, side, index);
}

int16_t HandCardAt(const Game& g, int16_t index) { return PileCard(g, PlayerSide, Pile::Hand, index); }

int16_t SelectedHandCard(const Game& g) { return HandCardAt(g, g.Targeting.SelectedHandIndex); }

int16_t FindHandEntry(const Game& g, int16_t card, int16_t preferred) {
  // HandCardAt answers 0 for a place outside the hand, so without this test a search for card 0
  // would match an invalid preferred position.
  if (card == 0) return 0;
  if (HandCardAt(g, preferred) == card) return preferred;
  for (int16_t i = PileCount(g, PlayerSide, Pile::Hand); i >= 1; --i)
    if (HandCardAt(g, i) == card) return i;
  return 0;
}

bool TakeFromHand(Game& g, int16_t card, int16_t preferred) {
  const int16_t index = FindHandEntry(g, card, preferred);
  if (index == 0) return false;
  RemoveHandCard(g, PlayerSide, index);
  return true;
}

void DiscardSelectedHandCard(Game& g) {
  if (SelectedHandCard(g) == 0) return;
  // The discard shifts the later cards down, so the old position may now hold another card or
  // none. That is why the selection is reset afterwards.
  DiscardFromHand(g, PlayerSide, g.Targeting.SelectedHandIndex);
  g.Targeting.SelectedHandIndex = 1;
  ShowCardPreview(g, HandCardAt(g, 1));
}

void RemoveFromDeck(Game& g, int16_t side, int16_t index, int16_t toCemetery) {
  if (!IsSide(side) || !ValidIndex(index, g.Duel.DeckCount[side])) return;
  if (toCemetery == -1) SendToCemetery(g, side, g.Duel.Deck[side][index]);
  g.Duel.Deck[side][index] = 0;
  CompactDeck(g, side);
  --g.Duel.DeckCount[side];
}

void RemoveFromCemetery(Game& g, int16_t side, int16_t index) {
  if (!IsSide(side) || !ValidIndex(index, g.Duel.CemeteryCount[side])) return;
  g.Duel.Cemetery[side][index] = 0;
  CompactCemetery(g, side);
  --g.Duel.CemeteryCount[side];
}

bool MakeRoomAtDeckTop(Game& g, int16_t side) {
  if (!IsSide(side)) return false;
  int16_t& count = g.Duel.DeckCount[side];
  if (count >= DeckCapacity) return false;
  auto& deck = g.Duel.Deck[side];
  ++count;
  // Copying runs from the bottom up so that no card is overwritten before it has moved: A, B, C
  // becomes A, A, B, C, and entry 1 is then cleared.
  for (int i = count; i >= 2; --i) deck[i] = deck[i - 1];
  deck[1] = 0;
  return true;
}

void PutCardOnDeckTop(Game& g, int16_t side, int16_t card) {
  if (!IsSide(side)) return;
  if (MakeRoomAtDeckTop(g, side))
    g.Duel.Deck[side][1] = card;
  else
    SendToCemetery(g, side, card);
}

void PutCardAtDeckBottom(Game& g, int16_t side, int16_t card) {
  if (!IsSide(side)) return;
  int16_t& count = g.Duel.DeckCount[side];
  if (count >= DeckCapacity) {
    SendToCemetery(g, side, card);
    return;
  }
  ++count;
  g.Duel.Deck[side][count] = card;
}

void ReturnCemeteryToDeck(Game& g, int16_t side) {
  if (!IsSide(side)) return;
  DuelState& d = g.Duel;
  // Each removal shifts the cemetery down, so entry 1 is the next oldest card every time. Cards
  // that no longer fit stay in the cemetery.
  while (d.CemeteryCount[side] > 0 && d.DeckCount[side] < DeckCapacity) {
    ++d.DeckCount[side];
    d.Deck[side][d.DeckCount[side]] = d.Cemetery[side][1];
    RemoveFromCemetery(g, side, 1);
  }
  ShuffleDeck(g, side);
}

namespace {

void ShuffleOneDeck(Game& g, int side) {
  auto& deck = g.Duel.Deck[side];
  const int n = std::clamp<int>(g.Duel.DeckCount[side], 0, DeckCapacity);
  std::array<int16_t, DeckCapacity + 1> scratch{};
  for (int pass = 0; pass < 7; ++pass) {
    // Each pass starts from the order the previous one left behind.
    for (int i = 1; i <= n; ++i) scratch[i] = deck[i];
    int m = n;
    for (int j = 1; j <= n; ++j) {
      const double r = g.random.Rnd();
      // m is the number of cards not yet drawn. With r = 0.5 and m = 5 the pick is 2 + 1 = 3; the
      // clamp keeps k within 1 to m.
      const int k = std::clamp(static_cast<int>(r * m) + 1, 1, m);
      deck[j] = scratch[k];
      // The last undrawn card fills the hole, so entries 1 to m - 1 hold exactly the cards still
      // to be drawn and none is dealt twice.
      scratch[k] = scratch[m];
      --m;
    }
  }
}

}  // namespace

void ShuffleDeck(Game& g, int16_t side) {
  g.Randomize();
  if (side == 1 || side == 3) ShuffleOneDeck(g, 1);
  if (side == 2 || side == 3) ShuffleOneDeck(g, 2);
}

}  // namespace morvask::core
