// The traps that answer one particular event (a draw, a life-point change,
// an attack, a destroyed monster, a position change, a special summon, a
// reverse effect): the generic activation of the side's set cards of the
// code, then the code's own effect for its cards in play.

#include <string>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// A faceDown of 1 asks for a set card, 0 for a face-up one. An empty slot never matches.
bool InPlay(const core::MagicTrapSlot& t, int16_t code, int16_t faceDown) {
  return t.CardNumber > 0 && t.FaceDown == faceDown && t.EffectCode == code;
}

// ---- The generic activation of set cards (mode 1) ----

void PlayerGenericActivation(Game& g, int16_t code) {
  const bool code209 = core::FindFaceUpEffect(g, Player, 209, core::FieldBoth) > 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    // This is a reference to the live slot. After the reaction window it shows what lies there
    // now, which is why the card number is remembered separately and compared.
    core::MagicTrapSlot& t = core::MagicTrap(g, Player, s);
    if (!InPlay(t, code, 1)) continue;
    const int16_t card = t.CardNumber;
    const int16_t kind = core::CardOf(g, card).Kind;
    if (!core::MayActivateMagicTrap(g, Player, kind, s)) continue;
    // Cards other than magic cards must have lain for a turn, unless a face-up 209 is found on the
    // field. With TurnsInPlay 0 a magic card is offered and a trap is passed over.
    if (kind != cards::KindMagic && t.TurnsInPlay <= 0 && !code209) continue;
    if (!core::AskAbout(g, card, "You have a " + core::CardName(g, card) + " placed.  Would you like " + "to activate it?",
                        "Confirmation"))
      continue;
    ReactionWindow(g, Opponent, 3, 0);
    if (t.CardNumber == card) {
      if (g.Duel.NegatedFlag == 0)
        t.FaceDown = 0;
      else
        RemoveMagicTrap(g, Player, s);
    }
    // The board is settled also when the card left its slot during the window, since the reaction
    // may have changed other things.
    SettleBoard(g, 0, 1);
  }
}

// The opponent is not asked, and TurnsInPlay plays no part here. The card is turned up and the
// board settled before the player may react, so the reaction meets a face-up card. A negated card
// is removed only if the slot still holds it.
void OpponentGenericActivation(Game& g, int16_t code) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    if (!InPlay(t, code, 1)) continue;
    const int16_t card = t.CardNumber;
    if (!core::MayActivateMagicTrap(g, Opponent, core::CardOf(g, card).Kind, s)) continue;
    t.FaceDown = 0;
    SettleBoard(g, 0, 1);
    core::Announce(g, card, "Your opponent activates a " + core::CardName(g, card) + "!", "Trap Card 1");
    ReactionWindow(g, Player, 3, 0);
    if (g.Duel.NegatedFlag != 0 && t.CardNumber == card) RemoveMagicTrap(g, Opponent, s);
    SettleBoard(g, 0, 1);
  }
}

// ---- The code blocks ----

// 94: cards drawn by an effect let the other side draw as well.
void DrawAlong94(Game& g, int16_t side) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    // Only face-up cards act here, so one that the generic step of the same call has just turned
    // up already counts. Several such cards each give their own draw.
    if (!InPlay(t, 94, 0)) continue;
    const int16_t card = t.CardNumber;
    const int16_t count = t.EffectParam1;
    if (side == Player) {
      if (core::AskYesNo(g, "You have a " + core::CardName(g, card) + " placed.  Would you like " + "to draw " +
                                core::Num(count) + " cards?",
                         "Confirmation"))
        core::DrawCards(g, Player, count);
    } else {
      g.Duel.FoundSlot = 0;
      // The limit looks at the hand before the draw: seven cards pass whatever the count is, and
      // eight pass only when a face-up 99 is found.
      if (g.Duel.HandCount[Opponent] < 8 || core::FindFaceUpEffect(g, Opponent, 99, core::FieldBoth) != 0) {
        core::Announce(g, card, "Your opponent uses " + core::CardName(g, card) + " and draws " + core::Num(count) + " cards!",
                       "Trap Activate 2");
        core::DrawCards(g, Opponent, count);
      }
    }
  }
}

// 230: the first face-up card gives its life points after each draw.
void GainAfterDraw230(Game& g, int16_t side) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (!InPlay(t, 230, 0)) continue;
    const int16_t card = t.CardNumber;
    const int16_t amount = t.EffectParam1;
    ReactionWindow(g, core::OtherSide(side), 3, 0);
    if (g.Duel.NegatedFlag != 0) {
      if (side == Opponent && core::MagicTrap(g, Opponent, s).CardNumber == card) RemoveMagicTrap(g, Opponent, s);
      // A negated gain ends the walk as well, so a second 230 card doesn't step in for the first.
      return;
    }
    core::ShowCard(g, card);
    if (side == Player)
      g.ui.MsgBox("You gain " + core::Num(amount) + " Life Points!", forms::YesNo, "Reaction");
    else
      core::Say(g, "Your opponent gains " + core::Num(amount) + " Life Points!", "Reaction");
    core::ShowCard(g, 0);
    core::GainLifePoints(g, side, amount);
    return;
  }
}

// 234: a coin for each face-up card, until the first heads takes the
// attacker's attack strength for this attack.
void CoinStopsAttacker234(Game& g, int16_t side) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (!InPlay(t, 234, 0)) continue;
    core::Announce(g, t.CardNumber, side == Player ? "Your Trap card is activated!" : "Your opponent's Trap card is activated!",
                   "Triggered Effect");
    core::Say(g, "A coin is flipped!", "Coin Flip");
    // A result of 1 is heads. Tails moves on to the next face-up card, so two cards give two
    // chances to stop one attack.
    if (core::CoinToss(g, side) != 1) {
      core::Say(g, "It is tails!  Nothing happens.", "Effect");
      continue;
    }
    // The attacker belongs to the side facing the trap, so the player's trap reads the slot the
    // opponent declared, and the other way round.
    const int16_t attacker = side == Player ? g.Targeting.OpponentDeclaredAttackerSlot : g.Targeting.DeclaredAttackerSlot;
    core::Say(g, side == Player ? "It is heads!  Your opponent's attack strength is reduced to 0!"
                                : "It is heads!  Your attack strength is reduced to 0!",
              "Effect");
    if (attacker >= 1 && attacker <= core::ZoneSlots) {
      core::MonsterSlot& m = core::Mon(g, core::OtherSide(side), attacker);
      // The modifier is set to the negative of the attack value, so 1800 gets -1800 and the two
      // add up to 0. It replaces an earlier modifier instead of adding to it. The value is widened
      // before the sign changes, and StoreClamped fits it to the field.
      m.BattleAttackModifier = core::StoreClamped(-int64_t{m.Attack});
    }
    SettleBoard(g, 0, 0);
    // The first heads ends the walk even when the declared slot was out of range and no monster
    // was changed.
    return;
  }
}

// 246: a set card offered when the other side's life points have fallen to its threshold.
void OfferAtLifeThreshold246(Game& g, int16_t side) {
  const int16_t other = core::OtherSide(side);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (!InPlay(t, 246, 1)) continue;
    const int16_t card = t.CardNumber;
    const bool magic = core::CardOf(g, card).Kind == cards::KindMagic;
    const bool code209 = side == Player && core::FindFaceUpEffect(g, Player, 209, core::FieldBoth) > 0;
    // The waiting rule is that of the player's generic activation, but a face-up 209 lifts it for
    // the player alone. The opponent's trap must have lain for a turn in any case.
    if (!magic && t.TurnsInPlay <= 0 && !code209) continue;
    // The threshold itself counts: with a parameter of 1000, 1000 life points let the card through
    // and 1001 do not. It is read again for each slot, as an earlier card may have changed the
    // life points.
    if (g.Duel.LifePoints[other] > t.EffectParam1) continue;
    if (side == Player) {
      if (!core::AskYesNo(g, "You have a " + core::CardName(g, card) + " placed. " + "Would you like to activate it now?",
                          "Confirmation"))
        continue;
    } else {
      core::Announce(g, card, "Your opponent activates a " + core::CardName(g, card) + "!", "Trap Activation");
    }
    ReactionWindow(g, other, 3, 0);
    // The card was still set while the other side reacted. If that reaction took it out of the
    // slot, there is nothing left to turn up or remove.
    if (t.CardNumber != card) continue;
    if (g.Duel.NegatedFlag == 0) {
      t.FaceDown = 0;
      SettleBoard(g, 0, 1);
    } else {
      RemoveMagicTrap(g, side, s);
    }
  }
}

// 247: after a battle, random discards from the other side's hand.
void DiscardAfterBattle247(Game& g, int16_t side) {
  core::DuelState& d = g.Duel;
  const int16_t other = core::OtherSide(side);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (!InPlay(t, 247, 0) || d.HandCount[other] <= 0) continue;
    const int16_t times = t.EffectParam1;
    core::Announce(g, t.CardNumber,
                   (side == Player ? "Your " : "Your opponent's ") + core::CardName(g, t.CardNumber) + " is activated!",
                   "Trap Reaction");
    // The hand is tested before each discard, so three discards against two cards stop after two.
    // Nothing here lowers HandCount; the loop counts on RemoveHandCard for that.
    for (int16_t k = 0; k < times && d.HandCount[other] > 0; ++k) {
      // Hand entries count from 1, so the random number is used directly as the index.
      const int16_t at = static_cast<int16_t>(g.random.RandomFrom1(d.HandCount[other]));
      const int16_t card = d.Hand[other][at];
      core::Announce(g, card, side == Player ? "Your opponent discards this card." : "You discard this card.", "Effect");
      core::SendToCemetery(g, other, card);
      core::RemoveHandCard(g, other, at);
    }
  }
}

// 357: a destroyed monster costs life points (dealt as battle damage).
void DamageForDestroyed357(Game& g, int16_t side, int16_t value) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (!InPlay(t, 357, 0)) continue;
    const int16_t amount = t.EffectParam1;
    core::Announce(g, t.CardNumber,
                   (side == Player ? "Your " : "Your opponent's ") + core::CardName(g, t.CardNumber) + " is activated!",
                   "Trap Activation");
    // The value alone decides who pays: 1 is the player, anything else the opponent. The side only
    // says whose cards are looked at. Each face-up card deals its own loss, so two cards of 300
    // make two losses of 300.
    core::LoseLifePoints(g, value == 1 ? Player : Opponent, amount, 1, 0);
  }
}

// 768: after a battle, the other side's top deck cards go to its cemetery.
void MillAfterBattle768(Game& g, int16_t side) {
  core::DuelState& d = g.Duel;
  const int16_t other = core::OtherSide(side);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    // Both sides' cards act only while the opponent's hand holds a card.
    if (!InPlay(t, 768, 0) || d.HandCount[Opponent] <= 0) continue;
    const int16_t times = t.EffectParam1;
    core::Announce(g, t.CardNumber,
                   (side == Player ? "Your " : "Your opponent's ") + core::CardName(g, t.CardNumber) + " is activated!",
                   "Trap Reaction");
    for (int16_t k = 0; k < times && d.DeckCount[other] > 0; ++k) {
      const int16_t card = d.Deck[other][1];
      core::Announce(g, card,
                     side == Player ? "Your opponent put this card into the Cemetery." : "You put this card into the Cemetery.",
                     "Effect");
      core::SendToCemetery(g, other, card);
      // Entry 1 is the top of the deck. It is emptied first so that CompactDeck has a gap to
      // close, and the count is lowered here by hand. The next pass then finds the new top card in
      // entry 1, and a deck that runs out ends the loop early.
      d.Deck[other][1] = 0;
      core::CompactDeck(g, other);
      --d.DeckCount[other];
    }
  }
}

// The effect of a 905 card of side `acting`: the other side's defence-position
// monsters are destroyed.
void DestroyDefenders905(Game& g, int16_t acting, int16_t slot, int16_t card) {
  const int16_t other = core::OtherSide(acting);
  // The other side reacts before anything is destroyed. A negated effect skips the whole loop, but
  // the card is still used up below.
  ReactionWindow(g, other, 3, 0);
  if (g.Duel.NegatedFlag == 0)
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, other, s);
      if (m.CardNumber <= 0 || m.Position != 1) continue;
      // The effect code is passed on while the monster still lies in its slot, since m refers to
      // the live slot and DestroyMonster may empty it. The call with 0 and -1 after the loop is
      // made once, even when the effect was negated or no monster was in defence position.
      core::SpecialSummonFromHandOrDeck(g, other, m.EffectCode, 0);
      DestroyMonster(g, other, s, 0);
    }
  if (core::MagicTrap(g, acting, slot).CardNumber == card) RemoveMagicTrap(g, acting, slot);
  core::SpecialSummonFromHandOrDeck(g, other, 0, -1);
}

// 905: a set card answers a face-up monster's change of position.
void AnswerPositionChange905(Game& g, int16_t side) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    // One monster on the other side is enough for the offer, whatever its position. The count is
    // taken again for each card, so a second 905 card is passed over once the first has emptied
    // that zone.
    if (!InPlay(t, 905, 1) || core::CountMonsters(g, core::OtherSide(side)) <= 0) continue;
    const int16_t card = t.CardNumber;
    if (side == Player) {
      if (!core::AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) continue;
    } else {
      core::Announce(g, card, "Your opponent activates this card!", "Activation");
    }
    DestroyDefenders905(g, side, s, card);
  }
}

}  // namespace

void TrapWindowByCode(Game& g, int16_t side, int16_t trapCode, int16_t value, int16_t mode) {
  if (!core::IsSide(side)) return;
  // Mode 1 runs before the code's own block, and the order matters. A 94 card turned up here acts
  // in the same call, while a 246 or 905 card turned up here is no longer set and so is not used
  // twice. Any other mode goes straight to the block.
  if (mode == 1) {
    if (side == Player)
      PlayerGenericActivation(g, trapCode);
    else
      OpponentGenericActivation(g, trapCode);
  }
  // A code without a case has no block of its own, so for it a call does something only in mode 1.
  // The value is handed to 357 alone.
  switch (trapCode) {
    case 94: DrawAlong94(g, side); break;
    case 230: GainAfterDraw230(g, side); break;
    case 234: CoinStopsAttacker234(g, side); break;
    case 246: OfferAtLifeThreshold246(g, side); break;
    case 247: DiscardAfterBattle247(g, side); break;
    case 357: DamageForDestroyed357(g, side, value); break;
    case 768: MillAfterBattle768(g, side); break;
    case 905: AnswerPositionChange905(g, side); break;
    default: break;
  }
}

}  // namespace morvask::duel
