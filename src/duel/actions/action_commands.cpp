/*
 * Lets a script act for the player in a duel: registration hands the runner one handler per word,
 * and a handler runs later, when the script uses its word. The board words check their slot, if
 * they take one, then call the routine for that play or click inside one player event, opened by a
 * local EventScope or through AsPlayerEvent. The two value words open no event; both go through
 * ActionValue, so they reach the same fields of the game.
 */
#include "duel/actions/action_commands.h"

#include "core/duel_access.h"
#include "duel/actions/change_mode.h"
#include "duel/actions/opponent_magic_trap_click.h"
#include "duel/actions/opponent_monster_click.h"
#include "duel/actions/own_magic_trap_click.h"
#include "duel/actions/own_monster_abilities.h"
#include "duel/actions/own_monster_click.h"
#include "duel/effects/pending_completion.h"
#include "duel/actions/play_commands.h"
#include "duel/screen/zone_pictures.h"
#include "forms/windows.h"
#include "script/routine_commands.h"
#include "script/runner.h"

namespace morvask::duel {

namespace {

using script::Args;
using script::AsPlayerEvent;
using script::Runner;
using script::SlotArgument;

// Gives a reference into the live game state, so a caller can read or write through it; names must
// match exactly, case included. An unknown name ends in Fail, which must not return, as there is
// no field to refer to.
int16_t& ActionValue(Runner& r, const std::string& name) {
  core::TargetingState& t = r.game().Targeting;
  if (name == "SummonLevelReduction") return t.SummonLevelReduction;
  if (name == "SummonEffectChosen") return t.SummonEffectChosen;
  if (name == "LastSacrificedCard") return t.LastSacrificedCard;
  if (name == "SelectionRemaining") return t.SelectionRemaining;
  if (name == "PendingSummonSet") return t.PendingSummonSet;
  if (name == "EffectChoiceValue") return t.EffectChoiceValue;
  if (name == "PendingEffectSlot") return t.PendingEffectSlot;
  if (name == "DeclaredAttackerSlot") return t.DeclaredAttackerSlot;
  if (name == "DuelistLevel") return r.game().Campaign.DuelistLevel;
  r.Fail("no action value named " + name);
}

}  // namespace

void RegisterActionCommands(Runner& runner) {
  runner.AddCommand("play", [](Runner& r, const Args&) {
    Game& g = r.game();
    // The scope lives until the handler returns, so the whole command falls inside one event.
    forms::EventScope scope(g);
    PlayCardCommand(g);
  });
  runner.AddCommand("place", [](Runner& r, const Args&) {
    Game& g = r.game();
    forms::EventScope scope(g);
    PlaceCardCommand(g);
  });
  runner.AddCommand("own-monster", [](Runner& r, const Args& a) {
    if (a.size() < 2) r.Fail("own-monster needs a slot");
    const int slot = Runner::ParseInt(a[1]);
    if (slot < 1 || slot > 5) r.Fail("a zone slot is 1 to 5, got " + a[1]);
    Game& g = r.game();
    // An empty slot ends the handler before the scope opens: no event takes place, and the script
    // is not failed.
    if (core::Mon(g, core::PlayerSide, slot).CardNumber == 0) return;
    forms::EventScope scope(g);
    // The range check above makes this narrowing lossless.
    int16_t s = static_cast<int16_t>(slot);
    RunOwnMonsterClick(g, s);
    // The redraw comes after the click but inside the same event, so it shows the zones as the
    // click left them.
    DrawMonsterZones(g);
  });
  // The other board clicks, each a left click on that zone picture.
  runner.AddCommand("opp-monster", [](Runner& r, const Args& a) {
    int16_t slot = SlotArgument(r, a, 1);
    AsPlayerEvent(r, [&](Game& g) { RunOpponentMonsterClick(g, slot); });
  });
  runner.AddCommand("own-magic", [](Runner& r, const Args& a) {
    int16_t slot = SlotArgument(r, a, 1);
    AsPlayerEvent(r, [&](Game& g) { RunOwnMagicTrapClick(g, slot); });
  });
  runner.AddCommand("opp-magic", [](Runner& r, const Args& a) {
    int16_t slot = SlotArgument(r, a, 1);
    AsPlayerEvent(r, [&](Game& g) { RunOpponentMagicTrapClick(g, slot); });
  });
  runner.AddCommand("change-mode", [](Runner& r, const Args& a) {
    int16_t slot = SlotArgument(r, a, 1);
    AsPlayerEvent(r, [&](Game& g) {
      ChangeMonsterMode(g, slot);
      DrawMonsterZones(g);
    });
  });
  // own-effect SLOT: the main-phase completion of the waiting code on an own monster.
  runner.AddCommand("own-effect", [](Runner& r, const Args& a) {
    int16_t slot = SlotArgument(r, a, 1);
    AsPlayerEvent(r, [&](Game& g) {
      // A false result means nothing was completed for the waiting code, so the script reports it
      // rather than passing over it silently.
      if (!CompletePendingEffect(g, SlotChoice::OwnMonster, slot))
        r.Fail("the waiting code has no completion on an own monster");
    });
  });
  runner.AddCommand("own-ability", [](Runner& r, const Args& a) {
    int16_t slot = SlotArgument(r, a, 1);
    AsPlayerEvent(r, [&](Game& g) { UseOwnMonsterAbility(g, slot); });
  });
  // action NAME N: sets one of the summon values.
  runner.AddCommand("action", [](Runner& r, const Args& a) {
    if (a.size() < 3) r.Fail("action needs a name and a value");
    ActionValue(r, a[1]) = static_cast<int16_t>(Runner::ParseInt(a[2]));
  });
  // check-action NAME N
  runner.AddCommand("check-action", [](Runner& r, const Args& a) {
    if (a.size() < 3) r.Fail("check-action needs a name and a value");
    // Looked up before the number is parsed, so an unknown name is reported first, whatever value
    // is expected.
    const int16_t found = ActionValue(r, a[1]);
    const int expected = Runner::ParseInt(a[2]);
    if (found != expected)
      r.Fail(a[1] + " is " + std::to_string(found) + ", expected " + std::to_string(expected));
  });
}

}  // namespace morvask::duel
