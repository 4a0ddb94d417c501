/*
 * Recomputes the stats of the monster slots on both sides and compares them with what the slots
 * hold, adding a sentence to `bad` for each mismatch. It returns at once unless the rules report
 * the stats as kept, because only then must the two agree. Findings are appended, so text already
 * in `bad` stays.
 */
#include "sim/kept_stats_check.h"

#include "duel/effects/continuous_stats.h"
#include "game/game.h"

namespace morvask::sim {

namespace {

std::string Text(int value) { return std::to_string(value); }

std::string Values(int attack, int defense, int level, int subType) {
  return "attack " + Text(attack) + ", defence " + Text(defense) + ", level " + Text(level) + ", Sub-Type " +
         Text(subType);
}

}  // namespace

void CheckKeptMonsterStats(const Game& g, std::string& bad) {
  if (!duel::MonsterStatsKept(g)) return;
  // The recomputation only reads the game; it takes it unqualified for the
  // rules' slot lookups.
  const duel::MonsterStatsResult full = duel::ComputeMonsterStats(const_cast<Game&>(g));
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const core::MonsterSlot& m = g.Duel.MonsterSlots[s][i];
      const duel::SlotStats& f = full.slots[s][i];
      const bool sameStats =
          m.Attack == f.Attack && m.Defense == f.Defense && m.Level == f.Level && m.SubType == f.SubType;
      // Without its flag a slot has no new standing attack to compare, so its base counts as
      // matching.
      const bool sameBase = !full.hasNewBaseAttack[s][i] || full.newBaseAttack[s][i] == m.BaseAttack;
      // A lock the recomputation would clear is a difference even when the numbers agree, so one
      // slot can add up to three sentences.
      if (sameStats && sameBase && !full.clearLock[s][i]) continue;
      const std::string where = "monster slot " + Text(i) + " of side " + Text(s);
      if (!sameStats)
        bad += "the kept stats of " + where + " are " + Values(m.Attack, m.Defense, m.Level, m.SubType) +
               ", a full recomputation gives " + Values(f.Attack, f.Defense, f.Level, f.SubType) + "; ";
      if (!sameBase)
        bad += "the kept standing attack of " + where + " is " + Text(m.BaseAttack) +
               ", a full recomputation makes it " + Text(full.newBaseAttack[s][i]) + "; ";
      if (full.clearLock[s][i])
        bad += "the kept board leaves the lock of " + where + " by slot " + Text(m.LockedBySlot) +
               ", a full recomputation clears it; ";
    }
}

}  // namespace morvask::sim
