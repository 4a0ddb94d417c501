#pragma once
// The waiting codes that use the clicked own monster as a price or a key:
// the selections (fusion, ritual, listed and tribute sacrifices, the
// sacrifice abilities) are handed on; the others destroy or sacrifice the
// monster to bring another from the hand, deck or cemetery, trade it to the
// opponent, shuffle it back into the deck, or make the player pay for it.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The second stages of these codes on the clicked own monster in `slot` (a
// main phase, the monster allowed as a target); the codes' rows name them
// (pending_completion.h).

// 29: the ritual's sacrifices, counted by the clicked monster's level.
void CollectRitualSacrificeOfLevel(Game& g, int16_t& slot);
// 61: a tribute, refused for a monster that cannot be sacrificed.
void CollectTributeUnlessShielded(Game& g, int16_t& slot);
// 547: a tribute of the Sub-Type chosen before.
void CollectTributeOfChosenSubType(Game& g, int16_t& slot);
// 83: the sacrifice that destroys every monster.
void SacrificeToDestroyAllOnClick(Game& g, int16_t& slot);
// 103, 421 and 532: the sacrifice that deals damage.
void SacrificeForDamageOnClick(Game& g, int16_t& slot);
// 31 and 32: the named monster is destroyed for the waiting hand monster.
void NamedSacrificeSummon(Game& g, int16_t& slot);
// 45: the player pays to destroy the monster.
void PayToDestroyOwnMonster(Game& g, int16_t& slot);
// 97: the monster and the hand go back to the deck and as many cards are drawn.
void ShuffleBackAndDraw(Game& g, int16_t& slot);
// 193: the own half of the exchange of monsters.
void ExchangeMonsters(Game& g, int16_t& slot);
// 209: a named monster is destroyed, then any monster is special-summoned.
void DestroyNamedThenSummonAny(Game& g, int16_t& slot);
// 475: a named monster is destroyed, then a named card is special-summoned.
void DestroyNamedThenSummonNamed(Game& g, int16_t& slot);
// 855: a monster naming its partner is sacrificed, then the partner summoned.
void SacrificeForPartner(Game& g, int16_t& slot);
// 276: the monster is destroyed, then one of its type summoned from the deck.
void DestroyThenSummonFromDeck(Game& g, int16_t& slot);
// 317: the opponent's monsters weaker than the clicked one are destroyed.
void StrikeWeakerOpponents(Game& g, int16_t& slot);

}  // namespace morvask::duel
