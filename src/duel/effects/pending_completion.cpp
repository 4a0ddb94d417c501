/*
 * Finishes a waiting effect once a slot is clicked, by looking up the armed code in one table
 * merged from the rows of many effect files. CompletePendingEffect reads PendingEffect, finds its
 * row through FindCompletion and runs the member that fits the kind of click. It does not clear
 * PendingEffect itself, so ending the wait is left to the finish. Cemetery and pile picks share
 * the table but are not dispatched here.
 */
#include "duel/effects/pending_completion.h"

#include <algorithm>
#include <vector>

#include "game/game.h"

namespace morvask::duel {

// Built on the first call and unchanged afterwards, so the row pointers FindCompletion hands out
// stay valid.
const std::vector<CompletionRow>& AllCompletionRows() {
  static const std::vector<CompletionRow> rows = [] {
    std::vector<CompletionRow> all;
    for (std::span<const CompletionRow> part :
         {PlayedCompletions1To82(), PlayedCompletions90To205(), PlayedCompletions206To288(),
          PlayedCompletions299To408(), PlayedCompletions422To500(), PlayedCompletions504To662(),
          PlayedCompletions684To741(), PlayedCompletions770To946(), MonsterCompletions11To235(),
          MonsterCompletions412To450(), MonsterCompletions454To506(), MonsterCompletions507To559(),
          MonsterCompletions568To584(), MonsterCompletions618To654(), MonsterCompletions668To683(),
          MonsterCompletions706To753(), MonsterCompletions773To846(), MonsterCompletions865To928(), ReverseCompletions33To252(),
          ReverseCompletions278To919(), OnSummonCompletions218To462(), AbilityCompletions(),
          SummonConditionCompletions(), NormalSummonCompletions(), PlayByCodeCompletions(),
          PlacedCardCompletions(), ModeChangeCompletions(), DestructionCompletions(), DestructionAnswerCompletions()})
      all.insert(all.end(), part.begin(), part.end());
    // FindCompletion's binary search needs this order. The sort is not stable, so two rows sharing
    // a code would leave it open which one is found.
    std::sort(all.begin(), all.end(), [](const CompletionRow& a, const CompletionRow& b) { return a.code < b.code; });
    return all;
  }();
  return rows;
}

const CompletionRow* FindCompletion(int16_t code) {
  const std::vector<CompletionRow>& rows = AllCompletionRows();
  auto it = std::lower_bound(rows.begin(), rows.end(), code,
                             [](const CompletionRow& row, int16_t c) { return row.code < c; });
  // The search stops at the first code not below the one sought: with rows 11 and 33, looking for
  // 20 lands on 33 and gives nullptr.
  return it == rows.end() || it->code != code ? nullptr : &*it;
}

bool CompletePendingEffect(Game& g, SlotChoice choice, int16_t& slot) {
  const CompletionRow* row = FindCompletion(g.Targeting.PendingEffect);
  if (row == nullptr) return false;
  SlotCompletion finish = nullptr;
  switch (choice) {
    case SlotChoice::OwnMonster: finish = row->onOwnMonster; break;
    case SlotChoice::OpponentMonster: finish = row->onOpponentMonster; break;
    case SlotChoice::OpponentMagicTrap: finish = row->onOpponentMagicTrap; break;
    case SlotChoice::OwnMagicTrap: finish = row->onOwnMagicTrap; break;
    case SlotChoice::FieldCard: finish = row->onFieldCard; break;
  }
  if (finish == nullptr) return false;
  finish(g, slot);
  return true;
}

}  // namespace morvask::duel
