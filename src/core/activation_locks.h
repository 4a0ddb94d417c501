#pragma once
// The rule questions of a duel that depend on effect codes: whether a placed
// card may be used or works, what a card is, and what holds for a monster in
// its slot. They only read.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::core {

// ---- Activation locks ----
// Whether the side may use the placed card of that kind in that magic/trap slot now.
bool MayActivateMagicTrap(Game& g, int16_t side, int16_t kind, int16_t slot);
// Whether the placed card in that magic/trap slot works now.
bool CheckActivationLocks(Game& g, int16_t side, int16_t slot);

// ---- Card predicates (by the card's record) ----
bool IsReverseEffectMonster(const Game& g, int16_t card);
bool IsToonCard(const Game& g, int16_t card);
bool IsSpiritCard(const Game& g, int16_t card);
bool IsUnionCard(const Game& g, int16_t card);
bool NeedsSupportCard(const Game& g, int16_t card);
// Token monsters: never put into a hand or a deck, never owned.
bool IsNotCollectable(const Game& g, int16_t card);
bool CanBeSpecialSummoned(const Game& g, int16_t card);
bool IsChoosableMonsterCard(const Game& g, int16_t card);
// Whether a set effect-321 trap may answer an activation of that effect code.
bool IsAnsweredByPaidNegation(int16_t effectCode);
bool IsNormalSummonable(const Game& g, int16_t side, int16_t card);
// Whether an effect code is one of the union codes.
bool IsUnionCode(int16_t effectCode);

// ---- Slot predicates (a side and one of its monster slots) ----
bool HasUnionEquipped(Game& g, int16_t side, int16_t slot);
bool NegatesDestroyedMonsterEffects(Game& g, int16_t side, int16_t slot);
bool DealsPiercingDamage(Game& g, int16_t side, int16_t slot);
// Whether a face-up effect-747 monster of the side names this monster's
// Sub-Type, which lets it pierce (one of DealsPiercingDamage's grounds).
bool PiercesBesideSubTypeLeader(Game& g, int16_t side, int16_t slot);
bool ControlMayChange(Game& g, int16_t side, int16_t slot);
bool MayMagicAffectMonster(Game& g, int16_t side, int16_t slot, int16_t sourceKind);
// Recognises no effect: false for every side and code.
bool FaceUpMonsterCheck(Game& g, int16_t side, int16_t effectCode);

}  // namespace morvask::core
