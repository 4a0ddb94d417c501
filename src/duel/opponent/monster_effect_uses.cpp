// The opponent decides, monster by monster, whether to use its monsters'
// effects now. The effects themselves run through the monster effects'
// entry for side 2; here the opponent only tests the board, chooses the
// player's target where one is needed and marks the used monster. Two
// effects are carried out here: the absorption of a player's monster and
// the life-point payment that costs the player a battle phase.

#include <initializer_list>

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/removal/may_affect_monster.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// What one decision needs: the game, the table the effects run from and
// the acting slot.
struct Use {
  Game& g;
  std::span<const MonsterEffectRow> table;
  int16_t slot;

  core::MonsterSlot& me() const { return core::Mon(g, Opponent, slot); }
  void Resolve(int16_t code, int16_t second = 0) const { ResolveMonsterEffectIn(g, table, Opponent, code, slot, second); }
  // The effect run with PendingEffect naming it, as those effects expect;
  // a code left waiting afterwards is not carried into later plays.
  void ResolvePending(int16_t code, int16_t second = 0) const {
    g.Targeting.PendingEffect = code;
    Resolve(code, second);
    if (g.Targeting.PendingEffect == code) g.Targeting.PendingEffect = 0;
  }
};

bool PlayerHasMonster(Game& g) { return core::CountMonsters(g, Player) >= 1; }
bool PlayerHasMagicTrap(Game& g) { return core::CountMagicTraps(g, Player) >= 1; }

bool Occupied(Game& g, int16_t side, int16_t slot) { return core::Mon(g, side, slot).CardNumber > 0; }

// ---- The decisions with a rule of their own ----

// Effect 11: the walk is bounded by the player's monster count.
void UseOnFirstAffectableMonsterMarked(const Use& u) {
  if (!PlayerHasMonster(u.g)) return;
  u.g.Targeting.PendingEffect = 11;
  const int16_t count = core::CountMonsters(u.g, Player);
  for (int16_t d = 1; d <= count; ++d) {
    u.me().TurnMark = 1;
    if (MayAffectMonster(u.g, Player, d, 1) && Occupied(u.g, Player, d)) {
      u.Resolve(11, d);
      u.me().TurnMark = 1;
      break;
    }
  }
  if (u.g.Targeting.PendingEffect == 11) u.g.Targeting.PendingEffect = 0;
}

// Effect 44: while half the attack of the opponent's affectable face-up
// monsters stays below its life points.
void UseWhileHalfTheAttackIsBelowLife(const Use& u) {
  if (core::CountMonsters(u.g, Player) < 2) return;
  int64_t sum = 0;
  for (int16_t d = 1; d <= core::ZoneSlots; ++d) {
    const core::MonsterSlot& m = core::Mon(u.g, Opponent, d);
    if (m.CardNumber > 0 && m.FaceDown == 0 && MayAffectMonster(u.g, Player, d, 1)) sum += m.Attack;
  }
  if (core::HalfToEven(sum) < u.g.Duel.LifePoints[Opponent]) u.Resolve(44);
}

// Effects 51 and 151: the strongest affectable monster of the player goes
// into the opponent's magic/trap zone, attached to this monster.
void Absorb(const Use& u) {
  Game& g = u.g;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    if (t.CardNumber > 0 && t.AttachedTo == u.slot && core::CardOf(g, t.CardNumber).Kind == cards::KindMonster) return;
  }
  if (core::CountMagicTraps(g, Opponent) >= 5 || !PlayerHasMonster(g)) return;
  int16_t target = 0;
  for (int16_t d = 1; d <= core::ZoneSlots; ++d) {
    if (!Occupied(g, Player, d) || !MayAffectMonster(g, Player, d, 1)) continue;
    if (target == 0) {
      target = d;
      continue;
    }
    const cards::CardRecord& c = core::CardOf(g, core::Mon(g, Player, d).CardNumber);
    const cards::CardRecord& best = core::CardOf(g, core::Mon(g, Player, target).CardNumber);
    if (c.Attack > best.Attack || (c.Attack == best.Attack && c.Defense > best.Defense)) target = d;
  }
  if (target == 0) return;
  const int16_t card = core::Mon(g, Player, target).CardNumber;
  const cards::CardRecord& c = core::CardOf(g, card);
  if (int32_t{c.Attack} + c.Defense == 0) return;
  core::Say(g, "Your opponent's " + core::CardOf(g, u.me().CardNumber).Name + " absorbs your " + c.Name + "!", "Ability");
  // The player's monster leaves its zone only once it has a place in the
  // opponent's: nothing is lost when no slot takes it.
  if (!OpponentAttachCard(g, card, u.slot)) return;
  core::Mon(g, Player, target).CardNumber = 0;
  core::ClearMonsterSlot(g, Player, target);
  core::DestroyEquipment(g, Player, target);
  SettleBoard(g, 1, 1);
}

void UseCounterOnPlayerMagicTrap(const Use& u) {
  if (!PlayerHasMagicTrap(u.g) || u.me().MagicCounters <= 0) return;
  u.ResolvePending(507);
  u.me().TurnMark = 1;
}

void UseOnPlayerMonsterAndMark(const Use& u) {
  if (!PlayerHasMonster(u.g)) return;
  u.ResolvePending(512);
  u.me().TurnMark = 1;
}

void UseWithFullCounters(const Use& u) {
  if (PlayerHasMagicTrap(u.g) && u.me().MagicCounters >= u.me().MagicCounterLimit) u.Resolve(569);
}

void UseWhenPlayerHasMonster(const Use& u) {
  if (PlayerHasMonster(u.g)) u.Resolve(u.me().EffectCode);
}

void UseAlways(const Use& u) { u.Resolve(u.me().EffectCode); }

// Effect 672: a use that raised the monster's mark asks for another pass
// of the main phase.
void UseAndAskForAnotherPass(const Use& u) {
  const int16_t before = u.me().TurnMark;
  const int16_t card = u.me().CardNumber;
  u.Resolve(672);
  if (u.me().CardNumber == card && u.me().TurnMark > before) u.g.Targeting.EffectChoice = 1;
}

void UseOnFirstAffectableMonster(const Use& u) {
  if (!PlayerHasMonster(u.g)) return;
  u.g.Targeting.PendingEffect = 678;
  const int16_t count = core::CountMonsters(u.g, Player);
  for (int16_t d = 1; d <= count; ++d)
    if (MayAffectMonster(u.g, Player, d, 1) && Occupied(u.g, Player, d)) {
      u.Resolve(678, d);
      break;
    }
  if (u.g.Targeting.PendingEffect == 678) u.g.Targeting.PendingEffect = 0;
}

// Effect 714: life points for the player's next battle phase, while the
// player's first face-up monster outguns this one against a small field.
void PayForSkippedBattle(const Use& u) {
  Game& g = u.g;
  core::DuelState& d = g.Duel;
  const core::MonsterSlot& me = u.me();
  if (!PlayerHasMonster(g) || d.SkipBattleCount[Player] != 0) return;
  if (core::CountMonsters(g, Player) < 4) {
    const int16_t first = core::FirstFaceUpMonsterSlot(g, Player);
    if (first == 0 || core::Mon(g, Player, first).Attack <= me.Attack) return;
  }
  if (int32_t{d.LifePoints[Opponent]} <= 2 * int32_t{me.EffectParam3}) return;
  const int16_t cost = me.EffectParam3;
  core::Announce(g, me.CardNumber, "Your opponent activates this card's effect!", "Effect");
  core::LoseLifePoints(g, Opponent, cost, 0, 0);
  if (d.SkipBattleCount[Player] < 1) d.SkipBattleCount[Player] = 1;
}

struct Decision {
  std::initializer_list<int16_t> codes;
  void (*decide)(const Use& u);
};

const Decision kDecisions[] = {
    {{11}, UseOnFirstAffectableMonsterMarked},
    {{44}, UseWhileHalfTheAttackIsBelowLife},
    {{51, 151}, Absorb},
    {{507}, UseCounterOnPlayerMagicTrap},
    {{512}, UseOnPlayerMonsterAndMark},
    {{569}, UseWithFullCounters},
    {{570}, UseWhenPlayerHasMonster},
    {{620, 680, 683, 706, 713, 715, 716, 753, 773, 775, 783, 786, 843, 844, 846, 880, 881, 928}, UseAlways},
    {{672}, UseAndAskForAnotherPass},
    {{678}, UseOnFirstAffectableMonster},
    {{714}, PayForSkippedBattle},
};

const Decision* DecisionFor(int16_t code) {
  for (const Decision& d : kDecisions)
    for (int16_t c : d.codes)
      if (c == code) return &d;
  return nullptr;
}

}  // namespace

void OpponentUsesMonsterEffectsIn(Game& g, std::span<const MonsterEffectRow> table) {
  for (int16_t a = 1; a <= core::ZoneSlots; ++a) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, a);
    if (m.CardNumber <= 0 || m.EffectCode <= 0 || m.TurnMark != 0) continue;
    if (const Decision* d = DecisionFor(m.EffectCode)) d->decide(Use{g, table, a});
  }
}

void OpponentUsesMonsterEffects(Game& g) { OpponentUsesMonsterEffectsIn(g, MonsterEffectTable()); }

}  // namespace morvask::duel
