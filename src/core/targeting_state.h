#pragma once
// The targeting state: the variables through which a half-finished action
// passes from one click to the next. An action that needs a target, a
// sacrifice, a material or a choice in a picker parks itself here (stage one,
// arming) and the next click on the board or the picker's button finishes it
// (stage two, completing). While an effect resolves, PendingEffect also tells
// the routines it calls which effect is acting. See duel/actions/targeting.h
// for the helpers that arm, complete and drop a wait, duel/effects/
// pending_completion.h for the rows that finish one, and docs/architecture.md,
// "A waiting effect", for the whole protocol. EndWait below is the one end of
// every wait.

#include <array>
#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::core {

struct TargetingState {
  // The player's selected hand entry (1-based), shown by the hand browser:
  // the card Play and Place act on, and the waiting card while
  // PendingFromHand is 1. Reward and card browsers of other screens reuse it
  // as their page index.
  int16_t SelectedHandIndex = 1;
  // 1 while the player's declared attack waits for a click on an opponent's monster.
  int16_t ChoosingAttackTarget = 0;
  // The effect code or selection mode waiting for a completing click; 0 none.
  // During a resolution, the code of the effect being carried out.
  int16_t PendingEffect = 0;
  // True once a first stage has armed the wait PendingEffect holds (ArmWait);
  // false while PendingEffect only names the effect being carried out. A
  // played card whose first stage armed nothing is done or refused, and its
  // wait ends with it.
  bool WaitArmed = false;
  // 1 when the waiting card is the selected hand card; otherwise it lies in
  // the player's magic/trap slot PendingMagicTrapSlot.
  int16_t PendingFromHand = 0;
  // The card or slot chosen in one step of an effect, carried to the next;
  // into the type chooser its mode (1 Main-Types, 2 Sub-Types), out of it the
  // chosen code.
  int16_t EffectChoice = 0;
  // The player's magic/trap slot (1 to 5) of the waiting card; 0 none.
  int16_t PendingMagicTrapSlot = 0;
  // Printed attack and defence totals of the monsters sacrificed for a summon.
  int16_t SacrificeAttackTotal = 0;
  int16_t SacrificeDefenseTotal = 0;

  // The player's monster slot (1 to 5) whose own ability waits for its
  // target or its sacrifices; 0 none.
  int16_t PendingEffectSlot = 0;
  // The player's monster slot that declared the attack waiting for its
  // target; valid only while ChoosingAttackTarget is 1 and during the attack.
  int16_t DeclaredAttackerSlot = 0;
  // The word beside it: the opponent's attacking slot, written by the
  // opponent's battle loop.
  int16_t OpponentDeclaredAttackerSlot = 0;
  // Entries 1 to 5 (0 unused): the slots chosen so far by a multi-click
  // selection, filled from entry 1 in click order (the cemetery dialog's
  // picks fill from the highest entry down); 0 a free entry.
  std::array<int16_t, 6> SelectedSlots{};
  // Picks the selection still needs; in the fusion selection the number of
  // materials chosen so far; also a price or a turn count for single codes.
  int16_t SelectionRemaining = 0;
  // Entries 1 to 5 (0 unused): card numbers a listed-sacrifice summon still
  // needs; an entry is struck (0) when a monster with that number is chosen.
  std::array<int16_t, 6> RequiredSacrifices{};
  // A second carried value: the step of a two-click effect, a count of
  // discards due, a Main-Type the discard dialog must match, a cemetery
  // position handed back.
  int16_t EffectChoiceValue = 0;
  // Into a picker: the card kind the chosen card must have; out of the
  // cemetery dialog: the cemetery position chosen.
  int16_t EffectChoiceKind = 0;
  // 1 when the summon waiting for its sacrifices is a set, 0 a normal summon.
  int16_t PendingSummonSet = 0;

  // ---- What the viewers and pickers are opened on ----
  // The card viewer: 0 the card record of the duel's DisplayCard, 1 the
  // player's zone record at DisplaySlot, 2 the opponent's.
  int16_t DisplaySide = 0;
  // 1 to 5 a monster slot, 6 to 10 a magic/trap slot plus 5, -1 the field
  // card, 0 none. The duel window's zone menus read it too.
  int16_t DisplaySlot = 0;
  // The cemetery the cemetery dialog shows: 1 the player's, 2 the opponent's.
  int16_t CemeteryViewSide = 0;
  // 1-based entry shown by the cemetery dialog, and by the deck picker.
  int16_t ViewIndex = 1;
  // 1-based hand entry shown by the discard dialog and the opponent's-hand dialog.
  int16_t PickerIndex = 1;
  // -1 while the cemetery dialog's choice runs (a monster summoned from a
  // cemetery then draws for its effect 743), 0 otherwise.
  int16_t CemeterySummonFlag = 0;
  // The name part a monster revived by effect 541 must contain (letter case
  // ignored); set when the effect-541 card is played.
  std::string ReviveNamePart;

  // ---- A summon with sacrifices ----
  // Levels taken off every monster's printed level when the sacrifices for
  // its summon are counted; an effect-593 magic card sets it, the end of a
  // turn and the start of the opponent's turn set it back to 0.
  int16_t SummonLevelReduction = 0;
  // -1 when the player agreed to pay one more sacrifice for the summoned
  // monster's on-summon ability, else 0; the summon triggers read and clear it.
  int16_t SummonEffectChosen = 0;
  // The card of the monster sacrificed last for a tribute summon (the one
  // chosen last); the summon triggers read it.
  int16_t LastSacrificedCard = 0;
  // The name part the target of a waiting effect-625 attachment, or of the
  // effect-855 sacrifice, must contain (letter case ignored).
  std::string RequiredNameText;
};

// Ends a wait, however it ends (finished, refused at its first stage, dropped
// by the hand browser, a look at a cemetery, a phase step or the change of
// turn): nothing waits any more and nothing it carried is left for the next
// wait to find: the waiting code, where the waiting card lies, the acting
// monster's slot, the carried values, the selection, the sacrifices a listed
// summon still needs and the name parts asked for. The selected hand card
// and a declared attack are not the wait's and stay.
void EndWait(Game& g);

}  // namespace morvask::core
