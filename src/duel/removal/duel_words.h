#pragma once
// The duel words of other areas that destruction, removal and the battle
// answers read and write, reached through one place.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The kind of card whose activation or effect is being carried out (1
// monster, 2 magic, 3 trap); protections against magic or trap cards read it.
int16_t& EffectSourceKind(Game& g);
// -1 while one attack is being resolved, 0 otherwise.
int16_t BattleInProgress(Game& g);
// 1 while the declared attack goes on.
int16_t& AttackContinues(Game& g);
// -1 while the attack being resolved is direct.
int16_t DirectAttack(Game& g);
// The player's and the opponent's monster slots of the battle being resolved.
int16_t PlayerBattleSlot(Game& g);
int16_t OpponentBattleSlot(Game& g);
// The opponent's monster slot its battle phase dealt with last.
int16_t OpponentAttackerSlot(Game& g);

}  // namespace morvask::duel
