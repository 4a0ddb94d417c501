// The opponent's main phase: one or more passes over its fixed sequence of
// play steps.

#include <iterator>

#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/summon_choice.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Step 61: the search magic first; then the summon choice runs once more,
// without sorting, so cards a search put into the hand are examined in the
// order they came.
void SummonAfterSearch(Game& g) {
  // The pair counts as one step: RunOpponentMainPhase tests for a decided duel before it, not
  // between the two calls.
  OpponentPlaysSearchMagic(g);
  // Called directly and not through SummonWhileCountChanges, because that routine would sort the
  // hand first and so lose the order of the found cards.
  ChooseOpponentSummons(g);
}

// Step 40: after the summons both removal routines run once more.
void RemovalMagicAgain(Game& g) {
  // In the first round these two are steps 14 and 16 with step 15 between them; here they follow
  // each other directly as a single step.
  OpponentPlaysRemovalMagic(g);
  OpponentRemovesMagicTraps(g);
}

// The steps in the order the main phase runs them.
const MainPhaseStep kSteps[] = {
    {1, "hand cards of effect 711 change into a monster card", OpponentChangesMonsterCards},
    {2, "hand cards of effect 712 change into a magic card", OpponentChangesMagicCards},
    {3, "effect 69: the cemetery shuffled back into the deck", OpponentReturnsCemetery},
    {4, "the draw magic", OpponentPlaysDrawMagic},
    {5, "the first set: trap cards and the magic cards of effects 157, 643 and 710", OpponentSetsFirstCards},
    {6, "a placed card of effect 334: decks and cemeteries change places", OpponentSwitchesDecks},
    {7, "the life-gain magic", OpponentPlaysLifeGainMagic},
    {8, "effect 422: a card named by the text taken from the deck", OpponentSearchesByName},
    {9, "effect 127 placed for a life-point cost", OpponentPaysToPlace},
    {10, "the damage magic", OpponentPlaysDamageMagic},
    {11, "effect 228: the player's face-down monsters turned face-up", OpponentFlipsPlayerMonsters},
    {12, "effect 50: damage for each monster on each field", OpponentPlaysFieldDamage},
    {13, "effect 379: monsters of the player sacrificed for this monster", OpponentGiftSummon},
    {14, "the removal magic", OpponentPlaysRemovalMagic},
    {15, "effect 656: the player's strongest attacker's base attack halved", OpponentHalvesStrongestAttack},
    {16, "the magic/trap removal", OpponentRemovesMagicTraps},
    {17, "the magic that stays in its zone", OpponentPlaysZoneMagic},
    {18, "effect 15: a monster of the player to attack position", OpponentCallsToAttack},
    {19, "effect 14: a monster of the player to defence position", OpponentCallsToDefence},
    {20, "the hand-attack magic", OpponentPlaysHandMagic},
    {21, "the control magic", OpponentPlaysControlMagic},
    {22, "effect 393: a monster of a sub-type from the cemetery to the hand", OpponentFetchesFromCemetery},
    {23, "the two-effect cards", OpponentPlaysChoiceCards},
    {24, "a placed card of effect 874 with a card of effect 865 or 866 in the hand", OpponentTurnsUpSupportTrap},
    {25, "effect 479: the named monster put into play", OpponentCallsNamedMonster},
    {26, "a placed card of effect 946: a monster from the deck by name", OpponentSummonsFromDeckByName},
    {27, "placed traps of effects 329, 481, 728 and 942 become monsters", OpponentTrapsBecomeMonsters},
    {28, "effect 70: a random hand card onto the field or to the cemetery", OpponentCyclesHand},
    {29, "effect 77: the first monster of the shuffled deck", OpponentCyclesDeck},
    {30, "the revive of effect 6", OpponentRevives},
    {31, "effect 548: a normal monster from the cemetery", OpponentRevivesNormalMonster},
    {32, "a placed card of effect 541: a monster from the cemetery by name", OpponentRevivesByName},
    {33, "effect 687: tokens by one of two effects", OpponentPlaysTokens},
    {34, "effect 517 placed, then used for a special summon", OpponentUsesZoneCard},
    {35, "effect 669: a monster discarded for a monster from the deck", OpponentSearchesWithMonster},
    {36, "effect 593: discards that lower this turn's summon levels", OpponentLowersSummonLevels},
    {37, "effect 697: a monster from the deck for the next battle phase", OpponentSummonsByLevel},
    {38, "effect 732: a reverse summon", OpponentReverseSummonsForEffect},
    {39, "the hand sorted and the summons chosen while the monster count changes", SummonWhileCountChanges},
    {40, "the removal magic and the magic/trap removal a second time", RemovalMagicAgain},
    {41, "effect 855: a sacrifice and a special summon", OpponentSacrificesForNamedMonster},
    {42, "effect 430: a special summon from the top of the deck", OpponentSummonsFromDeckTop},
    {43, "effect 32: a named own monster destroyed for a summon", OpponentDestroysNamedForSummon},
    {44, "effect 29: a ritual summon", OpponentPlaysRitual},
    {45, "effect 16: a special summon from hand or deck", OpponentSummonsNamedCard},
    {46, "the equipment magic", OpponentPlaysEquipMagic},
    {47, "effect 204: an attack boost for one monster type", OpponentBoostsMonsterType},
    {48, "effect 195: the player's strongest face-up monster destroyed", OpponentDestroysStrongest},
    {49, "the hand-attack magic a second time", OpponentPlaysHandMagic},
    {50, "the monster effects", OpponentUsesMonsterEffects},
    {51, "face-up placed cards of effect 684 take equipment from the cemetery", OpponentFeedsOnEquipment},
    {52, "effect 45: a monster of the player destroyed for life points", OpponentDestroysForLife},
    {53, "effect 99 placed", OpponentPlacesHandLimitCard},
    {54, "effect 108: the ten-outcome wheel", OpponentSpinsWheel},
    {55, "effect 105 placed", OpponentPlacesAttackDeckDiscardCard},
    {56, "effect 112 placed", OpponentPlacesSideBoostCard},
    {57, "effect 126 placed", OpponentPlacesExtraDrawCard},
    {58, "effect 494 attached", OpponentPlacesAttachedCard},
    {59, "effect 209 placed", OpponentPlacesQuickTrapCard},
    {60, "effect 196, the additional-turn field card", OpponentPlaysExtraTurnField},
    {61, "the search magic, then the summon choice once more", SummonAfterSearch},
    {62, "union monsters attached to other monsters", OpponentJoinsUnionMonsters},
    {63, "effect 539: monster cards discarded from both hands", OpponentDiscardsMonsterCards},
    {64, "effect 609: the opponent's countdown", OpponentStartsCountdown},
    {65, "effect 520", OpponentChoosesDeckSearcher},
    {66, "monsters of effects 400, 524 and 745 turn themselves face-down", OpponentTurnsMonstersFaceDown},
    {67, "reverse summons and position changes before the battle", ReverseSummonsBeforeBattle},
    {68, "hand cards of effect 741", OpponentTradesDefenceForAttack},
    {69, "a placed card of effect 767: a monster of the player back to the hand", OpponentSendsMonsterBack},
};

// The step after which a monster effect may ask for a new pass.
constexpr int16_t RestartStep = 50;

// Both the full pass and the single-step entry call their steps through here, so a row without a
// routine is passed over in the same way by each.
void RunStep(Game& g, const MainPhaseStep& step) {
  if (step.run != nullptr) step.run(g);
}

}  // namespace

// The span only views kSteps, which lives as long as the program, so a caller may keep it.
std::span<const MainPhaseStep> OpponentMainPhaseSteps() { return kSteps; }

// Runs the steps in the order of the span; their numbers decide nothing except where a restart is
// tested. The caller may hand in its own rows: without a row numbered 50 there is exactly one
// pass, and an empty span returns at once.
void RunOpponentMainPhase(Game& g, std::span<const MainPhaseStep> steps) {
  // Ends on a decided duel or on a pass that asks for no other. For effect 672 the asking monster
  // has just had its TurnMark raised above 0, and OpponentUsesMonsterEffectsIn skips marked
  // monsters, so it can't ask again while the mark stands.
  for (;;) {
    bool restart = false;
    // A new pass begins at the first row again, so steps 1 to 50 may run several times, while
    // steps 51 to 69 run only in the pass that does not restart.
    for (const MainPhaseStep& step : steps) {
      // A decided duel plays on no further: no later step runs or speaks.
      if (core::DuelOver(g)) return;
      RunStep(g, step);
      // EffectChoice is read here alone, right after step 50. A 1 standing in it at this point
      // counts as a request, whichever routine wrote it.
      if (step.number == RestartStep && g.Targeting.EffectChoice == 1) {
        // The request is used up before the new pass; left at 1, it could be taken for a fresh one
        // at the next step 50.
        g.Targeting.EffectChoice = 0;
        restart = true;
        break;
      }
    }
    // Reached after the last row as well as after the break, so the flag has to tell the two
    // apart.
    if (!restart) return;
  }
}

// Runs one row of kSteps on its own, without the test for a decided duel and without reading
// EffectChoice: after step 50 a request for another pass stays in the field. An unknown number,
// such as 0 or 70, runs nothing and answers false.
bool RunMainPhaseStep(Game& g, int16_t number) {
  for (const MainPhaseStep& step : kSteps)
    if (step.number == number) {
      RunStep(g, step);
      // True means that the row exists, not that the opponent played anything.
      return true;
    }
  return false;
}

// Repeats sorting and choosing until a round leaves the monster count as it was. With 1 monster at
// first, a round that brings it to 2 is followed by another; if that one stays at 2, the loop
// ends. A round that gives up one monster and gains one also ends it.
void SummonWhileCountChanges(Game& g) {
  // No count equals -1, so the first round runs even with an empty field.
  int16_t lastSeen = -1;
  // The duel is tested here too, because a round may decide it and the main phase looks only
  // between steps.
  while (core::CountMonsters(g, core::OpponentSide) != lastSeen && !core::DuelOver(g)) {
    // Taken before the summons; taken after them, it would match at the next test and stop the
    // loop after one round.
    lastSeen = core::CountMonsters(g, core::OpponentSide);
    SortOpponentHand(g);
    ChooseOpponentSummons(g);
  }
}

}  // namespace morvask::duel
