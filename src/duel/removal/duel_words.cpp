#include "duel/removal/duel_words.h"

#include "game/game.h"

namespace morvask::duel {

// The kind of the acting card and the attack-goes-on word have no home of
// their own on the duel state yet; until they get one they live in two
// spare duel words, which nothing else uses.
int16_t& EffectSourceKind(Game& g) { return g.Duel.DuelScratch[6]; }
int16_t& AttackContinues(Game& g) { return g.Duel.DuelScratch[7]; }

int16_t BattleInProgress(Game& g) { return g.Battle.BattleInProgress; }
int16_t DirectAttack(Game& g) { return g.Battle.DirectAttack; }
int16_t PlayerBattleSlot(Game& g) { return g.Battle.PlayerBattleSlot; }
int16_t OpponentBattleSlot(Game& g) { return g.Battle.OpponentBattleSlot; }
int16_t OpponentAttackerSlot(Game& g) { return g.Targeting.OpponentDeclaredAttackerSlot; }

}  // namespace morvask::duel
