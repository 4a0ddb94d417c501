// The duel core's calls upward (core/duel_services.h), answered by the duel
// rooms and the campaign. Filled in once for every Game, so the core and the
// rooms above it meet only here.
#include "game/game_duel_services.h"

#include "campaign/duel_outcome.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/turn_boundary.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "duel/screen/duel_window_parts.h"
#include "game/game.h"

namespace morvask {

// Builds the table by value, so each Game keeps its own copy in Services. Nothing here needs a
// Game to exist yet, which lets the constructor call it while the Game is still being made. A
// member added to core::DuelServices is connected only once a line for it is added here.
core::DuelServices GameDuelServices() {
  core::DuelServices s;
  // The lambda captures nothing and passes its arguments straight on; the game to work on arrives
  // with each call.
  s.SettleBoard = [](Game& g, int monsters, int magicTraps) { duel::SettleBoard(g, monsters, magicTraps); };
  s.ShowLifePoints = &duel::ShowLifePoints;
  s.ShowHandText = &duel::ShowHandText;
  s.UpdatePlayButtons = &duel::UpdatePlayButtons;
  s.ShowDebugHandList = &duel::ShowDebugHandList;
  s.ShowCardViewer = &duel::ShowCardViewer;
  // The names differ here: the core's ShowCardPreview is answered by PaintCardPreview, so a search
  // for the core's name will not lead to the routine that runs.
  s.ShowCardPreview = &duel::PaintCardPreview;
  s.ShowCemeteryTop = &duel::ShowCemeteryTop;
  s.ShowDeckBacks = &duel::ShowDeckBacks;
  s.ShowDialogueText = &duel::ShowDialogueText;
  s.ShowPhaseTexts = &duel::ShowPhaseTexts;
  s.EnablePlayButtons = &duel::EnablePlayButtons;
  s.ShowDuelDialog = &duel::ShowDuelDialog;
  s.CloseDuelDialog = &duel::CloseDuelDialog;
  s.EnableTurnButtons = &duel::EnableTurnButtons;
  s.CloseDuelWindow = &duel::CloseDuelWindow;
  s.ShowDuelEndWindow = &duel::ShowDuelEndWindow;
  s.ReactionWindow = &duel::ReactionWindow;
  s.TrapWindowByCode = &duel::TrapWindowByCode;
  s.ResolveSummonTriggers = &duel::ResolveSummonTriggers;
  s.BeginOpponentMonsterChoice = &duel::BeginOpponentMonsterChoice;
  s.LockStrongestMonster = &duel::LockStrongestMonster;
  s.OfferPhaseActivations = &duel::OfferPhaseActivations;
  s.ApplyBattleModifiers = &duel::ApplyBattleModifiers;
  s.RemoveMagicTrap = &duel::RemoveMagicTrap;
  s.SetBattlePosition = &duel::SetBattlePosition;
  s.MustAttack = &duel::MustAttack;
  s.OpponentTurn = &duel::OpponentTurn;
  s.OpponentAttachCard = &duel::OpponentAttachCard;
  s.CardBeatsPlayerMonster = &duel::CardBeatsPlayerMonster;
  s.EndTurn = &duel::EndTurn;
  s.RunStandbyPhase = &duel::RunStandbyPhase;
  // The one entry answered by the campaign instead of the duel rooms, so the end of a duel leaves
  // the duel code at this point.
  s.EndDuel = &campaign::EndDuel;
  return s;
}

}  // namespace morvask
