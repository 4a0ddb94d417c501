/*
 * Lets scripts start attacks, ask the battle rules and read or set single battle values by name.
 * The attack and battle commands run inside AsPlayerEvent, while the value commands go straight to
 * the game's state. The battle command leaves its answer in a number shared with check-battle, so
 * a script must ask a rule before it checks the result. A wrong name, a missing value or a failed
 * check is reported through the runner's Fail.
 */
#include "duel/battle/battle_commands.h"

#include <memory>

#include "duel/battle/battle_services.h"
#include "duel/removal/duel_words.h"
#include "game/game.h"
#include "script/routine_commands.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::Runner;

using script::AsPlayerEvent;
using script::NumberArgument;
using script::SlotArgument;

// Returns a reference, so battle-value can write through it and check-battle can read through it
// with one table of names. Nothing is returned after the Fail at the end, so the function relies
// on Fail not coming back.
int16_t& BattleValue(Runner& r, const std::string& name) {
  Game& g = r.game();
  core::BattleState& b = g.Battle;
  core::TargetingState& t = g.Targeting;
  if (name == "BattleInProgress") return b.BattleInProgress;
  if (name == "PlayerBattleSlot") return b.PlayerBattleSlot;
  if (name == "OpponentBattleSlot") return b.OpponentBattleSlot;
  if (name == "DirectAttack") return b.DirectAttack;
  if (name == "BattleDamage") return b.BattleDamage;
  if (name == "AbilityUserSlot") return b.AbilityUserSlot;
  if (name == "AttackContinues") return AttackContinues(g);
  if (name == "EffectChoiceValue") return t.EffectChoiceValue;
  if (name == "EffectChoiceKind") return t.EffectChoiceKind;
  if (name == "SelectionRemaining") return t.SelectionRemaining;
  if (name == "PendingEffectSlot") return t.PendingEffectSlot;
  if (name == "DeclaredAttackerSlot") return t.DeclaredAttackerSlot;
  if (name == "OpponentDeclaredAttackerSlot") return t.OpponentDeclaredAttackerSlot;
  if (name == "CemeteryViewSide") return t.CemeteryViewSide;
  r.Fail("no battle value named " + name);
}

}  // namespace

void RegisterBattleCommands(Runner& runner) {
  // Held by a shared pointer because the commands outlive this function; both lambdas keep a copy
  // of the pointer and so see the same number. It is 0 until the first rule is asked.
  auto result = std::make_shared<int>(0);

  // attack SIDE ATTACKER TARGET DIRECT: one attack of that side's monster.
  runner.AddCommand("attack", [](Runner& r, const Args& a) {
    const int16_t side = NumberArgument(r, a, 1);
    const int16_t attacker = SlotArgument(r, a, 2);
    // The target is read as a plain number, unlike the attacker, so a script can pass 0 for a
    // direct attack.
    const int16_t target = NumberArgument(r, a, 3);
    const int16_t direct = NumberArgument(r, a, 4);
    AsPlayerEvent(r, [&](Game& g) {
      // Side 1 is the player, and any other number is taken as the opponent.
      if (side == 1) PlayerAttack(g, attacker, target, direct);
      else OpponentAttack(g, attacker, target, direct);
    });
  });
  // battle RULE SIDE SLOT...: CanAttack, CanBeAttacked, OfferDirectAttack,
  // MustAttack or PayAttackCost (with "pay"); true is -1, false 0.
  runner.AddCommand("battle", [result](Runner& r, const Args& a) {
    if (a.size() < 3) r.Fail("battle needs a rule and a side");
    const std::string& rule = a[1];
    const int16_t side = NumberArgument(r, a, 2);
    bool answer = false;
    AsPlayerEvent(r, [&](Game& g) {
      // MustAttack concerns a whole side and takes no slot, so the slot is read only inside the
      // other branches. PayAttackCost passes true as its last argument only if the word "pay"
      // follows the slot.
      if (rule == "MustAttack") answer = MustAttack(g, side);
      else if (rule == "CanAttack") answer = CanAttack(g, side, SlotArgument(r, a, 3));
      else if (rule == "CanBeAttacked") answer = CanBeAttacked(g, side, SlotArgument(r, a, 3));
      else if (rule == "OfferDirectAttack") answer = OfferDirectAttack(g, side, SlotArgument(r, a, 3));
      else if (rule == "PayAttackCost") answer = PayAttackCost(g, side, SlotArgument(r, a, 3), a.size() > 4 && a[4] == "pay");
      else r.Fail("no battle rule named " + rule);
    });
    *result = answer ? -1 : 0;
  });
  runner.AddCommand("battle-value", [](Runner& r, const Args& a) {
    if (a.size() < 3) r.Fail("battle-value needs a name and a value");
    BattleValue(r, a[1]) = static_cast<int16_t>(Runner::ParseInt(a[2]));
  });
  // check-battle NAME N (or "result N" for the last "battle" rule).
  runner.AddCommand("check-battle", [result](Runner& r, const Args& a) {
    if (a.size() < 3) r.Fail("check-battle needs a name and a value");
    // The name "result" is caught before the lookup, as BattleValue would fail on it. After
    // "battle CanAttack 1 2" with a yes, "check-battle result -1" passes and "check-battle result
    // 1" fails.
    const int found = a[1] == "result" ? *result : BattleValue(r, a[1]);
    const int expected = Runner::ParseInt(a[2]);
    if (found != expected) r.Fail(a[1] + " is " + std::to_string(found) + ", expected " + std::to_string(expected));
  });
}

}  // namespace morvask::duel
