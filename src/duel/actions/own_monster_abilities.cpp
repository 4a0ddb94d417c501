// The activated abilities of the player's face-up monsters, by effect code.

#include "duel/actions/own_monster_abilities.h"

#include <initializer_list>

#include "core/announcements.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/listed_sacrifices.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"

namespace morvask::duel {

namespace {

using core::Mon;

bool Ask(Game& g, const std::string& question) { return core::AskYesNo(g, question, "Confirmation"); }

// The abilities that ask one question and hand the effect to the monster
// effects, with the acting slot as both arguments.
bool HandsOverWithSlot(int16_t code, const char*& question) {
  // The two lists differ only in the wording of the question; the caller treats their codes alike.
  // The question stays untouched when neither list holds the code, so it may be read after a true
  // result and not otherwise.
  if (core::OneOf(code, {220, 221, 223, 235, 620, 622, 654, 672, 680, 683, 706, 713, 714, 715, 716, 732, 753, 773, 775,
                     783, 786, 843, 844, 846, 880, 881, 895, 928})) {
    question = "Would you like to use this ability?";
    return true;
  }
  if (core::OneOf(code, {400, 412, 413, 414, 415, 416, 417, 435, 436, 464, 467, 482, 483, 506, 507, 512, 513, 524, 555,
                     557, 559, 568, 569, 570, 572, 577, 745})) {
    question = "Would you like to use this card's effect?";
    return true;
  }
  return false;
}

// A sacrifice selection armed by an ability.
void ArmSacrifices(Game& g, int16_t code, int16_t count, const std::string& title) {
  core::TargetingState& t = g.Targeting;
  t.SelectionRemaining = count;
  core::Say(g, "Choose " + core::Num(count) + " monsters to sacrifice.", title);
  // Slots picked for an earlier selection are wiped and the attack-target choice is switched off,
  // so the next click counts toward this selection. The code is the key by which the completion
  // table below is searched.
  t.SelectedSlots.fill(0);
  t.ChoosingAttackTarget = 0;
  t.PendingEffect = code;
}

// Codes 51 and 151: checks that an opponent's monster can be taken, then waits for a click on one.
// An absorbed monster is kept as a card in the player's magic/trap zone, attached to its absorber,
// which is why that zone is searched and counted here.
void Absorb(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  if (!Ask(g, "Would you like to use this ability?")) return;
  bool absorbed = false;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, i);
    // One absorbed monster per absorber: an ordinary magic/trap card attached to the same slot
    // does not count, because its kind is not monster.
    if (c.CardNumber > 0 && c.AttachedTo == slot && core::CardOf(g, c.CardNumber).Kind == cards::KindMonster)
      absorbed = true;
  }
  if (core::CountMagicTraps(g, core::PlayerSide) > 4) {
    core::Say(g, "You already have five Magic/Trap cards in play.", "Effect");
  } else if (absorbed) {
    core::Say(g, "You already have a monster absorbed.", "Effect");
  } else if (core::CountMonsters(g, core::OpponentSide) == 0) {
    core::Say(g, "Your opponent has no monsters.", "Effect");
  } else {
    core::Say(g, "Choose an opponent's monster.", "Effect");
    t.ChoosingAttackTarget = 0;
    // Both codes arm 51, so the row for 51 finishes the wait. EffectChoice carries the absorber's
    // slot to AbsorbOpponentMonster.
    t.PendingEffect = 51;
    t.EffectChoice = slot;
  }
}

// Effect 369: three abilities in turn; the first one answered Yes is used.
// The second is named by the card's own ability name.
void ThreeWayAbility(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Mon(g, core::PlayerSide, slot);
  if (core::AskYesNo(g, "Would you like to use this card's '1 Turn Kill' effect?", "Confirmation", true)) {
    // All life points but one: with 4000 left, the loss asked for is 3999, and base attack and
    // base defense each rise by 3999. With 1 left the amount is 0 and nothing is gained.
    const int16_t amount = core::StoreClamped(int64_t{g.Duel.LifePoints[core::PlayerSide]} - 1);
    core::LoseLifePoints(g, core::PlayerSide, amount, 0, 0);
    core::MonsterSlot& after = Mon(g, core::PlayerSide, slot);
    AddClamped(after.BaseAttack, amount);
    AddClamped(after.BaseDefense, amount);
    return;
  }
  std::string second = core::CardOf(g, m.CardNumber).AbilityName;
  if (second.empty()) second = m.AbilityName;
  if (core::AskYesNo(g, "Would you like to use this card's '" + second + "' effect?", "Confirmation", true)) {
    // The price is taken before a target is chosen. The wait armed below is finished by a click on
    // an opponent's monster, since the row for 369 has no handler for an own one.
    core::LoseLifePoints(g, core::PlayerSide, m.EffectParam1, 0, 0);
    core::Say(g, "Choose an opponent's Monster.", "Choose");
    t.PendingEffect = 369;
    return;
  }
  if (core::AskYesNo(g, "Would you like to use this card's power-up effect?", "Confirmation", true)) {
    core::Say(g, "Choose one of your Monsters.", "Choose");
    // Armed as 370, because 369 already stands for the second ability. PendingEffectSlot tells
    // AbsorbSacrificedStats which monster gains the statistics.
    t.PendingEffect = 370;
    t.PendingEffectSlot = slot;
  }
}

// Effect 113: up to three named monsters back from the cemetery, then the user is destroyed.
void ReturnFromCemetery(Game& g, int16_t slot) {
  core::DuelState& d = g.Duel;
  // A copy, not a reference: the three card numbers must stay as they were while other monsters
  // enter play below.
  const core::MonsterSlot m = Mon(g, core::PlayerSide, slot);
  if (!Ask(g, "Would you like to activate this card's effect?")) return;
  for (int16_t card : {m.EffectParam1, m.EffectParam2, m.EffectParam3}) {
    // The user still fills a zone here, because it is destroyed last. With the user and three
    // others in play one card can return; the count is then five and the remaining numbers are
    // skipped.
    if (card <= 0 || core::CountMonsters(g, core::PlayerSide) >= 5) continue;
    int index = 0;
    // The cemetery is searched anew for each number and the first copy is taken, so two equal
    // numbers need two copies there.
    for (int i = 1; i <= d.CemeteryCount[core::PlayerSide] && i <= core::CemeteryCapacity && index == 0; ++i)
      if (d.Cemetery[core::PlayerSide][static_cast<size_t>(i)] == card) index = i;
    if (index == 0) continue;
    if (!Ask(g, "Would you like to play a " + core::CardName(g, card) + " from your Cemetery?")) continue;
    // The card leaves the cemetery before it enters play, so it is never in two places.
    core::RemoveFromCemetery(g, core::PlayerSide, static_cast<int16_t>(index));
    core::PutMonsterIntoPlay(g, core::PlayerSide, card, 0, 0, 1, 0, 6);
  }
  // This happens even when no card came back: the Yes to the first question already costs the
  // user.
  DestroyMonster(g, core::PlayerSide, slot, 0);
}

void DestroyingSacrifice(Game& g, int16_t slot) {
  core::TargetingState& t = g.Targeting;
  if (!Ask(g, "Would you like to use this ability?")) return;
  bool any = false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    for (int16_t side : {core::OpponentSide, core::PlayerSide}) {
      if (Mon(g, side, s).CardNumber <= 0) continue;
      if (MayAffectMonster(g, side, s, cards::KindMonster)) any = true;
    }
  }
  // The sacrifice comes after this test, so the user is not spent when no monster in play may be
  // affected.
  if (!any) return;
  SacrificeMonster(g, core::PlayerSide, slot, 2);
  core::Say(g, "Choose a Monsters to destroy.", "Choose");
  t.ChoosingAttackTarget = 0;
  // A click on either side answers this code: an own monster is destroyed and the wait goes on,
  // while an opponent's monster goes to DestroyOpponentAndEnd.
  t.PendingEffect = 424;
}

}  // namespace

void UseOwnMonsterAbility(Game& g, int16_t& slot) {
  if (!IsInZone(slot)) return;
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = Mon(g, core::PlayerSide, slot);
  if (m.CardNumber <= 0) return;
  const int16_t code = m.EffectCode;
  const char* question = nullptr;
  if (HandsOverWithSlot(code, question)) {
    if (!Ask(g, question)) return;
    // The sacrifice abilities keep their user's slot for the click that completes them.
    if (code == 220 || code == 221) g.Battle.AbilityUserSlot = slot;
    ResolveMonsterEffect(g, core::PlayerSide, code, slot, slot);
    return;
  }
  switch (code) {
    case 44:
    case 55:
      if (Ask(g, "Would you like to use this ability?")) ResolveMonsterEffect(g, core::PlayerSide, code, slot, 0);
      return;
    case 146:
      if (Ask(g, "Would you like to use this Monster's ability?")) ResolveMonsterEffect(g, core::PlayerSide, 146, slot, 0);
      return;
    case 399:
      // With EffectParam2 below 2 the click does nothing, and the player is not even asked.
      if (m.EffectParam2 >= 2 && Ask(g, "Would you like to use this card's effect?"))
        ResolveMonsterEffect(g, core::PlayerSide, 399, slot, slot);
      return;
    case 11:
    case 678:
      core::Say(g, "Choose a target for the effect.", "Choose");
      t.ChoosingAttackTarget = 0;
      t.PendingEffectSlot = slot;
      // An ability's wait has no waiting card: a card an earlier play left named is forgotten.
      ArmAbilityWait(g, code);
      return;
    case 51:
    case 151: Absorb(g, slot); return;
    case 83:
      // The opponent's window for code 168 opens before the player is asked. The search follows
      // it, so that a card turned face up in the window is found too; a face-up 168 on either side
      // ends the ability with nothing armed.
      TrapWindowByCode(g, core::OpponentSide, 168, 0, 1);
      if (core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) > 0) return;
      if (!Ask(g, "Would you like to use this ability?")) return;
      ArmSacrifices(g, 83, Mon(g, core::PlayerSide, slot).EffectParam1, "Effect");
      return;
    case 103:
      if (!Ask(g, "Would you like to use this ability?")) return;
      t.PendingEffectSlot = slot;
      // EffectParam1 is the number of sacrifices, and EffectParam2 travels in EffectChoice to the
      // completion. With 2 in EffectParam1 the player is told to choose 2 monsters.
      t.EffectChoice = m.EffectParam2;
      ArmSacrifices(g, 103, m.EffectParam1, "Choose");
      return;
    case 421:
    case 532:
      if (!Ask(g, "Would you like to use this ability?")) return;
      // Both codes ask for a single sacrifice, so EffectParam1 is free to travel in EffectChoice
      // instead of being the count. The user's slot is noted for 532 alone.
      if (code == 532) t.PendingEffectSlot = slot;
      t.EffectChoice = m.EffectParam1;
      ArmSacrifices(g, code, 1, "Choose");
      return;
    case 424: DestroyingSacrifice(g, slot); return;
    case 369: ThreeWayAbility(g, slot); return;
    case 113: ReturnFromCemetery(g, slot); return;
    case 160: core::Say(g, "That target is not valid.", "Can't"); return;
    default: return;
  }
}

namespace {

// 370: the user gains the sacrificed monster's base statistics.
void AbsorbSacrificedStats(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  if (slot == t.PendingEffectSlot) {
    core::Say(g, "You can't sacrifice the user of the effect.", "Can't");
    return;
  }
  const int16_t user = t.PendingEffectSlot;
  // The statistics are read while the sacrificed monster is still in its slot. A user with base
  // values 1500 and 1200 that takes 1000 and 800 ends with 2500 and 2000. If the user has left
  // play, the sacrifice is still destroyed and nothing is gained.
  if (IsInZone(user) && core::Mon(g, core::PlayerSide, user).CardNumber > 0) {
    AddClamped(core::Mon(g, core::PlayerSide, user).BaseAttack, m.BaseAttack);
    AddClamped(core::Mon(g, core::PlayerSide, user).BaseDefense, m.BaseDefense);
  }
  DestroyMonster(g, core::PlayerSide, slot, 0);
  g.Targeting.PendingEffect = 0;
  t.PendingEffectSlot = 0;
}

// 424: the monster is destroyed; the code stays armed.
void DestroyOwnWhileArmed(Game& g, int16_t& slot) {
  // Stays armed: every further click destroys another monster.
  DestroyMonster(g, core::PlayerSide, slot, 0);
}

// 51, 151: the own monster takes the clicked one as its attachment.
void AbsorbOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  const int16_t absorber = t.EffectChoice;
  core::Say(g, "Your " + core::CardName(g, IsInZone(absorber) ? core::Mon(g, core::PlayerSide, absorber).CardNumber : int16_t{0}) + " absorbs " +
                   "your opponent's " + name + "!",
            "Effect");
  const int16_t free = core::FirstFreeMagicTrapSlot(g, core::PlayerSide);
  if (free == 0) return;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, free);
  c.CardNumber = m.CardNumber;
  c.FaceDown = 0;
  // This link to the absorber's slot is what Absorb looks for when it refuses a second absorbed
  // monster.
  c.AttachedTo = absorber;
  c.TurnsInPlay = 0;
  c.Owner = 0;
  SettleBoard(g, 1, 1);
  g.Targeting.PendingEffect = 0;
  // The monster does not go through DestroyMonster, since its card stays in play in the player's
  // magic/trap zone. Its old slot is emptied here, and what was equipped to it is destroyed.
  core::Mon(g, core::OpponentSide, slot).CardNumber = 0;
  core::DestroyEquipment(g, core::OpponentSide, slot);
  core::ClearMonsterSlot(g, core::OpponentSide, slot);
}

// 83: the sacrifices that destroy every opposing monster.
void SacrificeToDestroyAllOnClick(Game& g, int16_t& slot) {
  int16_t player = core::PlayerSide;
  SacrificeToDestroyAll(g, player, slot);
}

// 103, 421 and 532: the sacrifices that deal damage.
void SacrificeForDamageOnClick(Game& g, int16_t& slot) {
  int16_t player = core::PlayerSide;
  // The three codes share this handler; the armed code tells SacrificeForDamage which of them is
  // being completed.
  int16_t code = g.Targeting.PendingEffect;
  SacrificeForDamage(g, player, code, slot);
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {51, nullptr, AbsorbOpponentMonster},
    {83, SacrificeToDestroyAllOnClick},
    {103, SacrificeForDamageOnClick},
    {151, nullptr, AbsorbOpponentMonster},
    {369, nullptr, DestroyOpponentAndEnd},
    {370, AbsorbSacrificedStats},
    {421, SacrificeForDamageOnClick},
    {424, DestroyOwnWhileArmed, DestroyOpponentAndEnd},
    {532, SacrificeForDamageOnClick},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run. A row gives the code,
// the handler for an own monster and then the one for an opponent's; a null or absent handler
// means that such a click does not finish the code.
std::span<const CompletionRow> AbilityCompletions() { return kCompletions; }

}  // namespace morvask::duel
