#pragma once
// The reaction windows that let the other side answer a summon or an
// activation, the traps offered by event, the summon-time attack locks and
// the summon triggers.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Lets `side` answer an event (1 a monster summoned or using its effect, 2 a
// magic card activated, 3 a trap card activated). NegatedFlag is 0 when it
// opens and 1 afterwards when the action it answered is cancelled; every
// answer opens the first side's window in turn, so an answer to an answer
// leaves the action standing. The summon kind lets the summon answers act
// only for a summon (above 0). EffectSourceKind holds the event kind.
void ReactionWindow(Game& g, int16_t side, int16_t eventKind, int16_t summonKind);
// Each face-up effect-358 monster, the player's then the opponent's, grows
// by its second parameter when a magic card is activated.
void PowerUpOnMagic(Game& g);
// Offers (player) or fires (opponent) the side's placed cards of exactly
// that effect code for an event, then carries out the code's own effect.
// Mode 1 first offers the set cards of the code in the generic way; `value`
// is the side that lost a monster, for code 357.
void TrapWindowByCode(Game& g, int16_t side, int16_t trapCode, int16_t value, int16_t mode);
// The last step of every entry of a monster: the other side's answering
// cards, the summoning side's own reactions, the monster's on-summon effect.
void ResolveSummonTriggers(Game& g, int16_t side, int16_t slot, int16_t card, int16_t summonKind);
// Effect 185 of the player's entering monster: the player picks one of the opponent's monsters.
void BeginOpponentMonsterChoice(Game& g, int16_t slot, int16_t effectCode);
// Effect 33 of the opponent's entering monster: locks the player's strongest monster.
void LockStrongestMonster(Game& g, int16_t slot, int16_t effectCode);

// Declared here for the callers that know them from this header; they live
// with the battle modifiers (battle_modifiers.h) and the phase-step offers
// (targeted_answers.h).
void OfferPhaseActivations(Game& g, int16_t side);
void ApplyBattleModifiers(Game& g);

}  // namespace morvask::duel
