#pragma once
// The waiting effects completed on one of the player's own monsters: attack
// and defence changes, destruction, returns, flips, removals, and the
// sacrifices that strengthen another monster.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The second stages of these codes on the clicked own monster in `slot`;
// the codes' rows name them (pending_completion.h).

// 12: the first click halves the monster's attack, the second gives it back.
void HalveThenRestoreOwnAttack(Game& g, int16_t& slot);
// 73: the monster gains the waiting card's attack and defence.
void BoostOwnByWaitingParams(Game& g, int16_t& slot);
// 79: the monster is destroyed and half its attack hits the opponent.
void DestroyOwnForHalfDamage(Game& g, int16_t& slot);
// 81: both players lose the monster's attack, then it is destroyed.
void MutualDamageOnOwn(Game& g, int16_t& slot);
// 86: the monster is destroyed.
void DestroyOwnMonster(Game& g, int16_t& slot);
// 87: the monster returns to its owner's hand.
void ReturnOwnToHand(Game& g, int16_t& slot);
// 269: every attachment on the monster is destroyed.
void DestroyOwnAttachments(Game& g, int16_t& slot);
// 288: the own half of switching the attacks of two monsters.
void SwitchAttacksFromOwn(Game& g, int16_t& slot);
// 370: the user gains the sacrificed monster's base statistics.
void AbsorbSacrificedStats(Game& g, int16_t& slot);
// 424: the monster is destroyed; the code stays armed.
void DestroyOwnWhileArmed(Game& g, int16_t& slot);
// 519: the monster turns face-down in defence.
void FlipOwnFaceDown(Game& g, int16_t& slot);
// 520: the monster turns face-up and its reverse effect runs.
void FlipOwnFaceUp(Game& g, int16_t& slot);
// 656: the monster loses half its base attack for the turn.
void HalveOwnBaseAttack(Game& g, int16_t& slot);
// 720: the monster's base attack rises by the waiting card's second parameter.
void RaiseOwnBaseAttack(Game& g, int16_t& slot);
// 741: the monster adds its defence to its attack and is destroyed at the end of the turn.
void AddDefenseToAttackUntilTurnEnd(Game& g, int16_t& slot);
// 767: the monster returns to the hand; the code stays armed.
void ReturnOwnToHandWhileArmed(Game& g, int16_t& slot);
// 856: the opponent loses the base attack and every copy may not attack.
void BurnByBaseAttackAndLockCopies(Game& g, int16_t& slot);

}  // namespace morvask::duel
