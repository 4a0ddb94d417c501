#include "duel/removal/duel_words.h"

#include "game/game.h"

namespace morvask::duel {

// The kind of the acting card and the attack-goes-on word have no home of
// their own on the duel state yet; until they get one they live in two
// spare duel words, which nothing else uses.
int16_t& EffectSourceKind(Game& g) { return g.Duel.DuelScratch[6]; }
int16_t& AttackContinues(Game& g) { return g.Duel.DuelScratch[7]; }

// The words of the attack being resolved belong to the battle rules; until
// they keep them, no attack is ever being resolved.
int16_t BattleInProgress(Game& g) {
  (void)g;
  return 0;
}
int16_t DirectAttack(Game& g) {
  (void)g;
  return 0;
}
int16_t PlayerBattleSlot(Game& g) {
  (void)g;
  return 0;
}
int16_t OpponentBattleSlot(Game& g) {
  (void)g;
  return 0;
}
int16_t OpponentAttackerSlot(Game& g) { return g.Targeting.OpponentDeclaredAttackerSlot; }

}  // namespace morvask::duel
