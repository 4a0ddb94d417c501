#include "duel/opponent/opponent_turn.h"

#include "core/duel_access.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/turn_boundary.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The opponent's main phases and attacks come with its decision rules; its
// turn already steps through the phases, draws, skips its battle phase when
// told to, and hands the turn over.
void PlayOneTurn(Game& g) {
  core::DuelState& d = g.Duel;
  d.OpponentPhase = 1;
  core::StartOpponentDrawPhase(g);
  if (core::DuelOver(g)) return;
  d.OpponentPhase = 2;
  if (core::FindFaceUpEffect(g, 2, 163, core::FieldBoth) == 0) RunStandbyPhase(g, 2);
  if (core::DuelOver(g)) return;
  d.OpponentPhase = 3;
  d.OpponentPhase = 4;
  OfferPhaseActivations(g, 1);
  d.BattleSide = 2;
  ApplyBattleModifiers(g);
  if (d.SkipBattleCount[2] > 0) --d.SkipBattleCount[2];
  if (core::DuelOver(g)) return;
  d.OpponentPhase = 5;
  d.OpponentPhase = 6;
}

}  // namespace

void OpponentTurn(Game& g) {
  core::DuelState& d = g.Duel;
  if (core::DuelOver(g)) return;
  d.WhoseTurn = 2;
  EnableDuelButtons(g, 0);
  for (;;) {
    PlayOneTurn(g);
    if (core::DuelOver(g)) return;
    if (core::CardOf(g, d.FieldCardSlot.CardNumber).EffectCode == 196 && d.FieldCardSlot.CardNumber > 0) {
      core::Say(g, "Your opponent takes an additional turn.", "Effect");
      RemoveMagicTrap(g, 2, core::FieldSlot);
      EndTurn(g, 2);
      if (core::DuelOver(g)) return;
      d.TurnCount[2] = core::Store16(int64_t{d.TurnCount[2]} + 1);
      core::BeginTurn(g, 2);
      continue;
    }
    break;
  }
  d.OpponentPhase = 0;
  EndTurn(g, 2);
  if (core::DuelOver(g)) return;
  d.TurnCount[2] = core::Store16(int64_t{d.TurnCount[2]} + 1);
  EnableDuelButtons(g, 1);
  core::Say(g, "Your Turn.", "Beginning of Turn");
  core::BeginTurn(g, 1);
  d.WhoseTurn = 1;
  g.Targeting.SelectedHandIndex = 1;
  core::StartPlayerDrawPhase(g);
}

void EnableDuelButtons(Game& g, int16_t state) {
  if (state != 0 && state != 1) return;
  for (const char* name : {"PlayButton", "PlayButton2", "DoneButton"})
    if (forms::Control* c = core::DuelControl(g, name)) c->enabled = state == 1;
}

bool OpponentAttachCard(Game& g, int16_t card, int16_t target) {
  if (core::CountMagicTraps(g, 2) >= 5) return false;
  const int16_t slot = core::FirstFreeMagicTrapSlot(g, 2);
  if (slot == 0) return false;
  const cards::CardRecord& c = core::CardOf(g, card);
  core::MagicTrapSlot& t = core::MagicTrap(g, 2, slot);
  t.CardNumber = card;
  t.FaceDown = 0;
  t.TurnsInPlay = 0;
  t.Placed = 1;
  t.Guard = 0;
  t.Owner = 1;
  t.AttachedTo = target;
  t.EffectCode = c.EffectCode;
  t.EffectParam1 = c.EffectParam1;
  t.EffectParam2 = c.EffectParam2;
  t.EffectParam3 = c.EffectParam3;
  t.EffectParam4 = c.EffectParam4;
  t.EffectTextParam = c.EffectTextParam;
  // A control card that takes a monster over follows it to its new slot.
  if (g.Targeting.PendingEffect == 300) g.Targeting.PendingMagicTrapSlot = slot;
  if (target >= 1 && target <= 5) core::Mon(g, 2, target).FaceDown = 0;
  if (target >= 7 && target <= 11) core::Mon(g, 1, target - 6).FaceDown = 0;
  RefreshField(g, 1, 1);
  return true;
}

bool CardBeatsPlayerMonster(Game& g, int16_t card) {
  if (core::CountMonsters(g, 1) == 0) return true;
  const int16_t attack = core::CardOf(g, card).Attack;
  for (int s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = core::Mon(g, 1, s);
    if (m.CardNumber <= 0) continue;
    if (m.FaceDown != 0 || m.Attack <= attack) return true;
  }
  return false;
}

}  // namespace morvask::duel
