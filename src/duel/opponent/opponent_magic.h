#pragma once
// The family routines and inline steps through which the opponent plays its
// magic and trap cards in its main phase, in the order the main phase runs
// them. Each walks the hand (or its zones) by fixed rules and plays what the
// board allows.

#include <cstdint>
#include <span>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Steps 1 to 3: the hand cards that change into others, and the cemetery
// shuffled back into the deck.
void OpponentChangesMonsterCards(Game& g);  // effect 711
void OpponentChangesMagicCards(Game& g);    // effect 712
void OpponentReturnsCemetery(Game& g);      // effect 69
// Step 4: the cards that draw, and the placed die card.
void OpponentPlaysDrawMagic(Game& g);
// Step 7: the cards that give life points.
void OpponentPlaysLifeGainMagic(Game& g);
// Step 10: the cards that deal damage.
void OpponentPlaysDamageMagic(Game& g);
// Steps 11 to 13: the flip magic, the field damage, the gift summon.
void OpponentFlipsPlayerMonsters(Game& g);  // effect 228
void OpponentPlaysFieldDamage(Game& g);     // effect 50
void OpponentGiftSummon(Game& g);           // effect 379
// Steps 14 and 40: the cards that destroy the player's monsters.
void OpponentPlaysRemovalMagic(Game& g);
// Steps 15, 18 and 19: magic against one monster of the player.
void OpponentHalvesStrongestAttack(Game& g);  // effect 656
void OpponentCallsToAttack(Game& g);          // effect 15
void OpponentCallsToDefence(Game& g);         // effect 14
// Steps 16 and 40: the cards against the player's magic and trap cards.
void OpponentRemovesMagicTraps(Game& g);
// Step 17: the magic that stays in its zone, and the uses of two of them.
void OpponentPlaysZoneMagic(Game& g);
// Effect 442 in play (in step 17 and again in the second main phase): sent
// to the cemetery for P1 damage per standby phase it has seen, at its fourth
// or when that is enough to finish the player.
void OpponentUsesDamageCounters(Game& g);
// Steps 20 and 49: the cards against the player's deck and hand.
void OpponentPlaysHandMagic(Game& g);
// Step 21: the cards that take control of the player's monsters.
void OpponentPlaysControlMagic(Game& g);
// Step 46: the equipment for the opponent's own monsters.
void OpponentPlaysEquipMagic(Game& g);
// Steps 47, 48, 52, 54, 63, 64, 65 and 68: the later inline plays.
void OpponentBoostsMonsterType(Game& g);      // effect 204
void OpponentDestroysStrongest(Game& g);      // effect 195
void OpponentDestroysForLife(Game& g);        // effect 45
void OpponentSpinsWheel(Game& g);             // effect 108
void OpponentDiscardsMonsterCards(Game& g);   // effect 539
void OpponentStartsCountdown(Game& g);        // effect 609
void OpponentChoosesDeckSearcher(Game& g);    // effect 520
void OpponentTradesDefenceForAttack(Game& g); // effect 741
// Steps 53 and 55 to 60: the permanent cards and the field card.
void OpponentPlacesHandLimitCard(Game& g);    // effect 99
void OpponentPlacesAttackDeckDiscardCard(Game& g);  // effect 105
void OpponentPlacesSideBoostCard(Game& g);    // effect 112
void OpponentPlacesExtraDrawCard(Game& g);    // effect 126
void OpponentPlacesAttachedCard(Game& g);     // effect 494
void OpponentPlacesQuickTrapCard(Game& g);    // effect 209
void OpponentPlaysExtraTurnField(Game& g);    // effect 196

// ---- The opponent's summons, searches, tokens, placed cards and monster effects ----

// Steps 5, 6, 8 and 9: the first set, the deck switch, the name search and
// the permanent card placed for life points.
void OpponentSetsFirstCards(Game& g);  // traps and the magic cards of effects 157, 643 and 710
void OpponentSwitchesDecks(Game& g);   // effect 334
void OpponentSearchesByName(Game& g);  // effect 422
void OpponentPaysToPlace(Game& g);     // effect 127
// Steps 22 and 24 to 29: the sub-type search in the cemetery, the support
// trap, the named monster, the deck summon by name, the trap monsters and
// the two roulettes.
void OpponentFetchesFromCemetery(Game& g);    // effect 393
void OpponentTurnsUpSupportTrap(Game& g);     // effect 874
void OpponentCallsNamedMonster(Game& g);      // effect 479
void OpponentSummonsFromDeckByName(Game& g);  // effect 946
void OpponentTrapsBecomeMonsters(Game& g);    // effects 329, then 481, 728 and 942
void OpponentCyclesHand(Game& g);             // effect 70
void OpponentCyclesDeck(Game& g);             // effect 77
// Step 23: the deck search for a monster and the two-effect cards.
void OpponentPlaysChoiceCards(Game& g);  // effects 429 and 717 to 720
// Steps 30 to 32: the revive magic, the normal-monster revive and the placed
// card that calls a monster back by name. A monster entering play from the
// revive step to the end of the named revive counts as brought back from a
// cemetery.
void OpponentRevives(Game& g);               // effect 6, through OpponentRevive
void OpponentRevive(Game& g, int16_t index);  // the revive card at that hand position
void OpponentRevivesNormalMonster(Game& g);  // effect 548
void OpponentRevivesByName(Game& g);         // effect 541
// Steps 33 and 34: the token card with two effects, and the sub-type zone
// card placed and then used for a monster from the hand.
void OpponentPlaysTokens(Game& g);   // effect 687
void OpponentUsesZoneCard(Game& g);  // effect 517
// Steps 35 to 38: before the summon choice.
void OpponentSearchesWithMonster(Game& g);      // effect 669, a hand monster discarded
void OpponentLowersSummonLevels(Game& g);       // effect 593
void OpponentSummonsByLevel(Game& g);           // effect 697
void OpponentReverseSummonsForEffect(Game& g);  // effect 732
// Steps 41 to 45: after the summon choice.
void OpponentSacrificesForNamedMonster(Game& g);  // effect 855
void OpponentSummonsFromDeckTop(Game& g);         // effect 430
void OpponentDestroysNamedForSummon(Game& g);     // effect 32
void OpponentPlaysRitual(Game& g);                // effect 29
void OpponentSummonsNamedCard(Game& g);           // effect 16
// Step 50: the monsters' effects used by rule; EffectChoice 1 afterwards
// asks for another pass of the main phase. The second form runs the
// effects from a table of the caller's.
struct MonsterEffectRow;
void OpponentUsesMonsterEffects(Game& g);
void OpponentUsesMonsterEffectsIn(Game& g, std::span<const MonsterEffectRow> table);
// Step 61, before the last summon choice: the deck search by sub-kind and
// the field magic.
void OpponentPlaysSearchMagic(Game& g);  // effects 433, 145, 144 and field cards
// Steps 51, 62, 66 and 69: the cards and monsters already on the field.
void OpponentFeedsOnEquipment(Game& g);       // effect 684
void OpponentJoinsUnionMonsters(Game& g);     // union monsters to their partners
void OpponentTurnsMonstersFaceDown(Game& g);  // effects 400, 524 and 745
void OpponentSendsMonsterBack(Game& g);       // effect 767

}  // namespace morvask::duel
