#pragma once
// The defending side's set cards and hand cards that answer a declared
// attack before the defender is revealed: they may end the attack, destroy
// or bounce the attacker, wipe out monsters or magic/trap cards, change
// positions, deal or prevent damage, or move the attack onto another monster.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Inside the opponent's attack (attackingSide 2): the player is asked about
// each card that may answer. The attack goes on only while the attacker is
// present and AttackContinues is 1, against targetSlot as it now stands.
void PlayerSetCardResponses(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t& targetSlot);
// Inside the player's attack (attackingSide 1): the opponent uses its cards
// by fixed rules, at most one attack-ending card per attack.
void OpponentSetTrapResponses(Game& g, int16_t attackingSide, int16_t attackerSlot, int16_t& targetSlot);

}  // namespace morvask::duel
