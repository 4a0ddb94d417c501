#include "duel/actions/ritual.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "duel/actions/action_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/waiting_card.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

void CollectRitualSacrifices(Game& g, int16_t& slot, int16_t& level) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  if (AlreadySelected(g, slot)) {
    core::Say(g, "That monster has already been selected.", "Can't");
  } else if (RecordSelection(g, slot)) {
    t.SelectionRemaining = core::StoreClamped(int32_t{t.SelectionRemaining} - level);
  }
  if (t.SelectionRemaining > 0) {
    core::Say(g, "You still have " + core::Num(t.SelectionRemaining) + " levels left to " + "sacrifice for the Ritual.",
              "Left");
    return;
  }
  if (!core::AskYesNo(g, "Would you like to sacrifice the selected monsters?", "Ritual")) {
    t.PendingEffect = 0;
    return;
  }

  // Every copy in the hand is offered in turn, then every copy in the deck.
  const int16_t monster = t.EffectChoice;
  int16_t fromHand = 0, fromDeck = 0;
  for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && i <= core::HandCapacity && fromHand == 0; ++i)
    if (d.Hand[core::PlayerSide][i] == monster && core::AskYesNo(g, "Play the monster from your hand?", "Confirmation"))
      fromHand = i;
  for (int16_t j = 1; fromHand == 0 && j <= d.DeckCount[core::PlayerSide] && j <= core::DeckCapacity && fromDeck == 0; ++j)
    if (d.Deck[core::PlayerSide][j] == monster && core::AskYesNo(g, "Play the monster from your deck?", "Confirmation"))
      fromDeck = j;
  // No copy taken: the selection stays complete and the code waits, so the
  // next click on an own monster asks again.
  if (monster <= 0 || (fromHand == 0 && fromDeck == 0)) return;

  const int16_t position =
      core::AskYesNo(g, "Play the monster in attack mode?  (If no, it will be placed in defense mode).", "Confirmation")
          ? 0
          : 1;
  const int16_t ritualCard = WaitingCard(g);
  const bool ritualFromHand = t.PendingFromHand == 1;
  const int16_t ritualSlot = t.PendingMagicTrapSlot;
  for (size_t i = 1; i < t.SelectedSlots.size(); ++i)
    if (t.SelectedSlots[i] > 0) DestroyMonster(g, core::PlayerSide, t.SelectedSlots[i], 0);
  SettleBoard(g, 1, 1);
  // The copy leaves its pile before it enters play. The sacrifices' leave
  // effects may have moved the hand or the deck (an equipped card going back
  // on top, a field card's answer shuffling the deck), so the copy is looked
  // up again in the pile it was taken from; when none is left there, no
  // monster enters play.
  bool taken = false;
  if (fromHand > 0) {
    taken = TakeFromHand(g, monster, fromHand);
  } else {
    const int16_t deckCopy = fromDeck <= d.DeckCount[core::PlayerSide] && d.Deck[core::PlayerSide][fromDeck] == monster
                                 ? fromDeck
                                 : FirstIndexInPile(g, core::PlayerSide, Pile::Deck, monster);
    if (deckCopy > 0) {
      core::RemoveFromDeck(g, core::PlayerSide, deckCopy, 0);
      taken = true;
    }
  }
  if (taken) core::PutMonsterIntoPlay(g, core::PlayerSide, monster, position, 0, 1, 1, 5);
  // The ritual card is spent; from a slot it is laid on the cemetery
  // directly, without the effects of leaving play.
  if (ritualFromHand) {
    const int16_t index = FindHandEntry(g, ritualCard, t.SelectedHandIndex);
    if (index > 0) core::DiscardFromHand(g, core::PlayerSide, index);
  } else if (ritualSlot >= 1 && ritualSlot <= core::ZoneSlots &&
             core::MagicTrap(g, core::PlayerSide, ritualSlot).CardNumber == ritualCard && ritualCard > 0) {
    core::SendToCemetery(g, core::PlayerSide, ritualCard);
    core::MagicTrap(g, core::PlayerSide, ritualSlot).CardNumber = 0;
  }
  t.SelectedHandIndex = 1;
  core::ShowCardPreview(g, HandCardAt(g, 1));
  t.PendingEffect = 0;
  SettleBoard(g, 1, 1);
}

}  // namespace morvask::duel
