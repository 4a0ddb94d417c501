// The opponent's turn driver: the phases in order, the end phase with its
// hand limit, the additional turn and the hand-over to the player.

#include "duel/opponent/opponent_turn.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "duel/effects/turn_boundary.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The end phase: the hand cut to six unless a face-up effect-99 card lifts the limit.
void OpponentEndPhase(Game& g) {
  core::DuelState& d = g.Duel;
  d.OpponentPhase = 6;
  d.FoundSlot = 0;
  if (core::FindFaceUpEffect(g, Opponent, 99, core::FieldBoth) == 0 && d.HandCount[Opponent] > 6) {
    int16_t excess = static_cast<int16_t>(d.HandCount[Opponent] - 6);
    ChooseDiscards(g, excess);
    ShowDebugHandList(g);
  }
  core::Say(g, "End of your opponent's turn.", "End of Turn");
}

// The field card of effect 196, whichever side owns it, gives the opponent
// another turn: it leaves play and the whole turn runs again.
bool TakeAdditionalTurn(Game& g) {
  core::DuelState& d = g.Duel;
  if (core::CardOf(g, d.FieldCardSlot.CardNumber).EffectCode != 196 || d.FieldCardSlot.CardNumber <= 0) return false;
  core::Say(g, "Your opponent takes an additional turn.", "Effect");
  RemoveMagicTrap(g, Opponent, core::FieldSlot);
  EndTurn(g, Opponent);
  d.TurnCount[Opponent] = core::StoreClamped(int64_t{d.TurnCount[Opponent]} + 1);
  core::BeginTurn(g, Opponent);
  return true;
}

// One turn from the draw to the end phase. OpponentPhase is 1 again for an
// additional turn and 0 once the turn is over.
void PlayPhases(Game& g) {
  core::DuelState& d = g.Duel;
  g.Targeting.SummonLevelReduction = 0;
  core::StartOpponentDrawPhase(g);
  if (core::DuelOver(g)) return;

  // Each phase begins only while the duel is undecided.
  d.OpponentPhase = 2;
  if (core::FindFaceUpEffect(g, Opponent, 163, core::FieldBoth) == 0) RunStandbyPhase(g, Opponent);
  if (core::DuelOver(g)) return;

  d.OpponentPhase = 3;
  RunOpponentMainPhase(g, OpponentMainPhaseSteps());
  if (core::DuelOver(g)) return;
  OfferPhaseActivations(g, Player);
  if (core::DuelOver(g)) return;

  OpponentBattlePhase(g);
  if (core::DuelOver(g)) return;
  d.BattleSide = 0;

  d.OpponentPhase = 5;
  OpponentSecondMainPhase(g);
  if (core::DuelOver(g)) return;

  OpponentEndPhase(g);
  if (core::DuelOver(g)) return;
  if (TakeAdditionalTurn(g)) {
    d.OpponentPhase = 1;
    return;
  }
  d.OpponentPhase = 0;
  EndTurn(g, Opponent);
}

void HandOverToPlayer(Game& g) {
  core::DuelState& d = g.Duel;
  if (core::DuelOver(g)) return;
  d.TurnCount[Opponent] = core::StoreClamped(int64_t{d.TurnCount[Opponent]} + 1);
  EnableDuelButtons(g, 1);
  core::Say(g, "Your Turn.", "Beginning of Turn");
  core::BeginTurn(g, Player);
  d.WhoseTurn = Player;
  g.Targeting.SelectedHandIndex = 1;
  core::StartPlayerDrawPhase(g);
}

}  // namespace

void OpponentTurn(Game& g) {
  core::DuelState& d = g.Duel;
  g.Randomize();
  d.WhoseTurn = Opponent;
  if (core::DuelOver(g)) return;
  EnableDuelButtons(g, 0);
  // No card of the player waits for a click during the opponent's turn.
  g.Targeting.PendingMagicTrapSlot = 0;
  d.OpponentPhase = 1;
  for (;;) {
    if (d.OpponentPhase <= 0) break;
    if (core::DuelOver(g)) return;
    PlayPhases(g);
  }
  HandOverToPlayer(g);
}

void EnableDuelButtons(Game& g, int16_t state) {
  if (state != 0 && state != 1) return;
  g.Services.EnableTurnButtons(g, state == 1);
}

}  // namespace morvask::duel
