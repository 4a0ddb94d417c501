#pragma once
// The second stage of a waiting effect. An effect that needs a target or a
// pick arms its code in PendingEffect and returns (targeting.h); the next
// click on the board or the next pick in a chooser finishes it through the
// row of that code here. Each code that has a second stage has one row, held
// beside its first stage in the code's own file (a played range file, a
// monster range file, the summon conditions...), with one member per kind of
// choice; the click and picker handlers only turn a click into a choice and
// hand it to the entry point below.

#include <cstdint>
#include <span>
#include <vector>

namespace morvask {
struct Game;
}

namespace morvask::duel {

struct CemeteryPick;
struct PilePick;

// Finishes the waiting code on the clicked slot (1 to 5). The slot is passed
// by reference, as the finish may move the card.
using SlotCompletion = void (*)(Game& g, int16_t& slot);

struct CompletionRow {
  int16_t code = 0;
  // A click on one of the player's monsters in a main phase.
  SlotCompletion onOwnMonster = nullptr;
  // A click on one of the opponent's monsters, after the opponent's answer.
  SlotCompletion onOpponentMonster = nullptr;
  // A click on one of the opponent's magic/trap cards, after the opponent's answer.
  SlotCompletion onOpponentMagicTrap = nullptr;
  // A pick in the cemetery dialog (cemetery_picks.h).
  const CemeteryPick* inCemetery = nullptr;
  // A click on one of the player's own magic/trap cards.
  SlotCompletion onOwnMagicTrap = nullptr;
  // A left click on the field card; the slot is core::FieldSlot.
  SlotCompletion onFieldCard = nullptr;
  // A pick in the deck picker, the discard window or the opponent's-hand
  // dialog (pile_picks.h).
  const PilePick* inPile = nullptr;
};

// The kinds of choice a clicked slot makes.
enum class SlotChoice { OwnMonster, OpponentMonster, OpponentMagicTrap, OwnMagicTrap, FieldCard };

// The rows of every file below, in code order; one row per code.
const std::vector<CompletionRow>& AllCompletionRows();
// The row of a waiting code; nullptr when the code has no second stage.
const CompletionRow* FindCompletion(int16_t code);

// The entry point of the second stage: runs the waiting code's member for
// the choice on `slot`. False when the code has none (the wait stays armed).
bool CompletePendingEffect(Game& g, SlotChoice choice, int16_t& slot);

// The rows of the files that hold first stages, each in code order.
std::span<const CompletionRow> PlayedCompletions1To82();
std::span<const CompletionRow> PlayedCompletions90To205();
std::span<const CompletionRow> PlayedCompletions206To288();
std::span<const CompletionRow> PlayedCompletions299To408();
std::span<const CompletionRow> PlayedCompletions422To500();
std::span<const CompletionRow> PlayedCompletions504To662();
std::span<const CompletionRow> PlayedCompletions684To741();
std::span<const CompletionRow> PlayedCompletions770To946();
std::span<const CompletionRow> MonsterCompletions11To235();
std::span<const CompletionRow> MonsterCompletions412To450();
std::span<const CompletionRow> MonsterCompletions454To506();
std::span<const CompletionRow> MonsterCompletions507To559();
std::span<const CompletionRow> MonsterCompletions568To584();
std::span<const CompletionRow> MonsterCompletions618To654();
std::span<const CompletionRow> MonsterCompletions668To683();
std::span<const CompletionRow> MonsterCompletions706To753();
std::span<const CompletionRow> MonsterCompletions773To846();
std::span<const CompletionRow> MonsterCompletions865To928();
std::span<const CompletionRow> ReverseCompletions33To252();
std::span<const CompletionRow> ReverseCompletions278To919();
std::span<const CompletionRow> OnSummonCompletions218To462();
std::span<const CompletionRow> AbilityCompletions();
std::span<const CompletionRow> SummonConditionCompletions();
std::span<const CompletionRow> NormalSummonCompletions();
std::span<const CompletionRow> PlayByCodeCompletions();
std::span<const CompletionRow> PlacedCardCompletions();
std::span<const CompletionRow> ModeChangeCompletions();
std::span<const CompletionRow> DestructionCompletions();
std::span<const CompletionRow> DestructionAnswerCompletions();

}  // namespace morvask::duel
