/*
 * Runs three selections in which the player pays with own monsters: for a monster from the hand,
 * for damage to the opponent, or for the destruction of the opponent's monsters. Each accepted
 * click records a slot in Targeting.SelectedSlots and lowers SelectionRemaining, which has to hold
 * the number wanted beforehand. At zero the player is asked to confirm; a No clears PendingEffect
 * with the board untouched, and a Yes removes the monsters before the reward.
 */
#include "duel/actions/listed_sacrifices.h"

#include "base/files.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "duel/actions/action_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

void DestroySelected(Game& g) {
  // The whole array is walked, not just this selection's count, so unused entries have to be 0.
  for (size_t i = 1; i < g.Targeting.SelectedSlots.size(); ++i)
    if (g.Targeting.SelectedSlots[i] > 0) DestroyMonster(g, core::PlayerSide, g.Targeting.SelectedSlots[i], 0);
}

// The duplicate test and the record of the damage and destroy-all
// selections. False when the click was refused.
bool RecordSacrifice(Game& g, int16_t slot) {
  if (AlreadySelected(g, slot)) {
    core::Say(g, "That monster has already been selected.", "Can't");
    return false;
  }
  if (RecordSelection(g, slot)) g.Targeting.SelectionRemaining -= 1;
  return true;
}

// The count message while monsters are still missing; true when it was shown.
bool MonstersLeft(Game& g) {
  const int16_t left = g.Targeting.SelectionRemaining;
  if (left <= 0) return false;
  core::Say(g, "You still have " + core::Num(left) + " monsters left to " + "sacrifice.", "Left");
  return true;
}

}  // namespace

void CollectRequiredSacrifices(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  if (t.SelectionRemaining > 0) {
    if (AlreadySelected(g, slot)) {
      core::Say(g, "That monster has already been chosen.", "Can't");
      return;
    }
    const int16_t card = core::Mon(g, core::PlayerSide, slot).CardNumber;
    bool listed = false;
    // A matched entry is zeroed and the search stops, so a card listed twice needs two monsters:
    // with 12, 12, 30 the first click on a 12 leaves 0, 12, 30.
    for (size_t i = 1; i < t.RequiredSacrifices.size() && !listed; ++i)
      if (card > 0 && t.RequiredSacrifices[i] == card) {
        t.RequiredSacrifices[i] = 0;
        listed = true;
      }
    if (!listed) {
      core::Say(g, "That target is invalid.", "Can't");
      return;
    }
    RecordSelection(g, slot);
    t.SelectionRemaining -= 1;
  }
  if (t.SelectionRemaining != 0) return;
  if (!core::AskYesNo(g, "Would you like to sacrifice the selected monsters?", "Confirmation")) {
    t.PendingEffect = 0;
    return;
  }
  const int16_t waiting = core::SelectedHandCard(g);
  // The waiting card is read from the current hand selection, so a selection that no longer points
  // at a monster ends the effect before anything is sacrificed.
  if (core::CardOf(g, waiting).Kind != cards::KindMonster) {
    t.PendingEffect = 0;
    return;
  }
  // Sacrificing first frees the slots the summoned monster may need.
  DestroySelected(g);
  core::TakeFromHand(g, waiting, t.SelectedHandIndex);
  t.SelectedHandIndex = 1;
  core::PutMonsterIntoPlay(g, core::PlayerSide, waiting, 0, 0, 1, 0, 6);
  core::ShowCardPreview(g, core::HandCardAt(g, 1));
  t.PendingEffect = 0;
}

void SacrificeForDamage(Game& g, int16_t& side, int16_t& code, int16_t& slot) {
  (void)code;
  if (side != core::PlayerSide) return;
  core::TargetingState& t = g.Targeting;
  if (AlreadySelected(g, slot)) {
    core::Say(g, "That monster has already been selected.", "Can't");
  } else {
    bool accepted = true;
    if (t.PendingEffect == 532) {
      // Only monsters named in the ability monster's text, and not another
      // copy of the ability monster itself.
      const int16_t user = t.PendingEffectSlot >= 1 && t.PendingEffectSlot <= core::ZoneSlots ? t.PendingEffectSlot : 0;
      const core::MonsterSlot& ability = core::Mon(g, core::PlayerSide, user);
      const std::string& name = core::CardName(g, core::Mon(g, core::PlayerSide, slot).CardNumber);
      // user is 0 when the ability slot lies outside 1 to 5, and then no monster is accepted.
      if (user == 0 || !base::ContainsNoCase(ability.EffectTextParam, name) || name == core::CardName(g, ability.CardNumber)) {
        core::Say(g, "You can't sacrifice that Monster.", "Can't");
        accepted = false;
      }
    }
    if (accepted && RecordSelection(g, slot)) t.SelectionRemaining -= 1;
  }
  // A refused click comes here too: the count is unchanged, so the message repeats how many are
  // missing.
  if (MonstersLeft(g)) return;
  const int16_t amount = t.EffectChoice;
  if (!core::AskYesNo(g, "Would you like to sacrifice the selected monsters?", "Confirmation")) {
    t.PendingEffect = 0;
    return;
  }
  DestroySelected(g);
  core::Say(g, "You do " + core::Num(amount) + " damage to your opponent!", "Damage");
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  t.PendingEffect = 0;
}

void SacrificeToDestroyAll(Game& g, int16_t& side, int16_t& slot) {
  if (side != core::PlayerSide) return;
  core::TargetingState& t = g.Targeting;
  // The result is not needed: a refused duplicate leaves the count as it was, and MonstersLeft
  // then tells the player what is missing.
  RecordSacrifice(g, slot);
  if (MonstersLeft(g)) return;
  if (!core::AskYesNo(g, "Would you like to sacrifice the selected monsters?", "Confirmation")) {
    t.PendingEffect = 0;
    return;
  }
  core::Say(g, "All of your opponent's monsters are destroyed!", "Effect");
  for (size_t i = 1; i < t.SelectedSlots.size(); ++i)
    if (t.SelectedSlots[i] > 0) SacrificeMonster(g, core::PlayerSide, t.SelectedSlots[i], 2);
  // The board is settled without the sacrificed monsters before the opponent's are destroyed.
  SettleBoard(g, 1, 0);
  int16_t opponents = 2;
  DestroyAllMonsters(g, opponents, 0, core::PlayerSide);
  t.PendingEffect = 0;
}

}  // namespace morvask::duel
