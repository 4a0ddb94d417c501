#pragma once
// A card's value in Duel Points, from which every price of the game comes:
// the shops' singles and special offers, the sale of spare cards, the code
// finder, the card listing and, in mode 1, the password shop.

#include <cstdint>
#include <span>

#include "cards/card_record.h"

namespace morvask {
struct Game;
}

namespace morvask::cards {

// The password shop's mode; every other mode gives the standard value.
inline constexpr int CardValuePasswordShop = 1;

// The value of `card` in Duel Points, 0 or more. Mode 1 gives the
// password-shop price, which grows with the card's PasswordBuyCount; any other
// mode the standard value. The value is also left in g.CardPointResult.
// A card number outside 0 to CardCount is valued as the empty record (0).
int16_t CardPointValue(Game& g, int16_t card, int mode);

// The inputs of one per-code amount: the valued card's parameters and the
// ways to look at the cards its parameters name.
struct AmountInputs {
  int64_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;
  int64_t ownAttack = 0;
  const CardTable* table = nullptr;
  // V(n): the standard value of card n, a nested evaluation of its own.
  int64_t (*nestedValue)(void* context, int64_t card) = nullptr;
  void* context = nullptr;

  const CardRecord& Card(int64_t number) const;
  int64_t Attack(int64_t number) const { return Card(number).Attack; }
  int64_t Defense(int64_t number) const { return Card(number).Defense; }
  int64_t V(int64_t number) const { return nestedValue ? nestedValue(context, number) : 0; }
};

// Whether `code` has a per-code amount, and that amount (the running sum the
// value goes on from). Codes without an entry give 0.
bool HasCodeAmount(int16_t code);
int64_t CodeAmount(int16_t code, const AmountInputs& in);

// round(whole + numerator / denominator), a half going to the even
// neighbour: the one rounding of the card value, done exactly.
int64_t RoundSum(int64_t whole, int64_t numerator, int64_t denominator);

}  // namespace morvask::cards
