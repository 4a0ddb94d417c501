// The completion rows of the waiting codes, gathered from the files of their
// first stages. A code given a row in two files would be finished by
// whichever the gathering happens to sort first, and a row that names no
// finish would hide the "not yet implemented" answer.
#include <gtest/gtest.h>

#include "duel/effects/pending_completion.h"

using namespace morvask;

TEST(PendingCompletion, EachWaitingCodeHasOneRowThatFinishesSomething) {
  const std::vector<duel::CompletionRow>& rows = duel::AllCompletionRows();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i) {
    const duel::CompletionRow& row = rows[i];
    if (i > 0) {
      EXPECT_LT(rows[i - 1].code, row.code) << "code " << row.code << " has two completion rows";
    }
    EXPECT_TRUE(row.onOwnMonster || row.onOpponentMonster || row.onOpponentMagicTrap || row.inCemetery ||
                row.onOwnMagicTrap || row.onFieldCard || row.inPile)
        << "code " << row.code << " has a row without a finish";
    const duel::CompletionRow* found = duel::FindCompletion(row.code);
    ASSERT_NE(found, nullptr) << row.code;
    EXPECT_EQ(found->code, row.code);
  }
  EXPECT_EQ(duel::FindCompletion(0), nullptr);
  EXPECT_EQ(duel::FindCompletion(-1), nullptr);
}
