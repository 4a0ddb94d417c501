#pragma once
// The reaction windows that let the other side answer a summon or an
// activation, the traps offered by event, and the summon triggers.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Lets `side` answer an event (1 a monster summoned or using its effect, 2 a
// magic card activated, 3 a trap card activated). NegatedFlag is 0 when it
// opens and non-zero afterwards when the action it answered is cancelled.
void ReactionWindow(Game& g, int16_t side, int16_t eventKind, int16_t summonKind);
// At a phase step, the side's set cards that may be used now are offered or used.
void OfferPhaseActivations(Game& g, int16_t side);
// Sets the battle modifiers of all ten monster slots to 0, then re-applies
// the battle-phase auras for the current BattleSide.
void ApplyBattleModifiers(Game& g);
// Offers or fires the side's placed cards of exactly that effect code for an event.
void TrapWindowByCode(Game& g, int16_t side, int16_t trapCode, int16_t value, int16_t mode);
// The last step of every entry of a monster: answering traps, reactions, on-summon effects.
void ResolveSummonTriggers(Game& g, int16_t side, int16_t slot, int16_t card, int16_t summonKind);
// Effect 185 of the player's entering monster: the player picks one of the opponent's monsters.
void BeginOpponentMonsterChoice(Game& g, int16_t slot, int16_t effectCode);
// Effect 33 of the opponent's entering monster: locks the player's strongest monster.
void LockStrongestMonster(Game& g, int16_t slot, int16_t effectCode);

}  // namespace morvask::duel
