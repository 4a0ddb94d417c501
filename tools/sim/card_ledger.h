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
  // Checks the board; returns what is wrong, or "" when all holds.
  std::string Check(const Game& g);
  // Cards of the duel the rules removed from play so far, and made.
  int Removed() const { return removedTotal_; }
  int Made() const { return madeTotal_; }

 private:
  void Track(int16_t card);

  using PerCard = std::array<int16_t, cards::CardCount + 1>;
  std::optional<core::ScopedCardWatch> watch_;
  PerCard held_{};     // copies the decks held, and the copies the rules made since
  PerCard removed_{};  // copies the rules removed from play
  std::array<bool, cards::CardCount + 1> tracked_{};
  std::vector<int16_t> cards_;  // the duel's card numbers, each once
  int removedTotal_ = 0;
  int madeTotal_ = 0;
  // Scratch of one check, left zeroed between checks.
  PerCard seen_{};
  std::vector<int16_t> touched_;
};

// The board's other rules: life points within their bounds, the rules' kept
// face-up effect counts equal to what the zones hold whenever the rules would
// answer from them, and every attached card pointing at an occupied monster
// slot once an effect has finished resolving. Returns what is wrong, or "".
std::string CheckBoardRules(const Game& g);

}  // namespace morvask::sim
