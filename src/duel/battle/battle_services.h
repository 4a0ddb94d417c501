#pragma once
// The battle rules the rest of the duel asks: whether a monster may attack
// or be attacked, whether it may go for the life points, whether a side must
// still attack, what an attack costs; the attack itself for either side from
// its announcement to its end; the battle cards both sides use after the
// defender is revealed; and setting a battle position.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// ---- Attack legality (they change nothing) ----

// Whether the monster in that slot may declare an attack now under the locks
// on the field and its own marks. Whether it has attacked already, lies
// face-down or may attack in this phase is the caller's test.
bool CanAttack(Game& g, int16_t side, int16_t slot);
// Whether the monster of `side` in that slot may be chosen as an attack
// target; the attacker is the other side's DeclaredAttackerSlot (the
// player's) or OpponentDeclaredAttackerSlot (the opponent's). Any side other
// than 1 and 2 gives true.
bool CanBeAttacked(Game& g, int16_t side, int16_t slot);
// Whether the monster may attack the other side's life points directly by
// its own code, an attached effect-586 card, or for want of an attackable
// monster. The player is asked "Would you like to attack directly with this
// Monster?" where a rule allows it; the opponent takes every allowed
// direct attack.
bool OfferDirectAttack(Game& g, int16_t side, int16_t slot);
// True while the side may not yet end its battle phase: it still has a
// monster that could declare an attack now (face-up, in attack position, not
// locked, in a zone of its own) and no card waives the rule.
bool MustAttack(Game& g, int16_t side);

// ---- Attack costs ----

// Whether the attack of that monster can be paid: life points (its own code
// and the toll cards of either zone), cards from the top of the attacking
// side's deck (the other side's effect-105 cards) and, for the opponent,
// sacrificed monsters. With pay true the cost is paid when it can be.
bool PayAttackCost(Game& g, int16_t side, int16_t slot, bool pay = false);

// ---- The attack ----

// One attack by the player's monster: at the opponent's monster in
// targetSlot (directFlag 0) or at the life points (targetSlot 0, directFlag
// 1), from the announcement through the answers, the reveal, the battle
// cards and the damage step to the end of the attack. Legality and costs are
// the caller's, and so is the attacker's attack lock.
void PlayerAttack(Game& g, int16_t attackerSlot, int16_t targetSlot, int16_t directFlag);
// The same for the opponent's monster in attackerSlot against the player's
// monster in targetSlot.
void OpponentAttack(Game& g, int16_t attackerSlot, int16_t targetSlot, int16_t directFlag);

// The player's placed battle cards, offered one by one after the defender
// is revealed (attackingSide 1 in the player's attack, 2 in the opponent's).
void PlayerBattleTraps(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t targetSlot);
// The opponent's placed battle cards, used by fixed rules.
void OpponentBattleTraps(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t targetSlot);

// ---- Position ----

// Writes the monster's position (0 attack, 1 defence); a true changed flag
// also marks its position change for the turn. A face-up monster then gives
// the other side its position-change traps (effect 905). No refresh.
void SetBattlePosition(Game& g, int16_t side, int16_t slot, int16_t position, int16_t changed);
// At the end of an attack step, for one of the two cards that fought (with
// the side that owned it): an attacked effect-165 card sends the attacking
// monster in attackerSlot of the other side back to its owner's hand.
void AttackTimeTrigger(Game& g, int16_t side, int16_t card, int16_t attackerSlot, int16_t targetSlot);

}  // namespace morvask::duel
