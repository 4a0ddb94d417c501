/*
 * Builds the board for a duel, starts its first turn and wipes the board again once the duel is
 * closed. RunDuelStart is the way in: it copies the prepared decks, lets NewDuel shuffle and deal
 * from the copies, then hands the turn to the starting side. The copy has to come first, because
 * NewDuel shuffles and draws without filling Duel.Deck itself. The steps share the DuelState in
 * g.Duel, whose DuelStarted mark keeps the start from running twice.
 */
#include "core/duel_setup.h"

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/turn_flow.h"
#include "core/zones.h"

namespace morvask::core {

void CopyDuelDecks(Game& g) {
  for (int side = 1; side <= 2; ++side)
    for (int i = 1; i <= DeckCapacity; ++i) g.Duel.Deck[side][i] = g.Duel.NextDuelDeck[side][i];
}

void NewDuel(Game& g) {
  DuelState& d = g.Duel;
  d.DuelResult = 0;
  d.DuelEnded = false;
  d.CemeteryViewMode = 0;
  EndWait(g);
  for (int side = 1; side <= 2; ++side) {
    d.Hand[side].fill(0);
    d.Cemetery[side].fill(0);
    d.TurnCount[side] = 0;
    d.CemeteryCount[side] = 0;
    d.SkipDrawCount[side] = 0;
    d.SkipBattleCount[side] = 0;
    // The counts stand at 40 and 0 before the shuffle and the deal below, which must start from
    // full decks and empty hands.
    d.DeckCount[side] = DeckCapacity;
    d.HandCount[side] = 0;
    d.NormalSummonDone[side] = 0;
    d.CountdownEffect[side] = {};
    d.BattleRevival[side] = {};
    d.EffectRevival[side] = {};
    d.FaceUpRevival[side] = {};
    d.HandDiscardEffect[side] = {};
  }
  d.DiscardsRemaining = 0;
  d.FoundSlot = 0;
  d.DrawDiscardEffect = {};
  d.ForcedAttackPending = 0;
  d.ActingSide = 1;
  ClearMagicTrapSlot(g, 0, FieldSlot);
  ShuffleDeck(g, BothSides);
  // With both phases at 0 it is neither side's turn while the opening hands are dealt.
  d.PlayerPhase = 0;
  d.OpponentPhase = 0;
  DrawCards(g, PlayerSide, 5);
  DrawCards(g, OpponentSide, 5);
  for (int16_t slot = 1; slot <= 5; ++slot) {
    ClearMonsterSlot(g, PlayerSide, slot);
    ClearMonsterSlot(g, OpponentSide, slot);
    ClearMagicTrapSlot(g, PlayerSide, slot);
    ClearMagicTrapSlot(g, OpponentSide, slot);
  }
  g.Services.SettleBoard(g, 0, 0);
  // The player's turn state is begun here whoever starts; RunDuelStart begins the opponent's
  // afterwards when StartingPlayer is 2.
  BeginTurn(g, PlayerSide);
  g.Battle.DoubleRewardMark = 0;
  d.LifePoints[1] = StartingLifePoints;
  d.LifePoints[2] = StartingLifePoints;
}

// DuelResult, DuelEnded and the life points stay as the duel left them; NewDuel is what resets
// those.
void ClearClosedDuel(Game& g) {
  DuelState& d = g.Duel;
  d.CemeteryViewMode = 0;
  g.Targeting.PendingFromHand = 0;
  for (int16_t side : {PlayerSide, OpponentSide}) {
    d.Hand[side].fill(0);
    d.Cemetery[side].fill(0);
    d.TurnCount[side] = 0;
    d.CemeteryCount[side] = 0;
    d.DeckCount[side] = DeckCapacity;
    d.SkipDrawCount[side] = 0;
    d.SkipBattleCount[side] = 0;
    d.HandCount[side] = 0;
  }
  d.DiscardsRemaining = 0;
  d.FoundSlot = 0;
  // Every timed effect but the two countdowns ends with the duel window.
  d.DrawDiscardEffect = {};
  for (int16_t side : {PlayerSide, OpponentSide}) {
    d.BattleRevival[side] = {};
    d.EffectRevival[side] = {};
    d.FaceUpRevival[side] = {};
    d.HandDiscardEffect[side] = {};
  }
  d.FieldCardSlot.CardNumber = 0;
  d.FieldCardSlot.Owner = 0;
  d.FieldCardSlot.EffectCode = 0;
  d.FieldCardSlot.EffectParam1 = 0;
  d.FieldCardSlot.EffectParam2 = 0;
  d.FieldCardSlot.EffectParam3 = 0;
  for (int16_t slot = 1; slot <= ZoneSlots; ++slot) {
    d.MagicTrapSlots[PlayerSide][slot].Placed = 0;
    d.MagicTrapSlots[OpponentSide][slot].Placed = 0;
  }
  for (int16_t slot = 1; slot <= ZoneSlots; ++slot) {
    ClearMonsterSlot(g, PlayerSide, slot);
    ClearMonsterSlot(g, OpponentSide, slot);
    ClearMagicTrapSlot(g, PlayerSide, slot);
    ClearMagicTrapSlot(g, OpponentSide, slot);
  }
}

void RunDuelStart(Game& g) {
  DuelState& d = g.Duel;
  if (d.DuelStarted != 0) return;
  // Set before the set-up runs, so a call made again while cards are being dealt returns at once.
  d.DuelStarted = 1;
  g.Targeting.SelectedHandIndex = 1;
  if (g.KeepPreparedBoard) {
    // A board prepared before the window opened (a scenario's) stands as
    // it is: no copy, no deal, and the starting side's turn begins on it.
    g.KeepPreparedBoard = false;
    g.Services.SettleBoard(g, 1, 1);
  } else {
    CopyDuelDecks(g);
    NewDuel(g);
  }
  // An opening deal that completed the five pieces has ended the duel: no turn begins.
  if (DuelOver(g)) return;
  g.Services.ShowLifePoints(g);
  ShowCardPreview(g, d.Hand[1][1]);
  g.Services.UpdatePlayButtons(g);
  d.PlayerPhase = 1;
  ShowPhase(g);
  // Any StartingPlayer other than 2 gives the player the first turn.
  d.WhoseTurn = d.StartingPlayer == 2 ? OpponentSide : PlayerSide;
  g.Targeting.ChoosingAttackTarget = 0;
  g.Services.ShowDeckBacks(g);
  if (d.StartingPlayer == 2) {
    d.TurnCount[2] = StoreClamped(int64_t{d.TurnCount[2]} + 1);
    Say(g, "It is your opponent's turn", "End of Turn");
    // The opponent's first turn starts like any other.
    BeginTurn(g, OpponentSide);
    g.Services.OpponentTurn(g);
  } else {
    // After a fresh deal NewDuel has already begun the player's turn, so the count and the draw
    // are left: the hand goes from five cards to six.
    d.TurnCount[1] = StoreClamped(int64_t{d.TurnCount[1]} + 1);
    DrawCards(g, PlayerSide, 1);
    g.Services.ShowHandText(g);
    g.Services.ShowDialogueText(g, "[Draw Phase]: You have drawn " + Num(1) + " card(s).");
  }
}

}  // namespace morvask::core
