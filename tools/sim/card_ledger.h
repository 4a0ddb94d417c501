#pragma once
// The runner's account of the duel's cards, checked after every action:
// every card of both decks is in exactly one place (a hand, a deck, a
// cemetery, a monster or magic/trap zone, the field card) or was removed from
// play by the rules (core::RemoveFromGame, watched); a card that
// vanishes, a doubled card and an invented one each fail the duel.
//
// Cards the rules make out of no pile (tokens, monsters summoned from
// nowhere, copies, hand cards changed into others) are reported by the rules
// (core::MakeCard, watched); from then on they count as cards of the duel and
// are accounted for like the decks' cards. A surplus the rules did not report
// fails the duel wherever it lies.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_record.h"
#include "core/duel_state.h"
#include "core/returns.h"

namespace morvask {
struct Game;
}

namespace morvask::sim {

class CardLedger {
 public:
  CardLedger() = default;
  CardLedger(const CardLedger&) = delete;
  CardLedger& operator=(const CardLedger&) = delete;

  // Takes the duel's cards from both sides' next-duel decks, once the duel
  // window has dealt them, and keeps the record of the cards the rules
  // remove from play on this thread from then on, while the ledger lives.
  void Start(Game& g);
  // Checks the board; returns what is wrong, or "" when all holds. After a
  // check that found all well, the next one follows only what changed since
  // (the piles' and slots' entries against a kept copy, and the cards the
  // rules removed or made meanwhile); a fault it finds, and the first check,
  // walk the whole board and tell what is wrong as the walk finds it.
  std::string Check(const Game& g);
  // Cards of the duel the rules removed from play so far, and made.
  int Removed() const { return removedTotal_; }
  int Made() const { return madeTotal_; }

 private:
  void Track(int16_t card);
  void Mark(int16_t card);
  std::string Walk(const Game& g);
  void Keep(const Game& g);
  bool Follow(const Game& g);
  bool FollowPile(int pile, int count, int capacity, const int16_t* entries);
  bool FollowSlot(int slot, int16_t card);

  using PerCard = std::array<int16_t, cards::CardCount + 1>;
  std::optional<core::ScopedCardWatch> watch_;
  PerCard held_{};     // copies the decks held, and the copies the rules made since
  PerCard removed_{};  // copies the rules removed from play
  std::array<bool, cards::CardCount + 1> tracked_{};
  std::vector<int16_t> cards_;  // the duel's card numbers, each once
  int removedTotal_ = 0;
  int madeTotal_ = 0;
  // Scratch of one walk, left zeroed between walks.
  PerCard seen_{};
  std::vector<int16_t> touched_;

  // The board as the last check that found all well saw it: each pile's
  // count and entries (hand, deck, cemetery of side 1, then of side 2), the
  // card of each zone slot (monsters, magic/traps of side 1, then of side 2)
  // and the field card, and how many copies of each card it held. Cards
  // whose copies there, removed or made changed since are marked.
  static constexpr int kPiles = 6;
  static constexpr int kSlots = 4 * core::ZoneSlots + 1;
  bool kept_ = false;
  std::array<std::array<int16_t, core::CemeteryCapacity + 1>, kPiles> keptPile_{};
  std::array<int16_t, kPiles> keptCount_{};
  std::array<int16_t, kSlots> keptSlot_{};
  PerCard onBoard_{};
  std::array<bool, cards::CardCount + 1> marked_{};
  std::vector<int16_t> changed_;
};

// The board's other rules: life points within their bounds, the rules' kept
// face-up effect counts equal to what the zones hold whenever the rules would
// answer from them, and every attached card pointing at an occupied monster
// slot once an effect has finished resolving. Returns what is wrong, or "".
std::string CheckBoardRules(const Game& g);

}  // namespace morvask::sim
