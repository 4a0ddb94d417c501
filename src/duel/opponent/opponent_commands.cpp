/*
 * Lets a scenario script call the opponent's routines one at a time and check what they answer. A
 * fixed table ties each routine name to its argument count and to a small function that takes the
 * game and the argument values and gives back an int. Registration hands that table to the shared
 * routine commands, which do the calling and the checking of results, and adds one check of its
 * own that reads the game state directly. The checks look at what earlier commands left behind, so
 * a script has to run a routine first and test afterwards.
 */
#include "duel/opponent/opponent_commands.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/summon_choice.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "forms/windows.h"
#include "game/game.h"
#include "script/routine_commands.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::Runner;
using Values = script::RoutineValues;

// Truth values reach the script as -1 and 0, not as 1 and 0, so a script that expects success from
// OpponentAttachCard, OpponentMayAttackTarget, CardBeatsPlayerMonster or RunMainPhaseStep has to
// test for -1. Returning the bool itself would turn into 1 and break such a test.
int Truth(bool value) { return value ? -1 : 0; }

// Each routine with its number of arguments. A routine that hands a value
// back through an argument answers it as its result.
const script::RoutineTable& Routines() {
  // The number in a row must cover the highest index its function reads: OpponentSummon states 5
  // and reads v[0] to v[4]. Rows for routines without a value answer 0, which says nothing about
  // whether a card was played. ChooseDiscards runs first and v[0] is read afterwards, since the
  // routine may change it; read earlier, it would give back the script's own argument. The steps
  // SummonAfterSearch and RemovalMagicAgain are private to the main phase and have no row; a
  // script reaches them as RunMainPhaseStep 61 and 40.
  static const script::RoutineTable table = {
      {"OpponentTurn", {0, [](Game& g, Values&) { OpponentTurn(g); return 0; }}},
      {"RunMainPhaseStep", {1, [](Game& g, Values& v) { return Truth(RunMainPhaseStep(g, v[0])); }}},
      {"OpponentChangesMonsterCards", {0, [](Game& g, Values&) { OpponentChangesMonsterCards(g); return 0; }}},
      {"OpponentChangesMagicCards", {0, [](Game& g, Values&) { OpponentChangesMagicCards(g); return 0; }}},
      {"OpponentReturnsCemetery", {0, [](Game& g, Values&) { OpponentReturnsCemetery(g); return 0; }}},
      {"OpponentPlaysDrawMagic", {0, [](Game& g, Values&) { OpponentPlaysDrawMagic(g); return 0; }}},
      {"OpponentPlaysLifeGainMagic", {0, [](Game& g, Values&) { OpponentPlaysLifeGainMagic(g); return 0; }}},
      {"OpponentPlaysDamageMagic", {0, [](Game& g, Values&) { OpponentPlaysDamageMagic(g); return 0; }}},
      {"OpponentFlipsPlayerMonsters", {0, [](Game& g, Values&) { OpponentFlipsPlayerMonsters(g); return 0; }}},
      {"OpponentPlaysFieldDamage", {0, [](Game& g, Values&) { OpponentPlaysFieldDamage(g); return 0; }}},
      {"OpponentGiftSummon", {0, [](Game& g, Values&) { OpponentGiftSummon(g); return 0; }}},
      {"OpponentPlaysRemovalMagic", {0, [](Game& g, Values&) { OpponentPlaysRemovalMagic(g); return 0; }}},
      {"OpponentHalvesStrongestAttack", {0, [](Game& g, Values&) { OpponentHalvesStrongestAttack(g); return 0; }}},
      {"OpponentRemovesMagicTraps", {0, [](Game& g, Values&) { OpponentRemovesMagicTraps(g); return 0; }}},
      {"OpponentCallsToAttack", {0, [](Game& g, Values&) { OpponentCallsToAttack(g); return 0; }}},
      {"OpponentCallsToDefence", {0, [](Game& g, Values&) { OpponentCallsToDefence(g); return 0; }}},
      {"OpponentPlaysZoneMagic", {0, [](Game& g, Values&) { OpponentPlaysZoneMagic(g); return 0; }}},
      {"OpponentPlaysHandMagic", {0, [](Game& g, Values&) { OpponentPlaysHandMagic(g); return 0; }}},
      {"OpponentPlaysControlMagic", {0, [](Game& g, Values&) { OpponentPlaysControlMagic(g); return 0; }}},
      {"OpponentPlaysEquipMagic", {0, [](Game& g, Values&) { OpponentPlaysEquipMagic(g); return 0; }}},
      {"OpponentBoostsMonsterType", {0, [](Game& g, Values&) { OpponentBoostsMonsterType(g); return 0; }}},
      {"OpponentDestroysStrongest", {0, [](Game& g, Values&) { OpponentDestroysStrongest(g); return 0; }}},
      {"OpponentDestroysForLife", {0, [](Game& g, Values&) { OpponentDestroysForLife(g); return 0; }}},
      {"OpponentPlacesHandLimitCard", {0, [](Game& g, Values&) { OpponentPlacesHandLimitCard(g); return 0; }}},
      {"OpponentSpinsWheel", {0, [](Game& g, Values&) { OpponentSpinsWheel(g); return 0; }}},
      {"OpponentPlacesAttackDeckDiscardCard", {0, [](Game& g, Values&) { OpponentPlacesAttackDeckDiscardCard(g); return 0; }}},
      {"OpponentPlacesSideBoostCard", {0, [](Game& g, Values&) { OpponentPlacesSideBoostCard(g); return 0; }}},
      {"OpponentPlacesExtraDrawCard", {0, [](Game& g, Values&) { OpponentPlacesExtraDrawCard(g); return 0; }}},
      {"OpponentPlacesAttachedCard", {0, [](Game& g, Values&) { OpponentPlacesAttachedCard(g); return 0; }}},
      {"OpponentPlacesQuickTrapCard", {0, [](Game& g, Values&) { OpponentPlacesQuickTrapCard(g); return 0; }}},
      {"OpponentPlaysExtraTurnField", {0, [](Game& g, Values&) { OpponentPlaysExtraTurnField(g); return 0; }}},
      {"OpponentDiscardsMonsterCards", {0, [](Game& g, Values&) { OpponentDiscardsMonsterCards(g); return 0; }}},
      {"OpponentStartsCountdown", {0, [](Game& g, Values&) { OpponentStartsCountdown(g); return 0; }}},
      {"OpponentChoosesDeckSearcher", {0, [](Game& g, Values&) { OpponentChoosesDeckSearcher(g); return 0; }}},
      {"OpponentTradesDefenceForAttack", {0, [](Game& g, Values&) { OpponentTradesDefenceForAttack(g); return 0; }}},
      {"OpponentSetsFirstCards", {0, [](Game& g, Values&) { OpponentSetsFirstCards(g); return 0; }}},
      {"OpponentSwitchesDecks", {0, [](Game& g, Values&) { OpponentSwitchesDecks(g); return 0; }}},
      {"OpponentSearchesByName", {0, [](Game& g, Values&) { OpponentSearchesByName(g); return 0; }}},
      {"OpponentPaysToPlace", {0, [](Game& g, Values&) { OpponentPaysToPlace(g); return 0; }}},
      {"OpponentRevives", {0, [](Game& g, Values&) { OpponentRevives(g); return 0; }}},
      {"OpponentRevive", {1, [](Game& g, Values& v) { OpponentRevive(g, v[0]); return 0; }}},
      {"OpponentRevivesNormalMonster", {0, [](Game& g, Values&) { OpponentRevivesNormalMonster(g); return 0; }}},
      {"OpponentRevivesByName", {0, [](Game& g, Values&) { OpponentRevivesByName(g); return 0; }}},
      {"OpponentPlaysTokens", {0, [](Game& g, Values&) { OpponentPlaysTokens(g); return 0; }}},
      {"OpponentUsesZoneCard", {0, [](Game& g, Values&) { OpponentUsesZoneCard(g); return 0; }}},
      {"OpponentSearchesWithMonster", {0, [](Game& g, Values&) { OpponentSearchesWithMonster(g); return 0; }}},
      {"OpponentLowersSummonLevels", {0, [](Game& g, Values&) { OpponentLowersSummonLevels(g); return 0; }}},
      {"OpponentSummonsByLevel", {0, [](Game& g, Values&) { OpponentSummonsByLevel(g); return 0; }}},
      {"OpponentReverseSummonsForEffect", {0, [](Game& g, Values&) { OpponentReverseSummonsForEffect(g); return 0; }}},
      {"OpponentSacrificesForNamedMonster", {0, [](Game& g, Values&) { OpponentSacrificesForNamedMonster(g); return 0; }}},
      {"OpponentSummonsFromDeckTop", {0, [](Game& g, Values&) { OpponentSummonsFromDeckTop(g); return 0; }}},
      {"OpponentDestroysNamedForSummon", {0, [](Game& g, Values&) { OpponentDestroysNamedForSummon(g); return 0; }}},
      {"OpponentPlaysRitual", {0, [](Game& g, Values&) { OpponentPlaysRitual(g); return 0; }}},
      {"OpponentSummonsNamedCard", {0, [](Game& g, Values&) { OpponentSummonsNamedCard(g); return 0; }}},
      {"OpponentUsesMonsterEffects", {0, [](Game& g, Values&) { OpponentUsesMonsterEffects(g); return 0; }}},
      {"OpponentFetchesFromCemetery", {0, [](Game& g, Values&) { OpponentFetchesFromCemetery(g); return 0; }}},
      {"OpponentPlaysChoiceCards", {0, [](Game& g, Values&) { OpponentPlaysChoiceCards(g); return 0; }}},
      {"OpponentTurnsUpSupportTrap", {0, [](Game& g, Values&) { OpponentTurnsUpSupportTrap(g); return 0; }}},
      {"OpponentCallsNamedMonster", {0, [](Game& g, Values&) { OpponentCallsNamedMonster(g); return 0; }}},
      {"OpponentSummonsFromDeckByName", {0, [](Game& g, Values&) { OpponentSummonsFromDeckByName(g); return 0; }}},
      {"OpponentTrapsBecomeMonsters", {0, [](Game& g, Values&) { OpponentTrapsBecomeMonsters(g); return 0; }}},
      {"OpponentCyclesHand", {0, [](Game& g, Values&) { OpponentCyclesHand(g); return 0; }}},
      {"OpponentCyclesDeck", {0, [](Game& g, Values&) { OpponentCyclesDeck(g); return 0; }}},
      {"OpponentFeedsOnEquipment", {0, [](Game& g, Values&) { OpponentFeedsOnEquipment(g); return 0; }}},
      {"OpponentJoinsUnionMonsters", {0, [](Game& g, Values&) { OpponentJoinsUnionMonsters(g); return 0; }}},
      {"OpponentTurnsMonstersFaceDown", {0, [](Game& g, Values&) { OpponentTurnsMonstersFaceDown(g); return 0; }}},
      {"OpponentSendsMonsterBack", {0, [](Game& g, Values&) { OpponentSendsMonsterBack(g); return 0; }}},
      {"OpponentPlaysSearchMagic", {0, [](Game& g, Values&) { OpponentPlaysSearchMagic(g); return 0; }}},
      {"EnableDuelButtons", {1, [](Game& g, Values& v) { EnableDuelButtons(g, v[0]); return 0; }}},
      {"ChooseDiscards", {1, [](Game& g, Values& v) { ChooseDiscards(g, v[0]); return int{v[0]}; }}},
      {"SortOpponentHand", {0, [](Game& g, Values&) { SortOpponentHand(g); return 0; }}},
      {"ChooseOpponentSummons", {0, [](Game& g, Values&) { ChooseOpponentSummons(g); return 0; }}},
      {"SummonWhileCountChanges", {0, [](Game& g, Values&) { SummonWhileCountChanges(g); return 0; }}},
      {"OpponentSummon",
       {5, [](Game& g, Values& v) { OpponentSummon(g, v[0], v[1], v[2], v[3], v[4]); return 0; }}},
      {"HandScore", {1, [](Game& g, Values& v) { return int{HandScore(g, v[0])}; }}},
      {"OpponentBattlePhase", {0, [](Game& g, Values&) { OpponentBattlePhase(g); return 0; }}},
      {"OpponentMayAttackTarget",
       {2, [](Game& g, Values& v) { return Truth(OpponentMayAttackTarget(g, v[0], v[1])); }}},
      {"OpponentSecondMainPhase", {0, [](Game& g, Values&) { OpponentSecondMainPhase(g); return 0; }}},
      {"ReverseSummonsBeforeBattle", {0, [](Game& g, Values&) { ReverseSummonsBeforeBattle(g); return 0; }}},
      {"OpponentAttachCard", {2, [](Game& g, Values& v) { return Truth(OpponentAttachCard(g, v[0], v[1])); }}},
      {"CardBeatsPlayerMonster", {1, [](Game& g, Values& v) { return Truth(CardBeatsPlayerMonster(g, v[0])); }}},
      {"ReactionWindow", {3, [](Game& g, Values& v) { ReactionWindow(g, v[0], v[1], v[2]); return 0; }}},
      {"PowerUpOnMagic", {0, [](Game& g, Values&) { PowerUpOnMagic(g); return 0; }}},
      {"TrapWindowByCode", {4, [](Game& g, Values& v) { TrapWindowByCode(g, v[0], v[1], v[2], v[3]); return 0; }}},
      {"ResolveSummonTriggers",
       {4, [](Game& g, Values& v) { ResolveSummonTriggers(g, v[0], v[1], v[2], v[3]); return 0; }}},
      {"LockStrongestMonster", {2, [](Game& g, Values& v) { LockStrongestMonster(g, v[0], v[1]); return 0; }}},
      {"BeginOpponentMonsterChoice",
       {2, [](Game& g, Values& v) { BeginOpponentMonsterChoice(g, v[0], v[1]); return 0; }}},
  };
  // Being a local static, the table is built at the first call and then shared. The reference
  // stays valid after the return, so commands that run long after registration can still rely on
  // it.
  return table;
}

}  // namespace

// Only makes the commands known to this runner; no routine runs until a script calls for one. Each
// runner that should understand them needs its own call, and all of them share the one table. As
// an example of a result, "opponent RunMainPhaseStep 14" followed by "opponent-result -1" holds
// because row 14 exists, even when the removal magic found nothing to play; with the number 70 the
// answer would be 0.
void RegisterOpponentCommands(Runner& runner) {
  // opponent ROUTINE ARG...: runs one of these routines as one event of the player;
  // opponent-result N: what the last one answered. `opponent RunMainPhaseStep 14`
  // runs one row of the main phase's step table by its number.
  script::AddRoutineCommands(runner, "opponent", "opponent-result", Routines());

  // source-kind-is N: the kind of card the last reaction window answered.
  runner.AddCommand("source-kind-is", [](Runner& r, const Args& a) {
    // The first word in the arguments is the command's own name, so one kind makes a size of 2.
    // Further words are ignored. Nothing returns after Fail here, so the reading of a[1] below
    // counts on Fail not coming back.
    if (a.size() < 2) r.Fail("source-kind-is needs a kind");
    // The kind is written in the script as a number, not as a word, and is compared as an int.
    const int expected = Runner::ParseInt(a[1]);
    // Only reads the kind that the game holds at this moment and opens no window itself. The
    // command therefore belongs after the one that led to a reaction window, for example "opponent
    // ReactionWindow" with its three arguments, and before anything else that may set another
    // kind. The game comes from the runner passed in at each call, so the function keeps no hold
    // on the one it was registered with.
    const int actual = EffectSourceKind(r.game());
    // A match passes silently. On a mismatch both numbers go into the message: with 3 in the game
    // and 2 in the script it reads "the effect source kind is 3, expected 2".
    if (actual != expected)
      r.Fail("the effect source kind is " + std::to_string(actual) + ", expected " + std::to_string(expected));
  });
}

}  // namespace morvask::duel
