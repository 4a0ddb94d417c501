#include "duel/battle/battle_commands.h"

#include <memory>

#include "duel/actions/change_mode.h"
#include "duel/actions/opponent_magic_trap_click.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/actions/own_magic_trap_click.h"
#include "duel/actions/own_monster_abilities.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/pending_completion.h"
#include "duel/removal/duel_words.h"
#include "duel/screen/zone_pictures.h"
#include "forms/windows.h"
#include "game/game.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::Runner;

int16_t Arg(Runner& r, const Args& a, size_t i) {
  if (a.size() <= i) r.Fail(a[0] + " needs " + std::to_string(i) + " argument(s)");
  return static_cast<int16_t>(Runner::ParseInt(a[i]));
}

int16_t SlotArg(Runner& r, const Args& a, size_t i) {
  const int16_t slot = Arg(r, a, i);
  if (slot < 1 || slot > 5) r.Fail("a zone slot is 1 to 5, got " + a[i]);
  return slot;
}

int16_t& BattleValue(Runner& r, const std::string& name) {
  Game& g = r.game();
  BattleState& b = g.Battle;
  TargetingState& t = g.Targeting;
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

// Runs one routine of the board as one event of the player.
template <class Fn>
void AsEvent(Runner& r, Fn fn) {
  Game& g = r.game();
  forms::EventScope scope(g);
  fn(g);
}

}  // namespace

void RegisterBattleCommands(Runner& runner) {
  auto result = std::make_shared<int>(0);

  // attack SIDE ATTACKER TARGET DIRECT: one attack of that side's monster.
  runner.AddCommand("attack", [](Runner& r, const Args& a) {
    const int16_t side = Arg(r, a, 1);
    const int16_t attacker = SlotArg(r, a, 2);
    const int16_t target = Arg(r, a, 3);
    const int16_t direct = Arg(r, a, 4);
    AsEvent(r, [&](Game& g) {
      if (side == 1) PlayerAttack(g, attacker, target, direct);
      else OpponentAttack(g, attacker, target, direct);
    });
  });
  // The board clicks, each a left click on that zone picture.
  runner.AddCommand("opp-monster", [](Runner& r, const Args& a) {
    int16_t slot = SlotArg(r, a, 1);
    AsEvent(r, [&](Game& g) { RunOpponentMonsterClick(g, slot); });
  });
  runner.AddCommand("own-magic", [](Runner& r, const Args& a) {
    int16_t slot = SlotArg(r, a, 1);
    AsEvent(r, [&](Game& g) { RunOwnMagicTrapClick(g, slot); });
  });
  runner.AddCommand("opp-magic", [](Runner& r, const Args& a) {
    int16_t slot = SlotArg(r, a, 1);
    AsEvent(r, [&](Game& g) { RunOpponentMagicTrapClick(g, slot); });
  });
  runner.AddCommand("change-mode", [](Runner& r, const Args& a) {
    int16_t slot = SlotArg(r, a, 1);
    AsEvent(r, [&](Game& g) {
      ChangeMonsterMode(g, slot);
      DrawMonsterZones(g);
    });
  });
  // own-effect SLOT: the main-phase completion of the waiting code on an own monster.
  runner.AddCommand("own-effect", [](Runner& r, const Args& a) {
    int16_t slot = SlotArg(r, a, 1);
    AsEvent(r, [&](Game& g) {
      if (!CompletePendingEffect(g, SlotChoice::OwnMonster, slot))
        r.Fail("the waiting code has no completion on an own monster");
    });
  });
  runner.AddCommand("own-ability", [](Runner& r, const Args& a) {
    int16_t slot = SlotArg(r, a, 1);
    AsEvent(r, [&](Game& g) { UseOwnMonsterAbility(g, slot); });
  });
  // battle RULE SIDE SLOT...: CanAttack, CanBeAttacked, OfferDirectAttack,
  // MustAttack or PayAttackCost (with "pay"); true is -1, false 0.
  runner.AddCommand("battle", [result](Runner& r, const Args& a) {
    if (a.size() < 3) r.Fail("battle needs a rule and a side");
    const std::string& rule = a[1];
    const int16_t side = Arg(r, a, 2);
    bool answer = false;
    AsEvent(r, [&](Game& g) {
      if (rule == "MustAttack") answer = MustAttack(g, side);
      else if (rule == "CanAttack") answer = CanAttack(g, side, SlotArg(r, a, 3));
      else if (rule == "CanBeAttacked") answer = CanBeAttacked(g, side, SlotArg(r, a, 3));
      else if (rule == "OfferDirectAttack") answer = OfferDirectAttack(g, side, SlotArg(r, a, 3));
      else if (rule == "PayAttackCost") answer = PayAttackCost(g, side, SlotArg(r, a, 3), a.size() > 4 && a[4] == "pay");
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
    const int found = a[1] == "result" ? *result : BattleValue(r, a[1]);
    const int expected = Runner::ParseInt(a[2]);
    if (found != expected) r.Fail(a[1] + " is " + std::to_string(found) + ", expected " + std::to_string(expected));
  });
}

}  // namespace morvask::duel
