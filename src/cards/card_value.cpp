#include "cards/card_value.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/game.h"

namespace morvask::cards {

namespace {

const CardRecord& EmptyRecord() {
  static const CardRecord empty{};
  return empty;
}

// The cards whose values are being worked out right now, outermost first.
// A card met again inside its own evaluation counts 0, so edited card data
// that makes a card's value depend on itself still gives an answer.
struct Evaluation {
  Game& g;
  std::array<int16_t, 16> active{};
  int depth = 0;

  bool IsActive(int16_t card) const {
    return std::find(active.begin(), active.begin() + depth, card) != active.begin() + depth;
  }
};

int16_t Evaluate(Evaluation& ev, int64_t cardNumber, int mode);

int64_t NestedValue(void* context, int64_t card) {
  return Evaluate(*static_cast<Evaluation*>(context), card, 0);
}

int16_t Evaluate(Evaluation& ev, int64_t cardNumber, int mode) {
  Game& g = ev.g;
  const bool inTable = cardNumber >= 0 && cardNumber <= CardCount;
  const int16_t card = inTable ? static_cast<int16_t>(cardNumber) : 0;
  if (!inTable || (ev.IsActive(card) && card != 0) || ev.depth >= static_cast<int>(ev.active.size())) {
    g.CardPointResult = 0;
    return 0;
  }
  const CardRecord& c = std::as_const(g.CardLibrary)[card];
  ev.active[ev.depth++] = card;

  // Stage 1: the amount of the card's effect.
  int64_t s = 0;
  if (c.EffectCode >= 1 && c.EffectCode <= 947 && HasCodeAmount(c.EffectCode)) {
    AmountInputs in;
    in.p1 = c.EffectParam1;
    in.p2 = c.EffectParam2;
    in.p3 = c.EffectParam3;
    in.p4 = c.EffectParam4;
    in.ownAttack = c.Attack;
    in.table = &g.CardLibrary;
    in.nestedValue = &NestedValue;
    in.context = &ev;
    s = CodeAmount(c.EffectCode, in);
  }

  // Stage 2: rarity, for every kind of card.
  if (c.Rarity == 2) s += 10;
  if (c.Rarity == 3) s += 20;

  // Stage 3: a monster's statistics, each test on its own, in this order.
  if (c.Kind == KindMonster) {
    if (c.MainType == 7) s += 200;
    s += c.Level;
    s = RoundSum(s, c.Attack, 100);
    if (c.Attack >= 2000) s += 5;
    if (c.Attack >= 3000) s += 10;
    if (c.Level <= 4 && c.Attack >= 1800) s += 10;
    if (c.Level >= 5 && c.Attack <= 2000) s -= 10;
    if (c.Level >= 7 && c.Attack <= 2800) s -= 10;
    s = RoundSum(s, c.Defense, 100);
    if (c.Defense >= 2500) s += 5;
    if (c.Defense >= 3000) s += 5;
  }

  // Stage 4: the caller's mode. The password shop asks 2.5 times the sum
  // for every copy bought there so far plus one.
  if (mode == CardValuePasswordShop) {
    const int64_t bought = g.Campaign.PasswordBuyCount[card];
    s = RoundSum(0, s * (bought + 1) * 5, 2);
  } else {
    s *= 3;
  }
  if (s < 0) s = 1;
  // Many purchases of one card would push its price past what a price can
  // hold: the quote stops at the largest one.
  const int16_t value = static_cast<int16_t>(std::min<int64_t>(s, INT16_MAX));

  --ev.depth;
  g.CardPointResult = value;
  return value;
}

}  // namespace

const CardRecord& AmountInputs::Card(int64_t number) const {
  if (table == nullptr || number < 0 || number > CardCount) return EmptyRecord();
  return (*table)[static_cast<size_t>(number)];
}

int64_t RoundSum(int64_t whole, int64_t numerator, int64_t denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // whole + numerator / denominator as one fraction n / d, rounded half to even.
  const int64_t n = whole * denominator + numerator;
  const int64_t d = denominator;
  int64_t q = n / d;
  int64_t r = n % d;
  if (r < 0) {  // floor division
    q -= 1;
    r += d;
  }
  // n / d = q + r / d with 0 <= r < d.
  if (2 * r > d || (2 * r == d && (q % 2 != 0))) q += 1;
  return q;
}

int16_t CardPointValue(Game& g, int16_t card, int mode) {
  Evaluation ev{g};
  return Evaluate(ev, card, mode);
}

}  // namespace morvask::cards
