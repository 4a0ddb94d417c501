/*
 * Turns a finished duel into its result, message and closing window. The three checks read the
 * life points, a hand or a magic/trap row, and on a match pass a DuelEnd value to EndTheDuel. That
 * routine takes the wording and outcome from a fixed row, writes them to the shared duel state,
 * and queues the window work for later. DuelEnded is the latch: once set, further calls to
 * EndTheDuel change nothing.
 */
#include "core/duel_end.h"

#include <optional>

#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::core {

namespace {

struct EndRow {
  const char* message;  // null: no announcement
  const char* title;
  // 1 when the player wins, 2 when the opponent wins, 3 for a draw.
  int16_t result;
  bool clearsOpponentPhase;
  std::optional<DuelEndWindow> debugWindow;  // shown in debug mode in place of the end-of-duel routine
};

EndRow RowOf(DuelEnd end) {
  switch (end) {
    case DuelEnd::PlayerLost: return {"You have lost the duel!", "End", 2, true, DuelEndWindow::Lose};
    case DuelEnd::PlayerWon: return {"You have won the duel!", "End", 1, true, DuelEndWindow::Win};
    case DuelEnd::Draw: return {"The duel is a draw!", "End", 3, false, std::nullopt};
    case DuelEnd::PlayerInstantWin: return {"ZOLMAR HAS BEEN SUMMONED!  YOU WIN!", "End", 1, false, std::nullopt};
    case DuelEnd::OpponentInstantWin:
      return {"ZOLMAR HAS BEEN SUMMONED!  YOUR OPPONENT WINS!", "", 2, false, std::nullopt};
    case DuelEnd::PlayerPieceSet: return {nullptr, "", 1, true, DuelEndWindow::Win};
    case DuelEnd::OpponentPieceSet: return {nullptr, "", 2, true, DuelEndWindow::Lose};
    case DuelEnd::PlayerCountdown: return {nullptr, "", 1, true, DuelEndWindow::Win};
    case DuelEnd::OpponentCountdown: return {nullptr, "", 2, true, DuelEndWindow::Lose};
  }
  // Reached only by a value outside the enum: no message and result 0, yet the caller still marks
  // the duel ended.
  return {nullptr, "", 0, false, std::nullopt};
}

}  // namespace

void EndTheDuel(Game& g, DuelEnd end) {
  DuelState& d = g.Duel;
  if (d.DuelEnded) return;
  const EndRow row = RowOf(end);
  // The result stands at once, so that every step still running stops at its next check.
  d.DuelEnded = true;
  d.DuelResult = row.result;
  if (row.clearsOpponentPhase) d.OpponentPhase = 0;
  if (row.message != nullptr) Say(g, row.message, row.title);

  const bool debug = g.Session.DebugMode == 1;
  if (end == DuelEnd::Draw && debug) {
    // In debug mode a draw ends the program after its second box.
    Say(g, row.message, row.title);
    forms::EndProgram(g);
  }
  const bool instant = end == DuelEnd::PlayerInstantWin || end == DuelEnd::OpponentInstantWin;
  const std::optional<DuelEndWindow> debugWindow = row.debugWindow;
  // The locals are captured by value because this call has returned by the time the lambda runs; g
  // is held by reference and must still exist then.
  forms::Defer(g, [&g, instant, debug, debugWindow] {
    g.Services.CloseDuelWindow(g);
    if (instant) {
      // The instant-win window's button goes on to the win window or the end-of-duel routine.
      if (g.Services.ShowDuelEndWindow(g, DuelEndWindow::InstantWin)) return;
      // Without an instant-win window, debug mode tries the win window, even when the opponent
      // won, and never runs EndDuel.
      if (debug && g.Services.ShowDuelEndWindow(g, DuelEndWindow::Win)) return;
      if (!debug) g.Services.EndDuel(g);
      return;
    }
    if (debug) {
      if (debugWindow) g.Services.ShowDuelEndWindow(g, *debugWindow);
      return;
    }
    g.Services.EndDuel(g);
  });
}

void CheckDuelEnd(Game& g) {
  if (DuelOver(g)) return;
  const int16_t player = g.Duel.LifePoints[1];
  const int16_t opponent = g.Duel.LifePoints[2];
  // Protection takes a side out of the comparison below: player at 0 and a protected opponent at
  // -200 is still a loss for the player.
  const bool playerDown = player <= 0 && FindFaceUpEffect(g, 1, 677, FieldBoth) == 0;
  const bool opponentDown = opponent <= 0 && FindFaceUpEffect(g, 2, 677, FieldBoth) == 0;
  if (playerDown && opponentDown) {
    // Both totals may be below 0: player -300 against opponent -100 is a loss for the player.
    if (player < opponent)
      EndTheDuel(g, DuelEnd::PlayerLost);
    else if (player > opponent)
      EndTheDuel(g, DuelEnd::PlayerWon);
    else
      EndTheDuel(g, DuelEnd::Draw);
  } else if (playerDown) {
    EndTheDuel(g, DuelEnd::PlayerLost);
  } else if (opponentDown) {
    EndTheDuel(g, DuelEnd::PlayerWon);
  }
}

void CheckInstantWin(Game& g, int16_t side) {
  if (!IsSide(side) || DuelOver(g)) return;
  int count = 0;
  for (int16_t piece = 7; piece <= 11; ++piece) {
    // Each number adds at most one, so a second copy of piece 7 cannot stand in for a missing
    // piece 8.
    if (FindCardInZone(g, side, piece, ZoneHand) > 0) ++count;
    g.Duel.FoundSlot = 0;
  }
  if (count == 5) EndTheDuel(g, side == PlayerSide ? DuelEnd::PlayerInstantWin : DuelEnd::OpponentInstantWin);
}

void CheckPieceWin(Game& g, int16_t side) {
  if (!IsSide(side) || DuelOver(g)) return;
  int count = 0;
  for (int s = 1; s <= 5; ++s) {
    const MagicTrapSlot& t = MagicTrap(g, side, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 327) {
      // The effect-327 card counts once, however many are face up.
      count = 1;
      break;
    }
  }
  for (int16_t piece = 1; piece <= 4; ++piece)
    for (int s = 1; s <= 5; ++s) {
      const MagicTrapSlot& t = MagicTrap(g, side, s);
      // Unlike the effect-327 card, a piece counts face down as well; EffectParam1 tells which of
      // the four it is.
      if (t.CardNumber > 0 && t.EffectCode == 328 && t.EffectParam1 == piece) ++count;
    }
  if (count == 5) EndTheDuel(g, side == PlayerSide ? DuelEnd::PlayerPieceSet : DuelEnd::OpponentPieceSet);
}

}  // namespace morvask::core
