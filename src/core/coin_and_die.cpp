/*
 * Draws a random result, announces it, then lets cards on the field demand another try, looping
 * until nobody does; only the last result is returned. The player is asked before the opponent's
 * cards are considered. A coin card is marked as used and stays, while a die trap leaves the
 * field. Both loops stop early with the current result once the duel is over.
 */
#include "core/coin_and_die.h"

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"

namespace morvask::core {

namespace {

// EffectParam1 is the used mark: CoinToss sets it to 1, and the card is passed over while it stays
// so.
bool FreeRetossCard(const MagicTrapSlot& t) {
  return t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 437 && t.EffectParam1 == 0;
}

// The trap must still be set, and the usual activation rules apply, such as the turn it has to
// spend in play.
bool UsableRerollTrap(Game& g, int16_t side, int16_t slot) {
  const MagicTrapSlot& t = MagicTrap(g, side, slot);
  return t.CardNumber > 0 && t.FaceDown == 1 && t.EffectCode == 614 &&
         MayActivateMagicTrap(g, side, CardOf(g, t.CardNumber).Kind, slot);
}

}  // namespace

int16_t CoinToss(Game& g, int16_t side) {
  g.Randomize();
  int16_t result = 0;
  for (;;) {
    // A draw of 0.495 gives 50 and heads, 0.5 gives 51 and tails. The clamp keeps the number
    // within 1 to 100.
    const int n = std::clamp(static_cast<int>(g.random.Rnd() * 100) + 1, 1, 100);
    result = n <= 50 ? 1 : 0;
    Say(g, result == 1 ? "The coin toss is heads!" : "The coin toss is tails!", "Coin Flip");
    if (DuelOver(g)) return result;
    bool again = false;
    for (int s = 1; s <= 5 && !again; ++s) {
      if (!FreeRetossCard(MagicTrap(g, PlayerSide, s))) continue;
      if (AskAbout(g, MagicTrap(g, PlayerSide, s).CardNumber, "Would you like to activate this card?",
                   "Confirmation")) {
        MagicTrap(g, PlayerSide, s).EffectParam1 = 1;
        again = true;
      }
    }
    // The opponent re-tosses only a toss for the player that came up heads.
    if (!again && side == PlayerSide && result == 1) {
      for (int s = 1; s <= 5 && !again; ++s) {
        MagicTrapSlot& t = MagicTrap(g, OpponentSide, s);
        if (!FreeRetossCard(t)) continue;
        Announce(g, t.CardNumber, "Your opponent activates this card.", "Effect Activation");
        MagicTrap(g, OpponentSide, s).EffectParam1 = 1;
        again = true;
      }
    }
    if (!again) return result;
  }
}

int16_t RollDie(Game& g, int16_t side, int16_t faces) {
  g.Randomize();
  // At least one face, because clamp needs its upper bound to be no lower than 1.
  const int sides = std::max<int>(faces, 1);
  int16_t result = 1;
  for (;;) {
    const int n = std::clamp(static_cast<int>(g.random.Rnd() * sides) + 1, 1, sides);
    result = static_cast<int16_t>(n);
    Say(g, "The roll is a " + Num(n) + "!", "Die Roll");
    if (DuelOver(g)) return result;
    bool again = false;
    for (int16_t s = 1; s <= 5; ++s) {
      // Asked on every pass, as the reaction window opened for an earlier trap may have ended the
      // duel.
      if (DuelOver(g)) return result;
      if (!UsableRerollTrap(g, PlayerSide, s)) continue;
      if (!AskAbout(g, MagicTrap(g, PlayerSide, s).CardNumber, "Would you like to activate this card?",
                    "Confirmation", true))
        continue;
      g.Services.ReactionWindow(g, OpponentSide, 3, 0);
      // A negated trap brings no new roll but is still removed below.
      if (g.Duel.NegatedFlag == 0) again = true;
      g.Services.RemoveMagicTrap(g, PlayerSide, s);
    }
    // The opponent wants low rolls for the player and high ones for itself: a 5 is rolled again
    // when it is the player's and kept when it is the opponent's.
    const bool opponentWantsAgain = (side == PlayerSide && n >= 4) || (side == OpponentSide && n < 4);
    for (int16_t s = 1; s <= 5; ++s) {
      if (DuelOver(g)) return result;
      if (!opponentWantsAgain || !UsableRerollTrap(g, OpponentSide, s)) continue;
      Announce(g, MagicTrap(g, OpponentSide, s).CardNumber, "Your opponent activates this card!", "Activation");
      g.Services.ReactionWindow(g, PlayerSide, 3, 0);
      if (g.Duel.NegatedFlag == 0) again = true;
      g.Services.RemoveMagicTrap(g, OpponentSide, s);
    }
    if (!again) return result;
  }
}

}  // namespace morvask::core
