// The opponent's one way to attach a card (equipment, union and similar
// cards) to a monster of either side.

#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

bool OpponentAttachCard(Game& g, int16_t card, int16_t target) {
  if (core::CountMagicTraps(g, core::OpponentSide) >= 5) return false;
  const int16_t slot = core::FirstFreeMagicTrapSlot(g, core::OpponentSide);
  if (slot == 0) return false;
  // Only own slots 1 to 5 and the player's slots 7 to 11 name a monster;
  // any other target places the card attached to none.
  const bool ownMonster = target >= 1 && target <= 5;
  const bool playerMonster = target >= 7 && target <= 11;
  if (!ownMonster && !playerMonster) target = 0;

  core::MagicTrapSlot& t = core::MagicTrap(g, core::OpponentSide, slot);
  core::FillMagicTrapFromCard(g, t, card);
  t.FaceDown = 0;
  t.AttachedTo = target;
  // An equipment that raises attack or defence keeps one of its two options.
  if (t.EffectCode == 148) {
    if (g.Targeting.EffectChoiceValue == 1)
      t.EffectParam3 = 0;
    else
      t.EffectParam2 = 1;
  }
  t.Owner = 1;
  t.Placed = 1;
  t.Guard = 0;
  if (ownMonster) core::Mon(g, core::OpponentSide, target).FaceDown = 0;
  if (playerMonster) core::Mon(g, core::PlayerSide, target - 6).FaceDown = 0;
  SettleBoard(g, 1, 1);
  g.Targeting.ChoosingAttackTarget = 0;
  UpdatePlayButtons(g);
  return true;
}

}  // namespace morvask::duel
