#include "duel/reactions/sacrifice.h"

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zones.h"
#include "duel/effects/monster_effects.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

using core::CardOf;
using core::Say;

void SacrificeMonster(Game& g, int16_t side, int16_t slot, int16_t reason) {
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) return;
  const core::MonsterSlot& m = core::Mon(g, side, slot);
  const int16_t card = m.CardNumber;
  if (card <= 0) return;
  const int16_t owner = OwnerSideOf(side, m.Owner);
  const cards::CardRecord& r = CardOf(g, card);

  switch (r.EffectCode) {
    case 42:
    case 480:
    case 551:
    case 552:
    case 553:
      // Tokens and the monster that leaves the game go to no pile; their
      // equipment is left to the board checks of the next refresh.
      core::ClearMonsterSlot(g, side, slot);
      core::RemoveFromGame(g, side, card);
      break;
    default:
      // The slot is emptied before the card reaches the cemetery, so that it
      // is never on the field and in a pile at once.
      core::ClearMonsterSlot(g, side, slot);
      core::SendToCemetery(g, owner, card);
      core::DestroyEquipment(g, side, slot);
      break;
  }

  switch (r.EffectCode) {
    case 173:
    case 668:
    case 219: ResolveMonsterEffect(g, owner, r.EffectCode, card, 0); break;
    case 454:
      if (reason == 1) ResolveMonsterEffect(g, side, 454, card, 0);
      break;
    case 125:
      Say(g, side == core::PlayerSide ? "You lose half of your Life Points!" : "Your opponent loses half of your Life Points!",
          "Ability Activation");
      core::LoseLifePoints(g, side, core::HalfToEven(g.Duel.LifePoints[side]), 0, 0);
      break;
    case 450: ResolveMonsterEffect(g, side, 450, card, 0); break;
    case 304: {
      core::ShowCard(g, card);
      Say(g, owner == core::PlayerSide ? "Your Monster's effect is activated!" : "Your opponent's Monster's effect is activated!",
          "Effect");
      LowerLifePointsDirectly(g, side, r.EffectParam2);
      core::ShowCard(g, 0);
      break;
    }
    case 466: SearchDeckForHand(g, side, card, r.EffectParam2, r.EffectParam3); break;
    default: break;
  }
}

}  // namespace morvask::duel
