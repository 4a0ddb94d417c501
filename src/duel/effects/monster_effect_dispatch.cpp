// The one entry of every monster effect. Callers hand in the side, the
// effect code and two values (see MonsterEffectCall); the opponent's side is
// routed to its own routine, whose branches hold the computer's fixed
// decisions. Both reseed the generator from the clock and mark a monster as
// the source of the effect first, so protections that hold only against
// magic cards do not hold here, and every coin, die and random pick of a
// branch follows the reseeding.

#include <algorithm>
#include <vector>

#include "duel/effects/monster_effects.h"
#include "duel/removal/duel_words.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The monster effects by code, in code order. The branches of each code
// range live in a file of their own and are listed here.
const std::vector<MonsterEffectRow>& Rows() {
  static const std::vector<MonsterEffectRow> rows = [] {
    std::vector<MonsterEffectRow> all;
    for (std::span<const MonsterEffectRow> range : {MonsterEffects11To235(), MonsterEffects240To404(), MonsterEffects412To450(), MonsterEffects454To506(), MonsterEffects507To559(), MonsterEffects568To584(), MonsterEffects618To654(), MonsterEffects668To683(), MonsterEffects706To753(), MonsterEffects773To846(), MonsterEffects865To928()})
      all.insert(all.end(), range.begin(), range.end());
    std::sort(all.begin(), all.end(), [](const MonsterEffectRow& a, const MonsterEffectRow& b) { return a.code < b.code; });
    return all;
  }();
  return rows;
}

void EnterMonsterEffect(Game& g) {
  g.Randomize();
  EffectSourceKind(g) = 1;
}

}  // namespace

std::span<const MonsterEffectRow> MonsterEffectTable() { return Rows(); }

const MonsterEffectRow* FindMonsterEffect(std::span<const MonsterEffectRow> table, int16_t code) {
  auto it = std::lower_bound(table.begin(), table.end(), code,
                             [](const MonsterEffectRow& row, int16_t c) { return row.code < c; });
  return it != table.end() && it->code == code ? &*it : nullptr;
}

void ResolveMonsterEffectIn(Game& g, std::span<const MonsterEffectRow> table, int16_t side, int16_t effectCode,
                            int16_t first, int16_t second) {
  EnterMonsterEffect(g);
  if (side != 1 && side != 2) return;
  const MonsterEffectRow* row = FindMonsterEffect(table, effectCode);
  if (row == nullptr) return;
  const MonsterEffectBranch branch = side == 1 ? row->player : row->opponent;
  if (branch != nullptr) branch(g, MonsterEffectCall{side, effectCode, first, second});
}

void ResolveMonsterEffect(Game& g, int16_t side, int16_t effectCode, int16_t first, int16_t second) {
  if (side == 2) {
    OpponentMonsterEffect(g, side, effectCode, first, second);
    return;
  }
  ResolveMonsterEffectIn(g, Rows(), side, effectCode, first, second);
}

// The opponent's branches hold its fixed decisions; they are reached only
// through ResolveMonsterEffect.
void OpponentMonsterEffect(Game& g, int16_t side, int16_t effectCode, int16_t first, int16_t second) {
  ResolveMonsterEffectIn(g, Rows(), side == 2 ? side : int16_t{0}, effectCode, first, second);
}

}  // namespace morvask::duel
