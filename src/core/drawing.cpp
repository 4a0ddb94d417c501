#include "core/drawing.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/duel_end.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"

namespace morvask::core {

namespace {

// Takes the top card of the side's deck out by the removal steps and returns it.
int16_t TakeDeckTop(Game& g, int16_t side) {
  const int16_t card = g.Duel.Deck[side][1];
  g.Duel.Deck[side][1] = 0;
  CompactDeck(g, side);
  --g.Duel.DeckCount[side];
  return card;
}

// The other side's face-up effect-725 monsters grow by the cards drawn.
void GrowOnDraw(Game& g, int16_t drawingSide, int16_t drawn) {
  const int16_t growingSide = OtherSide(drawingSide);
  const char* text =
      growingSide == OpponentSide ? "Your opponent's card's effect is activated!" : "Your card's effect is activated!";
  for (int s = 1; s <= 5; ++s) {
    if (DuelOver(g)) return;
    MonsterSlot& m = Mon(g, growingSide, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != 725) continue;
    Announce(g, m.CardNumber, text, "Effect");
    MonsterSlot& grown = Mon(g, growingSide, s);
    grown.LevelCounter = StoreClamped(int64_t{grown.LevelCounter} + drawn);
    grown.BaseAttack = StoreClamped(int64_t{grown.BaseAttack} + int64_t{grown.EffectParam1} * drawn);
  }
}

// The opponent's draw while the player's effect-248 card works on it: each
// drawn card is shown and discarded when its Attack reaches the threshold.
// `position` is the drawn card's hand entry, 0 when it did not stay in the hand.
void DiscardOnDraw(Game& g, int16_t card, int16_t position) {
  DuelState& d = g.Duel;
  if (d.DrawDiscardEffect.TurnsLeft <= 0) return;
  ShowCard(g, card);
  Say(g, "Your opponent draws this card.", "Virus Effect");
  // The drawn card itself is tested; one that already left the hand (a
  // special summon on drawing) is not discarded again.
  if (CardOf(g, card).Attack >= d.DrawDiscardEffect.Threshold && position > 0) {
    Say(g, "Your opponent discards it.", "Virus Effect");
    d.Hand[2][position] = 0;
    CompactHand(g, OpponentSide);
    --d.HandCount[2];
    SendToCemetery(g, OpponentSide, card);
  }
  ShowCard(g, 0);
}

void ClosingSteps(Game& g, int16_t side) {
  CheckInstantWin(g, side);
  g.Services.SettleBoard(g, 0, 0);
  g.Services.ShowHandText(g);
  g.Services.UpdatePlayButtons(g);
  g.Services.ShowDebugHandList(g);
}

}  // namespace

void DrawCards(Game& g, int16_t side, int16_t count) {
  DuelState& d = g.Duel;
  if (!IsSide(side)) {
    ClosingSteps(g, side);
    return;
  }
  int16_t n = count;
  const int16_t other = OtherSide(side);
  // The other side's draw-reducing traps (effect 335).
  bool offering = true;
  for (int i = 1; i <= 5 && offering; ++i) {
    const MagicTrapSlot& t = MagicTrap(g, other, i);
    if (n <= 0 || t.CardNumber <= 0 || t.EffectCode != 335) continue;
    const int16_t trap = t.CardNumber;
    if (side == PlayerSide) {
      Announce(g, trap, "Your opponent activates this card!", "Trap Activate");
      g.Services.ReactionWindow(g, PlayerSide, 3, 0);
      if (d.NegatedFlag == 0) --n;
      g.Services.RemoveMagicTrap(g, OpponentSide, static_cast<int16_t>(i));
    } else {
      if (AskAbout(g, trap, "You have a " + CardOf(g, trap).Name + " placed.  Would you like to activate it now?",
                   "Confirmation")) {
        g.Services.ReactionWindow(g, OpponentSide, 3, 0);
        if (d.NegatedFlag == 0) --n;
        g.Services.RemoveMagicTrap(g, PlayerSide, static_cast<int16_t>(i));
      } else {
        offering = false;
      }
    }
  }

  if (d.DeckCount[side] < n) {
    // A deck too small for the draw loses the duel; nothing is drawn.
    EndTheDuel(g, side == PlayerSide ? DuelEnd::PlayerLost : DuelEnd::PlayerWon);
  } else if (!DuelOver(g)) {
    for (int k = 0; k < n && !DuelOver(g); ++k) {
      const int16_t card = TakeDeckTop(g, side);
      const int16_t handBefore = d.HandCount[side];
      AddCardToHand(g, side, card);
      const bool stayed = d.HandCount[side] == handBefore + 1 && d.Hand[side][d.HandCount[side]] == card;
      if (side == OpponentSide) DiscardOnDraw(g, card, stayed ? d.HandCount[side] : int16_t{0});
    }
    if (!DuelOver(g)) g.Services.TrapWindowByCode(g, side, 230, 0, 1);
    if (!DuelOver(g)) GrowOnDraw(g, side, n < 0 ? int16_t{0} : n);
  }
  ClosingSteps(g, side);
}

void MillDeck(Game& g, int16_t side, int16_t count) {
  if (!IsSide(side)) return;
  for (int k = 0; k < count; ++k) {
    if (g.Duel.DeckCount[side] <= 0 || DuelOver(g)) return;
    const int16_t card = TakeDeckTop(g, side);
    SendToCemetery(g, side, card);
    const std::string& name = CardOf(g, card).Name;
    Announce(g, card,
             side == PlayerSide ? "A " + name + " is discarded from your deck!"
                                : "A " + name + " is discarded from your opponent's deck!",
             "Discard");
  }
}

void AddCardToHand(Game& g, int16_t side, int16_t card) {
  DuelState& d = g.Duel;
  if (IsSide(side)) {
    if (d.HandCount[side] >= HandCapacity) {
      // A full hand has no room: the card goes to the side's cemetery.
      SendToCemetery(g, side, card);
    } else {
      ++d.HandCount[side];
      d.Hand[side][d.HandCount[side]] = card;
      const int16_t phase = side == PlayerSide ? d.PlayerPhase : d.OpponentPhase;
      if (CardOf(g, card).EffectCode == 873 && CountMonsters(g, side) < 5 && phase > 1 && !DuelOver(g)) {
        if (side == PlayerSide) {
          if (AskAbout(g, card, "Special Summon this card?", "Confirmation")) {
            const int16_t position = ChooseSummonPosition(g, PlayerSide, 0);
            // The card leaves the hand before it enters play, so that it is never in two places.
            RemoveFromHand(g, PlayerSide, d.HandCount[1], 0);
            PutMonsterIntoPlay(g, PlayerSide, card, position, 0, 1, 1, 3);
          }
        } else {
          Announce(g, card, "Your opponent Special Summons this card!", "Special Summon");
          RemoveFromHand(g, OpponentSide, d.HandCount[2], 0);
          PutMonsterIntoPlay(g, OpponentSide, card, 1, 0, 1, 1, 3);
        }
      }
    }
  }
  CheckInstantWin(g, side);
}

void AppendToCemetery(Game& g, int16_t side, int16_t card) {
  if (!IsSide(side)) return;
  DuelState& d = g.Duel;
  // A full cemetery has no room: the card is removed from the game.
  if (d.CemeteryCount[side] >= CemeteryCapacity) {
    RemoveFromGame(g, side, card);
    return;
  }
  ++d.CemeteryCount[side];
  d.Cemetery[side][d.CemeteryCount[side]] = card;
}

namespace {

// The player's effect-171 card attached to a chosen opposing monster instead
// of going to the cemetery; false when no monster was chosen.
bool PlayerEquipsInstead(Game& g, int16_t card) {
  if (!AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) return false;
  int16_t chosen = 0;
  while (chosen == 0) {
    bool offered = false;
    for (int i = 1; i <= 5 && chosen == 0; ++i) {
      const int16_t monster = Mon(g, OpponentSide, i).CardNumber;
      if (monster <= 0) continue;
      offered = true;
      if (AskAbout(g, monster, "Choose this Monster?", "Confirmation")) chosen = static_cast<int16_t>(i);
    }
    // Monster zones blocked by the player's own cards count as monsters but
    // offer nothing: a pass that offered nothing ends the offers too.
    if (chosen == 0 && (CountMonsters(g, OpponentSide) == 0 || !offered)) return false;
  }
  Say(g, Num(chosen), "");
  return PutMagicTrapIntoSlot(g, PlayerSide, card, static_cast<int16_t>(chosen + 6), 1);
}

// The opponent always attaches its effect-171 card to the player's strongest monster.
bool OpponentEquipsInstead(Game& g, int16_t card) {
  Announce(g, card, "Your opponent activates this card!", "Effect Activation");
  int best = 0;
  for (int s = 1; s <= 5; ++s) {
    const MonsterSlot& m = Mon(g, PlayerSide, s);
    if (m.CardNumber <= 0) continue;
    if (best == 0) {
      best = s;
      continue;
    }
    const MonsterSlot& b = Mon(g, PlayerSide, best);
    if (m.Attack > b.Attack || (m.Attack == b.Attack && m.Defense > b.Defense)) best = s;
  }
  if (best == 0) return false;
  const int16_t target = Mon(g, PlayerSide, best).CardNumber;
  Announce(g, target, "Your " + CardOf(g, target).Name + " is chosen!", "Effect");
  return g.Services.OpponentAttachCard(g, card, static_cast<int16_t>(best + 6));
}

}  // namespace

void SendToCemetery(Game& g, int16_t side, int16_t card) {
  if (!IsSide(side)) return;
  const int16_t other = OtherSide(side);
  const bool removedFromGame = FindFaceUpEffect(g, BothSides, 179, FieldBoth) != 0;
  if (removedFromGame) {
    // A face-up effect-179 card removes the player's cards from the game;
    // the opponent's still go to its cemetery.
    if (side == OpponentSide) AppendToCemetery(g, side, card);
    else RemoveFromGame(g, side, card);
  } else {
    const bool offerOpen = HasFaceUpMonster(g, other) && CountMagicTraps(g, side) != 5;
    bool equipped = false;
    if (CardOf(g, card).EffectCode == 171 && offerOpen && !DuelOver(g))
      equipped = side == PlayerSide ? PlayerEquipsInstead(g, card) : OpponentEquipsInstead(g, card);
    if (!equipped) AppendToCemetery(g, side, card);
  }
  g.Services.ShowCemeteryTop(g, side);
}

}  // namespace morvask::core
