/*
 * Recomputes monster values, runs the state checks behind a re-entry guard, then tests the board
 * for two feats and repaints it. The feats read the player's monster row and store fixed values in
 * the campaign, so settling an unchanged board again stores the same result.
 */
#include "duel/effects/board_settling.h"

#include "collection/campaign_state.h"
#include "core/duel_access.h"
#include "duel/effects/turn_boundary.h"
#include "duel/removal/state_checks.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Set while the outermost settling runs its state checks (kept for the
// whole run in the duel's scratch words).
int16_t& StateCheckGuard(Game& g) { return g.Duel.DuelScratch[0]; }

// The two duel feats the board notices.
constexpr int16_t FieldFeatCard = 958;
constexpr int16_t FieldFeatMonster = 961;
constexpr int16_t FieldFeatCharacter = 33;
constexpr int16_t FieldFeatFlag = 11;
constexpr int16_t FieldFeatCompanionWord = 1;
constexpr int16_t TrioFeatCards[] = {361, 574, 628};
constexpr int16_t TrioFeatFlag = 13;
constexpr int16_t TrioFeatCompanionWord = 3;

void CheckDuelFeats(Game& g) {
  const core::DuelState& d = g.Duel;
  auto& career = g.Campaign;
  const auto& own = d.MonsterSlots[core::PlayerSide];

  if (d.FieldCardSlot.CardNumber == FieldFeatCard && d.FieldCardSlot.Owner == core::PlayerSide &&
      g.Session.OpponentCharacter == FieldFeatCharacter) {
    for (int slot = 1; slot <= core::ZoneSlots; ++slot) {
      // A face-down copy counts here, unlike in the trio test below.
      if (own[slot].CardNumber != FieldFeatMonster) continue;
      career.FlagCompanionValues[FieldFeatCompanionWord] = collection::Flag11Marker;
      career.UnlockFlags[FieldFeatFlag] = 1;
    }
  }

  int count = 0;
  for (int16_t card : TrioFeatCards) {
    for (int slot = 1; slot <= core::ZoneSlots; ++slot) {
      if (own[slot].CardNumber == card && own[slot].FaceDown == 0) {
        ++count;
        // Stops at the first face-up copy, so duplicates count once: two of 361 and one 574 give
        // 2, not 3.
        break;
      }
    }
  }
  if (count >= 3) {
    career.FlagCompanionValues[TrioFeatCompanionWord] = collection::Flag13Marker;
    career.UnlockFlags[TrioFeatFlag] = 1;
  }
}

}  // namespace

void SettleBoard(Game& g, int monsters, int magicTraps) {
  RecalcMonsterStats(g);
  if (StateCheckGuard(g) == 0) {
    // Set before the checks, because a removal they make calls SettleBoard again before they
    // return.
    StateCheckGuard(g) = -1;
    CheckEquipmentConditions(g);
  }
  StateCheckGuard(g) = 0;
  // Runs after the checks, so a monster they removed no longer counts.
  CheckDuelFeats(g);
  PaintBoard(g, monsters, magicTraps);
}


}  // namespace morvask::duel
