// The player's played magic and trap effects, codes 1 to 82.

#include "duel/effects/played_effects.h"

#include "core/duel_access.h"
#include "core/entering_play.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/mass_destruction.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;

// Destroy all monsters: both sides' (0) or the opponent's (2).
void DestroyAllMonstersCard(Game& g, PlayedCard& played) {
  int16_t targets = played.EffectParam1;
  if (targets != 0 && targets != 2) return;
  ReactionWindow(g, core::OpponentSide, 2, 0);
  if (g.Duel.NegatedFlag != 0) return;
  DestroyAllMonsters(g, targets, played.card, Player);
  if (played.EffectParam1 == 0) core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, core::OpponentSide, 0, -1);
}

constexpr PlayedEffectRow kRows[] = {
    {4, DestroyAllMonstersCard},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects1To82() { return kRows; }

}  // namespace morvask::duel
