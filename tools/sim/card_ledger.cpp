#include "sim/card_ledger.h"

#include <algorithm>
#include <array>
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
  };
  watch.made = [this](int16_t, int16_t card) {
    if (!IsCardNumber(card)) return;
    ++held_[card];
    ++madeTotal_;
    Track(card);
  };
  watch_.emplace(std::move(watch));
}

// Built from plain strings: it runs after every action of every duel, and
// nearly always finds nothing.
std::string CardLedger::Check(const Game& g) {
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

namespace {

// The face-up effect counts the rules keep, while they hold them current,
// against the zones: a zone word written past ZoneWord would leave them
// stale and the rules answering from them wrongly. Every code a zone holds
// and every code the counts name is compared (the counts are nonzero only
// for the codes they name).
void CheckFaceUpEffectCounts(const DuelState& d, std::string& bad) {
  const core::FaceUpEffectCounts& kept = d.FaceUpEffects;
  if (!kept.Current()) return;
  for (int s = 1; s <= 2; ++s)
    for (int zone = 0; zone < 2; ++zone) {
      // The zone's counted codes, one entry per card, then the codes the counts name.
      std::array<int16_t, 2 * core::ZoneSlots> codes{};
      int held = 0;
      for (int i = 1; i <= core::ZoneSlots; ++i) {
        const int16_t card = zone == 0 ? d.MonsterSlots[s][i].CardNumber : d.MagicTrapSlots[s][i].CardNumber;
        const int16_t faceDown = zone == 0 ? d.MonsterSlots[s][i].FaceDown : d.MagicTrapSlots[s][i].FaceDown;
        const int16_t code = zone == 0 ? d.MonsterSlots[s][i].EffectCode : d.MagicTrapSlots[s][i].EffectCode;
        if (card > 0 && faceDown == 0 && code >= 0 && code < core::CountedEffectCodes) codes[held++] = code;
      }
      int named = held;
      for (int k = 0; k < kept.countedCount[s - 1][zone]; ++k) codes[named++] = kept.counted[s - 1][zone][k];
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
