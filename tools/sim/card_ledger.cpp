#include "sim/card_ledger.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/duel_access.h"
#include "game/game.h"
#include "sim/kept_stats_check.h"

namespace morvask::sim {

namespace {

using core::DuelState;

bool IsCardNumber(int16_t c) { return c >= 1 && c <= cards::CardCount; }

std::string Text(int value) { return std::to_string(value); }

}  // namespace

void CardLedger::Track(int16_t card) {
  if (tracked_[card]) return;
  tracked_[card] = true;
  cards_.push_back(card);
}

void CardLedger::Mark(int16_t card) {
  if (marked_[card]) return;
  marked_[card] = true;
  changed_.push_back(card);
}

void CardLedger::Start(Game& g) {
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= core::DeckCapacity; ++i) {
      int16_t c = g.Duel.NextDuelDeck[s][i];
      if (!IsCardNumber(c)) continue;
      ++held_[c];
      Track(c);
    }
  core::CardWatch watch;
  watch.removed = [this](int16_t, int16_t card) {
    if (!IsCardNumber(card)) return;
    ++removed_[card];
    ++removedTotal_;
    Track(card);
    Mark(card);
  };
  watch.made = [this](int16_t, int16_t card) {
    if (!IsCardNumber(card)) return;
    ++held_[card];
    ++madeTotal_;
    Track(card);
    Mark(card);
  };
  watch_.emplace(std::move(watch));
  changed_.reserve(64);
}

std::string CardLedger::Check(const Game& g) {
  if (kept_ && Follow(g)) return std::string();
  std::string bad = Walk(g);
  if (bad.empty()) Keep(g);
  else kept_ = false;
  return bad;
}

// The whole board walked, each fault told. Built from plain strings.
std::string CardLedger::Walk(const Game& g) {
  const DuelState& d = g.Duel;
  std::string bad;
  auto see = [&](int16_t c) {
    if (seen_[c]++ == 0) touched_.push_back(c);
  };
  auto pile = [&](const char* what, int s, int count, int capacity, const int16_t* entries) {
    if (count < 0 || count > capacity) {
      bad += std::string(what) + " count of side " + Text(s) + " is " + Text(count) + " (limit " + Text(capacity) + "); ";
      return;
    }
    for (int i = 1; i <= count; ++i) {
      int16_t c = entries[i];
      if (!IsCardNumber(c)) bad += std::string(what) + " entry " + Text(i) + " of side " + Text(s) + " holds " + Text(c) + "; ";
      else see(c);
    }
  };
  for (int s = 1; s <= 2; ++s) {
    pile("hand", s, d.HandCount[s], core::HandCapacity, d.Hand[s].data());
    pile("deck", s, d.DeckCount[s], core::DeckCapacity, d.Deck[s].data());
    pile("cemetery", s, d.CemeteryCount[s], core::CemeteryCapacity, d.Cemetery[s].data());
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      int16_t c = d.MonsterSlots[s][i].CardNumber;
      if (c != 0) {
        if (!IsCardNumber(c)) bad += "monster slot " + Text(i) + " of side " + Text(s) + " holds " + Text(c) + "; ";
        else see(c);
      }
      int16_t m = d.MagicTrapSlots[s][i].CardNumber;
      if (m != 0) {
        if (!IsCardNumber(m)) bad += "magic/trap slot " + Text(i) + " of side " + Text(s) + " holds " + Text(m) + "; ";
        else see(m);
      }
    }
  }
  int16_t field = d.FieldCardSlot.CardNumber;
  if (IsCardNumber(field)) see(field);
  else if (field != 0) bad += "the field card slot holds " + Text(field) + "; ";

  // Only the duel's cards, and any other card that turned up, are looked at.
  for (int16_t c : touched_) Track(c);
  for (int16_t card : cards_) {
    const int n = seen_[card] + removed_[card];
    const int held = held_[card];
    if (n > held) {
      bad += "card " + Text(card) + " (" + g.CardLibrary[card].Name + ") is on the board " + Text(seen_[card]) +
             " times and was removed from play " + Text(removed_[card]) + " times; the decks and the cards the rules made held " +
             Text(held) + "; ";
    } else if (n < held) {
      bad += "card " + Text(card) + " (" + g.CardLibrary[card].Name + ") is lost: the decks and the cards the rules made held " +
             Text(held) + ", the board holds " + Text(seen_[card]) + " and " + Text(removed_[card]) +
             " were removed from play; ";
    }
  }
  for (int16_t c : touched_) seen_[c] = 0;
  touched_.clear();
  return bad;
}

// Takes the copy of a board the walk found all well on.
void CardLedger::Keep(const Game& g) {
  static_assert(core::CemeteryCapacity >= core::HandCapacity && core::CemeteryCapacity >= core::DeckCapacity,
                "a kept pile holds the largest pile");
  const DuelState& d = g.Duel;
  onBoard_.fill(0);
  auto pile = [&](int k, int count, const int16_t* entries) {
    keptCount_[k] = static_cast<int16_t>(count);
    std::copy(entries + 1, entries + 1 + count, keptPile_[k].begin() + 1);
    for (int i = 1; i <= count; ++i) ++onBoard_[entries[i]];
  };
  auto slot = [&](int k, int16_t card) {
    keptSlot_[k] = card;
    if (card != 0) ++onBoard_[card];
  };
  for (int s = 1; s <= 2; ++s) {
    const int k = 3 * (s - 1);
    pile(k, d.HandCount[s], d.Hand[s].data());
    pile(k + 1, d.DeckCount[s], d.Deck[s].data());
    pile(k + 2, d.CemeteryCount[s], d.Cemetery[s].data());
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const int z = 2 * core::ZoneSlots * (s - 1) + i - 1;
      slot(z, d.MonsterSlots[s][i].CardNumber);
      slot(z + core::ZoneSlots, d.MagicTrapSlots[s][i].CardNumber);
    }
  }
  slot(kSlots - 1, d.FieldCardSlot.CardNumber);
  for (int16_t c : changed_) marked_[c] = false;
  changed_.clear();
  kept_ = true;
}

// A pile against its kept copy: the entries that differ move their cards'
// copies on the board. False when the pile breaks a rule of the walk's.
bool CardLedger::FollowPile(int pile, int count, int capacity, const int16_t* entries) {
  int16_t& keptCount = keptCount_[pile];
  int16_t* kept = keptPile_[pile].data();
  if (count == keptCount && std::memcmp(kept + 1, entries + 1, sizeof(int16_t) * static_cast<size_t>(count)) == 0)
    return true;
  if (count < 0 || count > capacity) return false;
  const int longer = std::max<int>(count, keptCount);
  for (int i = 1; i <= longer; ++i) {
    if (i <= count) {
      const int16_t c = entries[i];
      if (i <= keptCount && c == kept[i]) continue;
      if (!IsCardNumber(c)) return false;
      ++onBoard_[c];
      Mark(c);
    }
    if (i <= keptCount) {
      --onBoard_[kept[i]];
      Mark(kept[i]);
    }
  }
  std::copy(entries + 1, entries + 1 + count, kept + 1);
  keptCount = static_cast<int16_t>(count);
  return true;
}

bool CardLedger::FollowSlot(int slot, int16_t card) {
  const int16_t was = keptSlot_[slot];
  if (card == was) return true;
  if (card != 0) {
    if (!IsCardNumber(card)) return false;
    ++onBoard_[card];
    Mark(card);
  }
  if (was != 0) {
    --onBoard_[was];
    Mark(was);
  }
  keptSlot_[slot] = card;
  return true;
}

// The board since the last check that found all well: only a card whose
// copies on the board, removed or made changed can have come out of
// balance. False when something is wrong, which the walk then tells.
bool CardLedger::Follow(const Game& g) {
  const DuelState& d = g.Duel;
  for (int s = 1; s <= 2; ++s) {
    const int k = 3 * (s - 1);
    if (!FollowPile(k, d.HandCount[s], core::HandCapacity, d.Hand[s].data()) ||
        !FollowPile(k + 1, d.DeckCount[s], core::DeckCapacity, d.Deck[s].data()) ||
        !FollowPile(k + 2, d.CemeteryCount[s], core::CemeteryCapacity, d.Cemetery[s].data()))
      return false;
  }
  std::array<int16_t, kSlots> slots;
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const int z = 2 * core::ZoneSlots * (s - 1) + i - 1;
      slots[z] = d.MonsterSlots[s][i].CardNumber;
      slots[z + core::ZoneSlots] = d.MagicTrapSlots[s][i].CardNumber;
    }
  slots[kSlots - 1] = d.FieldCardSlot.CardNumber;
  if (slots != keptSlot_)
    for (int z = 0; z < kSlots; ++z)
      if (!FollowSlot(z, slots[z])) return false;
  bool balanced = true;
  for (int16_t c : changed_) {
    marked_[c] = false;
    if (onBoard_[c] + removed_[c] != held_[c]) balanced = false;
  }
  changed_.clear();
  return balanced;
}

namespace {

// The zone's counted codes, one entry per card, then the codes the counts
// name; returns how many the zone holds and sets `named` to the whole list's.
template <class Slot>
int ZoneCodes(const std::array<Slot, core::ZoneSlots + 1>& slots, const core::FaceUpEffectCounts& kept, int s, int zone,
              std::array<int16_t, 2 * core::ZoneSlots>& codes, int& named) {
  int held = 0;
  for (int i = 1; i <= core::ZoneSlots; ++i) {
    const Slot& slot = slots[i];
    const int16_t code = slot.EffectCode;
    if (slot.CardNumber > 0 && slot.FaceDown == 0 && code >= 0 && code < core::CountedEffectCodes) codes[held++] = code;
  }
  named = held;
  for (int k = 0; k < kept.countedCount[s - 1][zone]; ++k) codes[named++] = kept.counted[s - 1][zone][k];
  return held;
}

int ZoneCodes(const DuelState& d, int s, int zone, std::array<int16_t, 2 * core::ZoneSlots>& codes, int& named) {
  return zone == 0 ? ZoneCodes(d.MonsterSlots[s], d.FaceUpEffects, s, zone, codes, named)
                   : ZoneCodes(d.MagicTrapSlots[s], d.FaceUpEffects, s, zone, codes, named);
}

// Whether the kept counts agree with the zone on every code either names,
// building nothing.
bool ZoneCountsAgree(const DuelState& d, int s, int zone) {
  const core::FaceUpEffectCounts& kept = d.FaceUpEffects;
  std::array<int16_t, 2 * core::ZoneSlots> codes{};
  int named = 0;
  const int held = ZoneCodes(d, s, zone, codes, named);
  const uint8_t bits = core::FaceUpZoneBits(static_cast<int16_t>(s), zone == 0 ? 1 : 2);
  for (int j = 0; j < named; ++j) {
    const int16_t code = codes[j];
    int heldCount = 0;
    for (int k = 0; k < held; ++k) heldCount += codes[k] == code;
    if (kept.count[s - 1][zone][code] != heldCount || ((kept.present[code] & bits) != 0) != (heldCount > 0)) return false;
  }
  return true;
}

// The face-up effect counts the rules keep, while they hold them current,
// against the zones: a zone word written past ZoneWord would leave them
// stale and the rules answering from them wrongly. Every code a zone holds
// and every code the counts name is compared (the counts are nonzero only
// for the codes they name); what disagrees is told only once a plain
// comparison has found that something does.
void CheckFaceUpEffectCounts(const DuelState& d, std::string& bad) {
  const core::FaceUpEffectCounts& kept = d.FaceUpEffects;
  if (!kept.Current()) return;
  if (ZoneCountsAgree(d, 1, 0) && ZoneCountsAgree(d, 1, 1) && ZoneCountsAgree(d, 2, 0) && ZoneCountsAgree(d, 2, 1))
    return;
  for (int s = 1; s <= 2; ++s)
    for (int zone = 0; zone < 2; ++zone) {
      std::array<int16_t, 2 * core::ZoneSlots> codes{};
      int named = 0;
      const int held = ZoneCodes(d, s, zone, codes, named);
      for (int j = 0; j < named; ++j) {
        const int16_t code = codes[j];
        if (std::find(codes.begin(), codes.begin() + j, code) != codes.begin() + j) continue;  // compared already
        const int keptCount = kept.count[s - 1][zone][code];
        const int heldCount = static_cast<int>(std::count(codes.begin(), codes.begin() + held, code));
        const std::string where = std::string(zone == 0 ? "monster" : "magic/trap") + " zone of side " + Text(s);
        if (keptCount != heldCount)
          bad += "the kept count of face-up effect-" + Text(code) + " cards in the " + where + " is " + Text(keptCount) +
                 ", the zone holds " + Text(heldCount) + "; ";
        const bool present = (kept.present[code] & core::FaceUpZoneBits(static_cast<int16_t>(s), zone == 0 ? 1 : 2)) != 0;
        if (present != (heldCount > 0))
          bad += "the kept counts mark face-up effect-" + Text(code) + " cards in the " + where +
                 (present ? " present" : " absent") + ", the zone holds " + Text(heldCount) + "; ";
      }
    }
}

}  // namespace

// Built from plain strings: it runs after every action of every duel, and
// nearly always finds nothing.
std::string CheckBoardRules(const Game& g) {
  const DuelState& d = g.Duel;
  std::string bad;
  for (int s = 1; s <= 2; ++s)
    if (d.LifePoints[s] < core::LifePointsFloor || d.LifePoints[s] > core::LifePointsCeiling)
      bad += "life points of side " + Text(s) + " are " + Text(d.LifePoints[s]) + "; ";
  CheckFaceUpEffectCounts(d, bad);
  CheckKeptMonsterStats(g, bad);
  // Attached cards point at an occupied monster slot once an effect has
  // finished resolving (the three attachment effects leave it half done).
  int16_t pending = g.Targeting.PendingEffect;
  if (pending == 266 || pending == 267 || pending == 300) return bad;
  for (int s = 1; s <= 2; ++s) {
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const auto& mt = d.MagicTrapSlots[s][i];
      int16_t a = mt.AttachedTo;
      bool inRange = a == 0 || (a >= 1 && a <= 5) || (a >= 7 && a <= 11);
      if (!inRange) {
        bad += "magic/trap slot " + Text(i) + " of side " + Text(s) + " is attached to " + Text(a) + "; ";
        continue;
      }
      if (mt.CardNumber == 0 || a == 0) continue;
      int16_t hostSide = a <= 5 ? s : core::OtherSide(static_cast<int16_t>(s));
      int16_t hostSlot = a <= 5 ? a : static_cast<int16_t>(a - 6);
      if (d.MonsterSlots[hostSide][hostSlot].CardNumber == 0)
        bad += "card " + Text(mt.CardNumber) + " in magic/trap slot " + Text(i) + " of side " + Text(s) +
               " is attached to the empty monster slot " + Text(hostSlot) + " of side " + Text(hostSide) + "; ";
    }
  }
  return bad;
}

}  // namespace morvask::sim
